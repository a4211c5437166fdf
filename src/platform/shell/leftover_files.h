// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// After an open or a save of `fileName`, whether it worked or not: when saves of that file that
// never ended left files behind (backups of its old bytes, backups cut short, new texts that never
// took its name), one message box names them, says what each kind holds and what the user can do
// with it. Nothing is shown otherwise.
void TellLeftoverFiles(const QString& fileName);

} // namespace platform
