#pragma once

#include "diabloitem.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// An item file (".item") holds one item apart from any character, little-endian, no header:
namespace ItemFile {
inline constexpr int Record = 0;             // 27 bytes: the item record, gem bits included
inline constexpr int Rows = 27;              // signed 32-bit
inline constexpr int Columns = 31;           // signed 32-bit
inline constexpr int DescriptionLength = 35; // N, unsigned 32-bit
inline constexpr int Description = 39;       // N bytes of 8-bit text, no terminating zero
inline constexpr int FixedSize = 39;         // a file is FixedSize + N bytes long
} // namespace ItemFile

// The MIME type of item files, also of an item on the clipboard or in a drag, which carry the
// bytes of its item file.
inline const QString ItemFileMimeType = QStringLiteral("application/x-quillmark-item");

// No item file is anywhere near this size; a larger file is refused rather than read.
inline constexpr std::int64_t MaxItemFileSize = 16 * 1024 * 1024;

// The bytes of the item file for item.
[[nodiscard]] QByteArray ItemFileBytes(const DiabloItem &item);

// The item an item file's bytes describe, the record exactly as stored (gem bits included);
// null for fewer bytes than one item record, which hold no item. The format carries no
// check, so other short and inconsistent files are read as far as they go: bytes missing at
// the end count as zero, a length N that runs past the end takes only the bytes that are
// there, and a zero byte ends the description.
[[nodiscard]] std::unique_ptr<DiabloItem> ItemFromFileBytes(const QByteArray &bytes);

// Reads the item file at path as ItemFromFileBytes does. Returns null when the path cannot be
// opened for reading, is not a regular file, is larger than MaxItemFileSize, a read fails,
// or it is shorter than an item record. Only the bytes the layout can use are read.
[[nodiscard]] std::unique_ptr<DiabloItem> ReadItemFile(const QString &path);

// Writes the item file for item to path, replacing a file already there only once everything
// is on the disk. Returns no value on success, otherwise one of the failure texts below; on
// failure the file already at path is unchanged. A save that is done but that the system could
// not confirm (the new file had taken the old one's place when a later step failed) succeeds,
// and `unconfirmed`, where given, gets the notice that says so (ItemFileNotice::Unconfirmed);
// it is emptied otherwise.
[[nodiscard]] std::optional<QString> WriteItemFile(const QString &path, const DiabloItem &item,
                                                   QString *unconfirmed = nullptr);

// Why the item file at path gives no item, for the informative text of the box that says so:
// ItemFileFailure::TooShort for a file that was read whole but holds less than one item
// record; empty otherwise (the box's own text says it all).
[[nodiscard]] QString ItemOpenFailureDetail(const QString &path);

namespace ItemFileFailure {
inline const QString OpenFailed = QStringLiteral("Failed to open file");
inline const QString WriteFailed = QStringLiteral("Failed to write file");
inline const QString TooShort = QStringLiteral("An item file holds at least 27 bytes.");
} // namespace ItemFileFailure

namespace ItemFileNotice {
inline const QString Unconfirmed =
    QStringLiteral("The item was saved, but the system could not confirm that it reached the "
                   "disk (%1). A power cut now could lose this save.");
} // namespace ItemFileNotice
