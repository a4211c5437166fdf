// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/lazy_dialogs.h"

#include "platform/dialogs/find_dialog.h"
#include "platform/dialogs/font_dialog.h"

#include <QWidget>

namespace platform {

// Puts off building the find and font dialogs until they are needed, while their settings can be
// set beforehand. Setters called before that store the values here; window() builds the real
// dialog and hands them over, and from then on calls go straight to it. The find dialog's getters
// answer from the stored values until then, whereas the font dialog's getters build the window.
TLazyFindDialog::TLazyFindDialog(QWidget* owner) : QObject(owner) {}

TLazyFindDialog::~TLazyFindDialog() {
    delete m_window;
}

TFindDialog* TLazyFindDialog::window() {
    if (!m_window) {
        // A window of the form that owns this dialog, so that it stays in front of it.
        m_window = new TFindDialog(qobject_cast<QWidget*>(parent()));
        m_window->setObjectName(objectName());
        m_window->SetFindText(m_text);
        m_window->SetOptions(m_options);
        // Passes the signal on, so a listener can connect to this object before the window exists.
        connect(m_window, &TFindDialog::FindNext, this, &TLazyFindDialog::FindNext);
    }
    return m_window;
}

TFindDialog* TLazyFindDialog::Window() const {
    return m_window;
}

void TLazyFindDialog::Execute() {
    window()->Execute();
}

QString TLazyFindDialog::FindText() const {
    return m_window ? m_window->FindText() : m_text;
}

// Cut to the field's own limit, so FindText() gives the same answer before and after the window is
// built: 300 characters come back as 255 either way.
void TLazyFindDialog::SetFindText(const QString& text) {
    if (m_window)
        m_window->SetFindText(text);
    else
        m_text = text.left(TFindDialog::kMaxTextLength);
}

TFindOptions TLazyFindDialog::Options() const {
    return m_window ? m_window->Options() : m_options;
}

void TLazyFindDialog::SetOptions(const TFindOptions& options) {
    if (m_window)
        m_window->SetOptions(options);
    else
        m_options = options;
}

TLazyFontDialog::TLazyFontDialog(QWidget* owner) : QObject(owner) {}

TLazyFontDialog::~TLazyFontDialog() {
    delete m_window;
}

TFontDialog* TLazyFontDialog::window() const {
    if (!m_window) {
        m_window = new TFontDialog(qobject_cast<QWidget*>(parent()));
        m_window->setObjectName(objectName());
    }
    // Applied once and then cleared, so a later call cannot overwrite what the user chose since.
    if (m_pending) {
        m_window->SetFont(m_pending->first, m_pending->second);
        m_pending.reset();
    }
    return m_window;
}

TFontDialog* TLazyFontDialog::Window() const {
    return m_window;
}

QFont TLazyFontDialog::Font() const {
    return window()->Font();
}

QColor TLazyFontDialog::FontColor() const {
    return window()->FontColor();
}

// Before the window exists, a second call replaces the first pair.
void TLazyFontDialog::SetFont(const QFont& font, const QColor& color) {
    if (m_window)
        m_window->SetFont(font, color);
    else
        m_pending.emplace(font, color);
}

bool TLazyFontDialog::Execute() {
    return window()->Execute();
}

} // namespace platform
