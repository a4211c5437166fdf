// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

// The About box: the program's name, the credit lines and an OK button. Made when first shown,
// it lives on hidden until exit; showing it again only brings it to the front where it was last
// left.
class TForm2 : public QWidget {
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void BitBtn1Click(QObject* Sender);

private:
    void bindHandlers();

    std::unique_ptr<Ui::TForm2> ui;
};

// The one About box, made by the main window when first asked for (TForm1::AboutBox) and kept
// until exit.
extern TForm2* Form2;
