// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/chunked_line_breaks.h"
#include "platform/selections/foreign_text_read.h"

#include <QByteArray>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

class QSocketNotifier;

namespace platform {

// The text another program holds on an X selection (the clipboard, the primary selection, or the
// one a drop hands over), read as the very bytes it sends, with its line breaks made CR LF. Qt's
// own clipboard would wait for the owner on the GUI thread, 5 s for each step and again for each
// piece of a large text, and decode the text, which makes every byte that is not UTF-8 a
// replacement character and drops a final NUL.
//
// The read runs on a connection of its own, driven by the event loop: it never waits. It ends
// on its own, holding nothing, when the owner is silent for kSilence (no answer, no new piece),
// refuses, or sends more than `room` bytes once its line breaks are CR LF; then Ended is
// emitted, from the event loop.
class TXSelectionRead final : public TForeignTextRead {
    Q_OBJECT

public:
    static constexpr int kSilenceMilliseconds = 2000;

    // Starts reading `selection` ("CLIPBOARD", "PRIMARY", "XdndSelection"). `offered` names the
    // formats known to be on offer, as Qt names them (a drop's); without them the owner is asked.
    // Null when the program does not show its windows on X.
    static std::unique_ptr<TXSelectionRead> Start(const char* selection, qsizetype room,
                                                  const QStringList& offered = {});
    ~TXSelectionRead() override;
    TXSelectionRead(const TXSelectionRead&) = delete;
    TXSelectionRead& operator=(const TXSelectionRead&) = delete;

    Outcome Result() const override { return m_outcome; }
    QByteArray TakeText() override { return std::move(m_text); }
    void Cancel() override;

private:
    struct Connection;
    // A target to ask for: its atom, and whether its bytes are Latin-1 to make UTF-8.
    struct Target {
        xcb_atom_t atom;
        bool latin1;
    };

    TXSelectionRead(std::unique_ptr<Connection> connection, xcb_atom_t selection, qsizetype room);
    void planTargets(const QStringList& offered);
    std::vector<Target> textTargets() const;
    void askFor(xcb_atom_t target);
    void askForNextTarget();
    void pump();
    void handle(const xcb_generic_event_t& event);
    void takeAnswer();
    void takePiece();
    bool append(QByteArrayView bytes);
    void endWithText();
    void end(Outcome outcome);

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_silence;
    const xcb_atom_t m_selection;
    const qsizetype m_room;
    std::vector<Target> m_targets; // still to ask for, best first
    bool m_askingTargets = false;
    bool m_latin1 = false;
    bool m_incremental = false;
    editing::ChunkedLineBreaks m_breaks;
    QByteArray m_text;
    Outcome m_outcome = Outcome::Running;
};

} // namespace platform
