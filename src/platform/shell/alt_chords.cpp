// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/alt_chords.h"

#include "platform/shell/access_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

TAltChords::TAltChords(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool TAltChords::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Menus read an open menu's item letters from the text: only controls that take typed
    // characters lose it.
    if (!widget || !TakesTypedCharacters(*widget) || !(key->modifiers() & Qt::AltModifier) ||
        key->text().isEmpty())
        return false;
    // The same key without its text goes the way the key would have gone, every filter and the
    // controls under this one included; the key itself goes no further.
    QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), QString(),
                          key->isAutoRepeat(), static_cast<quint16>(key->count()), key->device());
    withoutText.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(watched, &withoutText);
    key->accept();
    return true;
}

} // namespace platform
