// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another program holding an X selection, as real ones misbehave: a small X client over a
// connection of its own, answering on a thread of its own, so that the editor under test reads
// from it exactly as from a separate program.

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

namespace test_support {

class FakeSelectionOwner {
public:
    enum class Behaviour {
        Whole,       // answers at once, with the whole text in one property
        Pieces,      // sends the text in pieces (INCR), one each `interval`
        Endless,     // sends pieces as fast as they are taken, and never the last one
        Silent,      // never answers at all
        FormatsOnly, // answers the list of formats, never the text
    };
    struct Script {
        Behaviour behaviour = Behaviour::Whole;
        QByteArray text;                       // what Whole and Pieces send
        std::size_t pieceBytes = 4096;         // the size of each piece
        std::chrono::milliseconds interval{0}; // between pieces, for Pieces
    };
    // An endless owner stops after this many bytes all the same, so that an editor that takes
    // them all cannot take the machine's memory with it.
    static constexpr std::size_t kEndlessStopsAfter = std::size_t{256} << 20;

    // Takes `selection` ("CLIPBOARD", "PRIMARY", or "XdndSelection" for a drop) on the display
    // $DISPLAY names.
    FakeSelectionOwner(const char* selection, Script script) : m_script(std::move(script)) {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_selection = atom(selection);
        m_targets = atom("TARGETS");
        m_utf8 = atom("UTF8_STRING");
        m_incremental = atom("INCR");
        m_dropFinished = atom("XdndFinished");
        xcb_set_selection_owner(m_connection, m_window, m_selection, XCB_CURRENT_TIME);
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(
                m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr),
            &std::free);
        m_owns = owner && owner->owner == m_window;
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeSelectionOwner() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_connection);
    }
    FakeSelectionOwner(const FakeSelectionOwner&) = delete;
    FakeSelectionOwner& operator=(const FakeSelectionOwner&) = delete;

    // Whether it holds the selection (it does once constructed, unless X refused).
    bool Owns() const { return m_owns; }

    // Drags its text (plain text, as UTF-8) onto the X window `target` and drops it at `root`
    // (screen coordinates), as a program that owns XdndSelection does.
    void Drop(xcb_window_t target, int16_t rootX, int16_t rootY) {
        const auto send = [&](const char* message, uint32_t second, uint32_t third, uint32_t fourth,
                              uint32_t fifth) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = target;
            event.type = atom(message);
            event.data.data32[0] = m_window;
            event.data.data32[1] = second;
            event.data.data32[2] = third;
            event.data.data32[3] = fourth;
            event.data.data32[4] = fifth;
            xcb_send_event(m_connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&event));
        };
        constexpr uint32_t kVersion = 5;
        send("XdndEnter", kVersion << 24, m_utf8, XCB_ATOM_NONE, XCB_ATOM_NONE);
        const uint32_t at = (static_cast<uint32_t>(rootX) << 16) | static_cast<uint16_t>(rootY);
        send("XdndPosition", 0, at, XCB_CURRENT_TIME, atom("XdndActionCopy"));
        send("XdndDrop", 0, XCB_CURRENT_TIME, 0, 0);
        xcb_flush(m_connection);
    }
    // What the target told once the drop was over: Taken, NotTaken, or Untold before it has.
    enum class DropEnd { Untold, Taken, NotTaken };
    DropEnd DropEnded() const { return m_dropEnd; }
    // The bytes of text it has sent so far.
    std::size_t SentBytes() const { return m_sent; }

