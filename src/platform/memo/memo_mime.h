// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QMimeData;

namespace platform {

// Text leaving the editor, for the clipboard or a drag: other programs read it with the host's
// line breaks, and the editor itself takes back the exact bytes, even those that are not UTF-8.
QMimeData* MemoMimeData(QByteArrayView bytes);
// Whether data carries text the editor can take.
bool MemoCarriesText(const QMimeData* data);
// The text data carries, as the editor's exact bytes when it came from the editor; line breaks
// as they are.
QByteArray MemoRawBytes(const QMimeData* data);

} // namespace platform
