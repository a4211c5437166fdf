// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/operations/busy_gate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

// How an operation ended. The window reads it and acts on it; nothing is inferred from what the
// operation left behind.
class TOutcome {
public:
    enum class Kind {
        Done,      // the work is complete
        Cancelled, // stopped at the user's request, everything as it was before
        Failed,    // stopped by the error it carries, or by none worth telling (another program
                   // that never sent its text)
        Refused    // the result would not fit (the capacity, the memory): the error says which
    };

    static TOutcome Done() { return TOutcome(Kind::Done, nullptr); }
    static TOutcome Cancelled() { return TOutcome(Kind::Cancelled, nullptr); }
    static TOutcome Failed(std::exception_ptr error) { return {Kind::Failed, std::move(error)}; }
    static TOutcome Refused(std::exception_ptr error) { return {Kind::Refused, std::move(error)}; }

    Kind kind() const { return m_kind; }
    bool IsDone() const { return m_kind == Kind::Done; }
    bool IsCancelled() const { return m_kind == Kind::Cancelled; }
    std::exception_ptr Error() const { return m_error; }
    // Throws the error of a failed or refused operation, for the error box; nothing otherwise, nor
    // for a failure without an error.
    void ThrowIfFailed() const;

private:
    TOutcome(Kind kind, std::exception_ptr error) : m_kind(kind), m_error(std::move(error)) {}

    Kind m_kind;
    std::exception_ptr m_error;
};

// The work an operation runs, seen from the GUI thread: a job on a worker thread, or one the event
// loop drives. The operation looks at it often; the work never calls the operation.
class TOperationWork {
public:
    virtual ~TOperationWork() = default;
    // Whether the work has ended in any way.
    virtual bool Ended() const = 0;
    // How far it is, 0 to 100.
    virtual int Percent() const = 0;
    // What a request to cancel did.
    enum class Cancel {
        Ended,    // the work is over now, nothing of it left to wait for
        Stopping, // it stops at its next safe point and then ends as cancelled, or completes
                  // where it was past that point already
        Refused   // it cannot stop any more without harm and goes on to its end
    };
    virtual Cancel RequestCancel() = 0;
    // Once Ended(): how it ended. Runs on the GUI thread, where the result is put in place.
    virtual TOutcome Conclude() = 0;
};

// One long operation the user waits on (a load, a paste, a save): Idle, Running or Finished with an
// outcome. While it runs it holds the busy gate over its window, so every command is refused and
// Escape asks it to cancel; the window paints, scrolls, moves and closes meanwhile. One that
// lasts longer than a moment tells its progress through Progress, and every end, the cancelled
// one too, is told once through Ended, after which Outcome() holds how it went.
class TOperation final : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Running, Finished };

    // `window` is where input is refused while the operation runs.
    explicit TOperation(QWidget* window);
    ~TOperation() override;
    TOperation(const TOperation&) = delete;
    TOperation& operator=(const TOperation&) = delete;

    // Starts watching `work`; `what` names what it works on (a file), for the progress shown.
    // One still running is cancelled and let go first, told as cancelled: only work that ends
    // at once on a cancel (a load) may be started over; an owner of any other ends it first.
    void Start(std::unique_ptr<TOperationWork> work, const QString& what);
    // Asks the running operation to stop. Ended comes at once when the work is over now, later
    // when it stops at its next safe point, and not for the request when it cannot stop.
    TOperationWork::Cancel Cancel();

    State state() const { return m_state; }
    bool IsRunning() const { return m_state == State::Running; }
    // What it works or worked on, and how far it is, 0 before it tells any progress.
    QString What() const { return m_what; }
    int Percent() const { return m_percent < 0 ? 0 : m_percent; }
    // Once finished: how it ended; Done before any operation ran.
    const TOutcome& Outcome() const { return m_outcome; }

    // The work the running operation watches, for its owner; null when none runs.
    TOperationWork* Work() const { return m_work.get(); }

signals:
    // The running operation's progress changed, after it has run for a moment.
    void Progress(int percent);
    // The operation ended; Outcome() says how.
    void Ended();

private:
    void poll();
    void finish(TOutcome outcome);

    QPointer<QWidget> m_window;
    std::unique_ptr<TOperationWork> m_work;
    std::optional<TBusyGate::THold> m_hold;
    State m_state = State::Idle;
    QString m_what;
    int m_percent = -1;
    TOutcome m_outcome = TOutcome::Done();
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace platform
