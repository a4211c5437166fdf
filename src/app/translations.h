// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

// The program's own texts and Qt's (the file and font dialogs, the message boxes' buttons) in the
// user's language, for as long as this object lives. Nothing is loaded for the C and POSIX locales
// or a language the program has no translation for: every text then stays in English, as the
// program was written.
class TTranslations {
public:
    explicit TTranslations(const QLocale& locale = QLocale::system());
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    QTranslator m_qt;
    QTranslator m_program;
};

} // namespace app
