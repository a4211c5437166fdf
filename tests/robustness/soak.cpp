// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the real main window: seeded random sequences of its commands (typing, Return,
// Backspace, Delete, caret moves, each template, Cut, Copy, Paste of random bytes, New, Open of
// hostile files, Save As into a scratch folder then Open of it, Find, Undo, Redo), with the
// editor's invariants checked after every step: no lone CR or LF, never above the capacity,
// Save As then Open gives the same bytes, Undo after Redo gives the same text. A failure prints
// the seed and the steps; the same seed replays them.
//
//   SOAK_SECONDS=60 SOAK_SEED=1234 robustness_soak        (scripts/soak.sh SECONDS [SEED])
#include "editing/templates.h"
#include "forms/main_form/main_form.h"
#include "platform/controls/buttons.h"
#include "platform/files/failure_report.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"
#include "platform/shell/application.h"
#include "support/load_wait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>
#include <sys/stat.h>

using platform::TMemo;

namespace {

// The same figure is the memo's limit, the size the oversized fixture goes one byte beyond and the
// upper bound of a large paste, so changing it moves all three together.
constexpr qsizetype kCapacity = 8192;
constexpr int kTemplateCount = static_cast<int>(editing::kTemplateButtons.size());

const Qt::Key kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                          Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};

// One form lives through the whole run, so each step starts from the text, caret, selection and
// undo history the earlier ones left. Every random choice is drawn from m_random, which makes the
// order of the pick() calls part of what a seed means: adding, removing or moving one gives old
// seeds other steps.
class Soak {
public:
    Soak(unsigned seed, QString folder)
        : m_random(seed), m_seed(seed), m_folder(std::move(folder)) {
        m_form = std::make_unique<TForm1>();
        m_memo = m_form->findChild<TMemo*>(QStringLiteral("Memo1"));
        m_memo->SetCapacity(kCapacity);
        m_form->show();
        m_memo->setFocus();
        // Each message box leaves its text in m_boxes, where checkInvariants() looks for it once
        // the step is done.
        platform::TApplication::SetMessageBoxHookForTesting(
            [this](QMessageBox& box) { m_boxes << box.text(); });
        // The random fixture draws from m_random too, so it uses up the first numbers of the
        // seed's sequence, ahead of the first step.
        makeHostileFixtures();
    }

    // Runs steps until `seconds` have passed; false after printing the failure.
    bool Run(qint64 seconds) {
        QElapsedTimer clock;
        clock.start();
        // The time is looked at only between steps, so a step that has begun is finished even when
        // it runs past the limit.
        while (clock.elapsed() < seconds * 1000) {
            const QString failure = step();
            if (!failure.isEmpty()) {
                // step() appends its name before it returns, so the count includes the failing
                // step: a failure in the third step prints "step 3" and three names, the last
                // being the culprit.
                std::fprintf(stderr, "soak: FAILED at step %lld (seed %u): %s\nsteps:\n",
                             static_cast<long long>(m_steps.size()), m_seed, qPrintable(failure));
                for (const QString& done : m_steps)
                    std::fprintf(stderr, "  %s\n", qPrintable(done));
                std::fprintf(stderr, "replay: SOAK_SEED=%u scripts/soak.sh %lld\n", m_seed,
                             static_cast<long long>(seconds));
                return false;
            }
        }
        std::printf("soak: seed %u, %lld steps, no failure\n", m_seed,
                    static_cast<long long>(m_steps.size()));
        return true;
    }

private:
    // Both bounds of the distribution are inclusive, hence count - 1: pick(3) gives 0, 1 or 2. The
    // count must be at least 1, or the range would be upside down.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // The length runs from 0 to `most` inclusive. About half the bytes come from kRich, which is
    // heavy in line breaks, quotes and UTF-8 pieces, and the rest from all 256 values. The size is
    // taken with sizeof less one because kRich holds a NUL of its own, where strlen would stop;
    // only the closing NUL is left out.
    QByteArray randomBytes(int most) {
        static const char kRich[] = "\r\n\r\n\0\t abcXYZ{}$;\"'\\#\xc3\xa9\xff";
        QByteArray bytes;
        const int length = pick(most + 1);
        for (int i = 0; i < length; ++i)
            bytes += pick(2) ? kRich[pick(sizeof kRich - 1)] : char(pick(256));
        return bytes;
    }

