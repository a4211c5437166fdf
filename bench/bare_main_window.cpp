// SPDX-License-Identifier: GPL-3.0-or-later
// The cold-start floor for a window of the editor's kind: a bare Qt 6 main window with a menu bar
// and one QScintilla widget, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <Qsci/qsciscintillabase.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare main window"));
    for (const char* title : {"&File", "&Edit", "&Search", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    window.setCentralWidget(new QsciScintillaBase(&window));
    window.resize(476, 330);
    window.show();
    return application.exec();
}
