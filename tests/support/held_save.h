// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A save the test keeps running: while this lives, each piece a save writes waits at a gate
// until the test opens it, as a write to a slow or stuck disk would.

#include "platform/files/files.h"
#include "support/held_load.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace test_support {

class HeldSaves {
public:
    HeldSaves() {
        // Bounded, so that a save the window itself waits for fails the test rather than hangs it.
        platform::files::SetSavePieceHookForTesting([gate = gate, pieces = pieces] {
            ++*pieces;
            gate->WaitOpenFor(std::chrono::seconds(10));
        });
    }
    // Only once no save runs any more: open the gate and wait for the save's end first.
    ~HeldSaves() {
        gate->Open();
        platform::files::SetSavePieceHookForTesting({});
    }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

    const std::shared_ptr<LoadGate> gate = std::make_shared<LoadGate>();
    // How many pieces the saves have written.
    const std::shared_ptr<std::atomic<int>> pieces = std::make_shared<std::atomic<int>>(0);
};

} // namespace test_support
