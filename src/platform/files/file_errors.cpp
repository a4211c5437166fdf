// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_errors.h"

#include "platform/files/exceptions.h"

#include <QCoreApplication>

namespace platform::file_errors {

namespace {

// Characters that would break, hide or reorder the rest of a name in a message: control
// characters (a NUL would end the message), line and paragraph separators, and the marks that
// turn the direction of text around.
bool MustEscape(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7f && unit < 0xa0) || unit == 0x061c || unit == 0x200e ||
           unit == 0x200f || (unit >= 0x2028 && unit <= 0x202e) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

QString Hex(char16_t unit, int digits) {
    return QString::number(unit, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// The messages in the user's language; the untranslated ones are the program's own words.
std::string Translated(const char* text) {
    return QCoreApplication::translate("platform::file_errors", text).toStdString();
}

std::string Message(const char* what, const QString& path) {
    return QCoreApplication::translate("platform::file_errors", what)
        .arg(ShownName(path))
        .toStdString();
}

} // namespace

QString ShownName(const QString& path) {
    QString shown;
    shown.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const char16_t unit = c.unicode();
        const bool pairedSurrogate =
            (c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) ||
            (c.isLowSurrogate() && i > 0 && path.at(i - 1).isHighSurrogate());
        if (unit == u'\t') {
            shown += QLatin1String("\\t");
        } else if (unit == u'\n') {
            shown += QLatin1String("\\n");
        } else if (unit == u'\r') {
            shown += QLatin1String("\\r");
        } else if (unit < 0x100 && MustEscape(unit)) {
            shown += QLatin1String("\\x") + Hex(unit, 2);
        } else if (MustEscape(unit) || (c.isSurrogate() && !pairedSurrogate)) {
            shown += QLatin1String("\\u") + Hex(unit, 4);
        } else {
            shown += c;
        }
    }
    return shown;
}

void ThrowCannotOpen(const QString& path) {
    throw EFOpenError(
        Message(QT_TRANSLATE_NOOP("platform::file_errors", "Cannot open file %1"), path));
}

void ThrowTooLarge() {
    throw EOutOfResources(TooLargeText());
}

std::string TooLargeText() {
    return Translated(QT_TRANSLATE_NOOP("platform::file_errors", "Text exceeds memo capacity"));
}

void ThrowCannotCreate(const QString& path) {
    throw EFCreateError(
        Message(QT_TRANSLATE_NOOP("platform::file_errors", "Cannot create file %1"), path));
}

void ThrowWriteError() {
    throw EWriteError(Translated(QT_TRANSLATE_NOOP("platform::file_errors", "Stream write error")));
}

} // namespace platform::file_errors