private:
    xcb_atom_t atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
        xcb_selection_notify_event_t notice{};
        notice.response_type = XCB_SELECTION_NOTIFY;
        notice.time = request.time;
        notice.requestor = request.requestor;
        notice.selection = request.selection;
        notice.target = request.target;
        notice.property = property;
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notice));
    }

    void write(xcb_atom_t type, uint8_t format, const void* data, std::size_t units) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_requestor, m_property, type,
                            format, static_cast<uint32_t>(units), data);
    }

    void answer(const xcb_selection_request_event_t& request) {
        const Behaviour behaviour = m_script.behaviour;
        if (behaviour == Behaviour::Silent)
            return;
        if (request.target == m_targets) {
            const xcb_atom_t offered[] = {m_targets, m_utf8};
            m_requestor = request.requestor;
            m_property = request.property;
            write(XCB_ATOM_ATOM, 32, offered, 2);
            return notify(request, request.property);
        }
        if (request.target != m_utf8)
            return notify(request, XCB_ATOM_NONE);
        if (behaviour == Behaviour::FormatsOnly)
            return;
        m_requestor = request.requestor;
        m_property = request.property;
        if (behaviour == Behaviour::Whole) {
            write(m_utf8, 8, m_script.text.constData(),
                  static_cast<std::size_t>(m_script.text.size()));
            m_sent = static_cast<std::size_t>(m_script.text.size());
            return notify(request, request.property);
        }
        // Pieces follow each deletion of the property by the requestor.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_requestor, XCB_CW_EVENT_MASK, &events);
        // The notice may say how large the text is at least; some owners leave it empty.
        const uint32_t atLeast = static_cast<uint32_t>(m_script.pieceBytes);
        write(m_incremental, 32, &atLeast, behaviour == Behaviour::Endless ? 1 : 0);
        m_offset = 0;
        m_sending = true;
        m_nextPieceDue = {};
        notify(request, request.property);
    }

    void sendPiece() {
        m_taken = false;
        if (m_script.behaviour == Behaviour::Endless) {
            if (m_sent >= kEndlessStopsAfter) {
                m_sending = false;
                return write(m_utf8, 8, "", 0);
            }
            const QByteArray piece(static_cast<qsizetype>(m_script.pieceBytes), 'e');
            write(m_utf8, 8, piece.constData(), m_script.pieceBytes);
            m_sent += m_script.pieceBytes;
            return;
        }
        const std::size_t size = static_cast<std::size_t>(m_script.text.size());
        const std::size_t length = std::min(m_script.pieceBytes, size - m_offset);
        write(m_utf8, 8, m_script.text.constData() + m_offset, length);
        m_offset += length;
        m_sent = m_offset;
        if (length == 0)
            m_sending = false;
        m_nextPieceDue = std::chrono::steady_clock::now() + m_script.interval;
    }

    void serve() {
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!m_stop) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event,
                                                                                      &std::free);
                handle(*held);
            }
            if (m_sending && m_taken && std::chrono::steady_clock::now() >= m_nextPieceDue)
                sendPiece();
            xcb_flush(m_connection);
            if (xcb_connection_has_error(m_connection))
                return;
            ::poll(&socket, 1, 5);
        }
    }

    void handle(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            return answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        case XCB_PROPERTY_NOTIFY: {
            const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (m_sending && change.window == m_requestor && change.atom == m_property &&
                change.state == XCB_PROPERTY_DELETE)
                m_taken = true;
            return;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
            if (message.type == m_dropFinished)
                m_dropEnd = (message.data.data32[1] & 1) != 0 ? DropEnd::Taken : DropEnd::NotTaken;
            return;
        }
        case 0: // an error: the requestor went away; its transfer with it
            m_sending = false;
            return;
        default:
            return;
        }
    }

    Script m_script;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_targets = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_incremental = XCB_ATOM_NONE;
    xcb_atom_t m_dropFinished = XCB_ATOM_NONE;
    bool m_owns = false;
    // The transfer under way, touched by the owner's thread only.
    xcb_window_t m_requestor = 0;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    bool m_sending = false;
    bool m_taken = false;
    std::size_t m_offset = 0;
    std::chrono::steady_clock::time_point m_nextPieceDue;
    std::atomic<std::size_t> m_sent{0};
    std::atomic<DropEnd> m_dropEnd{DropEnd::Untold};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace test_support
