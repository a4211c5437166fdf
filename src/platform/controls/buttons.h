// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QToolButton>

namespace platform {

// A button that never takes the keyboard focus: pressing it leaves the focus, the caret and the
// selection wherever they were, so commands act on the editor from the toolbar.
class TSpeedButton : public QToolButton {
    Q_OBJECT
    // Resource path of a glyph bitmap (see LoadGlyph).
    Q_PROPERTY(QString glyph READ Glyph WRITE SetGlyph)

public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    QString Glyph() const { return m_glyph; }
    void SetGlyph(const QString& path);

private:
    QString m_glyph;
};

// A push button with a glyph beside its caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ Glyph WRITE SetGlyph)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QString Glyph() const { return m_glyph; }
    void SetGlyph(const QString& path);

private:
    QString m_glyph;
};

} // namespace platform
