// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/application.h"

#include <gtest/gtest.h>

namespace {

struct TitleRow {
    const char* path;
    const char* title;
};

class ApplicationTitle : public testing::TestWithParam<TitleRow> {};

TEST_P(ApplicationTitle, FollowsTheExecutableName) {
    EXPECT_EQ(platform::ApplicationTitleFromPath(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

// The folder goes, the name is cut at its first full stop, and every character after the
// first is lower-cased while the first stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Rule, ApplicationTitle,
    testing::Values(TitleRow{"/usr/bin/cgi-editor", "cgi-editor"},
                    TitleRow{"cgi-editor", "cgi-editor"}, TitleRow{"/opt/CGI-EDITOR", "Cgi-editor"},
                    TitleRow{"/home/u/CgiEdit.exe", "Cgiedit"}, TitleRow{"/x/my.tool.v2", "my"},
                    TitleRow{"/x/lower.Upper", "lower"},
                    TitleRow{"/dots.in.folder/Editor", "Editor"}, TitleRow{"/x/ÉDITEUR", "Éditeur"},
                    TitleRow{"/x/.hidden", ""}, TitleRow{"", ""}));

} // namespace
