// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/find_dialog.h"

#include "platform/shell/window_placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

TFindDialog::TFindDialog(QWidget* parent)
    : QDialog(parent), m_text(new QLineEdit(this)),
      m_wholeWord(new QCheckBox(tr("Match &whole word only"), this)),
      m_matchCase(new QCheckBox(tr("Match &case"), this)), m_up(new QRadioButton(tr("&Up"))),
      m_down(new QRadioButton(tr("&Down"))), m_findNext(new QPushButton(tr("&Find Next"), this)) {
    setWindowTitle(tr("Find"));
    // A small tool of the window it searches: no resizing, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* label = new QLabel(tr("Fi&nd what:"), this);
    label->setBuddy(m_text);
    m_text->setMaxLength(kMaxTextLength);

    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionRow = new QHBoxLayout(direction);
    directionRow->addWidget(m_up);
    directionRow->addWidget(m_down);
    m_down->setChecked(true);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    m_findNext->setDefault(true);
    // Nothing to look for, nothing to ask for: the button waits for some text.
    m_findNext->setEnabled(false);

    auto* options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(m_wholeWord);
    options->addWidget(m_matchCase);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(m_findNext, 0, 3);
    grid->addLayout(options, 1, 0, 2, 2);
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3, Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_findNext->setEnabled(!text.isEmpty()); });
    connect(m_findNext, &QPushButton::clicked, this, [this] {
        if (!m_text->text().isEmpty())
            emit FindNext();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    PlaceOnFirstShow(this, TPlacement::DialogRule);
}

void TFindDialog::Execute() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    adjustSize();
    // Placed by the rule the first time (see the constructor); later where the user left it.
    if (m_position)
        move(*m_position);
    show();
    raise();
    activateWindow();
    m_text->setFocus();
    m_text->selectAll();
}

QString TFindDialog::FindText() const {
    return m_text->text();
}

void TFindDialog::SetFindText(const QString& text) {
    m_text->setText(text);
}

TFindOptions TFindDialog::Options() const {
    return {m_down->isChecked(), m_matchCase->isChecked(), m_wholeWord->isChecked()};
}

void TFindDialog::SetOptions(const TFindOptions& options) {
    (options.down ? m_down : m_up)->setChecked(true);
    m_matchCase->setChecked(options.matchCase);
    m_wholeWord->setChecked(options.wholeWord);
}

void TFindDialog::hideEvent(QHideEvent* event) {
    // Hidden by the user, not by the desktop minimising its owner: remember where it was.
    if (!event->spontaneous())
        m_position = pos();
    QDialog::hideEvent(event);
}

} // namespace platform
