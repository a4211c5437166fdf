// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/operations/operation.h"

#include <QWidget>

namespace platform {
namespace {

// How often a running operation is looked at: its end shows within this, its progress is smooth.
constexpr int kPollMilliseconds = 15;
// An operation that ends sooner shows no progress at all.
constexpr qint64 kQuietMilliseconds = 300;

} // namespace

void TOutcome::ThrowIfFailed() const {
    if ((m_kind == Kind::Failed || m_kind == Kind::Refused) && m_error)
        std::rethrow_exception(m_error);
}

TOperation::TOperation(QWidget* window) : m_window(window) {
    m_timer.setInterval(kPollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &TOperation::poll);
}

TOperation::~TOperation() {
    // The work's owner sees to a job that must end before its data goes; here it is let go.
    if (m_work)
        m_work->RequestCancel();
}

void TOperation::Start(std::unique_ptr<TOperationWork> work, const QString& what) {
    if (IsRunning() && Cancel() != TOperationWork::Cancel::Ended)
        finish(TOutcome::Cancelled());
    m_work = std::move(work);
    m_what = what;
    m_percent = -1;
    m_state = State::Running;
    m_hold.emplace(m_window, [this] { Cancel(); });
    m_clock.start();
    m_timer.start();
}

TOperationWork::Cancel TOperation::Cancel() {
    if (!m_work)
        return TOperationWork::Cancel::Ended;
    const TOperationWork::Cancel result = m_work->RequestCancel();
    if (result == TOperationWork::Cancel::Ended)
        finish(TOutcome::Cancelled());
    return result;
}

void TOperation::poll() {
    if (!m_work)
        return;
    if (m_work->Ended()) {
        // The window takes input again before anyone hears the outcome.
        m_hold.reset();
        finish(m_work->Conclude());
        return;
    }
    if (m_clock.elapsed() < kQuietMilliseconds)
        return;
    const int percent = m_work->Percent();
    if (percent != m_percent) {
        m_percent = percent;
        emit Progress(percent);
    }
}

void TOperation::finish(TOutcome outcome) {
    m_timer.stop();
    m_hold.reset();
    m_work.reset();
    m_outcome = std::move(outcome);
    m_state = State::Finished;
    emit Ended();
}

} // namespace platform
