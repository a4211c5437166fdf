// SPDX-License-Identifier: GPL-3.0-or-later
// The selection is read over a connection of its own, as any X client reads one: Qt's connection
// hands every event to Qt, so the answer to a request made on it would never be seen here. Only
// the X server is waited for (an atom, a property it already holds); the owner, another program,
// answers in events that the socket notifier brings when they come.
#include "platform/selections/x_selection_read.h"

#include "editing/capacity.h"
#include "platform/selections/memo_mime.h"
#include "platform/x11/xcb_atom.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
// Last: Xlib's macros (None, Bool, Status...) would clash with names above.
#include <X11/Xlib.h>

namespace platform {
namespace {

using PropertyPtr = XcbReplyPtr<xcb_get_property_reply_t>;

// The text of a property is fed to the line breaks in slices of this size, so that the room the
// normalised bytes take never runs far past the text itself.
constexpr qsizetype kFeedSlice = 64 * 1024;
// How long the events of the read are handled in one go before the window's turn.
constexpr qint64 kPumpMilliseconds = 10;
// The most formats an owner's list is read for: far more than any program offers.
constexpr uint32_t kMostTargets = 4096;

} // namespace

struct TXSelectionRead::Connection {
    explicit Connection(xcb_connection_t* opened) : xcb(opened) {}
    ~Connection() { xcb_disconnect(xcb); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_atom_t atom(const char* name) const { return XcbAtom(xcb, name); }

    // The property's type and size, without its bytes, or its bytes too (`bytes`, in 32-bit
    // units), deleted once read whole, which tells the owner it may send the next piece.
    PropertyPtr property(uint32_t units, bool remove) const {
        return {xcb_get_property_reply(xcb,
                                       xcb_get_property(xcb, remove ? 1 : 0, window, answer,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, units),
                                       nullptr),
                &std::free};
    }

    xcb_connection_t* const xcb;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t answer = XCB_ATOM_NONE;      // the property the owner writes to
    xcb_atom_t incremental = XCB_ATOM_NONE; // INCR: the text comes in pieces
    xcb_atom_t targets = XCB_ATOM_NONE;     // TARGETS: the owner's list of formats
};

std::unique_ptr<TXSelectionRead> TXSelectionRead::Start(const char* selection, qsizetype room,
                                                        const QStringList& offered) {
    // The display Qt shows the windows on, which `-display` may have chosen.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    auto connection =
        std::make_unique<Connection>(xcb_connect(XDisplayString(x11->display()), nullptr));
    if (xcb_connection_has_error(connection->xcb))
        return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection->xcb)).data;
    connection->window = xcb_generate_id(connection->xcb);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection->xcb, XCB_COPY_FROM_PARENT, connection->window, screen->root, 0, 0,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    connection->answer = connection->atom("CGI_EDITOR_SELECTION");
    connection->incremental = connection->atom("INCR");
    connection->targets = connection->atom("TARGETS");
    const xcb_atom_t selectionAtom = connection->atom(selection);
    std::unique_ptr<TXSelectionRead> read(
        new TXSelectionRead(std::move(connection), selectionAtom, room));
    if (offered.isEmpty()) {
        read->m_askingTargets = true;
        read->askFor(read->m_connection->targets);
    } else {
        read->planTargets(offered);
        read->askForNextTarget();
    }
    return read;
}

TXSelectionRead::TXSelectionRead(std::unique_ptr<Connection> connection, xcb_atom_t selection,
                                 qsizetype room)
    : m_connection(std::move(connection)),
      m_notifier(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection->xcb),
                                                   QSocketNotifier::Read)),
      m_selection(selection), m_room(room) {
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TXSelectionRead::pump);
    m_silence.setSingleShot(true);
    m_silence.setInterval(kSilenceMilliseconds);
    connect(&m_silence, &QTimer::timeout, this, [this] { end(Outcome::Failed); });
}

TXSelectionRead::~TXSelectionRead() = default;

