// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/failure_report.h"

#include "platform/files/file_errors.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

FailureReporter& installedReporter() {
    static FailureReporter reporter;
    return reporter;
}

} // namespace

void SetFailureReporter(FailureReporter reporter) {
    installedReporter() = std::move(reporter);
}

void ReportFailure(const std::exception& error) noexcept {
    try {
        if (installedReporter())
            installedReporter()(error);
        else
            std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        // Nothing sensible is left to report with; the work has failed either way.
    }
}

void RunCatchingFailures(const std::function<void()>& work,
                         const FailureReporter& report) noexcept {
    try {
        work();
    } catch (const std::bad_alloc&) {
        // Memory runs out only when the text grows too large to handle: say so in the words of
        // the other text limits, never with the library's own name for the failure.
        report(EOutOfResources(file_errors::TooLargeText()));
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(std::runtime_error(
            QCoreApplication::translate("platform::failure_report", "Unknown error")
                .toStdString()));
    }
}

void RunReportingFailures(const std::function<void()>& work) noexcept {
    RunCatchingFailures(work, ReportFailure);
}

} // namespace platform
