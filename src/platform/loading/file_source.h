// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/files.h"
#include "platform/loading/text_load.h"

#include <QString>

namespace platform {

// A script file as a load reads it: opened with every check of the file layer, read in pieces,
// and opened again from its start when it changed while it was read.
class TFileSource final : public TTextSource {
public:
    // Throws, as OpenScriptFile does, when the file cannot be opened or is larger than `capacity`.
    TFileSource(const QString& path, qint64 capacity);

    qint64 ExpectedSize() const override { return m_script.size; }
    std::size_t Read(char* buffer, std::size_t size) override;
    bool Changed() const override;
    void Restart() override;

private:
    QString m_path;
    qint64 m_capacity;
    OpenedScript m_script;
};

} // namespace platform
