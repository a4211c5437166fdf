#include "forms/main_form/main_form.h"
#include "platform/application.h"

#include <QStyleFactory>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    // The classic three-dimensional look the layout was drawn for: raised buttons, sunken editor.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    std::unique_ptr<TForm1> form1;
    try {
        form1 = std::make_unique<TForm1>();
    } catch (const std::exception& error) {
        platform::TApplication::ShowStartupFailure(error, &error);
        return 1;
    }
    return application.Run(form1.get());
}
