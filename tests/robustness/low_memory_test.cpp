// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out while the user handles a huge text: each case runs in a forked child whose
// address space is limited to 1 GiB, holding 100 MB of text. Paste and Shift+Insert of a huge
// clipboard, and Select All then Copy or Ctrl+Insert must end in the error box with "Text exceeds
// memo capacity." (or, for a copy that fits, in the clipboard holding the text; one that does not
// leaves the clipboard as it was), with the editor's text unchanged: never an abort, never
// "std::bad_alloc.". The cases with no room are limited, once the text is in, to what the child
// uses then and a little more, too little for one more copy of the text: a Cut must then leave
// the text and the clipboard as they were, and so must a Copy, which has no room to hand the text
// over when a program reads it: it says so at once, not when a program asks.
#include "forms/main_form/main_form.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"
#include "platform/shell/application.h"
#include "support/files_test_support.h"
#include "support/limited_child.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace files_test;
using namespace test_support;

constexpr rlim_t kGiB = rlim_t{1} << 30;
constexpr qsizetype kTextSize = 100'000'000;

enum class Action { PasteItem, ShiftInsert, CopyItem, CtrlInsert, CutItem, CopyThenRead };

struct LowMemoryCase {
    const char* name;
    Action action;
    rlim_t addressSpace; // 0: what the child uses once its text is in, and kHeadroom more
};

// Room for the box and the events, and far from room for another copy of the text.
constexpr rlim_t kHeadroom = rlim_t{40} << 20;

// A case takes about a second; only a hang comes near this. Nine of them stay well within the
// test's own time limit (tests/CMakeLists.txt), so a hung case is named, never cut short.
constexpr int kChildSeconds = 10;

std::ostream& operator<<(std::ostream& out, const LowMemoryCase& row) {
    return out << row.name;
}

