// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_messages.h"

#include "app/console_text.h"
#include "app/translations.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace app {
namespace {

// Stands between Qt and its own message handler: while the display is being opened, messages are
// queued, then replayed in order, and later ones pass straight on. A fatal message is never queued
// but ends the process with one line on stderr. The queue and its flag are shared between threads
// under one mutex. Qt's log context holds bare pointers, so each entry keeps its own copies of the
// strings.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt's own handler, which writes the messages out.
QtMessageHandler qtHandler = nullptr;
// Messages may come from Qt's threads as well.
std::mutex heldMutex;
bool holding = false;
std::vector<HeldMessage> held;

[[noreturn]] void endInOneLine(const QString& line) {
    std::fputs(ConsoleBytes(QStringLiteral("cgi-editor: ") + line + QLatin1Char('\n')).constData(),
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Said in the user's language: the application object stands far enough for it to be loaded.
QString noDisplayLine() {
    // Must outlive the translate call: a destroyed QTranslator is removed from the application.
    const TTranslations translations;
    return QCoreApplication::translate(
        "app::QtMessages", "The window could not be built: no display could be reached.");
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    bool whileOpening = false;
    {
        const std::lock_guard lock(heldMutex);
        whileOpening = holding;
        if (whileOpening && type != QtFatalMsg) {
            held.push_back(
                {type, context.file, context.line, context.function, context.category, message});
            return;
        }
    }
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    // The lock is released by now, as loading translations may make Qt log and so re-enter this
    // handler.
    if (whileOpening)
        endInOneLine(noDisplayLine());
    endInOneLine(QStringLiteral("The window could not be built: ") +
                 message.section(QLatin1Char('\n'), 0, 0));
}

} // namespace

void HoldQtMessagesWhileOpeningDisplay() {
    {
        const std::lock_guard lock(heldMutex);
        // Set before the handler is installed, so that a non-fatal message arriving before
        // qtHandler is assigned is queued, not sent through a null pointer.
        holding = true;
    }
    qtHandler = qInstallMessageHandler(handleMessage);
}

void ShowHeldQtMessages() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        holding = false;
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        // constData() of a null QByteArray points to an empty string, so null names are restored
        // by hand.
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        qtHandler(message.type, context, message.text);
    }
}

} // namespace app
