// SPDX-License-Identifier: GPL-3.0-or-later
// Failures no handler catches reach the installed reporter, worded as the error box words them;
// with none installed they are written on standard error, and nothing ever escapes.
#include "platform/files/failure_report.h"
#include "platform/files/file_errors.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::RunReportingFailures;
using platform::SetFailureReporter;

// One failure and the text expected for it. `raise` is a plain function pointer, so a row's lambda
// must capture nothing.
struct Thrown {
    const char* name;
    void (*raise)();
    std::string reported;
};

class FailureReportTest : public ::testing::TestWithParam<Thrown> {
protected:
    // The first test's reporter captures that test's local vector by reference, so it must be
    // removed before a later failure could call it. Clearing it also gives the next row's standard
    // error test the empty reporter it relies on.
    void TearDown() override { SetFailureReporter({}); }
};

TEST_P(FailureReportTest, ReachesTheInstalledReporterWithTheMessageShown) {
    std::vector<std::string> reported;
    SetFailureReporter([&](const std::exception& error) { reported.emplace_back(error.what()); });
    RunReportingFailures(GetParam().raise);
    // Comparing the whole vector checks the count too: a failure reported twice would not match.
    EXPECT_EQ(reported, std::vector<std::string>{GetParam().reported});
}

TEST_P(FailureReportTest, IsWrittenOnStandardErrorWithNoReporter) {
    ::testing::internal::CaptureStderr();
    RunReportingFailures(GetParam().raise);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().reported + "\n");
}

// The rows differ in where the text comes from: the file error's own message is passed on,
// `bad_alloc` gets a fixed wording, and an `int`, which is no `std::exception`, still arrives as
// one.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureReportTest,
    ::testing::Values(
        Thrown{"FileError", [] { throw platform::EFOpenError("Cannot open file a.cgi"); },
               "Cannot open file a.cgi"},
        Thrown{"OutOfMemory", [] { throw std::bad_alloc(); }, "Text exceeds memo capacity"},
        Thrown{"NoException", [] { throw 42; }, "Unknown error"}),
    [](const ::testing::TestParamInfo<Thrown>& row) { return std::string(row.param.name); });

TEST(FailureReport, WorkThatSucceedsReportsNothing) {
    int reports = 0;
    bool ran = false;
    SetFailureReporter([&](const std::exception&) { ++reports; });
    RunReportingFailures([&] { ran = true; });
    SetFailureReporter({});
    EXPECT_TRUE(ran);
    EXPECT_EQ(reports, 0);
}

TEST(FailureReport, AReporterThatFailsIsSwallowed) {
    int calls = 0;
    SetFailureReporter([&](const std::exception&) {
        // Counted before the throw, so a total of 2 shows that the reporter stayed installed after
        // its first failure.
        ++calls;
        throw std::runtime_error("box failed");
    });
    platform::ReportFailure(std::runtime_error("first"));
    RunReportingFailures([] { throw std::runtime_error("second"); });
    SetFailureReporter({});
    EXPECT_EQ(calls, 2);
}

} // namespace
