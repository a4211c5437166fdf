// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/long_lines/long_line_finder.h"

#include <QByteArrayView>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace Scintilla {
class ILoader;
}

namespace platform {

// Free space left in the editor's buffer after a whole text of `bytes` is set or loaded: a full
// buffer would be copied whole, page by page, on the first key typed. An eighth of the text, at
// least a page (copying a small text costs nothing; the window's first text of a few bytes
// would otherwise hold 64 KiB twice over) and at most 1 MiB: a document with styles leaves as
// much room again for them, which for a text of one long line would otherwise cost more than
// the text.
constexpr qint64 RoomToType(qint64 bytes) {
    constexpr qint64 kLeast = qint64{4} << 10;
    constexpr qint64 kMost = qint64{1} << 20;
    return bytes / 8 < kLeast ? kLeast : bytes / 8 > kMost ? kMost : bytes / 8;
}

// Where a load's bytes come from: an opened file, or in the tests a source that fails on cue.
class TTextSource {
public:
    virtual ~TTextSource() = default;
    // The size the source expects to give, for the progress shown and the buffer reserved; the
    // real size may differ.
    virtual qint64 ExpectedSize() const = 0;
    // Reads the next bytes, at most `size`; 0 at the end. Throws the load's error on failure.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Once the end was read: true when the source changed while it was read, so that the bytes
    // given may belong to no one version of it.
    virtual bool Changed() const = 0;
    // Starts over at the first byte of the source as it now is. Throws the load's error when it
    // cannot, among them a source that changed every time it was read.
    virtual void Restart() = 0;
};

// One load of a whole text into a new Scintilla document, made to run on a worker thread: the
// bytes are read in fixed-size pieces into one reused buffer, their line breaks normalised in the
// same pass, and each piece handed to Scintilla's document loader. The document carries a style
// byte per character only when the text is small or has a long line (NeedsStyleBytes in
// long_line_finder.h): a long line found after the document was begun without them, or a whole
// text on the other side of that size than the one it was begun for, means reading the source
// again from its start, into a document with the styles it needs. While the pieces equal the
// text the editor shows they are only compared, so loading the same text again allocates
// nothing. A source that changed while it was read is read again from its start, into a new
// document, so the text is always the source as it was at one moment. The editor is never
// touched here: the thread that owns it takes the finished document, or drops it with the load.
class TTextLoad {
public:
    enum class Outcome { Running, Loaded, SameText, Cancelled, Failed };

    // Makes Scintilla's loader, reserving room for `bytes` (SCI_CREATELOADER), with a style byte
    // per character when `styled`; null when the memory cannot be had.
    using LoaderFactory = std::function<Scintilla::ILoader*(std::size_t bytes, bool styled)>;

    // `shown` is the editor's text, which must not change until the load has ended.
    TTextLoad(std::unique_ptr<TTextSource> source, LoaderFactory makeLoader, QByteArrayView shown,
              qint64 capacity);
    ~TTextLoad();
    TTextLoad(const TTextLoad&) = delete;
    TTextLoad& operator=(const TTextLoad&) = delete;

    // The whole load; returns when it has ended in any way.
    void Run();
    // Asks the load to stop at the next piece. A read the system never returns from is not
    // interrupted: the load then ends whenever that read does, its result unused.
    // Once it returns, the load no longer reads the editor's text, which may then change.
    void Cancel();

    bool Finished() const { return m_finished; }
    // Waits up to `milliseconds` for the load to end; true when it has.
    bool WaitFinished(int milliseconds);
    // How far it got, for a progress display: 0 to 100.
    int Percent() const;

    // After it finished: how it ended, the document on Loaded (taken once, with the one
    // reference the caller must give to SCI_SETDOCPOINTER and then release), the error on Failed.
    Outcome Result() const { return m_outcome; }
    void* TakeDocument();
    std::exception_ptr Error() const { return m_error; }

    // The bytes each piece holds; small enough to stay in the cache, large enough that the
    // per-piece cost vanishes.
    static constexpr std::size_t kPieceSize = std::size_t{1} << 18;

private:
    enum class Reading { Whole, Cancelled, OtherStyles };
    void load();
    Reading readWhole();
    void startOver();
    void deliver(const char* bytes, std::size_t size);
    void addToDocument(const char* bytes, std::size_t size);
    void addShownToDocument(qint64 size);
    // Begins the document with the styles a text of `wholeSize` bytes needs; -1 while the
    // reading goes on, for the size the last whole reading had or else the one expected.
    void makeDocument(qint64 wholeSize);
    void finish(Outcome outcome);

    std::unique_ptr<TTextSource> m_source;
    LoaderFactory m_makeLoader;
    QByteArrayView m_shown; // read under m_shownMutex, emptied by a cancel
    std::mutex m_shownMutex;
    qint64 m_capacity;
    Scintilla::ILoader* m_loader = nullptr;

    qint64 m_readBytes = 0;     // read from the source
    qint64 m_producedBytes = 0; // after normalising
    qint64 m_documentBytes = 0; // given to the loader
    bool m_sameSoFar = true;
    TLongLineFinder m_longLines; // in the text read so far
    bool m_styled = false;       // whether the document begun has style bytes
    qint64 m_knownSize = -1;     // the text's size in the last whole reading, once one ended

    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_progress{0};
    std::atomic<qint64> m_expected{0}; // the source's size for this reading, for Percent()
    std::atomic<bool> m_finished{false};
    Outcome m_outcome = Outcome::Running;
    std::exception_ptr m_error;
    std::mutex m_mutex;
    std::condition_variable m_ended;
};

} // namespace platform
