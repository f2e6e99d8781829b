/*
 * Converts between the hexadecimal text of test tables and ro400::Bytes, going through QByteArray
 * both ways.
 */
#pragma once
// Byte strings written as hexadecimal in test tables.

#include <QByteArray>

#include "device/bytes.h"

// QByteArray::fromHex skips characters that are not hex digits, so a table may write "01 23 45"
// with spaces.
inline ro400::Bytes hexBytes(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return ro400::Bytes(raw.begin(), raw.end());
}

// Gives upper-case digits with no separators, so {0x3f, 0x0a} becomes "3F0A".
inline QByteArray toHex(const ro400::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toHex()
        .toUpper();
}
