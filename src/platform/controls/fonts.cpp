// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr char kFontHeight[] = "fontHeight";

void applyStoredHeight(QWidget* widget) {
    const QVariant height = widget->property(kFontHeight);
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(std::abs(height.toInt()));
    widget->setFont(font);
}

// Watches a form for its stored height to be set, applies it, and goes.
class TFontHeightWatch : public QObject {
public:
    explicit TFontHeightWatch(QWidget* form) : QObject(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kFontHeight) {
            watched->removeEventFilter(this);
            auto* form = static_cast<QWidget*>(watched);
            applyStoredHeight(form);
            // A client area the layout code makes before handing it to a scroll area has no
            // parent yet: without this it and every control in it would be made in the
            // application's face, measured in it, and told of the form's once handed over.
            QApplication::setFont(form->font(), "platform::TAlignPanel");
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets)
        applyStoredHeight(widget);
}

void ApplyFontHeightWhenSet(QWidget* form) {
    new TFontHeightWatch(form);
}

} // namespace platform
