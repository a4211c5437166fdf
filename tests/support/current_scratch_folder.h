// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh temporary folder made the current one for one test, so that relative names and the
// file dialogs start there; the folder current before it comes back, and the scratch folder goes,
// when the test ends.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace test_support {

class CurrentScratchFolder {
public:
    CurrentScratchFolder() : m_entered(m_folder.isValid() && QDir::setCurrent(m_folder.path())) {}
    ~CurrentScratchFolder() { QDir::setCurrent(m_previous); }
    CurrentScratchFolder(const CurrentScratchFolder&) = delete;
    CurrentScratchFolder& operator=(const CurrentScratchFolder&) = delete;

    // False when the folder could not be made or entered.
    bool isValid() const { return m_entered; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    // Declared in this order: the previous folder is read before the scratch one is entered.
    const QString m_previous = QDir::currentPath();
    QTemporaryDir m_folder;
    const bool m_entered;
};

} // namespace test_support
