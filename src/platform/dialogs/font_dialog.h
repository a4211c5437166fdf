// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontDialog>

class QComboBox;

namespace platform {

// The modal font dialog: face, style, size, the effects group (strike-out, underline) and a
// colour choice, which Qt's own dialog lacks and this one adds to its effects group. No size
// limits and no apply button.
class TFontDialog : public QFontDialog {
    Q_OBJECT

public:
    explicit TFontDialog(QWidget* parent = nullptr);

    // The chosen font as an editor takes it: face, size, weight, italic, underline and
    // strike-out; nothing else of the face's style.
    QFont Font() const;
    QColor FontColor() const;
    // Selects a font and colour in the dialog, the way it shows them the next time it opens.
    void SetFont(const QFont& font, const QColor& color);

    // Shows the dialog modally by the dialog placement rule; true if the user accepted.
    bool Execute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addColorChoice();
    void selectColor(const QColor& color);
    void showColorInSample();

    QComboBox* m_color = nullptr;
};

} // namespace platform