// The formats that keep the text's bytes, in the order MemoRawBytes takes them, then the text
// targets of X as Qt reads text: UTF-8, then Latin-1.
void TXSelectionRead::planTargets(const QStringList& offered) {
    const auto has = [&](const QString& format) { return offered.contains(format); };
    for (const QString& format : MemoExactTextFormats()) {
        if (has(format))
            m_targets.push_back({m_connection->atom(format.toLatin1().constData()), false});
    }
    if (has(QStringLiteral("text/plain"))) {
        const std::vector<Target> text = textTargets();
        m_targets.insert(m_targets.end(), text.begin(), text.end());
    }
}

// The text targets of X that Qt counts as plain text, in the order it takes them.
std::vector<TXSelectionRead::Target> TXSelectionRead::textTargets() const {
    return {{m_connection->atom("UTF8_STRING"), false},
            {XCB_ATOM_STRING, true},
            {m_connection->atom("TEXT"), true},
            {m_connection->atom("text/plain"), false}};
}

void TXSelectionRead::askFor(xcb_atom_t target) {
    xcb_convert_selection(m_connection->xcb, m_connection->window, m_selection, target,
                          m_connection->answer, XCB_CURRENT_TIME);
    xcb_flush(m_connection->xcb);
    m_silence.start();
}

void TXSelectionRead::askForNextTarget() {
    if (m_targets.empty())
        return end(Outcome::Failed);
    const Target next = m_targets.front();
    m_targets.erase(m_targets.begin());
    m_latin1 = next.latin1;
    askFor(next.atom);
}

void TXSelectionRead::Cancel() {
    if (m_outcome != Outcome::Running)
        return;
    m_outcome = Outcome::Cancelled;
    m_silence.stop();
    m_notifier.reset();
    m_connection.reset();
    m_text = QByteArray();
}

// Every event the connection holds, whether the socket brought it now or a reply read before
// left it queued. An owner that sends as fast as it is read would keep this going: after a
// short while the window has its turn, and the rest is taken up again after it.
void TXSelectionRead::pump() {
    QElapsedTimer busy;
    busy.start();
    while (m_outcome == Outcome::Running) {
        if (busy.elapsed() >= kPumpMilliseconds) {
            QTimer::singleShot(0, this, &TXSelectionRead::pump);
            return;
        }
        XcbReplyPtr<xcb_generic_event_t> event(xcb_poll_for_event(m_connection->xcb), &std::free);
        if (!event) {
            if (xcb_connection_has_error(m_connection->xcb))
                end(Outcome::Failed);
            return;
        }
        handle(*event);
    }
}

void TXSelectionRead::handle(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
        if (notify.requestor != m_connection->window || m_incremental)
            return;
        if (notify.property == XCB_ATOM_NONE) // refused: the next format, if any
            return m_askingTargets ? end(Outcome::Failed) : askForNextTarget();
        return takeAnswer();
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (m_incremental && change.window == m_connection->window &&
            change.atom == m_connection->answer && change.state == XCB_PROPERTY_NEW_VALUE)
            takePiece();
        return;
    }
    default:
        return;
    }
}

