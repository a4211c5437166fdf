// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window under a real X server, driven as a user drives it, timed until the
// change is painted. One process per measurement, so every run starts cold and the peak
// memory belongs to that run alone.
//
//   editor_bench open FILE [beyond]   load FILE as File > Open does (in the background), show
//                                     it, take a key; "beyond" lifts the editor's capacity, to
//                                     time texts larger than it takes. Also reports the largest
//                                     gap between paints while the window is asked to repaint
//                                     every 5 ms.
//   editor_bench cancel FILE          start that load, press Escape after 300 ms, time until
//                                     the window is back
//   editor_bench save FILE TARGET     load FILE (not timed), then Save As TARGET as the window
//                                     does (in the background), with the largest gap between
//                                     paints meanwhile
//   editor_bench insert FILE end|middle   a template button, six times
//   editor_bench key FILE end|middle      a letter and a Return, typed in turn, six keys
//   editor_bench letters FILE end|middle  six letters, all on the caret's line
//   editor_bench carry FILE EDITS spread|together   load FILE (not timed, no long line in it),
//                                     type EDITS letters, each at its own place spread over the
//                                     text or all at one place, then paste a 1 KiB line at the
//                                     end: timed until the text, moved into a document with
//                                     style bytes with its undo history, is painted
#include "bench_support.h"
#include "forms/main_form/main_form.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"
#include "platform/shell/application.h"

#include <QClipboard>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kRepeats = 6;

struct Editor {
    TForm1& form;
    platform::TMemo& memo;
    bench::PaintCounter& paints;
};

// Asks for a repaint every few milliseconds and keeps the largest time between two paints.
class PaintGaps : public QObject {
public:
    explicit PaintGaps(QAbstractScrollArea* editor) : m_viewport(editor->viewport()) {
        m_viewport->installEventFilter(this);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, m_viewport, [this] { m_viewport->update(); });
        m_timer.start();
    }
    double LargestMs() const { return m_largest; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_largest = std::max(m_largest, m_sinceLast.Milliseconds());
            m_sinceLast = bench::Stopwatch();
        }
        return false;
    }

private:
    QWidget* m_viewport;
    QTimer m_timer;
    bench::Stopwatch m_sinceLast;
    double m_largest = 0;
};

