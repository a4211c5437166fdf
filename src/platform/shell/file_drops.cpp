// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/file_drops.h"

#include "platform/operations/busy_gate.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace platform {

QByteArray SingleLocalFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QUrl& url = urls.first();
    // A file on another host keeps the name Qt gives it ("//host/path").
    if (!url.host().isEmpty())
        return QFile::encodeName(url.toLocalFile());
    // The path's bytes as the URL spells them: Qt's local name would have made U+FFFD, another
    // name, of bytes that are not UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

TFileDrops::TFileDrops(QWidget* target) : QObject(target) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

TFileDrops* TFileDrops::Attach(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return new TFileDrops(area->viewport());
    return new TFileDrops(widget);
}

bool TFileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    const QByteArray fileName = SingleLocalFile(drop->mimeData());
    // Refused while an operation runs: nothing opens over a text being loaded or saved.
    if (fileName.isEmpty() || !TBusyGate::MayRunCommand()) {
        // Refused here, and kept from the widget, which might take the URLs as text.
        drop->ignore();
        return true;
    }
    // Copy, whatever the source offered: the dropped file stays where it is.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        m_fileName = fileName;
        QMetaObject::invokeMethod(this, &TFileDrops::Dropped, Qt::QueuedConnection);
    }
    return true;
}

} // namespace platform
