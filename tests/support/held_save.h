// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A save the test keeps running: while this lives, each piece a save writes waits at a gate
// until the test opens it, as a write to a slow or stuck disk would.

#include "platform/files/files.h"
#include "support/held_load.h"

#include <memory>

namespace test_support {

class HeldSaves {
public:
    HeldSaves() {
        platform::files::SetSavePieceHookForTesting([gate = gate] { gate->WaitOpen(); });
    }
    // Only once no save runs any more: open the gate and wait for the save's end first.
    ~HeldSaves() {
        gate->Open();
        platform::files::SetSavePieceHookForTesting({});
    }
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

    const std::shared_ptr<LoadGate> gate = std::make_shared<LoadGate>();
};

} // namespace test_support
