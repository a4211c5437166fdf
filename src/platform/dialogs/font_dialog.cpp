// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/font_dialog.h"

#include "platform/shell/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen colours font dialogs have always offered, in their usual order.
constexpr std::array<NamedColor, 16> kColors{{
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("platform::TFontDialog", "White"), 0xFFFFFF},
}};

bool hasWidth(const QString& style) {
    for (const char* width : {"Condensed", "Narrow", "Compressed", "Expanded", "Extended", "Wide"})
        if (style.contains(QLatin1String(width), Qt::CaseInsensitive))
            return true;
    return false;
}

// The font as the dialog can show it: a face it lists (a substituted face shows as the one that
// stands in for it) and the name of that face's style closest to the font's weight and slant.
// Without the style name the dialog looks for a style called "Normal", and where the face has
// none it selects the first in its list, which may well be "Oblique".
QFont asListed(const QFont& font) {
    QFont listed = font;
    if (!QFontDatabase::hasFamily(font.family()))
        listed.setFamily(QFontInfo(font).family());
    const QString family = listed.family();
    const int size = std::max(1, QFontInfo(font).pointSize());
    int best = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont candidate = QFontDatabase::font(family, style, size);
        // Slant first, then weight; a narrow or wide cut only breaks a tie.
        const int distance = (candidate.italic() != font.italic() ? 10000 : 0) +
                             std::abs(candidate.weight() - font.weight()) +
                             (hasWidth(style) ? 50 : 0);
        if (distance < best) {
            best = distance;
            listed.setStyleName(style);
        }
    }
    return listed;
}

QIcon swatch(const QColor& color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

TFontDialog::TFontDialog(QWidget* parent) : QFontDialog(parent) {
    // Qt's own widget dialog: a native one could not take the colour choice.
    setOption(QFontDialog::DontUseNativeDialog);
    setSizeGripEnabled(false);
    addColorChoice();
    QFont start(QStringLiteral("MS Sans Serif"));
    start.setPixelSize(11);
    SetFont(start, palette().color(QPalette::WindowText));
}

void TFontDialog::addColorChoice() {
    m_color = new QComboBox(this);
    m_color->setObjectName(QStringLiteral("color"));
    for (const NamedColor& named : kColors)
        m_color->addItem(swatch(QColor(named.rgb)), tr(named.name), QColor(named.rgb));
    auto* label = new QLabel(tr("Colo&r:"), this);
    label->setObjectName(QStringLiteral("colorLabel"));
    label->setBuddy(m_color);

    // The effects group is the box holding the strike-out and underline check boxes.
    const auto boxes = findChildren<QCheckBox*>();
    QWidget* effects = boxes.isEmpty() ? nullptr : boxes.first()->parentWidget();
    if (effects && effects != this && effects->layout()) {
        effects->layout()->addWidget(label);
        effects->layout()->addWidget(m_color);
    } else if (layout()) {
        layout()->addWidget(label);
        layout()->addWidget(m_color);
    }
    connect(m_color, &QComboBox::currentIndexChanged, this, &TFontDialog::showColorInSample);
}

QFont TFontDialog::Font() const {
    const QFont chosen = currentFont();
    QFont font(chosen.family());
    if (chosen.pointSizeF() > 0)
        font.setPointSizeF(chosen.pointSizeF());
    else
        font.setPixelSize(chosen.pixelSize());
    // The weight itself, not just bold or not: a light or medium face looks as in the sample.
    font.setWeight(chosen.weight());
    font.setItalic(chosen.italic());
    font.setUnderline(chosen.underline());
    font.setStrikeOut(chosen.strikeOut());
    return font;
}

QColor TFontDialog::FontColor() const {
    return m_color->currentData().value<QColor>();
}

void TFontDialog::SetFont(const QFont& font, const QColor& color) {
    setCurrentFont(asListed(font));
    selectColor(color);
}

void TFontDialog::selectColor(const QColor& color) {
    const QColor opaque = color.toRgb();
    int index = m_color->findData(opaque);
    if (index < 0) {
        // A colour outside the sixteen keeps one "Custom" entry after them.
        if (m_color->count() > int(kColors.size()))
            m_color->removeItem(int(kColors.size()));
        m_color->addItem(swatch(opaque), tr("Custom"), opaque);
        index = m_color->count() - 1;
    }
    m_color->setCurrentIndex(index);
    showColorInSample();
}

void TFontDialog::showColorInSample() {
    // The sample text is the line edit inside a group box; the face, style and size fields are
    // not in one.
    for (auto* edit : findChildren<QLineEdit*>()) {
        if (!qobject_cast<QGroupBox*>(edit->parentWidget()))
            continue;
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Text, FontColor());
        edit->setPalette(colours);
    }
}

bool TFontDialog::Execute() {
    adjustSize();
    return exec() == QDialog::Accepted;
}

void TFontDialog::showEvent(QShowEvent* event) {
    QFontDialog::showEvent(event);
    // Placed at every showing, before its window appears.
    if (!event->spontaneous())
        PlaceWindow(this, TPlacement::DialogRule);
}

} // namespace platform
