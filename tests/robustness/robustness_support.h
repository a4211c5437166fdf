// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the robustness tests: scripts that tell apart any mix of two versions,
// memory shared with forked children, and a look at what a save left beside its target.

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace robustness {

// A fresh folder, removed with all it holds. It lies on a memory file system where there is one:
// what a kill or a reader can catch is decided by the order of the saver's writes and its rename,
// which every Linux file system keeps alike, and without the waits for the disk hundreds of
// trials fit in a few seconds.
class FastScratchFolder {
public:
    FastScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code error;
        const bool memory = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0;
        std::string pattern =
            (memory ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
            "/robustness-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_root = pattern;
    }
    ~FastScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    FastScratchFolder(const FastScratchFolder&) = delete;
    FastScratchFolder& operator=(const FastScratchFolder&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& name) const { return m_root + "/" + name; }

private:
    std::string m_root;
};

// A script of numbered lines that all carry `tag`: a mix of two such scripts, or one cut short,
// equals neither of them.
inline QByteArray NumberedScript(const char* tag, int lines) {
    QByteArray script;
    char line[96];
    for (int i = 0; i < lines; ++i) {
        const int length =
            std::snprintf(line, sizeof line, "print \"%s line %07d\\n\";\r\n", tag, i);
        script.append(line, length);
    }
    return script;
}

// One object of type T in memory shared with every child forked afterwards, so a child's
// progress can be read after it is killed.
template <typename T> class Shared {
public:
    Shared() {
        void* memory =
            ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::runtime_error("mmap of shared memory failed");
        }
        m_object = new (memory) T();
    }
    ~Shared() {
        m_object->~T();
        ::munmap(m_object, sizeof(T));
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    T* m_object = nullptr;
};

// The names in `folder` other than `keep`, sorted.
inline std::vector<std::string> OtherEntries(const std::string& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != keep) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether `name` is how the saver names its temporary file for `target`: ".<target>.XXXXXX".
inline bool IsTemporaryNameFor(const std::string& name, const std::string& target) {
    const std::string prefix = "." + target + ".";
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

} // namespace robustness
