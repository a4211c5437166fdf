// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace platform {

// The name of the one local file a drag carries, as the bytes the dragging program wrote in its
// URL (bytes that are not UTF-8 included), or an empty name when it carries several, a URL that
// is not a local file, or no URL at all.
QByteArray SingleLocalFile(const QMimeData* data);

// Files dropped on a window or a control from a file manager. Only a drag of exactly one local
// file is taken; any other drag that carries URLs is refused (the pointer shows that nothing
// can be dropped) and changes nothing. Drags without URLs, such as text, are left to the widget.
// Dropped() is sent once the drop is over, so that whatever it leads to (an error box) does not
// hold the dragging program up.
class TFileDrops : public QObject {
    Q_OBJECT

public:
    // Watches a widget (for a scroll area, the viewport, which receives its drags).
    static TFileDrops* Attach(QWidget* widget);

    // The file of the last drop, as SingleLocalFile gives it.
    QByteArray FileName() const { return m_fileName; }

signals:
    void Dropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFileDrops(QWidget* target);

    QByteArray m_fileName;
};

} // namespace platform
