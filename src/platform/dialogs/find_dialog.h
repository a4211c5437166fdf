// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/find_options.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {

using editing::TFindOptions;

// The non-modal find dialog: the text to look for, the direction and the two match options,
// a "Find Next" button that asks its owner for the next match, and "Cancel", which closes it.
// Closing only hides it: it keeps its place, text and options for the next showing.
class TFindDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxTextLength = 255;

    explicit TFindDialog(QWidget* parent = nullptr);

    // Shows the dialog beside its owner without blocking it, or brings it to the front if it is
    // already shown. The first showing follows the dialog placement rule; every later one puts it
    // back where the user left it.
    void Execute();

    QString FindText() const;
    void SetFindText(const QString& text);
    TFindOptions Options() const;
    void SetOptions(const TFindOptions& options);

signals:
    // The user pressed "Find Next" (or Return) with some text to find.
    void FindNext();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* m_text;
    QCheckBox* m_wholeWord;
    QCheckBox* m_matchCase;
    QRadioButton* m_up;
    QRadioButton* m_down;
    QPushButton* m_findNext;
    std::optional<QPoint> m_position;
};

} // namespace platform
