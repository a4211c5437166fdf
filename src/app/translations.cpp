// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace app {

TTranslations::TTranslations(const QLocale& locale) {
    // As for every program on the system: a C or POSIX locale means the untranslated texts, even
    // when LANGUAGE names a language.
    if (locale.language() == QLocale::C)
        return;
    // The program's, carried in the binary; only where the program speaks the language are Qt's
    // own texts (Debian's, where qt6-translations-l10n installed them) taken too, so that a window
    // never mixes two languages.
    if (!m_program.load(locale, QStringLiteral("cgi-editor"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(&m_program);
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

} // namespace app
