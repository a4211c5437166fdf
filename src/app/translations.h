// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace app {

// The languages to show the program's texts in, best first, read from the environment as gettext
// reads it for every other program: the messages' locale is the first of LC_ALL, LC_MESSAGES and
// LANG that is set; LANGUAGE's list, where given, takes its place, except in the C and POSIX
// locales, which always mean the untranslated texts (no language at all).
QStringList MessageLanguages(const QString& languageList, const QString& messagesLocale);
// The same for this process's environment.
QStringList MessageLanguages();

// The program's own texts and Qt's (the file and font dialogs, the message boxes' buttons) in the
// first of the languages that the program has a translation for, for as long as this object
// lives. English, the language the program was written in, counts as one: where it comes first,
// or no language has a translation, every text stays as written.
class TTranslations {
public:
    explicit TTranslations(const QStringList& languages = MessageLanguages());
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    QTranslator m_qt;
    QTranslator m_program;
};

} // namespace app
