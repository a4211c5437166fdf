// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/console_text.h"
#include "app/qt_messages.h"
#include "app/translations.h"
#include "forms/main_form/main_form.h"
#include "platform/shell/application.h"

#include <QIcon>
#include <QStyleFactory>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Answers --help, --version and a wrong command line before any window system is touched, so
// that they work where no display is; in the user's language, so only once the translations are
// loaded. Returns the exit code, or -1 to go on.
int answerWithoutWindows(const app::CommandLine& commandLine) {
    switch (commandLine.action) {
    case app::CommandLine::Action::Help:
        std::fputs(app::ConsoleBytes(app::UsageText()).constData(), stdout);
        return 0;
    case app::CommandLine::Action::Version:
        std::fputs(app::ConsoleBytes(app::VersionText()).constData(), stdout);
        return 0;
    case app::CommandLine::Action::Error:
        std::fprintf(stderr, "cgi-editor: %s\n",
                     app::ConsoleBytes(app::ErrorText(commandLine.error)).constData());
        std::fputs(app::ConsoleBytes(app::UsageText()).constData(), stderr);
        return 2;
    case app::CommandLine::Action::Run:
        break;
    }
    return -1;
}

// The program's own icon, the same images the package installs in the icon theme. It is not
// looked up in the theme: that reads the theme's folders and index files, 2.7 ms and 0.7 MiB of
// the start, for the same pixels; the desktop's launchers and task bars take the installed icon
// from the desktop entry anyway.
QIcon applicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/cgi-editor-48.png"));
    icon.addFile(QStringLiteral(":/icons/cgi-editor-256.png"));
    return icon;
}

// In a Wayland session that also offers an X server (XWayland), the program runs as an X11 client:
// a Wayland client cannot place its windows, and the main window's centring and the dialogs'
// place on the screen are part of how this program looks. Without an X server it runs natively
// on Wayland. A window system the user chose (-platform, QT_QPA_PLATFORM) is left alone.
void preferX11WhereAvailable(const app::CommandLine& commandLine) {
    if (commandLine.platformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries each in turn: Wayland when the X server cannot be reached after all, in a Wayland
    // session only (elsewhere the Wayland library would complain on the terminal about it).
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) then fails as on a full disk: the save says
    // so and puts the old bytes back, where the signal's default would end the program at once,
    // the text lost and a file rewritten in place cut short. The program starts no other
    // programs that would inherit this.
    std::signal(SIGXFSZ, SIG_IGN);
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const app::CommandLine commandLine = app::ParseCommandLine(arguments);
    if (commandLine.action != app::CommandLine::Action::Run) {
        // The translations need an application object; one without any window system will do.
        const QCoreApplication core(argc, argv);
        const app::TTranslations translations;
        return answerWithoutWindows(commandLine);
    }
    // FILE as the bytes it was given: a relative one is taken from the folder the program was
    // started in, which is still the current one when the window opens it.
    const QByteArray& file = commandLine.fileBytes;

    // Qt sees its own options and nothing else: it would read them after "--" as well.
    std::vector<char*> qtArguments{argv[0]};
    for (const qsizetype index : commandLine.qtArguments)
        qtArguments.push_back(argv[index + 1]);
    qtArguments.push_back(nullptr);
    int qtArgumentCount = static_cast<int>(qtArguments.size() - 1);

    preferX11WhereAvailable(commandLine);
    app::HoldQtMessagesWhileOpeningDisplay();
    platform::TApplication application(qtArgumentCount, qtArguments.data());
    app::ShowHeldQtMessages();
    const app::TTranslations translations;
    // The classic three-dimensional look the layout was drawn for: raised buttons, sunken editor,
    // unless the user asked for a style of their own.
    if (!commandLine.styleGiven && qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(style);
    }
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("cgi-editor"));

    std::unique_ptr<TForm1> form1;
    try {
        // The About box is made when the question-mark button first asks for it.
        form1 = std::make_unique<TForm1>();
    } catch (const std::exception& error) {
        platform::TApplication::ShowStartupFailure(error, &error);
        return 1;
    }
    // The icon is given once the window has painted: decoding its images and handing them to the
    // window system need not delay the window's first picture.
    const auto giveIcon = [] { QApplication::setWindowIcon(applicationIcon()); };
    if (file.isEmpty())
        return application.Run(form1.get(), giveIcon);
    // The load starts before the window shows, so that reading the file overlaps drawing the
    // window; a file that cannot be opened is reported once the window is up, over it, as from
    // File > Open.
    std::exception_ptr openFailure;
    try {
        form1->OpenFile(file, commandLine.line);
    } catch (...) {
        openFailure = std::current_exception();
    }
    return application.Run(form1.get(), [giveIcon, openFailure] {
        giveIcon();
        if (openFailure)
            std::rethrow_exception(openFailure);
    });
}
