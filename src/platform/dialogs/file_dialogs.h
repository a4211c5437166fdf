// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace platform {

// A file dialog as a component of its form, built the way every dialog of this folder is: it
// keeps the settings and what the user last accepted, and its window (Qt's own widget file
// dialog, a child of the form, deleted with the component) is built the first time it is shown,
// so that a form starts without paying for a dialog nobody may open. Shown the way the classic
// open and save dialogs behave: filters given as one "description|pattern|description|pattern"
// string, no default extension, no overwrite question, one file, a read-only check box, the
// remembered name, filter and box state, the process's current folder following every accepted
// file (the folder the file system found, never one rebuilt from text), and the dialog placement
// rule (window_placement.h) at every showing.
class TFileDialog : public QObject {
    Q_OBJECT

public:
    ~TFileDialog() override;

    // Shows the dialog modally, starting from what was last accepted; true when the user
    // accepted a name. The accepted name's folder, as the file system resolves it (links and
    // ".." included), then becomes the current one (file_names::EnterFolderOf), and the name is
    // remembered from there; a name whose folder cannot be entered is remembered as given.
    // Cancel changes nothing.
    bool Execute();

    // The name last accepted (empty until then): in full, or relative to the current folder
    // when that folder has no full name the system takes (deeper than PATH_MAX).
    QString FileName() const { return m_fileName; }
    // Takes a name opened without the dialog as the one last accepted, for the next showing to
    // start from. The current folder is left as it is.
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    // Pairs of description and pattern separated by "|"; one pattern may hold several
    // separated by ";". The descriptions are what the filter box shows.
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& filter) { m_filter = filter; }
    // Counts the filter's pairs from 1, as the filter string does.
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }

    // The state of the read-only check box when the dialog was last accepted; the command
    // decides what it means (ours ignore it).
    bool ReadOnlyChecked() const { return m_readOnly; }

    // The dialog's window, from its first showing on; null before.
    QFileDialog* Window() const { return m_window; }

protected:
    TFileDialog(QFileDialog::AcceptMode mode, const QString& readOnlyCaption, QObject* parent);

private:
    QFileDialog* window();
    void prepareForShow(QFileDialog& dialog);
    void rememberAccepted(QFileDialog& dialog);

    QFileDialog::AcceptMode m_mode;
    QString m_readOnlyCaption;
    QPointer<QFileDialog> m_window;
    QStringList m_descriptions;

    QString m_fileName;
    QString m_filter;
    int m_filterIndex = 1;
    bool m_readOnly = false;
};

// The open dialog. A name that does not exist may be accepted; opening it is the command's
// business.
class TOpenDialog : public TFileDialog {
    Q_OBJECT

public:
    explicit TOpenDialog(QObject* parent = nullptr);
};

// The save dialog. An existing name is accepted without asking.
class TSaveDialog : public TFileDialog {
    Q_OBJECT

public:
    explicit TSaveDialog(QObject* parent = nullptr);
};

} // namespace platform
