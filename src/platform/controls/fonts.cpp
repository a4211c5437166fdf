// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace platform {

// Adapts stored layouts to the fonts at hand: RegisterFontSubstitutes names fallback faces for Qt
// to try in order, and ApplyStoredFontHeights sets pixel sizes across a form. The latter reads
// widget properties, so it has to run after setupUi has set them.
void RegisterFontSubstitutes() {
    // Metric-compatible faces first, so captions fit the controls they were laid out for.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
}

void ApplyStoredFontHeights(QWidget* root) {
    // findChildren leaves out the root itself, so it is added by hand.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("fontHeight");
        if (!height.isValid())
            continue;
        QFont font = widget->font();
        // A pixel size must be above zero: a stored -11 becomes 11.
        font.setPixelSize(std::abs(height.toInt()));
        widget->setFont(font);
    }
}

} // namespace platform
