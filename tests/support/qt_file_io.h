// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte-exact file writing and reading for Qt Test cases: what a test puts on disk and what it
// finds there afterwards, with no text conversion on the way.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace test_support {

// Writes exactly `bytes`; a failure fails the running test.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes, or "<unreadable>" so that a comparison shows the file could not be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

} // namespace test_support
