// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_io.h"
#include "platform/files/files.h"
#include "support/files_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace files_test;

// How the file that holds the text afterwards relates to the one that was there.
enum class Identity {
    Untouched, // the save failed: the folder is exactly as it was
    Created,   // there was none
    Replaced,  // a new file took the name (the old one's mode, owner and attributes)
    SameFile,  // the old file was rewritten in place (same inode, links kept)
};

struct SaveCase {
    const char* name;
    Actor actor;
    const char* needsRootTo; // what the row needs root for, or nullptr
    std::function<RowFixture(ScratchFolder&)> arrange;
    std::string text;
    Outcome expected;
    Identity identity;
};

void PrintTo(const SaveCase& row, std::ostream* out) {
    *out << row.name;
}

const char* const kChownReason = "needs root to give the fixture to another owner";
const char* const kMountReason = "needs root to mount a file system for the fixture";
const char* const kMknodReason = "needs root to make a device node";

const std::string kScript = "#!/usr/bin/perl\r\nprint \"Content-type: text/html\\n\\n\";\r\n";
const std::string kOld = "old text, 19 bytes\n";
const std::string kLongText(100000, 'x');

// Lets the unprivileged user create files in the scratch folder, so its saves can rename.
void OpenToEveryone(ScratchFolder& folder) {
    Check(::chmod(folder.Root().c_str(), 0777) == 0, "chmod scratch folder");
}

// A file "t.cgi" holding the old text with `mode`, owned by whoever saves in the row.
std::function<RowFixture(ScratchFolder&)> OwnFile(mode_t mode) {
    return [mode](ScratchFolder& folder) {
        OpenToEveryone(folder);
        const std::string path = folder.Path("t.cgi");
        WriteBytes(path, kOld);
        GiveToUnprivileged(path);
        Check(::chmod(path.c_str(), mode) == 0, "chmod");
        return RowFixture{path, "t.cgi", {}};
    };
}

// A file owned by `uid`:`gid` with `mode` in a folder of `folderMode`, for another user to save.
std::function<RowFixture(ScratchFolder&)> ForeignFile(uid_t uid, gid_t gid, mode_t mode,
                                                      mode_t folderMode) {
    return [=](ScratchFolder& folder) {
        folder.MakeFolder("shared", folderMode);
        const std::string path = folder.Path("shared/t.cgi");
        WriteBytes(path, kOld, mode);
        Check(::chown(path.c_str(), uid, gid) == 0 && ::chmod(path.c_str(), mode) == 0,
              "chown " + path);
        return RowFixture{path, "shared/t.cgi", {}};
    };
}

// Something that is not a regular file at "n.cgi", made by `make(path)`.
std::function<RowFixture(ScratchFolder&)> Node(std::function<void(const std::string&)> make) {
    return [make](ScratchFolder& folder) {
        const std::string path = folder.Path("n.cgi");
        make(path);
        return RowFixture{path, "n.cgi", {}};
    };
}

// The file of `fixture` with a second name "b.cgi" beside it, so it is saved in place.
std::function<RowFixture(ScratchFolder&)>
HardLinked(std::function<RowFixture(ScratchFolder&)> fixture) {
    return [fixture](ScratchFolder& folder) {
        RowFixture made = fixture(folder);
        Check(::link(made.path.c_str(), folder.Path("b.cgi").c_str()) == 0, "link");
        return made;
    };
}

// "real.cgi" reached from "l0" through `links` symbolic links in a row, each relative.
std::function<RowFixture(ScratchFolder&)> LinkChain(int links) {
    return [links](ScratchFolder& folder) {
        WriteBytes(folder.Path("real.cgi"), kOld);
        for (int link = 0; link < links; ++link) {
            const std::string next =
                link + 1 < links ? "l" + std::to_string(link + 1) : std::string("real.cgi");
            Check(::symlink(next.c_str(), folder.Path("l" + std::to_string(link)).c_str()) == 0,
                  "symlink");
        }
        return RowFixture{folder.Path("l0"), "real.cgi", {}};
    };
}

