// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console_text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace app {
namespace {

bool isUtf8(const QByteArray& codeset) {
    const QByteArray name = codeset.toUpper();
    return name == "UTF-8" || name == "UTF8";
}

// The encoding of the user's locale. Where the locale is not installed, the encoding its name
// gives (de_DE.ISO-8859-1), else UTF-8, as Qt reads it. The C and POSIX locales name plain ASCII,
// but Qt reads the arguments there as UTF-8: a name given is written back in the bytes it came in.
QByteArray localeCodeset() {
    if (const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{})) {
        QByteArray codeset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return codeset == "ANSI_X3.4-1968" ? QByteArrayLiteral("UTF-8") : codeset;
    }
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    const qsizetype dot = name.indexOf('.');
    if (dot < 0)
        return QByteArrayLiteral("UTF-8");
    const QByteArray codeset = name.mid(dot + 1);
    const qsizetype at = codeset.indexOf('@');
    return at < 0 ? codeset : codeset.left(at);
}

// How many bytes the UTF-8 sequence that starts with LEAD takes.
int sequenceLength(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

// An iconv converter, closed when it goes.
class Converter {
public:
    explicit Converter(const QByteArray& codeset)
        : m_converter(iconv_open((codeset + "//TRANSLIT").constData(), "UTF-8")) {}
    ~Converter() {
        if (isOpen())
            iconv_close(m_converter);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool isOpen() const { return m_converter != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_converter; }

private:
    iconv_t m_converter;
};

// Converts INPUT and appends it to OUTPUT; returns false at a character the encoding lacks,
// with INPUT and LEFT at that character.
bool convert(iconv_t converter, char*& input, size_t& left, QByteArray& output) {
    char buffer[256];
    while (left > 0) {
        char* out = buffer;
        size_t room = sizeof buffer;
        const size_t result = iconv(converter, &input, &left, &out, &room);
        output.append(buffer, out - buffer);
        if (result == static_cast<size_t>(-1) && errno != E2BIG)
            return false;
    }
    return true;
}

// TEXT in the encoding iconv names CODESET ("ISO-8859-1", "KOI8-R"), transliterated where the
// locale knows how ("€" as "EUR"); an encoding iconv does not know gives UTF-8.
QByteArray encodedText(const QString& text, const QByteArray& codeset) {
    QByteArray utf8 = text.toUtf8();
    if (isUtf8(codeset))
        return utf8;
    const Converter converter(codeset);
    if (!converter.isOpen())
        return utf8;
    QByteArray output;
    char* input = utf8.data();
    size_t left = static_cast<size_t>(utf8.size());
    while (!convert(converter.get(), input, left, output)) {
        // Through the converter too, so that an encoding that shifts between character sets
        // gets its question mark in the right one.
        char mark[] = "?";
        char* markInput = mark;
        size_t markLeft = 1;
        convert(converter.get(), markInput, markLeft, output);
        const size_t skipped =
            std::min(left, static_cast<size_t>(sequenceLength(static_cast<unsigned char>(*input))));
        input += skipped;
        left -= skipped;
    }
    // Back to the initial state, for the encodings that shift.
    char buffer[16];
    char* out = buffer;
    size_t room = sizeof buffer;
    iconv(converter.get(), nullptr, nullptr, &out, &room);
    output.append(buffer, out - buffer);
    return output;
}

} // namespace

QByteArray ConsoleBytes(const QString& text) {
    return encodedText(text, localeCodeset());
}

} // namespace app