    void makeHostileFixtures() {
        const QDir dir(m_folder);
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            // The path joins the list even when the file could not be written, so the list keeps
            // its length and order and a seed goes on picking the same entries.
            m_openable << dir.filePath(name);
        };
        write(QStringLiteral("random.cgi"), randomBytes(2000));
        write(QStringLiteral("empty.cgi"), {});
        write(QStringLiteral("too-large.cgi"), QByteArray(kCapacity + 1, 'x'));
        write(QStringLiteral("lone-breaks.cgi"), "a\rb\nc\r\n\n\r\0d");
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.cgi"))).constData(), 0644);
        m_openable << dir.filePath(QStringLiteral("pipe.cgi"));
        dir.mkdir(QStringLiteral("folder.cgi"));
        m_openable << dir.filePath(QStringLiteral("folder.cgi"))
                   << dir.filePath(QStringLiteral("missing.cgi"));
    }

    // Runs a command that shows a file dialog, answering it with `name`.
    void throughFileDialog(const char* action, const QString& name) {
        // The answer is queued before the action is triggered, because the dialog holds up
        // trigger() until it closes; the zero timer then fires from the dialog's own event loop.
        QTimer::singleShot(0, m_form.get(), [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // This relies on the object name Qt's own widget dialog gives its line edit, so a
            // native dialog would not do. accept() is protected in QFileDialog, which is why it is
            // invoked by name.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept"); // as the dialog's accept button does
            // A folder's name opens the folder and leaves the dialog up: cancel it then.
            if (dialog->isVisible())
                dialog->reject();
        });
        m_form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        // Open loads in the background: the next step acts on what it loaded.
        test_support::WaitForOperations(*m_memo);
    }

    // Gives an empty string when all is well, otherwise the reason. A text of exactly kCapacity
    // bytes passes.
    QString checkInvariants() {
        const QByteArray text = m_memo->Text();
        if (text.size() > kCapacity)
            return QStringLiteral("the text is above the capacity: %1").arg(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A CR at the very end and an LF at the very start count as alone, and testing for
            // those ends first keeps the neighbour's index in range. In "a\r\r\n" the CR at 1 is
            // alone, while the one at 2 has its LF.
            const bool crAlone = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
            const bool lfAlone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
            if (crAlone || lfAlone)
                return QStringLiteral("a lone %1 at %2").arg(crAlone ? "CR" : "LF").arg(i);
        }
        // Refusals are expected, as hostile files and large pastes provoke them; another text
        // fails the step. The second message is matched by its start because the file's name
        // follows it.
        for (const QString& box : std::as_const(m_boxes)) {
            if (box != QStringLiteral("Text exceeds memo capacity.") &&
                !box.startsWith(QStringLiteral("Cannot open file ")))
                return QStringLiteral("unexpected message: ") + box;
        }
        m_boxes.clear();
        return {};
    }

    // Numbers 0 to 14 have a case each and 15 falls to the default. A failure the command itself
    // finds is returned in place of the invariant check.
    QString step() {
        const int command = pick(16);
        QString name;
        QString failure;
        switch (command) {
        case 0: {
            static const char kTyped[] = "abc xyz;$@{}()\"'#=\\";
            QString typed;
            for (int i = pick(6) + 1; i > 0; --i)
                typed += QLatin1Char(kTyped[pick(sizeof kTyped - 1)]);
            name = QStringLiteral("type \"%1\"").arg(typed);
            QTest::keyClicks(m_memo, typed);
            break;
        }
        case 1:
            name = QStringLiteral("Return");
            QTest::keyClick(m_memo, Qt::Key_Return);
            break;
        case 2:
            name = QStringLiteral("Backspace");
            QTest::keyClick(m_memo, Qt::Key_Backspace);
            break;
        case 3:
            name = QStringLiteral("Delete");
            QTest::keyClick(m_memo, Qt::Key_Delete);
            break;
        case 4: {
            const Qt::Key key = kMoves[pick(std::size(kMoves))];
            const Qt::KeyboardModifiers mods =
                (pick(2) ? Qt::ShiftModifier : Qt::NoModifier) |
                (pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
            name = QStringLiteral("move key %1 modifiers %2").arg(key).arg(int(mods));
            QTest::keyClick(m_memo, key, mods);
            break;
        }
        case 5: {
            const std::string_view button =
                editing::kTemplateButtons[static_cast<std::size_t>(pick(kTemplateCount))].button;
            const QLatin1String buttonName(button.data(), static_cast<qsizetype>(button.size()));
            name = QStringLiteral("template ") + buttonName;
            QTest::mouseClick(m_form->findChild<platform::TSpeedButton*>(buttonName),
                              Qt::LeftButton);
            break;
        }
        case 6:
            name = QStringLiteral("Cut");
            m_form->findChild<QAction*>(QStringLiteral("Cut1"))->trigger();
            break;
        case 7:
            name = QStringLiteral("Copy");
            m_form->findChild<QAction*>(QStringLiteral("Copy1"))->trigger();
            break;
        case 8: {
            // One paste in eight may reach the capacity, the others stop at 200 bytes.
            const QByteArray bytes = randomBytes(pick(8) == 0 ? kCapacity : 200);
            name = QStringLiteral("Paste %1 random bytes").arg(bytes.size());
            auto* mime = new QMimeData;
            // Invalid UTF-8 becomes replacement characters here, so the pasted text can differ in
            // size from the count in the step's name. The clipboard takes ownership of `mime`.
            mime->setText(QString::fromUtf8(bytes));
            QGuiApplication::clipboard()->setMimeData(mime);
            m_form->findChild<QAction*>(QStringLiteral("Paste1"))->trigger();
            break;
        }
        case 9:
            name = QStringLiteral("New");
            m_form->findChild<QAction*>(QStringLiteral("New1"))->trigger();
            break;
        case 10: {
            const QString file = m_openable[pick(int(m_openable.size()))];
            name = QStringLiteral("Open ") + file;
            throughFileDialog("Open1", file);
            break;
        }
        case 11: {
            name = QStringLiteral("Save As, then Open of it");
            const QString file = QDir(m_folder).filePath(QStringLiteral("saved.cgi"));
            // After the last step's check the text holds only whole CR LF pairs within the
            // capacity, so opening the saved file has nothing to normalise or refuse and must give
            // back these bytes.
            const QByteArray before = m_memo->Text();
            throughFileDialog("SaveAs1", file);
            QFile saved(file);
            if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != before)
                failure = QStringLiteral("the saved file differs from the text");
            throughFileDialog("Open1", file);
            if (failure.isEmpty() && m_memo->Text() != before)
                failure = QStringLiteral("Open of the saved file gave other bytes");
            break;
        }
        case 12: {
            platform::TFindOptions options;
            options.down = pick(2);
            options.matchCase = pick(2);
            options.wholeWord = pick(2);
            const QByteArray text = m_memo->Text();
            // Half the searches take up to three bytes from the text itself, so that they can
            // match; the slice is shorter near the end. The emptiness test also keeps pick() from
            // being given 0.
            const QString wanted = pick(2) && !text.isEmpty()
                                       ? QString::fromUtf8(text.mid(pick(int(text.size())), 3))
                                       : QString::fromUtf8(randomBytes(4));
            name = QStringLiteral("Find \"%1\"").arg(wanted);
            m_memo->FindText(wanted, options);
            break;
        }
        case 13:
            name = QStringLiteral("Undo");
            QTest::keyClick(m_memo, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 14: {
            name = QStringLiteral("Redo, then Undo");
            // With nothing to redo, Ctrl+Y would change nothing and the Ctrl+Z after it would take
            // back an earlier edit, a false failure.
            if (!platform::TScintillaMessages(*m_memo)(QsciScintillaBase::SCI_CANREDO))
                break;
            const QByteArray before = m_memo->Text();
            QTest::keyClick(m_memo, Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(m_memo, Qt::Key_Z, Qt::ControlModifier);
            if (m_memo->Text() != before)
                failure = QStringLiteral("Undo after Redo gave another text");
            break;
        }
        default:
            name = QStringLiteral("Select All");
            QTest::keyClick(m_memo, Qt::Key_A, Qt::ControlModifier);
            break;
        }
        m_steps << name;
        return failure.isEmpty() ? checkInvariants() : failure;
    }

    std::mt19937 m_random;
    unsigned m_seed;
    QString m_folder;
    std::unique_ptr<TForm1> m_form;
    // Belongs to the form, so it is valid only as long as m_form is.
    TMemo* m_memo = nullptr;
    QStringList m_boxes;
    QStringList m_openable;
    QStringList m_steps;
};

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication is built, which chooses its platform plugin then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Failures inside the editor's event handling reach the error box, as in the program.
    platform::SetFailureReporter(platform::TApplication::HandleException);
    // An unset or non-numeric variable reads as 0, so it gets the 5 seconds, as do zero and
    // negative values.
    const qint64 seconds = qEnvironmentVariableIntValue("SOAK_SECONDS") > 0
                               ? qEnvironmentVariableIntValue("SOAK_SECONDS")
                               : 5;
    bool seeded = false;
    // The flag decides, not the value, so SOAK_SEED=0 is a seed like any other; unset or
    // unreadable text brings a random one.
    const unsigned seed = qEnvironmentVariable("SOAK_SEED").toUInt(&seeded);
    // Declared before the soak, so the folder is removed only after the form is gone.
    QTemporaryDir folder;
    Soak soak(seeded ? seed : std::random_device{}(), folder.path());
    return soak.Run(seconds) ? 0 : 1;
}