std::function<RowFixture(ScratchFolder&)> NewName(std::string name) {
    return [name](ScratchFolder& folder) {
        OpenToEveryone(folder);
        return RowFixture{folder.Path(name), name, {}};
    };
}

// A POSIX access ACL as the system stores it: user::rw- user:12345:rw- group::r-- mask::rw-
// other::r--.
std::string AccessAcl() {
    std::string acl;
    const auto add32 = [&acl](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            acl += static_cast<char>((value >> shift) & 0xff);
        }
    };
    const auto entry = [&acl, &add32](std::uint16_t tag, std::uint16_t permissions,
                                      std::uint32_t id) {
        acl += static_cast<char>(tag & 0xff);
        acl += static_cast<char>(tag >> 8);
        acl += static_cast<char>(permissions & 0xff);
        acl += static_cast<char>(permissions >> 8);
        add32(id);
    };
    add32(2); // version
    entry(0x01, 6, 0xffffffff);
    entry(0x02, 6, 12345);
    entry(0x04, 4, 0xffffffff);
    entry(0x10, 6, 0xffffffff);
    entry(0x20, 4, 0xffffffff);
    return acl;
}

// A full disk: a 64 KiB tmpfs at "full" holding "full/s.cgi" (and the names in `links`), then
// filled up to `room` free bytes.
std::function<RowFixture(ScratchFolder&)> OnFullDisk(off_t room, bool existing,
                                                     bool hardLinked = false) {
    return [=](ScratchFolder& folder) {
        const std::string disk = folder.MountSmallTmpfs("full");
        if (existing) {
            WriteBytes(disk + "/s.cgi", kOld);
        }
        if (hardLinked) {
            Check(::link((disk + "/s.cgi").c_str(), (disk + "/other.cgi").c_str()) == 0, "link");
        }
        FillDisk(disk, room);
        return RowFixture{disk + "/s.cgi", "full/s.cgi", {}};
    };
}

