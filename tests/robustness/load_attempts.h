// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Attempts to load a file into the editor, telling how each ended, and the unprivileged user they
// run as, for the hostile-file tests.

#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"

#include <QString>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace robustness {

enum class Load { Loaded, CannotOpen, TooLarge, OtherFailure };

struct LoadResult {
    Load outcome = Load::OtherFailure;
    std::string message;
};

inline const char* NameOf(Load outcome) {
    static const char* const kNames[] = {"Loaded", "CannotOpen", "TooLarge", "OtherFailure"};
    return kNames[static_cast<int>(outcome)];
}

inline LoadResult TryLoad(platform::TMemo& memo, const QString& path) {
    try {
        memo.LoadText(path);
        return {Load::Loaded, {}};
    } catch (const platform::EFOpenError& error) {
        return {Load::CannotOpen, error.what()};
    } catch (const platform::EOutOfResources& error) {
        return {Load::TooLarge, error.what()};
    } catch (const std::exception& error) {
        return {Load::OtherFailure, error.what()};
    }
}

// While it lives, this process acts as nobody/nogroup with no other groups, so the system's
// permission checks apply even when the tests run as root. Without root it changes nothing: the
// tests then run as an unprivileged user already.
class ActingUnprivileged {
public:
    ActingUnprivileged() : m_active(::geteuid() == 0) {
        if (!m_active) {
            return;
        }
        m_groups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        const int count = ::getgroups(static_cast<int>(m_groups.size()), m_groups.data());
        m_groups.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
        m_gid = ::getegid();
        if (::setgroups(0, nullptr) != 0 || ::setegid(kNobodyGroup) != 0 ||
            ::seteuid(kNobody) != 0) {
            throw std::runtime_error("cannot act as nobody");
        }
    }
    ~ActingUnprivileged() {
        if (m_active && (::seteuid(0) != 0 || ::setegid(m_gid) != 0 ||
                         ::setgroups(m_groups.size(), m_groups.data()) != 0)) {
            std::terminate(); // carrying on with the wrong identity would spoil every later test
        }
    }
    ActingUnprivileged(const ActingUnprivileged&) = delete;
    ActingUnprivileged& operator=(const ActingUnprivileged&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    static constexpr gid_t kNobodyGroup = 65534;

    bool m_active;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
};

} // namespace robustness
