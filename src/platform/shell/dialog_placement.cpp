#include "platform/shell/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void PlaceDialog(QWidget* dialog) {
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize size = dialog->frameGeometry().size().isValid() && dialog->isVisible()
                           ? dialog->frameGeometry().size()
                           : dialog->size();
    // C++ division truncates toward zero, as the rule asks, also for a dialog wider than the
    // screen.
    dialog->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 3);
}

} // namespace platform
