// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace app {
namespace {

// C.UTF-8 is not among them: there gettext takes LANGUAGE as in any other locale.
bool isCLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

// "de_AT.UTF-8@euro" gives de_AT@euro, de_AT, de@euro and de, in this order: the names a
// translation for it may have, from the closest. The encoding plays no part.
QStringList namesFor(const QString& language) {
    const qsizetype at = language.indexOf(QLatin1Char('@'));
    const QString modifier = at >= 0 ? language.mid(at) : QString();
    const QString withoutModifier =
        (at >= 0 ? language.left(at) : language).section(QLatin1Char('.'), 0, 0);
    const QString bare = withoutModifier.section(QLatin1Char('_'), 0, 0);
    QStringList names;
    for (const QString& base : {withoutModifier, bare}) {
        if (!modifier.isEmpty())
            names << base + modifier;
        names << base;
    }
    names.removeDuplicates();
    return names;
}

QString programTranslation(const QString& name) {
    return QStringLiteral(":/i18n/cgi-editor_") + name + QStringLiteral(".qm");
}

} // namespace

QStringList MessageLanguages(const QString& languageList, const QString& messagesLocale) {
    if (isCLocale(messagesLocale))
        return {};
    const QStringList languages = languageList.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList{messagesLocale} : languages;
}

QStringList MessageLanguages() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    return MessageLanguages(qEnvironmentVariable("LANGUAGE"), locale);
}

TTranslations::TTranslations(const QStringList& languages) {
    for (const QString& language : languages) {
        for (const QString& name : namesFor(language)) {
            if (name == QLatin1String("en") || isCLocale(name))
                return;
            if (!QFile::exists(programTranslation(name)) ||
                !m_program.load(programTranslation(name)))
                continue;
            QCoreApplication::installTranslator(&m_program);
            // Qt's own texts only in a language the program speaks (Debian's, where
            // qt6-translations-l10n installed them), so that a window never mixes two languages.
            if (m_qt.load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&m_qt);
            return;
        }
    }
}

} // namespace app