// The editor's text, summed where Scintilla keeps it: no copy of 100 MB needed.
quint16 SumOf(platform::TMemo& memo) {
    const auto* bytes = reinterpret_cast<const char*>(
        platform::TScintillaMessages(memo)(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return qChecksum(QByteArrayView(bytes, memo.TextLength()));
}

// The child's whole run; its exit status is the number of failed checks (0 when all held).
int RunLimited(const LowMemoryCase& row) {
    if (row.addressSpace != 0 && !LimitAddressSpace(row.addressSpace))
        return 100;
    int argc = 1;
    char name[] = "low_memory_test";
    char* argv[] = {name, nullptr};
    // The program's application object: failures inside the editor's event handling reach the
    // error box, and painting needs no new thread once memory is short, as in the program.
    const platform::TApplication app(argc, argv);
    QStringList boxes;
    platform::TApplication::SetMessageBoxHookForTesting(
        [&boxes](QMessageBox& box) { boxes << box.text(); });
    auto form = std::make_unique<TForm1>();
    auto* memo = form->findChild<platform::TMemo*>(QStringLiteral("Memo1"));
    form->show();
    memo->setFocus();
    {
        QByteArray text(kTextSize, 'x');
        for (qsizetype i = 78; i < text.size(); i += 80) {
            text[i] = '\r';
            text[i + 1] = '\n';
        }
        memo->SetText(text);
    }
    const quint16 before = SumOf(*memo);
    const QString clipBefore = QStringLiteral("clipboard before");
    if (row.addressSpace == 0 && !LimitAddressSpace(AddressSpaceInUse() + kHeadroom))
        return 100;
    int failures = 0;
    const auto check = [&failures](bool held, const char* what) {
        if (!held) {
            std::fprintf(stderr, "failed: %s\n", what);
            ++failures;
        }
    };
    switch (row.action) {
    case Action::PasteItem:
    case Action::ShiftInsert: {
        // 200 million characters: 400 MB as Qt holds text, past the capacity with the editor's.
        auto* mime = new QMimeData;
        mime->setText(QString(200'000'000, QLatin1Char('p')));
        QGuiApplication::clipboard()->setMimeData(mime);
        if (row.action == Action::PasteItem)
            form->findChild<QAction*>(QStringLiteral("Paste1"))->trigger();
        else
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    }
    case Action::CopyItem:
    case Action::CtrlInsert:
        QGuiApplication::clipboard()->setText(clipBefore);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier); // Select All
        if (row.action == Action::CopyItem)
            form->findChild<QAction*>(QStringLiteral("Copy1"))->trigger();
        else
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ControlModifier);
        break;
    case Action::CutItem:
        QGuiApplication::clipboard()->setText(clipBefore);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        form->findChild<QAction*>(QStringLiteral("Cut1"))->trigger();
        break;
    case Action::CopyThenRead:
        QGuiApplication::clipboard()->setText(clipBefore);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        form->findChild<QAction*>(QStringLiteral("Copy1"))->trigger();
        // The user is told at once; a program asking for the text then gets the clipboard's old
        // text, never a part of the copy.
        check(!boxes.isEmpty(), "no box came at Copy");
        check(QGuiApplication::clipboard()->text() == clipBefore, "the clipboard changed");
        QCoreApplication::processEvents();
        break;
    }
    const QStringList refused{QStringLiteral("Text exceeds memo capacity.")};
    const bool copying = row.action == Action::CopyItem || row.action == Action::CtrlInsert;
    if (row.addressSpace == 0) {
        // Checked before the clipboard is read: the box must come with the command itself.
        check(boxes == refused, "the box did not say \"Text exceeds memo capacity.\"");
        check(QGuiApplication::clipboard()->text() == clipBefore, "the clipboard changed");
        std::printf("%s: %s\n", row.name, qPrintable(boxes.join(QLatin1Char('|'))));
    } else if (copying) {
        const qsizetype clipSize = QGuiApplication::clipboard()->text().size();
        const bool copied = boxes.isEmpty() && clipSize > kTextSize / 2;
        const bool left = boxes == refused && QGuiApplication::clipboard()->text() == clipBefore;
        check(copied || left, "the copy neither fitted nor left the clipboard as it was");
        std::printf("%s: %s\n", row.name, copied ? "copied" : "refused, clipboard as it was");
    } else {
        check(boxes == refused, "the box did not say \"Text exceeds memo capacity.\"");
        std::printf("%s: %s\n", row.name, qPrintable(boxes.join(QLatin1Char('|'))));
    }
    check(memo->TextLength() == kTextSize && SumOf(*memo) == before, "the text changed");
    if (memo->TextLength() != kTextSize)
        std::fprintf(stderr, "the text holds %lld bytes\n",
                     static_cast<long long>(memo->TextLength()));
    std::fflush(stdout);
    return failures;
}

class LowMemory : public testing::TestWithParam<LowMemoryCase> {};

TEST_P(LowMemory, EndsInTheBoxWithTheEditorUnchanged) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "a limited address space cannot work under AddressSanitizer";
    const LowMemoryCase row = GetParam();
    const ChildEnd end = RunInBoundedChild(
        std::string("the low-memory case ") + row.name, [&row] { return RunLimited(row); },
        kChildSeconds);
    ASSERT_FALSE(end.hung) << "the editor hung";
    ASSERT_FALSE(end.signalled) << "the editor ended by signal " << end.code;
    EXPECT_EQ(end.code, 0) << "checks failed in the limited child";
}

// Copies once with room to copy and once with too little room for the copies a clipboard needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowMemory,
    testing::Values(LowMemoryCase{"Paste", Action::PasteItem, kGiB},
                    LowMemoryCase{"ShiftInsert", Action::ShiftInsert, kGiB},
                    LowMemoryCase{"Copy", Action::CopyItem, kGiB},
                    LowMemoryCase{"CtrlInsert", Action::CtrlInsert, kGiB},
                    LowMemoryCase{"CopyTight", Action::CopyItem, kGiB / 2},
                    LowMemoryCase{"CtrlInsertTight", Action::CtrlInsert, kGiB / 2},
                    LowMemoryCase{"CutNoRoom", Action::CutItem, 0},
                    LowMemoryCase{"CtrlInsertNoRoom", Action::CtrlInsert, 0},
                    LowMemoryCase{"CopyThenReadNoRoom", Action::CopyThenRead, 0}),
    [](const testing::TestParamInfo<LowMemoryCase>& row) { return std::string(row.param.name); });

} // namespace
