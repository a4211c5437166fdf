// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// After an open or a save of `fileName`, whether it worked or not: when saves of that file that
// never ended left backups of its old bytes behind, one message box names them and says what
// they are, so the user can take the bytes back or free the room. Nothing is shown otherwise.
void TellLeftoverBackups(const QString& fileName);

} // namespace platform
