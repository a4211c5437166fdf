// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's windows as start-up builds them, for the tests of the forms: the main window with
// its editor and, where a test needs it, the About box beside it. A test class derives from the
// fixture, builds the windows in init() and lets them go in cleanup().

#include "forms/about/about.h"
#include "forms/main_form/main_form.h"
#include "platform/controls/buttons.h"
#include "platform/memo/memo.h"

#include <QAction>
#include <QObject>
#include <QtTest>
#include <memory>

namespace test_support {

class MainFormFixture : public QObject {
protected:
    std::unique_ptr<TForm1> form;
    platform::TMemo* memo = nullptr;
    TForm2* aboutBox = nullptr;

    // The main window, built but not yet shown, as the program has it before its first show.
    void buildMainForm() {
        form = std::make_unique<TForm1>();
        memo = child<platform::TMemo>("Memo1");
    }

    // The main window and its About box, made as the question-mark button first makes it, still
    // hidden, with the main window's menus behind its Alt keys.
    void buildMainFormAndAboutBox() {
        buildMainForm();
        aboutBox = form->AboutBox();
    }

    // The main window shown and active, as the user first meets it; false when it never was.
    [[nodiscard]] bool showMainForm() {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // The main window takes its About box with it, as at exit.
    void destroyForms() {
        aboutBox = nullptr;
        form.reset();
        memo = nullptr;
    }

    // Gives a command as the user does: its menu item (by name) triggered, or its toolbar or
    // template button clicked.
    void giveCommand(const QString& control) {
        if (auto* item = form->findChild<QAction*>(control))
            item->trigger();
        else
            QTest::mouseClick(child<platform::TSpeedButton>(qPrintable(control)), Qt::LeftButton);
    }

    // The rows of a command that a menu item and a toolbar button both give: a column "control"
    // holding the name of each, for giveCommand().
    static void addMenuItemAndButtonRows(const char* menuItem, const char* button) {
        QTest::addColumn<QString>("control");
        QTest::newRow(menuItem) << QString::fromLatin1(menuItem);
        QTest::newRow(button) << QString::fromLatin1(button);
    }

    // A control of `window` by its name in the stored layout; a test without it cannot go on.
    template <typename T> static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    template <typename T> T* child(const char* name) const { return child<T>(form.get(), name); }
};

} // namespace test_support
