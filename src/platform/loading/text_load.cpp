// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loading/text_load.h"

#include "editing/capacity.h"
#include "editing/chunked_line_breaks.h"
#include "platform/files/file_errors.h"
#include "platform/scintilla/scintilla_loader.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

TTextLoad::TTextLoad(std::unique_ptr<TTextSource> source, LoaderFactory makeLoader,
                     QByteArrayView shown, qint64 capacity)
    : m_source(std::move(source)), m_makeLoader(std::move(makeLoader)), m_shown(shown),
      m_capacity(capacity), m_expected(m_source->ExpectedSize()) {}

TTextLoad::~TTextLoad() {
    if (m_loader != nullptr)
        LoaderRelease(m_loader);
}

void TTextLoad::Cancel() {
    const std::lock_guard lock(m_shownMutex);
    m_cancelled = true;
    m_shown = {};
}

void TTextLoad::Run() {
    try {
        load();
    } catch (const std::bad_alloc&) {
        // Memory ran out: told as a text past the capacity is, the same limit to the user.
        m_error = file_errors::TooLargeError();
        finish(Outcome::Failed);
    } catch (...) {
        m_error = std::current_exception();
        finish(Outcome::Failed);
    }
}

void TTextLoad::load() {
    for (;;) {
        const Reading reading = readWhole();
        if (reading == Reading::Cancelled)
            return finish(Outcome::Cancelled);
        if (reading == Reading::Whole && !m_source->Changed())
            break;
        startOver();
    }
    if (m_sameSoFar) {
        const std::lock_guard lock(m_shownMutex);
        if (!m_cancelled && m_producedBytes == m_shown.size())
            return finish(Outcome::SameText);
    }
    if (m_loader == nullptr)
        makeDocument(m_producedBytes);
    if (m_sameSoFar) // the text is a start of the shown one
        addShownToDocument(m_producedBytes);
    finish(m_cancelled ? Outcome::Cancelled : Outcome::Loaded);
}

// One reading of the source to its end, or until the text shows that the document begun needs
// other styles: a long line in one without style bytes, or a whole text on the other side of
// the size up to which every text has them than the size it was begun for.
TTextLoad::Reading TTextLoad::readWhole() {
    std::vector<char> piece(kPieceSize);
    std::vector<char> normalised(editing::ChunkedLineBreaks::OutputRoom(kPieceSize));
    editing::ChunkedLineBreaks breaks;
    for (;;) {
        if (m_cancelled)
            return Reading::Cancelled;
        const std::size_t got = m_source->Read(piece.data(), piece.size());
        m_readBytes += static_cast<qint64>(got);
        const std::size_t size = got > 0 ? breaks.Feed(piece.data(), got, normalised.data())
                                         : breaks.Finish(normalised.data());
        m_producedBytes += static_cast<qint64>(size);
        // Normalising only adds bytes: once the text is past the capacity, so is the file.
        if (!editing::FitsIn(m_producedBytes, m_capacity))
            file_errors::ThrowTooLarge();
        if (!m_longLines.Found() && m_longLines.Feed(normalised.data(), size) &&
            m_loader != nullptr && !m_styled)
            return Reading::OtherStyles;
        deliver(normalised.data(), size);
        m_progress = m_readBytes;
        if (got == 0) {
            if (m_cancelled)
                return Reading::Cancelled;
            if (m_loader != nullptr &&
                m_styled != NeedsStyleBytes(static_cast<std::size_t>(m_producedBytes),
                                            m_longLines.Found())) {
                m_knownSize = m_producedBytes;
                return Reading::OtherStyles;
            }
            return Reading::Whole;
        }
    }
}

// What one reading built belongs to no one version of the source, or has other styles than its
// text needs: it goes whole, and the next reading starts as the first did, comparing with the
// shown text again. A long line found stays found, and the size read is the one the next
// document is begun for, so a source that stays as it is is read again for its styles once.
void TTextLoad::startOver() {
    m_source->Restart();
    if (m_loader != nullptr)
        LoaderRelease(m_loader);
    m_loader = nullptr;
    m_readBytes = 0;
    m_producedBytes = 0;
    m_documentBytes = 0;
    m_sameSoFar = true;
    m_progress = 0;
    m_expected = m_source->ExpectedSize();
}

