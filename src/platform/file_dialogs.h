#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;

namespace platform {

// Qt's own widget file dialog, shown the way the classic open and save dialogs behave: filters
// given as one "description|pattern|description|pattern" string, no default extension, no
// overwrite question, one file, a read-only check box, and each dialog remembering the name,
// filter and box state the user last accepted. The process's current folder follows the folder
// of every accepted file. Placed by PlaceDialog at every show.
class TFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Shows the dialog modally, starting from what was last accepted; true when the user
    // accepted a name. Cancel changes nothing.
    bool Execute();

    // The full name last accepted (empty until then).
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    // Pairs of description and pattern separated by "|"; one pattern may hold several
    // separated by ";". The descriptions are what the filter box shows.
    QString Filter() const { return m_filter; }
    void SetFilter(const QString& filter);
    // Counts the filter's pairs from 1, as the filter string does.
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }

    // The state of the read-only check box when the dialog was last accepted; the command
    // decides what it means (ours ignore it).
    bool ReadOnlyChecked() const { return m_readOnly; }

protected:
    TFileDialog(AcceptMode mode, const QString& readOnlyCaption, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void prepareForShow();
    void rememberAccepted();
    int chosenFilterIndex() const;

    QCheckBox* m_readOnlyBox = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QString m_fileName;
    QString m_filter;
    QStringList m_descriptions;
    int m_filterIndex = 1;
    bool m_readOnly = false;
    bool m_shownBefore = false;
};

// The open dialog. A name that does not exist may be accepted; opening it is the command's
// business.
class TOpenDialog : public TFileDialog {
    Q_OBJECT

public:
    explicit TOpenDialog(QWidget* parent = nullptr);
};

// The save dialog. An existing name is accepted without asking.
class TSaveDialog : public TFileDialog {
    Q_OBJECT

public:
    explicit TSaveDialog(QWidget* parent = nullptr);
};

} // namespace platform
