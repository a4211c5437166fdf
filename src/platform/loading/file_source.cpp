// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loading/file_source.h"

namespace platform {

// Opens the script during construction, so a failed check throws and leaves no source to read.
TFileSource::TFileSource(const QString& path, qint64 capacity)
    : m_path(path), m_capacity(capacity), m_script(OpenScriptFile(path, capacity)) {}

std::size_t TFileSource::Read(char* buffer, std::size_t size) {
    return ReadScriptPiece(m_script, m_path, buffer, size);
}

bool TFileSource::Changed() const {
    return ScriptChangedSinceOpened(m_script);
}

void TFileSource::Restart() {
    // The same m_script goes back in because it carries the count of readings, which bounds the
    // retries.
    ReopenScript(m_script, m_path, m_capacity);
}

} // namespace platform
