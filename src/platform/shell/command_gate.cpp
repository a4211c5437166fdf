// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/command_gate.h"

#include <algorithm>

namespace platform {

// Keeps one program-wide list of busy conditions: RefuseWhile appends to it, and IsOpen drops
// those whose owner is gone before asking the rest.
std::vector<TCommandGate::Condition>& TCommandGate::conditions() {
    static std::vector<Condition> all;
    return all;
}

void TCommandGate::RefuseWhile(QObject* owner, std::function<bool()> busy) {
    conditions().push_back({owner, std::move(busy)});
}

bool TCommandGate::IsOpen() {
    auto& all = conditions();
    // Done before any busy() runs, since that function may use its destroyed owner.
    std::erase_if(all, [](const Condition& condition) { return condition.owner.isNull(); });
    return std::none_of(all.begin(), all.end(),
                        [](const Condition& condition) { return condition.busy(); });
}

} // namespace platform
