// SPDX-License-Identifier: GPL-3.0-or-later
// The backups of saves in place: which of them a later open or save is told about, where a
// backup goes when someone else holds every name beside the file, where the state folder is, and
// names as long as a file name may be.
#include "platform/files/file_backup.h"
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace files_test;

const std::string kOld = "old text, 19 bytes\n";
const std::string kNew = "#!/usr/bin/perl\r\nprint \"new\";\r\n";
// A name with both characters the state folder's names escape.
const std::string kLeaf = "t 100%.cgi";
constexpr int kBackupNames = 100;
constexpr std::size_t kNameMax = 255;
constexpr uid_t kOtherUid = 12345;

std::string Program() {
    return program_invocation_short_name;
}

std::string RealPath(const std::string& path) {
    char real[PATH_MAX];
    Check(::realpath(path.c_str(), real) != nullptr, "realpath " + path);
    return real;
}

std::string Numbered(int attempt) {
    return attempt == 0 ? std::string() : "-" + std::to_string(attempt);
}

// The backup names of `file` beside it, as the program's documentation gives them.
std::string BesideName(const std::string& file, int attempt) {
    const std::size_t slash = file.rfind('/');
    return file.substr(0, slash + 1) + "." + file.substr(slash + 1) + "." + Program() + "-backup" +
           Numbered(attempt);
}

std::string Escaped(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        escaped += c == '%'   ? std::string("%25")
                   : c == '/' ? std::string("%2F")
                              : std::string(1, c);
    }
    return escaped;
}

// ... and in the state folder `state`, after the file's whole path.
std::string StateName(const std::string& state, const std::string& file, int attempt) {
    return state + "/" + Escaped(file) + ".backup" + Numbered(attempt);
}

// A scratch folder holding the user's state folder ("state", with the program's folder in it
// once a backup went there) and the files of a test.
class BackupScene {
public:
    BackupScene() : m_home(m_folder.MakeFolder("state")) {}

    ScratchFolder& Folder() { return m_folder; }
    std::string Path(const std::string& name) const {
        return RealPath(m_folder.Root()) + "/" + name;
    }
    std::string ProgramState() const { return Path("state/" + Program()); }
    std::string MakeProgramState() { return m_folder.MakeFolder("state/" + Program(), 0700); }

private:
    ScratchFolder m_folder;
    StateHomeAt m_home;
};

struct LookupCase {
    const char* name;
    // Puts things at the backup names of `file`; returns the backups that must be reported.
    std::function<std::vector<std::string>(BackupScene&, const std::string& file)> plant;
    bool asLink; // the name looked up is a symbolic link to the file
};

void PrintTo(const LookupCase& row, std::ostream* out) {
    *out << row.name;
}

const LookupCase kLookupCases[] = {
    {"NoneWhenNothingWasLeft",
     [](BackupScene&, const std::string&) { return std::vector<std::string>{}; }, false},
    {"OneBesideTheFile",
     [](BackupScene&, const std::string& file) {
         WriteBytes(BesideName(file, 0), kOld, 0600);
         return std::vector<std::string>{BesideName(file, 0)};
     },
     false},
    {"NumberedOnesBesideAndInTheStateFolder",
     [](BackupScene& scene, const std::string& file) {
         const std::string state = scene.MakeProgramState();
         const std::vector<std::string> names = {BesideName(file, 1), BesideName(file, 99),
                                                 StateName(state, file, 0),
                                                 StateName(state, file, 3)};
         for (const std::string& name : names) {
             WriteBytes(name, kOld, 0600);
         }
         return names;
     },
     false},
    {"FoundThroughALinkToTheFile",
     [](BackupScene&, const std::string& file) {
         WriteBytes(BesideName(file, 0), kOld, 0600);
         return std::vector<std::string>{BesideName(file, 0)};
     },
     true},
    {"OnlyRegularFilesOfThisUserWithOneNameCount",
     [](BackupScene& scene, const std::string& file) {
         const std::string state = scene.MakeProgramState();
         const std::string elsewhere = scene.Path("elsewhere");
         WriteBytes(elsewhere, kOld, 0600);
         Check(::symlink(elsewhere.c_str(), BesideName(file, 0).c_str()) == 0 &&
                   ::mkdir(BesideName(file, 1).c_str(), 0700) == 0 &&
                   ::mkfifo(BesideName(file, 2).c_str(), 0600) == 0 &&
                   ::link(elsewhere.c_str(), BesideName(file, 3).c_str()) == 0 &&
                   ::symlink(elsewhere.c_str(), StateName(state, file, 0).c_str()) == 0,
               "plant");
         WriteBytes(BesideName(file, 4), kOld, 0600);
         if (IsRoot()) {
             Check(::chown(BesideName(file, 4).c_str(), kOtherUid, kOtherUid) == 0, "chown");
         }
         // The one real backup among them.
         WriteBytes(BesideName(file, 5), kOld, 0600);
         return std::vector<std::string>{BesideName(file, 5)};
     },
     false},
};

class LeftoverBackupLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(LeftoverBackupLookup, NamesTheBackupsOfThisUserInOrder) {
    BackupScene scene;
    const std::string file = scene.Path(kLeaf);
    WriteBytes(file, kNew);
    const std::vector<std::string> expected = GetParam().plant(scene, file);
    std::string asked = file;
    if (GetParam().asLink) {
        asked = scene.Path("link.cgi");
        Check(::symlink(kLeaf.c_str(), asked.c_str()) == 0, "symlink");
    }
    EXPECT_EQ(LeftoverBackupsOf(asked), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LeftoverBackupLookup, testing::ValuesIn(kLookupCases),
                         [](const testing::TestParamInfo<LookupCase>& row) {
                             return std::string(row.param.name);
                         });

// Someone else holds every backup name beside a file in a shared sticky folder: with links to
// the user's other files, links to nowhere, files and FIFOs of their own. The save in place
// takes its backup to the state folder instead, writes nothing through the planted names, and
// nothing of theirs is reported as a backup.
class PlantedBackupNames : public testing::TestWithParam<Actor> {};

TEST_P(PlantedBackupNames, SaveUsesTheStateFolderAndLeavesThemAlone) {
    if (!IsRoot()) {
        GTEST_SKIP() << "needs root to plant the names as another user";
    }
    const Actor actor = GetParam();
    BackupScene scene;
    ScratchFolder& folder = scene.Folder();
    if (actor == Actor::Unprivileged) {
        GiveToUnprivileged(folder.Path("state"));
    }
    const std::string shared = RealPath(folder.MakeFolder("shared", 01777));
    folder.MakeFolder("mine");
    const std::string precious = scene.Path("mine/precious.cgi");
    const std::string file = shared + "/" + kLeaf;
    WriteBytes(precious, kOld);
    WriteBytes(file, kOld);
    Check(::link(file.c_str(), (shared + "/other.cgi").c_str()) == 0, "link");
    if (actor == Actor::Unprivileged) {
        GiveToUnprivileged(precious);
        GiveToUnprivileged(file);
    }
    for (int attempt = 0; attempt < kBackupNames; ++attempt) {
        const std::string name = BesideName(file, attempt);
        switch (attempt % 4) {
        case 0:
            Check(::symlink(precious.c_str(), name.c_str()) == 0, "symlink");
            break;
        case 1:
            Check(::symlink(scene.Path("mine/made-" + std::to_string(attempt)).c_str(),
                            name.c_str()) == 0,
                  "symlink");
            break;
        case 2:
            WriteBytes(name, "planted", 0666);
            break;
        default:
            Check(::mkfifo(name.c_str(), 0666) == 0, "mkfifo");
        }
        Check(::lchown(name.c_str(), kOtherUid, kOtherUid) == 0, "lchown");
    }
    const FolderState before = SnapshotOf(folder.Root());

    const Outcome outcome = RunAs(actor, file, [&file] {
        platform::SaveScriptFile(ToQString(file), QByteArray::fromStdString(kNew));
        return true;
    });

    ASSERT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(ReadBytes(file), kNew);
    EXPECT_EQ(ReadBytes(shared + "/other.cgi"), kNew) << "not saved in place";
    FolderState after = SnapshotOf(folder.Root());
    const std::string programState = "state/" + Program();
    ASSERT_EQ(after.count(programState), 1u) << "the state folder was never used";
    after.erase(programState);
    after.erase("state"); // one more folder in it
    after.erase("shared/" + kLeaf);
    after.erase("shared/other.cgi");
    FolderState unchanged = before;
    unchanged.erase("shared/" + kLeaf);
    unchanged.erase("shared/other.cgi");
    unchanged.erase("state");
    EXPECT_EQ(after, unchanged) << "something was written through a planted name, or a backup "
                                   "was left behind";
    EXPECT_EQ(LeftoverBackupsOf(file), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Actors, PlantedBackupNames,
                         testing::Values(Actor::Self, Actor::Unprivileged),
                         [](const testing::TestParamInfo<Actor>& row) {
                             return row.param == Actor::Self ? std::string("Owner")
                                                             : std::string("Unprivileged");
                         });

// A backup an earlier save left at the first name beside a file stays whole: the next save in
// place takes the next free name for its own backup, even with no state folder to fall back on.
TEST(TakenBackupName, TheNextFreeNameIsTakenAndTheEarlierBackupKept) {
    ScratchFolder folder;
    WriteBytes(folder.Path("not-a-folder"), "");
    const StateHomeAt noStateFolder(folder.Path("not-a-folder"));
    const std::string file = folder.Path(kLeaf);
    WriteBytes(file, kOld);
    Check(::link(file.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    WriteBytes(BesideName(file, 0), "an earlier save's old bytes", 0600);

    platform::SaveScriptFile(ToQString(file), QByteArray::fromStdString(kNew));

    EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), kNew) << "not saved in place";
    EXPECT_EQ(ReadBytes(BesideName(file, 0)), "an earlier save's old bytes");
    EXPECT_EQ(LeftoverBackupsOf(file), std::vector<std::string>{BesideName(file, 0)});
}

// Where a save of a long name puts the file it makes besides the new bytes.
enum class Place {
    BackupBeside,        // a hard-linked file saved in place, its backup beside it
    BackupInStateFolder, // a file in a folder its user cannot write: the backup in the state folder
    TemporaryOfNewFile,  // a new file, written under a temporary name first
    TemporaryOfReplaced, // an existing file replaced by a new one
};

// How long the file's name is: a file system's longest name, one byte less, and the lengths at
// which the made file's name just fits and just does not fit without being shortened.
enum class Length { NameMax, JustUnderNameMax, MadeNameJustFits, MadeNameOneByteOver };

struct LongNameCase {
    const char* name;
    Place place;
    Length length;
};

void PrintTo(const LongNameCase& row, std::ostream* out) {
    *out << row.name;
}

// The length of a name in `folder` whose made file's name is `over` bytes past the longest
// name a file system takes, before shortening.
std::size_t LeafLength(Place place, const std::string& folder, int over) {
    switch (place) {
    case Place::BackupBeside: // "." NAME "." PROGRAM "-backup"
        return kNameMax - 1 - (Program().size() + 8) + static_cast<std::size_t>(over);
    case Place::BackupInStateFolder: // ESCAPED-PATH ".backup"
        return kNameMax - Escaped(folder + "/").size() - 7 + static_cast<std::size_t>(over);
    case Place::TemporaryOfNewFile:
    case Place::TemporaryOfReplaced: // "." NAME "." RANDOM6
        return kNameMax - 8 + static_cast<std::size_t>(over);
    }
    return 0;
}

std::size_t LengthOf(const LongNameCase& row, const std::string& folder) {
    switch (row.length) {
    case Length::NameMax:
        return kNameMax;
    case Length::JustUnderNameMax:
        return kNameMax - 1;
    case Length::MadeNameJustFits:
        return LeafLength(row.place, folder, 0);
    case Length::MadeNameOneByteOver:
        return LeafLength(row.place, folder, 1);
    }
    return 0;
}

const LongNameCase kLongNameCases[] = {
    {"BackupBesideNameMax", Place::BackupBeside, Length::NameMax},
    {"BackupBesideJustUnder", Place::BackupBeside, Length::JustUnderNameMax},
    {"BackupBesideJustFits", Place::BackupBeside, Length::MadeNameJustFits},
    {"BackupBesideOneByteOver", Place::BackupBeside, Length::MadeNameOneByteOver},
    {"BackupInStateFolderNameMax", Place::BackupInStateFolder, Length::NameMax},
    {"BackupInStateFolderJustUnder", Place::BackupInStateFolder, Length::JustUnderNameMax},
    {"BackupInStateFolderJustFits", Place::BackupInStateFolder, Length::MadeNameJustFits},
    {"BackupInStateFolderOneByteOver", Place::BackupInStateFolder, Length::MadeNameOneByteOver},
    {"NewFileNameMax", Place::TemporaryOfNewFile, Length::NameMax},
    {"NewFileJustUnder", Place::TemporaryOfNewFile, Length::JustUnderNameMax},
    {"NewFileOneByteOver", Place::TemporaryOfNewFile, Length::MadeNameOneByteOver},
    {"ReplacedNameMax", Place::TemporaryOfReplaced, Length::NameMax},
    {"ReplacedJustUnder", Place::TemporaryOfReplaced, Length::JustUnderNameMax},
    {"ReplacedOneByteOver", Place::TemporaryOfReplaced, Length::MadeNameOneByteOver},
};

class LongNames : public testing::TestWithParam<LongNameCase> {};

// Every save of a file whose name the file system takes must work: the names of the files made
// on the way are shortened to fit, and are gone afterwards.
TEST_P(LongNames, SaveWorksAndLeavesNothingBehind) {
    const LongNameCase& row = GetParam();
    BackupScene scene;
    ScratchFolder& folder = scene.Folder();
    const bool inStateFolder = row.place == Place::BackupInStateFolder;
    const std::string files = RealPath(folder.MakeFolder("files", inStateFolder ? 0755 : 0777));
    const std::size_t length = LengthOf(row, files);
    ASSERT_LE(length, kNameMax);
    const std::string file = files + "/" + std::string(length, 'n');
    if (row.place != Place::TemporaryOfNewFile) {
        WriteBytes(file, kOld);
    }
    if (row.place == Place::BackupBeside) {
        Check(::link(file.c_str(), (files + "/other").c_str()) == 0, "link");
    }
    Actor actor = Actor::Self;
    if (inStateFolder) {
        // Its own file in a folder it may not write: saved in place, the backup in the state
        // folder.
        actor = Actor::Unprivileged;
        GiveToUnprivileged(file);
        GiveToUnprivileged(folder.Path("state"));
        Check(::chmod(files.c_str(), IsRoot() ? 0755 : 0555) == 0, "chmod");
    }
    const FolderState before = SnapshotOf(folder.Root());

    const Outcome outcome = RunAs(actor, file, [&file] {
        platform::SaveScriptFile(ToQString(file), QByteArray::fromStdString(kNew));
        return true;
    });

    ASSERT_EQ(outcome, Outcome::Ok) << length << " bytes";
    EXPECT_EQ(ReadBytes(file), kNew);
    FolderState after = SnapshotOf(folder.Root());
    const std::string relative = "files/" + std::string(length, 'n');
    after.erase(relative);
    after.erase("files/other");
    after.erase("state/" + Program());
    after.erase("state");
    FolderState unchanged = before;
    unchanged.erase("state");
    unchanged.erase(relative);
    unchanged.erase("files/other");
    EXPECT_EQ(after, unchanged) << "a file made on the way was left behind";
    if (row.place == Place::BackupBeside) {
        EXPECT_EQ(ReadBytes(files + "/other"), kNew) << "not saved in place";
    }
    if (inStateFolder) {
        EXPECT_EQ(LinkStat(file).st_ino, before.at(relative).inode) << "not saved in place";
        EXPECT_EQ(SnapshotOf(folder.Path("state")).size(), 1u) << "the state folder was not used";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LongNames, testing::ValuesIn(kLongNameCases),
                         [](const testing::TestParamInfo<LongNameCase>& row) {
                             return std::string(row.param.name);
                         });

// The names a backup has beside a file, while it is written and once it is whole, at the lengths
// where they are cut: hidden at every length, at most a file name long, uncut while they fit, and
// apart for different files.
struct HiddenNameCase {
    const char* name;
    std::string stage; // what the name says after the program's name
};

void PrintTo(const HiddenNameCase& row, std::ostream* out) {
    *out << row.name;
}

class BackupNamesBeside : public testing::TestWithParam<HiddenNameCase> {};

TEST_P(BackupNamesBeside, StayHiddenAndFitAtEveryLength) {
    const std::string suffix = "." + Program() + "-" + GetParam().stage;
    const std::size_t fits = kNameMax - 1 - suffix.size();
    const auto nameOf = [&](const std::string& leaf, int attempt) {
        const QByteArray target = QByteArray::fromStdString("/folder/" + leaf);
        const QByteArray name =
            GetParam().stage == "backup"
                ? platform::files::BackupName(target, "/folder", true, attempt)
                : platform::files::UnfinishedBackupName(target, "/folder", true, attempt);
        EXPECT_TRUE(name.startsWith("/folder/")) << name.toStdString();
        return name.mid(8).toStdString();
    };
    for (const std::size_t length : {fits - 1, fits, fits + 1, kNameMax - 1, kNameMax}) {
        const std::string leaf(length, 'n');
        for (const int attempt : {0, 1, 99}) {
            const std::string name = nameOf(leaf, attempt);
            EXPECT_EQ(name.front(), '.') << length << " bytes, attempt " << attempt;
            EXPECT_LE(name.size(), kNameMax) << length << " bytes, attempt " << attempt;
            const std::string number = attempt == 0 ? "" : "-" + std::to_string(attempt);
            EXPECT_EQ(name.substr(name.size() - suffix.size() - number.size()), suffix + number);
            if (length + number.size() <= fits) {
                EXPECT_EQ(name, "." + leaf + suffix + number) << "cut though it fits";
            } else {
                EXPECT_EQ(name.size(), kNameMax) << "cut more than needed";
            }
        }
        EXPECT_NE(nameOf(leaf, 0), nameOf(leaf, 1));
    }
    // Two names cut to the same end are still told apart.
    EXPECT_NE(nameOf("a" + std::string(kNameMax - 1, 'n'), 0),
              nameOf("b" + std::string(kNameMax - 1, 'n'), 0));
}

INSTANTIATE_TEST_SUITE_P(Stages, BackupNamesBeside,
                         testing::Values(HiddenNameCase{"Whole", "backup"},
                                         HiddenNameCase{"Unfinished", "unfinished-backup"}),
                         [](const testing::TestParamInfo<HiddenNameCase>& row) {
                             return std::string(row.param.name);
                         });

// Sets an environment variable, or removes it, for as long as it lives.
class EnvironmentAt {
public:
    EnvironmentAt(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name)) {
            m_previous = previous;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentAt() {
        if (m_previous) {
            ::setenv(m_name, m_previous->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    EnvironmentAt(const EnvironmentAt&) = delete;
    EnvironmentAt& operator=(const EnvironmentAt&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// A relative $XDG_STATE_HOME (here "state", taken from the current folder) is to be ignored:
// the state folder is the default one under $HOME, for saves and for the lookup alike.
TEST(StateFolder, ARelativeStateHomeIsIgnored) {
    BackupScene scene;
    ScratchFolder& folder = scene.Folder();
    const std::string home = RealPath(folder.MakeFolder("home"));
    const EnvironmentAt homeAt("HOME", home.c_str());
    const EnvironmentAt relative("XDG_STATE_HOME", "state");
    char previous[PATH_MAX];
    Check(::getcwd(previous, sizeof previous) != nullptr && ::chdir(folder.Root().c_str()) == 0,
          "chdir");
    const std::string file = scene.Path(kLeaf);
    WriteBytes(file, kNew);
    const std::string defaultState = home + "/.local/state/" + Program();
    const std::string relativeState = scene.MakeProgramState(); // ./state/PROGRAM
    WriteBytes(StateName(relativeState, file, 0), kOld, 0600);

    EXPECT_EQ(platform::files::StateFolder().toStdString(), defaultState);
    EXPECT_EQ(LinkStat(defaultState).st_mode & 07777, 0700u);
    WriteBytes(StateName(defaultState, file, 0), kOld, 0600);
    EXPECT_EQ(LeftoverBackupsOf(file), std::vector<std::string>{StateName(defaultState, file, 0)});
    Check(::chdir(previous) == 0, "chdir back");
}

} // namespace