void TTextLoad::deliver(const char* bytes, std::size_t size) {
    if (size == 0)
        return;
    if (m_sameSoFar) {
        const qint64 at = m_producedBytes - static_cast<qint64>(size);
        {
            const std::lock_guard lock(m_shownMutex);
            if (m_cancelled)
                return;
            if (at + static_cast<qint64>(size) <= m_shown.size() &&
                std::memcmp(m_shown.data() + at, bytes, size) == 0)
                return; // as shown: only compared, nothing kept
        }
        // The first difference: the document starts with the part that matched.
        makeDocument(-1);
        addShownToDocument(at);
        m_sameSoFar = false;
    }
    addToDocument(bytes, size);
}

void TTextLoad::makeDocument(qint64 wholeSize) {
    // The size the text will have, from what normalising did so far, so that Scintilla's buffer
    // is reserved once instead of growing by copies; 1/64 over for what is still to come.
    const qint64 expected = std::max(m_source->ExpectedSize(), m_readBytes);
    const double growth =
        m_readBytes > 0 ? static_cast<double>(m_producedBytes) / static_cast<double>(m_readBytes)
                        : 1.0;
    const auto estimate = static_cast<qint64>(static_cast<double>(expected) * growth);
    const qint64 text = std::min(estimate + estimate / 64, m_capacity);
    const qint64 reserve = text + RoomToType(text);
    const qint64 size = wholeSize >= 0 ? wholeSize : m_knownSize >= 0 ? m_knownSize : estimate;
    m_styled = NeedsStyleBytes(static_cast<std::size_t>(size), m_longLines.Found());
    m_loader = m_makeLoader(static_cast<std::size_t>(reserve), m_styled);
    if (m_loader == nullptr) // no memory for the buffer
        file_errors::ThrowTooLarge();
}

void TTextLoad::addToDocument(const char* bytes, std::size_t size) {
    // In pieces, so that a cancel is seen while the shown text is copied in.
    for (std::size_t done = 0; done < size; done += std::min(size - done, kPieceSize)) {
        if (m_cancelled)
            return;
        const std::size_t step = std::min(size - done, kPieceSize);
        if (LoaderAddData(m_loader, bytes + done, static_cast<std::ptrdiff_t>(step)) !=
            QsciScintillaBase::SC_STATUS_OK)
            file_errors::ThrowTooLarge(); // the buffer could not grow: memory, not the capacity
        m_documentBytes += static_cast<qint64>(step);
    }
}

void TTextLoad::addShownToDocument(qint64 size) {
    for (qint64 done = 0; done < size;) {
        const std::lock_guard lock(m_shownMutex);
        if (m_cancelled)
            return;
        const auto step = static_cast<std::size_t>(std::min<qint64>(size - done, kPieceSize));
        addToDocument(m_shown.data() + done, step);
        done += static_cast<qint64>(step);
    }
}

void TTextLoad::finish(Outcome outcome) {
    {
        const std::lock_guard lock(m_mutex);
        m_outcome = outcome;
        m_finished = true;
    }
    m_ended.notify_all();
}

bool TTextLoad::WaitFinished(int milliseconds) {
    std::unique_lock lock(m_mutex);
    if (milliseconds < 0) {
        m_ended.wait(lock, [this] { return m_finished.load(); });
        return true;
    }
    return m_ended.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return m_finished.load(); });
}

int TTextLoad::Percent() const {
    const qint64 expected = m_expected;
    if (expected <= 0)
        return 0;
    return static_cast<int>(std::min<qint64>(100, m_progress * 100 / expected));
}

void* TTextLoad::TakeDocument() {
    if (m_outcome != Outcome::Loaded || m_loader == nullptr)
        return nullptr;
    void* document = LoaderConvertToDocument(m_loader);
    m_loader = nullptr;
    return document;
}

} // namespace platform
