// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// TEXT as bytes for the terminal, in the encoding of the user's locale (LC_ALL, LC_CTYPE, LANG):
// a Latin-1 terminal gets Latin-1. A character the encoding lacks is written as the locale spells
// it in that encoding (é as e in plain ASCII, where the locale knows how) or as a question mark.
QByteArray ConsoleBytes(const QString& text);

} // namespace app
