#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "platform/shell/application.h"
#include "platform/shell/menu_forwarding.h"

#include <QStyleFactory>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    // The classic three-dimensional look the layout was drawn for: raised buttons, sunken editor.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    try {
        form1 = std::make_unique<TForm1>();
        // The About box waits hidden until the question-mark button asks for it.
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        // It has no menu bar: Alt with a letter opens the main window's menu instead.
        new platform::TMenuForwarding(form2.get(), form1.get());
    } catch (const std::exception& error) {
        platform::TApplication::ShowStartupFailure(error, &error);
        return 1;
    }
    return application.Run(form1.get());
}
