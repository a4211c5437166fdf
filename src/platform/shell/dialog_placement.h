#pragma once

class QWidget;

namespace platform {

// Where the program puts its dialogs: left edge at (screen width - dialog width) / 2, top edge
// at (screen height - dialog height) / 3, both quotients truncated toward zero.
void PlaceDialog(QWidget* dialog);

} // namespace platform
