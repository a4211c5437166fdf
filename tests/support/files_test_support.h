// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the file tests: a scratch folder, fixture writing, a snapshot of a folder's
// whole state, and running an action as an unprivileged user.

#include "platform/files/file_errors.h"
#include "platform/files/files.h"
#include "support/file_bytes.h"

#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace files_test {

// Whether this build runs under AddressSanitizer, which reserves terabytes of address space:
// a test that limits the address space (RLIMIT_AS) cannot run there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

inline bool IsRoot() {
    return ::geteuid() == 0;
}

// The user permission rows run as when the tests run as root: nobody / nogroup.
constexpr uid_t kUnprivilegedUid = 65534;
constexpr gid_t kUnprivilegedGid = 65534;

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

inline void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what);
    }
}

inline QString ToQString(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

using test_support::ReadBytes;
using test_support::WriteBytes;

inline struct stat LinkStat(const std::string& path) {
    struct stat info {};
    Check(::lstat(path.c_str(), &info) == 0, "lstat " + path);
    return info;
}

inline mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Gives a fixture to the user the permission rows run as (already its owner when not root).
inline void GiveToUnprivileged(const std::string& path) {
    if (IsRoot()) {
        Check(::lchown(path.c_str(), kUnprivilegedUid, kUnprivilegedGid) == 0, "chown " + path);
    }
}

inline std::map<std::string, std::string> ExtendedAttributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::vector<char> names(65536);
    const ssize_t length = ::llistxattr(path.c_str(), names.data(), names.size());
    for (ssize_t at = 0; at < length;) {
        const std::string name(names.data() + at);
        std::vector<char> value(65536);
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] =
            size < 0 ? "<unreadable>" : std::string(value.data(), static_cast<std::size_t>(size));
        at += static_cast<ssize_t>(name.size()) + 1;
    }
    return attributes;
}

// Everything a save could change about one directory entry.
struct EntryState {
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    dev_t device = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    dev_t deviceNumber = 0; // of a device node
    std::string content;    // a regular file's bytes, a symbolic link's target
    std::map<std::string, std::string> xattrs;

    bool SameFileAs(const EntryState& other) const {
        return device == other.device && inode == other.inode;
    }
};

inline bool operator==(const EntryState& a, const EntryState& b) {
    return a.mode == b.mode && a.uid == b.uid && a.gid == b.gid && a.SameFileAs(b) &&
           a.links == b.links && a.deviceNumber == b.deviceNumber && a.content == b.content &&
           a.xattrs == b.xattrs;
}

inline std::ostream& operator<<(std::ostream& out, const EntryState& entry) {
    out << "mode " << std::oct << entry.mode << std::dec << " owner " << entry.uid << ':'
        << entry.gid << " inode " << entry.inode << " links " << entry.links << " bytes "
        << entry.content.size() << " xattrs " << entry.xattrs.size();
    return out;
}

inline EntryState StateOf(const std::string& path) {
    const struct stat info = LinkStat(path);
    EntryState entry;
    entry.mode = info.st_mode;
    entry.uid = info.st_uid;
    entry.gid = info.st_gid;
    entry.device = info.st_dev;
    entry.inode = info.st_ino;
    entry.links = info.st_nlink;
    entry.deviceNumber = info.st_rdev;
    if (S_ISREG(info.st_mode)) {
        // A sparse giant is known by its size; reading it would only cost time.
        entry.content = info.st_size <= (off_t{64} << 20)
                            ? ReadBytes(path)
                            : "<" + std::to_string(info.st_size) + " bytes>";
    } else if (S_ISLNK(info.st_mode)) {
        entry.content = std::filesystem::read_symlink(path).string();
    }
    entry.xattrs = ExtendedAttributes(path);
    return entry;
}

// Every entry below a folder (relative name -> state), links not followed.
using FolderState = std::map<std::string, EntryState>;

inline void AddEntriesBelow(const std::string& root, const std::string& relative,
                            FolderState& state) {
    const std::string folder = relative.empty() ? root : root + "/" + relative;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return; // a folder this process may not read shows as its own entry only
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string child = relative.empty() ? name : relative + "/" + name;
        const EntryState childState = StateOf(root + "/" + child);
        state[child] = childState;
        if (S_ISDIR(childState.mode)) {
            AddEntriesBelow(root, child, state);
        }
    }
    ::closedir(listing);
}

inline FolderState SnapshotOf(const std::string& root) {
    FolderState state;
    AddEntriesBelow(root, "", state);
    return state;
}

