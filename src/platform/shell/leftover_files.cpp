// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/leftover_files.h"

#include "platform/files/file_errors.h"
#include "platform/files/files.h"
#include "platform/shell/show_message.h"

#include <QCoreApplication>
#include <QStringList>

namespace platform {
namespace {

// One paragraph for one kind of leftover: `one` names a single file (%1 the file saved, %2 the
// leftover), `many` a list of them (%2, one name a line).
QString Paragraph(const QString& fileName, const QStringList& leftovers, const char* one,
                  const char* many) {
    // Only the texts shown go through ShownName; the lookup in TellLeftoverFiles uses the name as
    // it was passed in.
    const QString name = file_errors::ShownName(fileName);
    // The caller must pass at least one leftover: an empty list would fall through to the plural
    // text and name no file. Both values go into one arg call, so a "%2" inside a file name stays
    // as it is; chained calls would replace it.
    if (leftovers.size() == 1)
        return QCoreApplication::translate("platform::LeftoverBackups", one)
            .arg(name, file_errors::ShownName(leftovers.front()));
    // One name a line: a shown name never holds a line break of its own.
    QString names;
    for (const QString& leftover : leftovers)
        names += file_errors::ShownName(leftover) + QLatin1Char('\n');
    // Each name in the list ends in a line break, the last one too, which is why the plural texts
    // run "%2Each" and "%2Those" together without a break of their own.
    return QCoreApplication::translate("platform::LeftoverBackups", many).arg(name, names);
}

// Builds up to three paragraphs, one for each kind found, in a fixed order. Two backups and one
// temporary give the plural backup text, then the singular text for the new file. The literals are
// only marked for translation here and are looked up in Paragraph, so the context string must be
// the same in both places.
QString LeftoverFilesMessage(const QString& fileName, const LeftoverFiles& found) {
    QStringList paragraphs;
    if (!found.backups.isEmpty())
        paragraphs += Paragraph(
            fileName, found.backups,
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "A backup left by an interrupted save of %1 exists: %2. It holds the "
                              "file's bytes from before that save; copy it over the file to get "
                              "them back, or delete it."),
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "Backups left by interrupted saves of %1 exist:\n%2Each holds the "
                              "file's bytes from before its save; copy the one you want over the "
                              "file to get them back, or delete them."));
    // Kept apart from the whole backups because the advice is the opposite: these copies must not
    // go back over the file.
    if (!found.unfinished.isEmpty())
        paragraphs += Paragraph(
            fileName, found.unfinished,
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "An unfinished backup left by an interrupted save of %1 exists: %2. "
                              "That save stopped before it changed the file, and the copy may be "
                              "incomplete: do not copy it over the file. It can be deleted."),
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "Unfinished backups left by interrupted saves of %1 exist:\n%2Those "
                              "saves stopped before they changed the file, and the copies may be "
                              "incomplete: do not copy them over the file. They can be deleted."));
    if (!found.temporaries.isEmpty())
        paragraphs += Paragraph(
            fileName, found.temporaries,
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "A new file left by an interrupted save of %1 exists: %2. It holds "
                              "the text that save was writing, perhaps only part of it; that save "
                              "did not change the file. Look at it, then keep it or delete it."),
            QT_TRANSLATE_NOOP("platform::LeftoverBackups",
                              "New files left by interrupted saves of %1 exist:\n%2Each holds the "
                              "text its save was writing, perhaps only part of it; those saves did "
                              "not change the file. Look at them, then keep them or delete them."));
    // The blank line goes only between paragraphs, so a single kind gives no empty lines around
    // it.
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

void TellLeftoverFiles(const QString& fileName) {
    const LeftoverFiles found = LeftoverFilesOf(fileName);
    // Without this test, finding nothing would still bring up a box, with an empty text.
    if (!found.IsEmpty())
        ShowMessage(LeftoverFilesMessage(fileName, found));
}

} // namespace platform