const SaveCase kSaveCases[] = {
    // New files.
    {"NewFileGetsDefaultMode", Actor::Self, nullptr, NewName("new.cgi"), kScript, Outcome::Ok,
     Identity::Created},
    {"NewFileByUnprivilegedUser", Actor::Unprivileged, nullptr, NewName("new.cgi"), kScript,
     Outcome::Ok, Identity::Created},
    {"ZeroByteSaveOverExistingKeepsMode", Actor::Self, nullptr, OwnFile(0750), "", Outcome::Ok,
     Identity::Replaced},

    // Mode bits carried over.
    {"ExecutableModeKept", Actor::Self, nullptr, OwnFile(0755), kScript, Outcome::Ok,
     Identity::Replaced},
    {"ExecutableModeKeptUnprivileged", Actor::Unprivileged, nullptr, OwnFile(0755), kScript,
     Outcome::Ok, Identity::Replaced},
    {"SetGidModeKept", Actor::Self, nullptr, OwnFile(02750), kScript, Outcome::Ok,
     Identity::Replaced},
    {"SetGidModeKeptUnprivileged", Actor::Unprivileged, nullptr, OwnFile(02750), kScript,
     Outcome::Ok, Identity::Replaced},
    {"AllSpecialBitsKept", Actor::Self, nullptr, OwnFile(07755), kScript, Outcome::Ok,
     Identity::Replaced},
    {"AllSpecialBitsKeptUnprivileged", Actor::Unprivileged, nullptr, OwnFile(07755), kScript,
     Outcome::Ok, Identity::Replaced},
    // Writing in place clears set-uid and set-gid for anyone but root; their owner sets them back.
    {"SetIdBitsKeptInPlaceUnprivileged", Actor::Unprivileged, nullptr, HardLinked(OwnFile(06755)),
     kScript, Outcome::Ok, Identity::SameFile},
    {"SetGidBitKeptInPlaceUnprivileged", Actor::Unprivileged, nullptr, HardLinked(OwnFile(02750)),
     kScript, Outcome::Ok, Identity::SameFile},

    // Read-only files and missing rights.
    {"ReadOnlyFileRefused", Actor::Self, nullptr, OwnFile(0444), kScript, Outcome::CannotCreate,
     Identity::Untouched},
    {"ReadOnlyFileRefusedUnprivileged", Actor::Unprivileged, nullptr, OwnFile(0444), kScript,
     Outcome::CannotCreate, Identity::Untouched},
    {"OthersFileWithoutWriteRightRefused", Actor::Unprivileged, kChownReason,
     ForeignFile(0, 0, 0644, 0777), kScript, Outcome::CannotCreate, Identity::Untouched},

    // Owner, group and extended attributes.
    {"OwnerAndGroupKeptWhenRootSaves", Actor::Self, kChownReason,
     ForeignFile(12345, 12346, 0640, 0755), kScript, Outcome::Ok, Identity::Replaced},
    {"GroupMemberSavesInPlaceKeepingOwner", Actor::Unprivileged, kChownReason,
     ForeignFile(0, kUnprivilegedGid, 0660, 0777), kScript, Outcome::Ok, Identity::SameFile},
    {"StickyFolderOthersFileSavedInPlace", Actor::Unprivileged, kChownReason,
     ForeignFile(0, kUnprivilegedGid, 0664, 01777), kScript, Outcome::Ok, Identity::SameFile},
    {"ExtendedAttributesKept", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         RowFixture fixture = OwnFile(0644)(folder);
         Check(::setxattr(fixture.path.c_str(), "user.origin", "kept", 4, 0) == 0 &&
                   ::setxattr(fixture.path.c_str(), "user.empty", "", 0, 0) == 0,
               "setxattr");
         return fixture;
     },
     kScript, Outcome::Ok, Identity::Replaced},
    {"ExtendedAttributesKeptUnprivileged", Actor::Unprivileged, nullptr,
     [](ScratchFolder& folder) {
         RowFixture fixture = OwnFile(0644)(folder);
         Check(::setxattr(fixture.path.c_str(), "user.origin", "kept", 4, 0) == 0, "setxattr");
         return fixture;
     },
     kScript, Outcome::Ok, Identity::Replaced},
    {"AccessAclKept", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         RowFixture fixture = OwnFile(0644)(folder);
         const std::string acl = AccessAcl();
         if (::setxattr(fixture.path.c_str(), "system.posix_acl_access", acl.data(), acl.size(),
                        0) != 0) {
             fixture.skipReason = "this file system takes no ACL";
         }
         return fixture;
     },
     kScript, Outcome::Ok, Identity::Replaced},
    // A new file takes the folder's default ACL; the replacement of a file that has none must
    // not keep it.
    {"FolderDefaultAclNotGivenToReplacement", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         RowFixture fixture = OwnFile(0644)(folder);
         const std::string acl = AccessAcl();
         if (::setxattr(folder.Root().c_str(), "system.posix_acl_default", acl.data(), acl.size(),
                        0) != 0) {
             fixture.skipReason = "this file system takes no ACL";
         }
         return fixture;
     },
     kScript, Outcome::Ok, Identity::Replaced},

    // Links.
    {"SymlinkKeptAsLink", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         folder.MakeFolder("sub");
         WriteBytes(folder.Path("sub/real.cgi"), kOld, 0755);
         Check(::symlink("sub/real.cgi", folder.Path("l.cgi").c_str()) == 0, "symlink");
         return RowFixture{folder.Path("l.cgi"), "sub/real.cgi", {}};
     },
     kScript, Outcome::Ok, Identity::Replaced},
    {"SymlinkChainRelativeThenAbsolute", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         folder.MakeFolder("sub");
         WriteBytes(folder.Path("real.cgi"), kOld);
         Check(::symlink("sub/l2", folder.Path("l1").c_str()) == 0 &&
                   ::symlink(folder.Path("real.cgi").c_str(), folder.Path("sub/l2").c_str()) == 0,
               "symlink chain");
         return RowFixture{folder.Path("l1"), "real.cgi", {}};
     },
     kScript, Outcome::Ok, Identity::Replaced},
    {"DanglingSymlinkCreatesItsTarget", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         folder.MakeFolder("sub");
         Check(::symlink("made.cgi", folder.Path("sub/d.cgi").c_str()) == 0, "symlink");
         return RowFixture{folder.Path("sub/d.cgi"), "sub/made.cgi", {}};
     },
     kScript, Outcome::Ok, Identity::Created},
    // As many links as the kernel follows in one name, and one more.
    {"SymlinkChainOf40Followed", Actor::Self, nullptr, LinkChain(40), kScript, Outcome::Ok,
     Identity::Replaced},
    {"SymlinkChainOf41Refused", Actor::Self, nullptr, LinkChain(41), kScript, Outcome::CannotCreate,
     Identity::Untouched},
    {"SymlinkLoopRefused", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         Check(::symlink("b", folder.Path("a").c_str()) == 0 &&
                   ::symlink("a", folder.Path("b").c_str()) == 0,
               "symlink loop");
         return RowFixture{folder.Path("a"), "a", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"OthersSymlinkInSharedStickyFolderRefused", Actor::Self, kChownReason,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("victim.cgi"), kOld);
         const std::string shared = folder.MakeFolder("shared", 01777);
         Check(::symlink(folder.Path("victim.cgi").c_str(), (shared + "/l.cgi").c_str()) == 0 &&
                   ::lchown((shared + "/l.cgi").c_str(), 12345, 12345) == 0,
               "planted symlink");
         return RowFixture{shared + "/l.cgi", "victim.cgi", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"OwnSymlinkInSharedStickyFolderFollowed", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("mine.cgi"), kOld);
         const std::string shared = folder.MakeFolder("shared", 01777);
         Check(::symlink(folder.Path("mine.cgi").c_str(), (shared + "/l.cgi").c_str()) == 0,
               "symlink");
         return RowFixture{shared + "/l.cgi", "mine.cgi", {}};
     },
     kScript, Outcome::Ok, Identity::Replaced},
    {"HardLinksKept", Actor::Self, nullptr, HardLinked(OwnFile(0755)), kScript, Outcome::Ok,
     Identity::SameFile},
    {"BindMountedFileSavedInPlace", Actor::Self, kMountReason,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("host.cgi"), kOld);
         WriteBytes(folder.Path("m.cgi"), "covered by the mount");
         folder.BindMount(folder.Path("host.cgi"), folder.Path("m.cgi"));
         return RowFixture{folder.Path("m.cgi"), "m.cgi", {}};
     },
     kScript, Outcome::Ok, Identity::SameFile},

    // Targets that are not regular files.
    {"DirectoryRefused", Actor::Self, nullptr,
     Node([](const std::string& path) { Check(::mkdir(path.c_str(), 0755) == 0, "mkdir"); }),
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"FifoRefused", Actor::Self, nullptr,
     Node([](const std::string& path) { Check(::mkfifo(path.c_str(), 0666) == 0, "mkfifo"); }),
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"NullDeviceNodeRefused", Actor::Self, kMknodReason, Node([](const std::string& path) {
         Check(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0, "mknod");
     }),
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"SocketRefused", Actor::Self, nullptr, Node(MakeSocket), kScript, Outcome::CannotCreate,
     Identity::Untouched},

    // Names that cannot be created.
    {"MissingFolderRefused", Actor::Self, nullptr, NewName("nodir/x.cgi"), kScript,
     Outcome::CannotCreate, Identity::Untouched},
    {"PathThroughFileRefused", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("f"), kOld);
         return RowFixture{folder.Path("f/x.cgi"), "f/x.cgi", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"NameOf300CharactersRefused", Actor::Self, nullptr, NewName(std::string(300, 'a')), kScript,
     Outcome::CannotCreate, Identity::Untouched},
    {"EmptyNameRefused", Actor::Self, nullptr,
     [](ScratchFolder&) {
         return RowFixture{"", "", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},
    {"NameWithNulDoesNotWriteItsPrefix", Actor::Self, nullptr,
     [](ScratchFolder& folder) {
         WriteBytes(folder.Path("a"), kOld);
         return RowFixture{folder.Path("a") + std::string("\0b", 2), "a", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},

    // Folders the user may not write.
    {"NewFileInNonWritableFolderRefused", Actor::Unprivileged, nullptr,
     [](ScratchFolder& folder) {
         // Owned by root when root runs the tests, else by the user and without write bits.
         folder.MakeFolder("ro", IsRoot() ? 0755 : 0555);
         return RowFixture{folder.Path("ro/new.cgi"), "ro/new.cgi", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},
    // The backup of a save in place goes to the user's state folder when the file's folder
    // cannot take it, and is gone once the save is whole; with no place for it nothing changes.
    {"WritableFileInNonWritableFolderSavedInPlace", Actor::Unprivileged, nullptr,
     [](ScratchFolder& folder) {
         const std::string state = folder.MakeFolder("state", 0755);
         const std::string own =
             folder.MakeFolder("state/" + std::string(program_invocation_short_name), 0700);
         GiveToUnprivileged(state);
         GiveToUnprivileged(own);
         ::setenv("XDG_STATE_HOME", state.c_str(), 1);
         const std::string ro = folder.MakeFolder("ro", 0755);
         WriteBytes(ro + "/t.cgi", kOld);
         GiveToUnprivileged(ro + "/t.cgi");
         Check(::chmod(ro.c_str(), IsRoot() ? 0755 : 0555) == 0, "chmod");
         return RowFixture{ro + "/t.cgi", "ro/t.cgi", {}};
     },
     kLongText, Outcome::Ok, Identity::SameFile},
    {"InPlaceWithNoPlaceForBackupRefused", Actor::Unprivileged, nullptr,
     [](ScratchFolder& folder) {
         ::setenv("XDG_STATE_HOME", folder.MakeFolder("state", 0555).c_str(), 1);
         const std::string ro = folder.MakeFolder("ro", 0755);
         WriteBytes(ro + "/t.cgi", kOld);
         GiveToUnprivileged(ro + "/t.cgi");
         Check(::chmod(ro.c_str(), IsRoot() ? 0755 : 0555) == 0, "chmod");
         return RowFixture{ro + "/t.cgi", "ro/t.cgi", {}};
     },
     kLongText, Outcome::WriteError, Identity::Untouched},
    {"ReadOnlyFileSystemRefused", Actor::Self, kMountReason,
     [](ScratchFolder& folder) {
         const std::string disk = folder.MountSmallTmpfs("rofs");
         WriteBytes(disk + "/t.cgi", kOld);
         folder.RemountReadOnly(disk);
         return RowFixture{disk + "/t.cgi", "rofs/t.cgi", {}};
     },
     kScript, Outcome::CannotCreate, Identity::Untouched},

    // Writes failing part-way: the old file stays whole and no temporary file is left.
    {"WriteFailingPartWayKeepsOldFile", Actor::SelfWithFileSizeLimit, nullptr, OwnFile(0644),
     kLongText, Outcome::WriteError, Identity::Untouched},
    {"InPlaceWriteFailingPartWayPutsOldBytesBack", Actor::SelfWithFileSizeLimit, nullptr,
     HardLinked(OwnFile(0644)), kLongText, Outcome::WriteError, Identity::Untouched},

    // Full disks: the old file stays whole and no temporary file is left.
    {"FullDiskSmallTextKeepsOldFile", Actor::Self, kMountReason, OnFullDisk(0, true), kScript,
     Outcome::WriteError, Identity::Untouched},
    {"FullDiskLessRoomThanTextKeepsOldFile", Actor::Self, kMountReason, OnFullDisk(36 * 1024, true),
     kLongText, Outcome::WriteError, Identity::Untouched},
    {"FullDiskNewFileLeavesNothing", Actor::Self, kMountReason, OnFullDisk(0, false), kScript,
     Outcome::WriteError, Identity::Untouched},
    {"FullDiskInPlaceHardLinkedKeepsOldFile", Actor::Self, kMountReason, OnFullDisk(0, true, true),
     kLongText, Outcome::WriteError, Identity::Untouched},
    {"FullDiskInPlaceNonWritableFolderKeepsOldFile", Actor::Unprivileged, kMountReason,
     [](ScratchFolder& folder) {
         const std::string disk = folder.MountSmallTmpfs("full");
         Check(::mkdir((disk + "/ro").c_str(), 0755) == 0, "mkdir");
         WriteBytes(disk + "/ro/t.cgi", kOld);
         GiveToUnprivileged(disk + "/ro/t.cgi");
         FillDisk(disk);
         return RowFixture{disk + "/ro/t.cgi", "full/ro/t.cgi", {}};
     },
     kLongText, Outcome::WriteError, Identity::Untouched},
};

// The folder as it must look after the row: unchanged on failure; on success the text in the
// target (and every other name of the same file), with everything else as it was.
FolderState Expected(const SaveCase& row, const RowFixture& fixture, const FolderState& before,
                     const FolderState& after) {
    FolderState wanted = before;
    if (row.identity == Identity::Untouched) {
        return wanted;
    }
    const auto target = after.find(fixture.written);
    if (target == after.end()) {
        return wanted; // the comparison reports the missing file
    }
    if (row.identity == Identity::Created) {
        EntryState created = target->second; // inode, device and inherited attributes as made
        created.mode = S_IFREG | (0666 & ~CurrentUmask());
        created.uid = UidOf(row.actor);
        created.gid = GidOf(row.actor);
        created.links = 1;
        created.content = row.text;
        wanted[fixture.written] = created;
        return wanted;
    }
    const EntryState old = before.at(fixture.written);
    for (auto& [name, entry] : wanted) {
        if (entry.SameFileAs(old)) {
            entry.content = row.text;
            if (row.identity == Identity::Replaced) {
                entry.inode = target->second.inode;
            }
        }
    }
    return wanted;
}

class SaveTable : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveTable, GivesExpectedOutcomeAndLeavesExpectedFiles) {
    const SaveCase& row = GetParam();
    const ArrangedRow arranged(row.needsRootTo, row.arrange);
    if (!arranged.SkipReason().empty()) {
        GTEST_SKIP() << arranged.SkipReason();
    }
    const RowFixture& fixture = arranged.Made();
    const FolderState& before = arranged.Before();

    const Outcome outcome = RunAs(row.actor, fixture.path, [&row, &fixture] {
        platform::SaveScriptFile(ToQString(fixture.path), row.text);
        return true;
    });

    ASSERT_EQ(outcome, row.expected);
    const FolderState after = SnapshotOf(arranged.Root());
    const FolderState wanted = Expected(row, fixture, before, after);
    for (const auto& [name, entry] : wanted) {
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name << " is gone";
        EXPECT_EQ(found->second, entry) << name;
    }
    for (const auto& [name, entry] : after) {
        EXPECT_TRUE(wanted.count(name) != 0) << name << " was left behind";
    }
    if (row.identity == Identity::Replaced || row.identity == Identity::SameFile) {
        const bool sameFile = after.at(fixture.written).SameFileAs(before.at(fixture.written));
        EXPECT_EQ(sameFile, row.identity == Identity::SameFile)
            << "saved " << (sameFile ? "in place" : "through a new file");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveTable, testing::ValuesIn(kSaveCases),
                         [](const testing::TestParamInfo<SaveCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

namespace {

// A save in place copies the old bytes to its backup piece by piece, holes kept, so a
// hard-linked sparse giant is saved without holding it in memory or filling the disk.
TEST(SaveInPlace, HardLinkedSparseGiantIsSaved) {
    constexpr off_t kGiant = off_t{40} << 30;
    ScratchFolder folder;
    const std::string path = folder.Path("giant.cgi");
    WriteBytes(path, kOld);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    Check(fd >= 0 && ::pwrite(fd, "tail", 4, kGiant / 2) == 4 && ::ftruncate(fd, kGiant) == 0 &&
              ::close(fd) == 0,
          "make a sparse giant");
    Check(::link(path.c_str(), folder.Path("other.cgi").c_str()) == 0, "link");
    const ino_t inode = LinkStat(path).st_ino;

    // Far more than the address space would allow to hold: the save must not read it in.
    const Outcome outcome = RunInChild(
        [] {
            // The sanitizers reserve terabytes of address space: there the limit stays off.
            const rlim_t size = kAddressSanitizer ? RLIM_INFINITY : rlim_t{2} << 30;
            const rlimit limit{size, size};
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        path,
        [&path] {
            platform::SaveScriptFile(ToQString(path), QByteArray::fromStdString(kScript));
            return true;
        });

    EXPECT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(ReadBytes(folder.Path("other.cgi")), kScript);
    EXPECT_EQ(LinkStat(path).st_ino, inode);
    const FolderState after = SnapshotOf(folder.Root());
    EXPECT_EQ(after.size(), 2u) << "the save left a file beside the script";
}

} // namespace

namespace {

// A new file gets 0666 less the umask, whatever the umask is.
class NewFileMode : public testing::TestWithParam<mode_t> {};

TEST_P(NewFileMode, IsReadAndWriteForAllLessTheUmask) {
    ScratchFolder folder;
    const std::string path = folder.Path("new.cgi");
    const mode_t mask = GetParam();
    const Outcome outcome = RunInChild(
        [mask] {
            ::umask(mask);
            return true;
        },
        path,
        [&path] {
            platform::SaveScriptFile(ToQString(path), QByteArray::fromStdString(kScript));
            return true;
        });
    ASSERT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(LinkStat(path).st_mode & 07777, 0666 & ~mask);
}

INSTANTIATE_TEST_SUITE_P(Umasks, NewFileMode, testing::Values(mode_t{0}, mode_t{022}, mode_t{077}),
                         [](const testing::TestParamInfo<mode_t>& row) {
                             return "Umask0" + std::to_string(row.param >> 3 & 7) +
                                    std::to_string(row.param & 7);
                         });

} // namespace

namespace {

// The folder a save syncs and must be able to write: a wrong one sends a save in place and leaves
// the real folder unsynced. (FileAtTheRootIsReplacedAndTheRootSynced shows it on a real save.)
struct FolderCase {
    const char* label;
    const char* name;
    const char* folder;
};

void PrintTo(const FolderCase& row, std::ostream* out) {
    *out << row.name;
}

class FolderOfName : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfName, IsThePartBeforeTheLastSlash) {
    EXPECT_EQ(platform::files::FolderOf(GetParam().name), QByteArray(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(
    Names, FolderOfName,
    testing::Values(FolderCase{"AtTheRoot", "/x", "/"}, FolderCase{"NoFolder", "x", "."},
                    FolderCase{"Relative", "a/x", "a"}, FolderCase{"Absolute", "/a/b/x", "/a/b"}),
    [](const testing::TestParamInfo<FolderCase>& row) { return std::string(row.param.label); });

} // namespace
