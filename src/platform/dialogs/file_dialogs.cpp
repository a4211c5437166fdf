// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/file_dialogs.h"

#include "platform/files/file_names.h"
#include "platform/shell/window_placement.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSettings>

namespace platform {
namespace {

// Qt's widget file dialog keeps its history, bookmarks and last folder in the user's Qt settings
// file, and reads what other programs left there. This program keeps no settings between runs
// and touches no file but the scripts, so that store is pointed, once, at a place under a
// non-folder where no file can ever be read or created (not even by root).
void keepDialogStateOutOfFiles() {
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null/settings");
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
            QSettings::setPath(QSettings::IniFormat, scope, nowhere);
        }
        return true;
    }();
    Q_UNUSED(done);
}

// The window of a file dialog: Qt's own widget file dialog, set up in its constructor for one
// file of any name, with the read-only box below the type box, and placed by the program's rule
// every time it is shown, while it is being shown and before its window appears.
//
// A name typed (or chosen, which puts it in the name field) is taken exactly as it stands. Qt's
// own accept reads the field as a list when it holds a double quote, so `my "x.cgi" copy.cgi`
// would name x.cgi in the folder shown: another file than the user meant, silently overwritten
// on a save. Only '/' and NUL mean anything in a file name here, so nothing else is parsed.
class PlacedFileDialog : public QFileDialog {
public:
    PlacedFileDialog(AcceptMode mode, const QString& readOnlyCaption, QWidget* parent);

    // The full name accepted at the last showing.
    QString AcceptedName() const { return m_accepted; }
    // The field the name is typed in (null should Qt ever build the dialog without it).
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QCheckBox* ReadOnlyBox() const { return m_readOnlyBox; }

    void accept() override {
        const QString typed = m_nameEdit ? m_nameEdit->text() : QString();
        if (typed.isEmpty())
            return; // nothing named, nothing to accept
        QString full = typed;
        if (!typed.startsWith(QLatin1Char('/'))) {
            const QString folder = shownFolder();
            if (!folder.isEmpty())
                full = folder.endsWith(QLatin1Char('/')) ? folder + typed
                                                         : folder + QLatin1Char('/') + typed;
        }
        // A folder is opened, as in any file dialog, rather than accepted as a file; in a folder
        // that has no full name the dialog could only show it under a wrong one.
        if (QFileInfo(full).isDir()) {
            if (QDir::isRelativePath(full))
                return;
            setDirectory(full);
            m_nameEdit->clear();
            return;
        }
        m_accepted = full;
        QDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override {
        m_accepted.clear();
        QFileDialog::showEvent(event);
        PlaceWindow(this, TPlacement::DialogRule);
    }

private:
    // The folder a typed name is taken from. Shown as "Computer" (no folder), the dialog stands
    // for the process's current folder: named in full when it can be, and otherwise left out, so
    // that the name stays relative to it (Qt would make "/" of a name it cannot read).
    QString shownFolder() const {
        const QDir shown = directory();
        return shown.isRelative() ? file_names::CurrentFolderName() : shown.path();
    }

    QLineEdit* m_nameEdit = nullptr;
    QCheckBox* m_readOnlyBox = nullptr;
    QString m_accepted;
};

// Names a file's type from its name alone. Qt's own provider reads the first bytes of each file
// the dialog lists or the user types, on the window's thread, to guess its type: a file whose read
// blocks in the kernel (/proc/kmsg) would freeze the dialog and the window for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        return m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QMimeDatabase m_types;
};

PlacedFileDialog::PlacedFileDialog(AcceptMode mode, const QString& readOnlyCaption, QWidget* parent)
    : QFileDialog(parent) {
    // Qt's own widgets: the native dialogs could neither be placed nor carry the check box.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(mode);
    // Any name may be accepted, existing or not, and an existing one without a question.
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite);
    static NameOnlyIconProvider icons;
    setIconProvider(&icons);

    // Looked for only now: Qt's own widgets may not exist before the native dialog is ruled out.
    m_nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Qt selects in the list the names it reads from the field as it is typed, reading a quoted
    // part as a name of its own, and then writes the selection back into the field whenever the
    // field lacks the focus: "it\"s.cgi" became "s.cgi". The field's text is the name.
    if (m_nameEdit)
        QObject::disconnect(m_nameEdit, SIGNAL(textChanged(QString)), this,
                            SLOT(_q_autoCompleteFileName(QString)));
    m_readOnlyBox = new QCheckBox(readOnlyCaption, this);
    m_readOnlyBox->setObjectName(QStringLiteral("ReadOnlyCheckBox"));
    // Below the file type box, in the column of the name and type fields.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_readOnlyBox, grid->rowCount(), 1);
    else
        layout()->addWidget(m_readOnlyBox);
    // The first showing takes the size the layout asks for; later ones keep the user's size.
    adjustSize();
}