// A fresh folder under the system's temporary folder, reachable by every user, removed with all
// it holds (mounts made in it are unmounted first).
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/files-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        m_root = pattern;
        Check(::chmod(m_root.c_str(), 0755) == 0, "chmod scratch folder");
    }
    ~ScratchFolder() {
        for (auto mount = m_mounts.rbegin(); mount != m_mounts.rend(); ++mount) {
            ::umount2(mount->c_str(), MNT_DETACH);
        }
        namespace fs = std::filesystem;
        std::error_code ignored;
        // Folders made unwritable by a row must be opened up again to be removed.
        for (auto it = fs::recursive_directory_iterator(m_root, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
                ::chmod(it->path().c_str(), 0755);
            }
        }
        fs::remove_all(m_root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& name) const { return m_root + "/" + name; }

    std::string MakeFolder(const std::string& name, mode_t mode = 0755) {
        const std::string path = Path(name);
        Check(::mkdir(path.c_str(), mode) == 0 && ::chmod(path.c_str(), mode) == 0,
              "mkdir " + path);
        return path;
    }

    // A small tmpfs (root only) at `name`, so a full disk can be made on purpose.
    std::string MountSmallTmpfs(const std::string& name, const char* size = "size=64k") {
        const std::string path = MakeFolder(name, 0777);
        Check(::mount("tmpfs", path.c_str(), "tmpfs", 0, size) == 0, "mount tmpfs " + path);
        m_mounts.push_back(path);
        Check(::chmod(path.c_str(), 0777) == 0, "chmod " + path);
        return path;
    }

    void BindMount(const std::string& from, const std::string& onto) {
        Check(::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) == 0,
              "bind mount " + onto);
        m_mounts.push_back(onto);
    }

    void RemountReadOnly(const std::string& mountPoint) {
        Check(::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0,
              "remount read-only " + mountPoint);
    }

private:
    std::string m_root;
    std::vector<std::string> m_mounts;
};

// What a table row of file-layer calls hands to the call: the name to use and, for a save, the
// file (relative to the scratch folder) that must hold the text afterwards; or why the row cannot
// run here.
struct RowFixture {
    std::string path;
    std::string written;
    std::string skipReason;
};

// One row of such a table, arranged by the row in a scratch folder of its own: the fixture the
// row made and the folder's whole state before the call, or why the row cannot run here (it
// needs root, or its fixture cannot be made on this file system).
class ArrangedRow {
public:
    ArrangedRow(const char* needsRootTo, const std::function<RowFixture(ScratchFolder&)>& arrange) {
        if (needsRootTo != nullptr && !IsRoot()) {
            m_skipReason = needsRootTo;
            return;
        }
        m_fixture = arrange(m_folder);
        m_skipReason = m_fixture.skipReason;
        m_before = SnapshotOf(m_folder.Root());
    }

    // Empty when the row can run.
    const std::string& SkipReason() const { return m_skipReason; }
    const RowFixture& Made() const { return m_fixture; }
    const std::string& Root() const { return m_folder.Root(); }
    const FolderState& Before() const { return m_before; }

private:
    ScratchFolder m_folder;
    RowFixture m_fixture;
    std::string m_skipReason;
    FolderState m_before;
};

// Leaves a Unix socket's file at `path`: it stays after the socket is closed.
inline void MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Check(fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
          "bind socket");
    ::close(fd);
}

// Fills the file system holding `folder` until it takes no more byte, leaving `room` bytes free.
inline void FillDisk(const std::string& folder, off_t room = 0) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    Check(fd >= 0, "create filler");
    const std::string block(4096, 'f');
    off_t size = 0;
    ssize_t written = 0;
    while ((written = ::write(fd, block.data(), block.size())) > 0) {
        size += written;
    }
    Check(errno == ENOSPC, "fill disk");
    Check(::ftruncate(fd, size > room ? size - room : 0) == 0 && ::close(fd) == 0,
          "leave room on disk");
}

// What a call into the file layer came to.
enum class Outcome {
    Ok,
    CannotOpen,
    TooLarge,
    CannotCreate,
    WriteError,
    WrongResult,
    WrongMessage
};

inline std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    static const char* const kNames[] = {"Ok",         "CannotOpen",  "TooLarge",    "CannotCreate",
                                         "WriteError", "WrongResult", "WrongMessage"};
    return out << kNames[static_cast<int>(outcome)];
}

// Runs `action` and tells how it ended, checking each message's exact text for `path`.
inline Outcome Classify(const std::string& fullPath, const std::function<bool()>& action) {
    // A message shows the whole name, a NUL in it written as \x00.
    std::string path;
    for (const char c : fullPath) {
        path += c == '\0' ? std::string("\\x00") : std::string(1, c);
    }
    try {
        return action() ? Outcome::Ok : Outcome::WrongResult;
    } catch (const platform::EFOpenError& error) {
        return error.what() == "Cannot open file " + path ? Outcome::CannotOpen
                                                          : Outcome::WrongMessage;
    } catch (const platform::EOutOfResources& error) {
        return error.what() == std::string("Text exceeds memo capacity") ? Outcome::TooLarge
                                                                         : Outcome::WrongMessage;
    } catch (const platform::EFCreateError& error) {
        return error.what() == "Cannot create file " + path ? Outcome::CannotCreate
                                                            : Outcome::WrongMessage;
    } catch (const platform::EWriteError& error) {
        return error.what() == std::string("Stream write error") ? Outcome::WriteError
                                                                 : Outcome::WrongMessage;
    }
}

enum class Actor {
    Self,
    Unprivileged,
    // This process's user in a child whose files may not grow past kFileSizeLimit: a write
    // beyond it fails with EFBIG part-way, as on a disk that fills during the write.
    SelfWithFileSizeLimit,
};

constexpr rlim_t kFileSizeLimit = 64 * 1024;

// Runs `action` in a child process set up by `prepare`; the outcome comes back as its exit
// status.
inline Outcome RunInChild(const std::function<bool()>& prepare, const std::string& path,
                          const std::function<bool()>& action) {
    const pid_t child = ::fork();
    Check(child >= 0, "fork");
    if (child == 0) {
        int status = 100;
        try {
            if (prepare()) {
                status = static_cast<int>(Classify(path, action));
            }
        } catch (...) {
            status = 101;
        }
        ::_exit(status);
    }
    int status = 0;
    Check(::waitpid(child, &status, 0) == child, "waitpid");
    if (!WIFEXITED(status) || WEXITSTATUS(status) > static_cast<int>(Outcome::WrongMessage)) {
        throw std::runtime_error("the child run failed, status " + std::to_string(status));
    }
    return static_cast<Outcome>(WEXITSTATUS(status));
}

// Makes this process (a child of the test, as root) nobody/nogroup with no other groups.
inline bool BecomeUnprivileged() {
    return ::setgroups(0, nullptr) == 0 &&
           ::setresgid(kUnprivilegedGid, kUnprivilegedGid, kUnprivilegedGid) == 0 &&
           ::setresuid(kUnprivilegedUid, kUnprivilegedUid, kUnprivilegedUid) == 0;
}

// Runs `action` as `actor`. As root, the unprivileged actor is a child process that has dropped
// to nobody/nogroup with no other groups, so the system's permission checks really apply. Run by
// an unprivileged user, the unprivileged actor is that user.
inline Outcome RunAs(Actor actor, const std::string& path, const std::function<bool()>& action) {
    if (actor == Actor::SelfWithFileSizeLimit) {
        return RunInChild(
            [] {
                const rlimit limit{kFileSizeLimit, kFileSizeLimit};
                return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR &&
                       ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            },
            path, action);
    }
    if (actor == Actor::Unprivileged && IsRoot()) {
        return RunInChild(BecomeUnprivileged, path, action);
    }
    return Classify(path, action);
}

// Points the user's state folder ($XDG_STATE_HOME) at `folder` for as long as it lives.
class StateHomeAt {
public:
    explicit StateHomeAt(const std::string& folder) {
        if (const char* previous = std::getenv("XDG_STATE_HOME")) {
            m_previous = previous;
            m_hadOne = true;
        }
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHomeAt() {
        if (m_hadOne) {
            ::setenv("XDG_STATE_HOME", m_previous.c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }
    StateHomeAt(const StateHomeAt&) = delete;
    StateHomeAt& operator=(const StateHomeAt&) = delete;

private:
    std::string m_previous;
    bool m_hadOne = false;
};

inline std::vector<std::string> StdNames(const QStringList& list) {
    std::vector<std::string> names;
    for (const QString& name : list) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The whole backups a save left behind for `path`, as the program finds them.
inline std::vector<std::string> LeftoverBackupsOf(const std::string& path) {
    return StdNames(platform::LeftoverFilesOf(ToQString(path)).backups);
}

// Every file saves left behind for `path`: backups, unfinished backups, new files.
inline std::vector<std::string> EveryLeftoverOf(const std::string& path) {
    const platform::LeftoverFiles found = platform::LeftoverFilesOf(ToQString(path));
    std::vector<std::string> names = StdNames(found.backups);
    for (const QStringList* kind : {&found.unfinished, &found.temporaries}) {
        for (std::string& name : StdNames(*kind)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The uid and gid a file created by `actor` gets.
inline uid_t UidOf(Actor actor) {
    return actor == Actor::Unprivileged && IsRoot() ? kUnprivilegedUid : ::geteuid();
}
inline gid_t GidOf(Actor actor) {
    return actor == Actor::Unprivileged && IsRoot() ? kUnprivilegedGid : ::getegid();
}

} // namespace files_test
