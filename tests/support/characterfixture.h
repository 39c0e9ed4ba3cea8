#pragma once

// Character files for window tests, built from a model by the program's own writer.

#include "byteorder.h"
#include "characterfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

// Gives the header the signature and the file version of the early format, as the game
// writes them, so that the windows open it without asking.
inline void MarkEarlyFormat(CharacterData &data)
{
    le::write32(data.CharacterHeader.data() + Signature::Magic, Signature::MagicValue);
    le::write32(data.CharacterHeader.data() + Signature::Version, Signature::EarlyVersion);
}

// An early-format character with the given count in its header area and that many whole item
// records, followed by a few trailing bytes; each record starts with its own number.
inline CharacterData SampleCharacter(std::uint16_t itemCount, int records)
{
    CharacterData data;
    MarkEarlyFormat(data);
    data.CharacterHeader[Header::CharName] = 'A';
    data.CharacterHeader[Header::CharName + 1] = 'x';
    data.ItemCount = itemCount;
    for (int i = 0; i < records; ++i) {
        ItemRecord record{};
        record[0] = 'J';
        record[1] = 'M';
        record[2] = static_cast<std::uint8_t>(i);
        data.Items.emplace_back(record);
    }
    data.TrailingCount = 3;
    data.TrailingBytes[0] = 0xAB;
    return data;
}

// The file of a character made with File > New and never edited, written out literally: the
// signature 55 AA 55 AA, the file version 71, the name "JohnDoe" in its 16-byte field, and zero
// up to the 645 bytes of a file without items.
inline QByteArray NewCharacterFileBytes()
{
    QByteArray bytes(645, '\0');
    const char start[] = "\x55\xAA\x55\xAA\x47\x00\x00\x00JohnDoe";
    std::copy_n(start, sizeof start - 1, bytes.data());
    return bytes;
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Writes the bytes over the file as another program does, its time a while after it was read.
inline bool WriteAsAnotherProgram(const QString &path, const QByteArray &bytes)
{
    if (!WriteBytes(path, bytes))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(30),
                            QFileDevice::FileModificationTime);
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
