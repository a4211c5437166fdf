// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/find_options.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <utility>

class QWidget;

namespace platform {

using editing::TFindOptions;

class TFindDialog;
class TFontDialog;

// The find dialog as a component of its form, built the way every dialog of this folder is: it
// keeps the text and options until the window is needed, and builds the window (a child of the
// form, named as the component, deleted with it) the first time it is shown, so that a form
// starts without paying for a dialog nobody may open. From then on the window holds the settings.
class TLazyFindDialog : public QObject {
    Q_OBJECT

public:
    explicit TLazyFindDialog(QWidget* owner);
    ~TLazyFindDialog() override;

    // Builds the window if need be and shows it as TFindDialog::Execute does.
    void Execute();

    QString FindText() const;
    void SetFindText(const QString& text);
    TFindOptions Options() const;
    void SetOptions(const TFindOptions& options);

    // The dialog's window, from its first showing on; null before.
    TFindDialog* Window() const;

signals:
    // The user pressed "Find Next" in the window.
    void FindNext();

private:
    TFindDialog* window();

    QPointer<TFindDialog> m_window;
    QString m_text;
    TFindOptions m_options;
};

// The font dialog as a component of its form, built the same way: the font and colour to open on
// are kept until the window is needed, which is built (a child of the form, named as the
// component, deleted with it) the first time the dialog is shown or asked for its choice.
class TLazyFontDialog : public QObject {
    Q_OBJECT

public:
    explicit TLazyFontDialog(QWidget* owner);
    ~TLazyFontDialog() override;

    // The choice as TFontDialog gives it; asking builds the window.
    QFont Font() const;
    QColor FontColor() const;
    // The font and colour the dialog opens on next.
    void SetFont(const QFont& font, const QColor& color);

    // Builds the window if need be and shows it modally; true if the user accepted.
    bool Execute();

    // The dialog's window, from its first use on; null before.
    TFontDialog* Window() const;

private:
    TFontDialog* window() const;

    mutable QPointer<TFontDialog> m_window;
    // Set but not yet given to a window.
    mutable std::optional<std::pair<QFont, QColor>> m_pending;
};

} // namespace platform