// One pattern of the filter string as Qt matches it: several patterns are separated by spaces
// instead of ";", and "*.*" means every file, as it always has in these dialogs, not only the
// names that hold a dot.
QString qtPatterns(const QString& patterns) {
    QStringList parts = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
        if (part == QLatin1String("*.*"))
            part = QStringLiteral("*");
    }
    return parts.join(QLatin1Char(' '));
}

struct FilterPair {
    QString description;
    QString patterns;
};

QList<FilterPair> filterPairs(const QString& filter) {
    const QStringList fields = filter.split(QLatin1Char('|'));
    QList<FilterPair> pairs;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        pairs.append({fields[i], fields[i + 1]});
    return pairs;
}

// A pair as one of Qt's name filters, "description (patterns)". The dialog hides the part in
// the last parentheses, so its filter box shows exactly the description.
QString nameFilterOf(const FilterPair& pair) {
    return pair.description + QStringLiteral(" (") + qtPatterns(pair.patterns) + QLatin1Char(')');
}

} // namespace

TFileDialog::TFileDialog(QFileDialog::AcceptMode mode, const QString& readOnlyCaption,
                         QObject* parent)
    : QObject(parent), m_mode(mode), m_readOnlyCaption(readOnlyCaption) {}

TFileDialog::~TFileDialog() {
    delete m_window;
}

QFileDialog* TFileDialog::window() {
    if (!m_window) {
        // Before Qt's dialog reads its store.
        keepDialogStateOutOfFiles();
        // A window of the form that owns this dialog, so that it stays in front of it.
        m_window =
            new PlacedFileDialog(m_mode, m_readOnlyCaption, qobject_cast<QWidget*>(parent()));
        m_window->setObjectName(objectName() + QStringLiteral("Window"));
    }
    return m_window;
}

bool TFileDialog::Execute() {
    QFileDialog& dialog = *window();
    prepareForShow(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Return pressed while the name field's completion list is open closes the dialog but can
    // leave the list on screen, where it would take every key meant for the form.
    QLineEdit* nameEdit = static_cast<PlacedFileDialog&>(dialog).NameEdit();
    if (nameEdit && nameEdit->completer() && nameEdit->completer()->popup())
        nameEdit->completer()->popup()->hide();
    if (accepted) {
        rememberAccepted(dialog);
        // The name remembered is the file as named from its folder, now the current one.
        m_fileName =
            file_names::EnterFolderOf(static_cast<PlacedFileDialog&>(dialog).AcceptedName());
    }
    return accepted;
}

void TFileDialog::prepareForShow(QFileDialog& dialog) {
    const auto& placed = static_cast<PlacedFileDialog&>(dialog);
    m_descriptions.clear();
    QStringList nameFilters;
    for (const FilterPair& pair : filterPairs(m_filter)) {
        m_descriptions << pair.description;
        nameFilters << nameFilterOf(pair);
    }
    if (nameFilters != dialog.nameFilters())
        dialog.setNameFilters(nameFilters);
    // Start from what was last accepted: its folder (or the current one) and its name, its
    // filter and its read-only state; whatever a cancelled showing left is forgotten. A name
    // kept relative, whose folder has no full name, starts from the current folder, where it is.
    if (m_fileName.startsWith(QLatin1Char('/'))) {
        dialog.selectFile(m_fileName);
    } else {
        dialog.setDirectory(file_names::CurrentFolderName());
        if (placed.NameEdit())
            placed.NameEdit()->setText(m_fileName);
    }
    // Selected, so that typing a new name replaces it.
    if (placed.NameEdit())
        placed.NameEdit()->selectAll();
    if (!nameFilters.isEmpty())
        dialog.selectNameFilter(nameFilters.value(m_filterIndex - 1, nameFilters.first()));
    placed.ReadOnlyBox()->setChecked(m_readOnly);
}

void TFileDialog::rememberAccepted(QFileDialog& dialog) {
    const QString chosen = dialog.selectedNameFilter();
    qsizetype index = dialog.nameFilters().indexOf(chosen);
    // With the pattern part hidden, Qt may name the filter by what its box shows.
    if (index < 0)
        index = m_descriptions.indexOf(chosen);
    m_filterIndex = index < 0 ? 1 : static_cast<int>(index) + 1;
    const auto& placed = static_cast<PlacedFileDialog&>(dialog);
    m_readOnly = placed.ReadOnlyBox()->isChecked();
}

TOpenDialog::TOpenDialog(QObject* parent)
    : TFileDialog(QFileDialog::AcceptOpen, tr("Open as &read-only"), parent) {}

TSaveDialog::TSaveDialog(QObject* parent)
    : TFileDialog(QFileDialog::AcceptSave, tr("&Read only"), parent) {}

} // namespace platform
