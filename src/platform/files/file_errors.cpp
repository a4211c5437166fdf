// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_errors.h"

#include "editing/utf8_character.h"

#include <QCoreApplication>
#include <QList>

namespace platform::file_errors {

namespace {

// One character of a name, or what stands in its place: half of a UTF-16 pair without its other
// half, or a byte that is no part of any UTF-8 character.
struct Piece {
    enum class Kind { Character, LoneSurrogate, RawByte };
    char32_t code;
    Kind kind;
};

bool IsMark(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Characters that would break, hide or reorder the rest of a name in a message, or make it look
// like another: control characters (a NUL would end the message), line and paragraph
// separators, and the invisible format characters (zero-width spaces and joiners, byte order
// marks, the marks that turn the direction of text around).
bool MustEscape(char32_t code) {
    if (code < 0x20 || (code >= 0x7f && code < 0xa0))
        return true;
    switch (QChar::category(code)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString Hex(char32_t code, int digits) {
    return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString EscapeSequence(const Piece& piece) {
    if (piece.kind == Piece::Kind::RawByte || piece.code < 0x100) {
        switch (piece.code) {
        case u'\t':
            return QStringLiteral("\\t");
        case u'\n':
            return QStringLiteral("\\n");
        case u'\r':
            return QStringLiteral("\\r");
        default:
            return QLatin1String("\\x") + Hex(piece.code, 2);
        }
    }
    if (piece.code <= 0xffff)
        return QLatin1String("\\u") + Hex(piece.code, 4);
    return QLatin1String("\\U") + Hex(piece.code, 8);
}

// The pieces written out, each as it is or as an escape. A combining mark with nothing to
// combine with (at the start of the name, after a slash or after an escape) is escaped too: it
// would sit on the slash or the escape's last digit, or show as nothing.
QString Shown(const QList<Piece>& pieces) {
    QString shown;
    shown.reserve(pieces.size());
    bool previousHoldsMarks = false;
    for (const Piece& piece : pieces) {
        const bool character = piece.kind == Piece::Kind::Character;
        const bool escape =
            !character || MustEscape(piece.code) || (IsMark(piece.code) && !previousHoldsMarks);
        if (escape)
            shown += EscapeSequence(piece);
        else
            shown += QString::fromUcs4(&piece.code, 1);
        previousHoldsMarks = !escape && piece.code != u'/';
    }
    return shown;
}

// The messages in the user's language; the untranslated ones are the program's own words.
std::string Translated(const char* text) {
    return QCoreApplication::translate("platform::file_errors", text).toStdString();
}

std::string Message(const char* what, const QString& shownName) {
    return QCoreApplication::translate("platform::file_errors", what).arg(shownName).toStdString();
}

} // namespace

QString ShownName(const QString& path) {
    QList<Piece> pieces;
    pieces.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            pieces.append({QChar::surrogateToUcs4(c, path.at(i + 1)), Piece::Kind::Character});
            ++i;
        } else {
            pieces.append({c.unicode(),
                           c.isSurrogate() ? Piece::Kind::LoneSurrogate : Piece::Kind::Character});
        }
    }
    return Shown(pieces);
}

QString ShownBytes(QByteArrayView name) {
    QList<Piece> pieces;
    pieces.reserve(name.size());
    while (!name.isEmpty()) {
        const editing::Utf8Character read = editing::ReadUtf8Character(name.data(), name.size());
        if (read.valid)
            pieces.append({read.codePoint, Piece::Kind::Character});
        else
            pieces.append({static_cast<unsigned char>(name.front()), Piece::Kind::RawByte});
        name = name.sliced(read.width);
    }
    return Shown(pieces);
}

void ThrowCannotOpen(const QString& path) {
    throw EFOpenError(Message(QT_TRANSLATE_NOOP("platform::file_errors", "Cannot open file %1"),
                              ShownName(path)));
}

void ThrowCannotOpenBytes(QByteArrayView name) {
    throw EFOpenError(Message(QT_TRANSLATE_NOOP("platform::file_errors", "Cannot open file %1"),
                              ShownBytes(name)));
}

void ThrowTooLarge() {
    throw EOutOfResources(TooLargeText());
}

std::exception_ptr TooLargeError() {
    return std::make_exception_ptr(EOutOfResources(TooLargeText()));
}

std::string TooLargeText() {
    return Translated(QT_TRANSLATE_NOOP("platform::file_errors", "Text exceeds memo capacity"));
}

void ThrowCannotCreate(const QString& path) {
    throw EFCreateError(Message(QT_TRANSLATE_NOOP("platform::file_errors", "Cannot create file %1"),
                                ShownName(path)));
}

void ThrowWriteError() {
    throw EWriteError(Translated(QT_TRANSLATE_NOOP("platform::file_errors", "Stream write error")));
}

} // namespace platform::file_errors
