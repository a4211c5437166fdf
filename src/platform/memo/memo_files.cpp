// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the editor's whole text: TMemo::LoadText and TMemo::SaveText.
#include "editing/line_breaks.h"
#include "platform/files/file_errors.h"
#include "platform/files/files.h"
#include "platform/memo/memo.h"

#include <QApplication>

namespace platform {
namespace {

// The wait cursor for as long as a file is read or written, taken down on every way out.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Holds a widget's painting while its content changes; turning painting back on repaints it
// once, also when the change failed.
class PaintingHeld {
public:
    explicit PaintingHeld(QWidget* widget) : m_widget(widget) {
        m_widget->setUpdatesEnabled(false);
    }
    ~PaintingHeld() { m_widget->setUpdatesEnabled(true); }
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    QWidget* m_widget;
};

// The editor's whole text where Scintilla keeps it, without copying it; valid until the next
// change to the text.
QByteArrayView heldText(const QsciScintillaBase& editor) {
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(
        editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {bytes, length};
}

} // namespace

void TMemo::LoadText(const QString& fileName) {
    const BusyCursor busy;
    // Normalising only ever adds bytes, so a file larger than the capacity is refused before a
    // byte of it is read.
    QByteArray text = ReadScriptFile(fileName, Capacity());
    const qsizetype normalisedSize = editing::NormalisedSize(text);
    if (normalisedSize > Capacity())
        file_errors::ThrowTooLarge();
    if (normalisedSize != text.size())
        text = editing::NormaliseLineBreaks(text);

    const PaintingHeld painting(viewport());
    // The same text again: caret, selection and undo history stay as they are.
    if (heldText(*this) == QByteArrayView(text))
        return;
    SetText(text);
    if (sci(SCI_GETSTATUS) != SC_STATUS_OK) {
        // Scintilla could not allocate the text: leave no part of it shown as if it had loaded.
        sci(SCI_SETSTATUS, SC_STATUS_OK);
        ClearText();
        file_errors::ThrowTooLarge();
    }
}

void TMemo::SaveText(const QString& fileName) const {
    const BusyCursor busy;
    // The bytes exactly as the editor holds them: no conversion of any kind.
    SaveScriptFile(fileName, heldText(*this));
}

} // namespace platform
