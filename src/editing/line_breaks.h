// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace editing {

// Normalises line breaks scanning left to right: CR LF stays one CR LF; every other CR becomes
// CR LF; every other LF becomes CR LF (so LF CR gives two breaks). Text with no CR and no LF
// comes back unchanged. Every other byte, NUL and invalid UTF-8 included, is kept as it is. The
// whole text at once, through the one normaliser, ChunkedLineBreaks.
QByteArray NormaliseLineBreaks(QByteArrayView text);

// The size NormaliseLineBreaks would return, without building the text.
qsizetype NormalisedSize(QByteArrayView text);

// For the host clipboard: every CR LF becomes LF; every other byte is kept.
QByteArray ToHostLineBreaks(QByteArrayView text);

} // namespace editing
