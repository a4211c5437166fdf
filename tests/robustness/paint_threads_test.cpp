// SPDX-License-Identifier: GPL-3.0-or-later
// Painting once memory has run out: Qt shares a large fill out among threads and waits for every
// piece, so a thread it needed then and could not start would hang the window for good, and the
// end of the program after it. In a forked child whose address space is limited, once the
// application is up, to less than the stack of one more thread of Qt's pool, a large translucent
// fill must still end, with every pixel painted, and so must the program.
#include "platform/shell/application.h"
#include "support/files_test_support.h"
#include "support/limited_child.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <pthread.h>

namespace {

using namespace test_support;

// Far beyond what a fill and a program's end take (well under a second); only a hang comes near
// it, and it stays within the test's own time limit.
constexpr int kChildSeconds = 20;

// Half the stack a new thread of the pool would take: room for the painter, none for the thread.
rlim_t HalfAPoolThreadStack() {
    std::size_t stack = QThreadPool::globalInstance()->stackSize();
    pthread_attr_t defaults;
    if (stack == 0 && ::pthread_getattr_default_np(&defaults) == 0) {
        ::pthread_attr_getstacksize(&defaults, &stack);
        ::pthread_attr_destroy(&defaults);
    }
    return static_cast<rlim_t>(stack / 2);
}

// The child's whole run: 0 when the fill painted every pixel.
int PaintLimited() {
    int argc = 1;
    char name[] = "paint_threads_test";
    char* argv[] = {name, nullptr};
    const platform::TApplication app(argc, argv);
    // Large enough for Qt to share the fill out among threads: many rows, a colour to blend.
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const rlim_t room = HalfAPoolThreadStack();
    if (room == 0 || !LimitAddressSpace(AddressSpaceInUse() + room))
        return 100;
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0, 0, 255, 128));
    }
    const QRgb painted = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != painted)
                return 1;
        }
    }
    return qBlue(painted) > qRed(painted) && qRed(painted) > 0 ? 0 : 2;
}

TEST(PaintThreads, ALargeFillEndsWhenNoThreadCanBeStarted) {
    if (files_test::kAddressSanitizer)
        GTEST_SKIP() << "a limited address space cannot work under AddressSanitizer";
    const ChildEnd end =
        RunInBoundedChild("the large fill with no thread to start", PaintLimited, kChildSeconds);
    ASSERT_FALSE(end.hung) << "the fill or the end of the program hung";
    ASSERT_FALSE(end.signalled) << "the child ended by signal " << end.code;
    EXPECT_EQ(end.code, 0) << "1: a row was left unpainted, 2: the wrong colour, 100: no limit";
}

} // namespace