// Until the load or the save the window started has ended.
void WaitForOperation(const platform::TMemo& memo) {
    while (memo.LoadOperation().IsRunning() || memo.SaveOperation().IsRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Open(Editor& editor, const QString& file) {
    const long rssBefore = bench::StatusKib("VmRSS");
    const bench::Stopwatch watch;
    const bench::CpuStopwatch cpu;
    double gap = 0;
    {
        const PaintGaps gaps(&editor.memo);
        editor.memo.StartLoadText(file);
        WaitForOperation(editor.memo);
        gap = gaps.LargestMs();
    }
    editor.paints.Repaint();
    bench::TypeKey(&editor.memo, Qt::Key_Down, {});
    editor.paints.Repaint();
    bench::Report("ms", watch.Milliseconds());
    bench::Report("cpu_ms", cpu.Milliseconds());
    bench::Report("rss_before_kib", static_cast<double>(rssBefore));
    bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
    // What stays resident once the load has ended: the text's own bytes and nothing of the load.
    bench::Report("rss_after_kib", static_cast<double>(bench::StatusKib("VmRSS")));
    bench::Report("text_bytes", static_cast<double>(editor.memo.TextLength()));
    bench::Report("paint_gap_ms", gap);
}

void Cancel(Editor& editor, const QString& file) {
    editor.memo.StartLoadText(file);
    const bench::Stopwatch started;
    while (started.Milliseconds() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const bench::Stopwatch watch;
    bench::TypeKey(&editor.memo, Qt::Key_Escape, {});
    WaitForOperation(editor.memo);
    editor.paints.Repaint();
    bench::Report("ms", watch.Milliseconds());
}

void Save(Editor& editor, const QString& file, const QString& target) {
    editor.memo.LoadText(file);
    editor.paints.Repaint();
    const bench::Stopwatch watch;
    double gap = 0;
    {
        const PaintGaps gaps(&editor.memo);
        editor.memo.StartSaveText(target);
        WaitForOperation(editor.memo);
        gap = gaps.LargestMs();
    }
    bench::Report("ms", watch.Milliseconds());
    bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
    bench::Report("paint_gap_ms", gap);
}

// Puts the caret at the end of the text or at the start of its middle line.
void PlaceCaret(platform::TMemo& memo, const char* where) {
    qsizetype position = memo.TextLength();
    if (std::strcmp(where, "middle") == 0) {
        const long line = platform::TScintillaMessages(memo)(
            QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position / 2));
        position = platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                      static_cast<unsigned long>(line));
    }
    memo.SetSelection(position, 0);
}

template <typename Action>
void Repeat(Editor& editor, const QString& file, const char* where, Action action) {
    editor.memo.LoadText(file);
    PlaceCaret(editor.memo, where);
    editor.paints.Repaint();
    for (int i = 0; i < kRepeats; ++i) {
        const bench::Stopwatch watch;
        const bench::CpuStopwatch cpu;
        action();
        editor.paints.Repaint();
        bench::Report("ms", watch.Milliseconds());
        bench::Report("cpu_ms", cpu.Milliseconds());
    }
    bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
}

void Carry(Editor& editor, const QString& file, int edits, bool spread) {
    platform::TMemo& memo = editor.memo;
    memo.LoadText(file);
    const platform::TScintillaMessages sci(memo);
    for (int i = 0; i < edits; ++i) {
        if (spread || i == 0) {
            const long line = sci(QsciScintillaBase::SCI_GETLINECOUNT) * i / (edits + 1);
            memo.SetSelection(
                sci(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)), 0);
        }
        bench::TypeKey(&memo, Qt::Key_A, QStringLiteral("a"));
    }
    editor.paints.Repaint();
    QApplication::clipboard()->setText(QString(1024, QLatin1Char('x')));
    memo.SetSelection(memo.TextLength(), 0);
    const long rssBefore = bench::StatusKib("VmRSS");
    const bench::Stopwatch watch;
    const bench::CpuStopwatch cpu;
    memo.PasteText();
    QApplication::processEvents();
    editor.paints.Repaint();
    bench::Report("ms", watch.Milliseconds());
    bench::Report("cpu_ms", cpu.Milliseconds());
    bench::Report("styled", (sci(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) &
                             QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE) == 0
                                ? 1
                                : 0);
    bench::Report("rss_before_kib", static_cast<double>(rssBefore));
    bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
    int steps = 0;
    while (memo.CanUndo() && steps <= edits + 1) {
        sci(QsciScintillaBase::SCI_UNDO);
        ++steps;
    }
    bench::Report("undo_steps", steps);
}

int Usage() {
    std::fprintf(
        stderr, "usage: editor_bench open|cancel|save|insert|key|letters FILE [TARGET|end|middle]\n"
                "       editor_bench carry FILE EDITS spread|together\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    platform::TApplication application(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    TForm1 form;
    auto* memo = form.findChild<platform::TMemo*>(QStringLiteral("Memo1"));
    if (!memo)
        return 1;
    bench::PaintCounter paints(memo);
    form.show();
    form.activateWindow();
    memo->setFocus();
    while (paints.Count() == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    Editor editor{form, *memo, paints};
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("open")) {
        if (argc > 3 && std::strcmp(argv[3], "beyond") == 0)
            memo->SetCapacity(std::numeric_limits<int>::max());
        Open(editor, file);
    } else if (mode == QLatin1String("cancel")) {
        Cancel(editor, file);
    } else if (mode == QLatin1String("save") && argc > 3) {
        Save(editor, file, QString::fromLocal8Bit(argv[3]));
    } else if (mode == QLatin1String("insert") && argc > 3) {
        Repeat(editor, file, argv[3], [&form] { form.SpeedButton12Click(nullptr); });
    } else if (mode == QLatin1String("key") && argc > 3) {
        // A letter, then a new line: typing grows the text and its line index alike.
        int typed = 0;
        Repeat(editor, file, argv[3], [memo, &typed] {
            if (typed++ % 2 == 0)
                bench::TypeKey(memo, Qt::Key_A, QStringLiteral("a"));
            else
                bench::TypeKey(memo, Qt::Key_Return, QStringLiteral("\r"));
        });
    } else if (mode == QLatin1String("letters") && argc > 3) {
        // Letters only: every key lands on the same line, a long one in the long-line case.
        Repeat(editor, file, argv[3],
               [memo] { bench::TypeKey(memo, Qt::Key_A, QStringLiteral("a")); });
    } else if (mode == QLatin1String("carry") && argc > 4) {
        Carry(editor, file, std::atoi(argv[3]), std::strcmp(argv[4], "spread") == 0);
    } else {
        return Usage();
    }
    return 0;
}
