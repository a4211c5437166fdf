#include "platform/file_dialogs.h"

#include "platform/dialog_placement.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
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

TFileDialog::TFileDialog(AcceptMode mode, const QString& readOnlyCaption, QWidget* parent)
    : QFileDialog(parent) {
    keepDialogStateOutOfFiles();
    // Qt's own widgets: the native dialogs could neither be placed nor carry the check box.
    setOption(DontUseNativeDialog);
    setOption(HideNameFilterDetails);
    setAcceptMode(mode);
    // Any name may be accepted, existing or not, and an existing one without a question.
    setFileMode(AnyFile);
    setOption(DontConfirmOverwrite);

    m_nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    m_readOnlyBox = new QCheckBox(readOnlyCaption, this);
    m_readOnlyBox->setObjectName(QStringLiteral("ReadOnlyCheckBox"));
    // Below the file type box, in the column of the name and type fields.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_readOnlyBox, grid->rowCount(), 1);
    else
        layout()->addWidget(m_readOnlyBox);
}

void TFileDialog::SetFilter(const QString& filter) {
    m_filter = filter;
    m_descriptions.clear();
    QStringList nameFilters;
    for (const FilterPair& pair : filterPairs(filter)) {
        m_descriptions << pair.description;
        nameFilters << nameFilterOf(pair);
    }
    setNameFilters(nameFilters);
}

bool TFileDialog::Execute() {
    prepareForShow();
    if (exec() != QDialog::Accepted)
        return false;
    rememberAccepted();
    return true;
}

void TFileDialog::prepareForShow() {
    // Start from what was last accepted: its folder (or the current one) and its name, its
    // filter and its read-only state; whatever a cancelled showing left is forgotten.
    if (m_fileName.isEmpty()) {
        setDirectory(QDir::currentPath());
        if (m_nameEdit)
            m_nameEdit->clear();
    } else {
        selectFile(QFileInfo(m_fileName).absoluteFilePath());
        // Selected, so that typing a new name replaces it.
        if (m_nameEdit)
            m_nameEdit->selectAll();
    }
    const QStringList filters = nameFilters();
    if (!filters.isEmpty())
        selectNameFilter(filters.value(m_filterIndex - 1, filters.first()));
    m_readOnlyBox->setChecked(m_readOnly);

    // The first showing takes the size the layout asks for; later ones keep the user's size.
    if (!m_shownBefore)
        adjustSize();
    m_shownBefore = true;
}

void TFileDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    // Placed here, before the window appears, so that the frame size is counted whenever the
    // system already knows it (from an earlier showing).
    PlaceDialog(this);
}

int TFileDialog::chosenFilterIndex() const {
    const QString chosen = selectedNameFilter();
    qsizetype index = nameFilters().indexOf(chosen);
    // With the pattern part hidden, Qt may name the filter by what its box shows.
    if (index < 0)
        index = m_descriptions.indexOf(chosen);
    return index < 0 ? 1 : static_cast<int>(index) + 1;
}

void TFileDialog::rememberAccepted() {
    m_fileName = selectedFiles().value(0);
    m_filterIndex = chosenFilterIndex();
    m_readOnly = m_readOnlyBox->isChecked();
    // Relative names typed later start from the folder the user last worked in.
    QDir::setCurrent(QFileInfo(m_fileName).absolutePath());
}

TOpenDialog::TOpenDialog(QWidget* parent)
    : TFileDialog(AcceptOpen, QStringLiteral("Open as &read-only"), parent) {}

TSaveDialog::TSaveDialog(QWidget* parent)
    : TFileDialog(AcceptSave, QStringLiteral("&Read only"), parent) {}

} // namespace platform
