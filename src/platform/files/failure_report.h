// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>

namespace platform {

// What is done with a failure that no command handler catches, such as one raised while Qt or
// Scintilla handles an event: rooms below the application report it here, and the application
// says how it reaches the user.
using FailureReporter = std::function<void(const std::exception& error)>;

// Replaces the reporter; an empty one brings back the default, which writes the failure's
// message on standard error, so that no failure vanishes unseen.
void SetFailureReporter(FailureReporter reporter);
// Hands the failure to the reporter; a reporter's own failure is swallowed.
void ReportFailure(const std::exception& error) noexcept;

// Runs work, giving `report` any failure that escapes it: memory running out as the text limit
// every other limit is worded as, and a throw of something that is no exception as an unknown
// error. Nothing escapes.
void RunCatchingFailures(const std::function<void()>& work, const FailureReporter& report) noexcept;
// The same, with the installed reporter.
void RunReportingFailures(const std::function<void()>& work) noexcept;

} // namespace platform
