// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringView>
#include <exception>
#include <functional>

namespace platform {

// The application title: the executable's file name without its folder, cut at its first full
// stop, every character after the first in lower case.
QString ApplicationTitleFromPath(QStringView executablePath);

// The application object: knows the title, runs the main form and reports every exception that
// leaves a command handler in one uniform error box. The forms belong to whoever made them.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    static QString Title();

    // Shows the main form (which places itself) and runs the message loop until it closes;
    // closing the main form ends the program whatever other windows are open. `afterShow`, when
    // given, runs once the window has first been painted, with any failure shown in the error
    // box: work that can wait does not hold up the window's first picture.
    int Run(QWidget* mainForm, const std::function<void()>& afterShow = {});

    // Runs a handler; an exception escaping it is shown in the error box and swallowed, so the
    // message loop carries on with whatever state the failure left.
    static void Guard(const std::function<void()>& handler) noexcept;
    static void HandleException(const std::exception& error) noexcept;
    static void ShowException(const QString& message);

    // Shows the program's message box with `text`, captioned with the title, modally over the
    // active window, which has the keyboard again afterwards; or hands it to the test hook.
    static void ShowMessageBox(QMessageBox::Icon icon, const QString& text);

    // Tests replace the modal loop of the message boxes with a look at the box itself.
    using MessageBoxHook = std::function<void(QMessageBox& box)>;
    static void SetMessageBoxHookForTesting(MessageBoxHook hook);

    // A failure while the forms are built: reported in the "Application Error" box.
    static QString StartupFailureText(const std::exception& error, const void* address);
    static void ShowStartupFailure(const std::exception& error, const void* address);
};

} // namespace platform
