// SPDX-License-Identifier: GPL-3.0-or-later
// The cold-start floor: a bare Qt 6 window holding one QScintilla widget, nothing else.
#include <QApplication>
#include <Qsci/qsciscintillabase.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QsciScintillaBase editor;
    editor.setWindowTitle(QStringLiteral("bare"));
    editor.resize(476, 330);
    editor.show();
    return application.exec();
}
