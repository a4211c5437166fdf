// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/application.h"

#include "platform/files/failure_report.h"
#include "platform/shell/alt_chords.h"
#include "platform/shell/message_box.h"
#include "platform/shell/paint_threads.h"

#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cxxabi.h>
#include <malloc.h>
#include <memory>
#include <typeinfo>

namespace platform {
namespace {

TApplication::MessageBoxHook& messageBoxHook() {
    static TApplication::MessageBoxHook hook;
    return hook;
}

// Shows a box modally, or hands it to the test hook instead of blocking.
void runBox(QMessageBox& box) {
    if (messageBoxHook())
        messageBoxHook()(box);
    else
        box.exec();
}

QString demangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

QString withFullStop(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

} // namespace

QString ApplicationTitleFromPath(QStringView executablePath) {
    QStringView name = executablePath;
    if (const qsizetype slash = name.lastIndexOf(QLatin1Char('/')); slash >= 0)
        name = name.mid(slash + 1);
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name = name.left(dot);
    if (name.isEmpty())
        return {};
    return name.left(1).toString() + name.mid(1).toString().toLower();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A failure raised below the forms, where no handler catches it, shows in the error box too.
    SetFailureReporter(HandleException);
    // Threads started from now on allocate from the heaps there are, none with an arena of its
    // own, which would hold 64 MiB of address space: where that is limited, the text needs it.
    mallopt(M_ARENA_MAX, 1);
    // Before any window paints, and before the text can fill the memory a thread needs.
    StartPaintThreads();
    // In every window: Alt with a letter is a command, never text.
    new TAltChords(this);
}

QString TApplication::Title() {
    return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

namespace {

// Ends the message loop when the main form closes, even while the About box or a non-modal
// dialog is still shown. A form that put its close off (until a save is whole) is still shown,
// and closes again later.
class MainFormCloseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            QMetaObject::invokeMethod(
                qApp,
                [form = QPointer<QWidget>(qobject_cast<QWidget*>(watched))] {
                    if (!form || !form->isVisible())
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs a step once, just after a window's first picture: Qt paints a widget window while it
// handles the window's first exposure, and a call queued then runs after that.
class AfterFirstExposure : public QObject {
public:
    AfterFirstExposure(QWindow* window, std::function<void()> step)
        : QObject(window), m_step(std::move(step)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                watched, [step = std::move(m_step)] { step(); }, Qt::QueuedConnection);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};

} // namespace

int TApplication::Run(QWidget* mainForm, const std::function<void()>& afterShow) {
    mainForm->installEventFilter(new MainFormCloseWatcher(mainForm));
    mainForm->show();
    if (afterShow) {
        const auto step = [afterShow] { Guard(afterShow); };
        if (QWindow* window = mainForm->windowHandle())
            new AfterFirstExposure(window, step);
        else
            QTimer::singleShot(0, mainForm, step);
    }
    return exec();
}

void TApplication::Guard(const std::function<void()>& handler) noexcept {
    RunCatchingFailures(handler, HandleException);
}

void TApplication::HandleException(const std::exception& error) noexcept {
    try {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing sensible is left to report with; the command has failed either way.
    }
}

void TApplication::ShowException(const QString& message) {
    // A control holding the mouse would otherwise stay pressed behind the modal box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The full stop is added always, even after a message that already ends in one.
    ShowMessageBox(QMessageBox::Critical, message + QLatin1Char('.'));
}

void TApplication::ShowMessageBox(QMessageBox::Icon icon, const QString& text) {
    QWidget* active = QApplication::activeWindow();
    TMessageBox box(icon, Title(), text, active);
    runBox(box);
    // The window the user worked in, such as the find dialog, keeps the keyboard.
    if (active)
        active->activateWindow();
}

void TApplication::SetMessageBoxHookForTesting(MessageBoxHook hook) {
    messageBoxHook() = std::move(hook);
}

QString TApplication::StartupFailureText(const std::exception& error, const void* address) {
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString address_text =
        QStringLiteral("%1")
            .arg(reinterpret_cast<quintptr>(address), 2 * int(sizeof(void*)), 16, QLatin1Char('0'))
            .toUpper();
    return translate("platform::TApplication", "Exception %1 in module %2 at %3.\n%4")
        .arg(demangledName(typeid(error)), module, address_text,
             withFullStop(QString::fromUtf8(error.what())));
}

void TApplication::ShowStartupFailure(const std::exception& error, const void* address) {
    TMessageBox box(QMessageBox::Critical, translate("platform::TApplication", "Application Error"),
                    StartupFailureText(error, address));
    runBox(box);
}

} // namespace platform
