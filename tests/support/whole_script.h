// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole script read the way the editor's load reads it, so that the file tests exercise the
// program's own reader: opened with every check of the file layer, read in pieces to its end,
// checked against the capacity after each piece, and read again from its start when it changed
// meanwhile. The bytes stay as on disk: the load normalises line breaks on the way, which these
// tests leave to the editing layer.

#include "platform/files/file_errors.h"
#include "platform/files/files.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

namespace files_test {

// The load's piece: large files arrive over several of them.
constexpr std::size_t kScriptPieceSize = std::size_t{1} << 18;

// Throws what the program's load throws: the file layer's failures, and the capacity failure
// once more than `limit` bytes came.
inline QByteArray ReadWholeScript(const QString& path, qint64 limit) {
    platform::OpenedScript script = platform::OpenScriptFile(path, limit);
    std::vector<char> piece(kScriptPieceSize);
    for (;;) {
        QByteArray bytes;
        while (const std::size_t got =
                   platform::ReadScriptPiece(script, path, piece.data(), piece.size())) {
            bytes.append(piece.data(), static_cast<qsizetype>(got));
            if (bytes.size() > limit) {
                platform::file_errors::ThrowTooLarge();
            }
        }
        if (!platform::ScriptChangedSinceOpened(script)) {
            return bytes;
        }
        platform::ReopenScript(script, path, limit);
    }
}

} // namespace files_test