void TXSelectionRead::takeAnswer() {
    if (m_askingTargets) {
        m_askingTargets = false;
        const PropertyPtr list = m_connection->property(kMostTargets, true);
        if (!list || list->format != 32)
            return end(Outcome::Failed);
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
        const int count = xcb_get_property_value_length(list.get()) / 4;
        QStringList offered;
        const auto has = [&](xcb_atom_t atom) {
            return atom != XCB_ATOM_NONE && std::find(atoms, atoms + count, atom) != atoms + count;
        };
        for (const QString& format : MemoExactTextFormats()) {
            if (has(m_connection->atom(format.toLatin1().constData())))
                offered.append(format);
        }
        planTargets(offered);
        // Of the text targets, only those on offer are asked for.
        const std::vector<Target> text = textTargets();
        std::copy_if(text.begin(), text.end(), std::back_inserter(m_targets),
                     [&](const Target& target) { return has(target.atom); });
        return askForNextTarget();
    }
    const PropertyPtr size = m_connection->property(0, false);
    if (!size)
        return end(Outcome::Failed);
    if (size->type == m_connection->incremental) {
        // The owner may say how large the text is at least (some say nothing); taking the
        // notice asks for the first piece.
        const PropertyPtr notice = m_connection->property(1, true);
        if (!notice)
            return end(Outcome::Failed);
        if (xcb_get_property_value_length(notice.get()) >= 4 &&
            !editing::FitsIn(*static_cast<const uint32_t*>(xcb_get_property_value(notice.get())),
                             m_room))
            return end(Outcome::TooLarge);
        m_incremental = true;
        m_silence.start();
        return;
    }
    if (size->format != 8)
        return end(Outcome::Failed);
    // Each byte sent is at least one byte of the text: a property larger than the room is never
    // read.
    if (!editing::FitsIn(size->bytes_after, m_room))
        return end(Outcome::TooLarge);
    const PropertyPtr whole = m_connection->property((size->bytes_after + 3) / 4, true);
    if (!whole || whole->format != 8)
        return end(Outcome::Failed);
    if (!append({static_cast<const char*>(xcb_get_property_value(whole.get())),
                 xcb_get_property_value_length(whole.get())}))
        return;
    endWithText();
}

void TXSelectionRead::takePiece() {
    m_silence.start();
    const PropertyPtr size = m_connection->property(0, false);
    if (!size)
        return end(Outcome::Failed);
    if (!editing::FitsIn(m_text.size() + qsizetype{size->bytes_after}, m_room))
        return end(Outcome::TooLarge);
    const PropertyPtr piece = m_connection->property((size->bytes_after + 3) / 4, true);
    if (!piece || (piece->format != 8 && xcb_get_property_value_length(piece.get()) != 0))
        return end(Outcome::Failed);
    const qsizetype length = xcb_get_property_value_length(piece.get());
    if (length == 0) // an empty piece ends the text
        return endWithText();
    append({static_cast<const char*>(xcb_get_property_value(piece.get())), length});
}

// The text is all there: its last line break made whole, read if it still fits.
void TXSelectionRead::endWithText() {
    char tail[2];
    m_text.append(tail, static_cast<qsizetype>(m_breaks.Finish(tail)));
    end(editing::FitsIn(m_text.size(), m_room) ? Outcome::Read : Outcome::TooLarge);
}

// Adds bytes to the text, line breaks made CR LF; false, the read ended, once it no longer fits.
bool TXSelectionRead::append(QByteArrayView bytes) {
    for (qsizetype from = 0; from < bytes.size(); from += kFeedSlice) {
        QByteArray latin1;
        QByteArrayView slice = bytes.sliced(from, std::min(kFeedSlice, bytes.size() - from));
        if (m_latin1) {
            latin1 = QString::fromLatin1(slice).toUtf8();
            slice = latin1;
        }
        const qsizetype held = m_text.size();
        m_text.resize(held + static_cast<qsizetype>(editing::ChunkedLineBreaks::OutputRoom(
                                 static_cast<std::size_t>(slice.size()))));
        const std::size_t written = m_breaks.Feed(
            slice.data(), static_cast<std::size_t>(slice.size()), m_text.data() + held);
        m_text.resize(held + static_cast<qsizetype>(written));
        if (!editing::FitsIn(m_text.size(), m_room)) {
            end(Outcome::TooLarge);
            return false;
        }
    }
    return true;
}

// Frees everything the read holds but a text read whole; Ended follows from the event loop, so
// that whoever hears it may delete the read.
void TXSelectionRead::end(Outcome outcome) {
    m_outcome = outcome;
    m_silence.stop();
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (outcome != Outcome::Read)
        m_text = QByteArray();
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_notifier.reset();
            m_connection.reset();
            emit Ended();
        },
        Qt::QueuedConnection);
}

} // namespace platform
