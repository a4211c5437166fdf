// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/notebook_accessible.h"

#include "platform/controls/notebook_and_status_bar.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace platform {
namespace {

// A caption as it is read: "&&" is an ampersand, a single '&' only marks the access key.
QString withoutAccessMark(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        read += caption[i];
    }
    return read;
}

// One page tab of a tab row; it has no object of its own.
class TPageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TPageTabAccessible(QTabBar* row, int index) : m_row(row), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    bool isValid() const override { return m_row && m_index < m_row->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_row ? m_row->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_row);
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text which) const override {
        return isValid() && which == QAccessible::Name ? withoutAccessMark(m_row->tabText(m_index))
                                                       : QString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = m_row->tabRect(m_index);
        return {m_row->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_row->currentIndex() == m_index;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_row->hasFocus();
        state.disabled = !m_row->isTabEnabled(m_index);
        state.invisible = !m_row->isVisible() || !m_row->isTabVisible(m_index);
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction())
            m_row->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_row;
    int m_index;
};

class TTabRowAccessible final : public QAccessibleWidget {
public:
    explicit TTabRowAccessible(QTabBar* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}

    ~TTabRowAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= row()->count())
            return nullptr;
        if (const auto known = m_tabs.constFind(index); known != m_tabs.cend())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new TPageTabAccessible(row(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* tab) const override {
        for (auto known = m_tabs.cbegin(); known != m_tabs.cend(); ++known) {
            if (QAccessible::accessibleInterface(known.value()) == tab)
                return known.key();
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < row()->count(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
    }

    // The current tab, not the row around it, is the object with the keyboard.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }

private:
    QTabBar* row() const { return static_cast<QTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabs;
};

// The notebook around the row: the row is its focus proxy, so it would report the focus the
// row has.
class TNotebookAccessible final : public QAccessibleWidget {
public:
    explicit TNotebookAccessible(QWidget* notebook) : QAccessibleWidget(notebook) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

QAccessibleInterface* NotebookAccessibleFactory(const QString&, QObject* object) {
    if (auto* notebook = qobject_cast<TTabbedNotebook*>(object))
        return new TNotebookAccessible(notebook);
    auto* row = qobject_cast<QTabBar*>(object);
    if (row && qobject_cast<TTabbedNotebook*>(row->parentWidget()))
        return new TTabRowAccessible(row);
    return nullptr;
}

} // namespace

void InstallNotebookAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(NotebookAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform
