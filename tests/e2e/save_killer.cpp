// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the editor with LD_PRELOAD by the end-to-end test of killed saves: the editor kills
// itself with SIGKILL at the moment CGI_EDITOR_KILL_AT names, with no timing luck.
//   backup-copy  the second piece written to a backup (pieces of 64 KiB), so the backup holds
//                only part of the old bytes;
//   rename       a new file about to be renamed over a file named CGI_EDITOR_KILL_TARGET.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool KillingAt(std::string_view moment) {
    const char* at = std::getenv("CGI_EDITOR_KILL_AT");
    return at != nullptr && moment == at;
}

bool IsBackup(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0) {
        return false;
    }
    path[length] = '\0';
    return std::strstr(path, "-backup") != nullptr;
}

template <typename Function> Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size,
                        unsigned int flags) {
    static auto* const real =
        Next<ssize_t(int, off_t*, int, off_t*, size_t, unsigned int)>("copy_file_range");
    if (KillingAt("backup-copy") && IsBackup(out)) {
        static int pieces = 0;
        if (++pieces == 2) {
            ::raise(SIGKILL);
        }
        size = size < 65536 ? size : 65536;
    }
    return real(in, inOffset, out, outOffset, size, flags);
}

int rename(const char* from, const char* to) {
    static auto* const real = Next<int(const char*, const char*)>("rename");
    const char* target = std::getenv("CGI_EDITOR_KILL_TARGET");
    if (KillingAt("rename") && target != nullptr) {
        const std::string_view name(to);
        const std::string_view ending(target);
        if (name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending &&
            name[name.size() - ending.size() - 1] == '/') {
            ::raise(SIGKILL);
        }
    }
    return real(from, to);
}

} // extern "C"
