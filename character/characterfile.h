#pragma once

#include "diabloitem.h"
#include "filestamp.h"
#include "itemlist.h"
#include "savefile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

// The byte windows of the 581-byte header that the editor interprets. Every other byte is
// carried unchanged.
namespace Header {
inline constexpr int Size = 581;
inline constexpr int CharName = 8; // 16 bytes: at most 15 characters and a NUL
inline constexpr int CharNameLength = 16;
inline constexpr int ProgressByte = 25;
inline constexpr int CharClass = 34;       // unsigned 16-bit
inline constexpr int CharSelectLevel = 36; // unsigned 16-bit
inline constexpr int QuestBlocks = 138;    // three 96-byte blocks, Normal, Nightmare, Hell
inline constexpr int QuestBlockSize = 96;
inline constexpr int WaypointWords[3] = {438, 462, 486}; // unsigned 32-bit each
inline constexpr int StatPresenceFlags = 561;            // 32-bit bit set
inline constexpr int Strength = 565;
inline constexpr int Energy = 569;
inline constexpr int Dexterity = 573;
inline constexpr int Vitality = 577;
} // namespace Header

// Bits of StatPresenceFlags that say which optional 32-bit values follow the header.
namespace Presence {
inline constexpr std::uint32_t StatPoints = 0x00001000;  // bit 12
inline constexpr std::uint32_t SkillPoints = 0x00002000; // bit 13
inline constexpr std::uint32_t Experience = 0x00200000;  // bit 21
inline constexpr std::uint32_t Gold = 0x00400000;        // bit 22
inline constexpr std::uint32_t StashGold = 0x00800000;   // bit 23
} // namespace Presence

// Windows of the 28-byte vitals block. Bytes 0, 19, 20 and 23 lie outside every window.
namespace Vitals {
inline constexpr int Size = 28;
inline constexpr int MaxLife = 1; // signed 32-bit
inline constexpr int Life = 5;
inline constexpr int MaxMana = 9;
inline constexpr int Mana = 13;
inline constexpr int MaxStamina = 17; // signed 16-bit
inline constexpr int Stamina = 21;    // signed 16-bit
inline constexpr int CharLevel = 24;  // 32-bit
} // namespace Vitals

inline constexpr int SkillCount = 30;
inline constexpr int MaxTrailingBytes = ItemRecordSize - 1;

// A save file larger than this cannot be a character of this format; opening one is refused
// instead of filling the memory with millions of item records.
inline constexpr std::int64_t MaxCharacterFileSize = 64 * 1024 * 1024;

// Everything a character file holds but its item list, in file order, with the mirrors of the
// presence bits: plain values only, so that undo keeps and compares it whole (a member added
// here is taken back by undo without further work). A new one is all zero.
struct CharacterFixedPart {
    std::array<std::uint8_t, Header::Size> CharacterHeader{};
    std::int32_t StatPoints = 0;
    std::int32_t SkillPoints = 0;
    std::array<std::uint8_t, Vitals::Size> VitalsBlock{};
    std::uint32_t Experience = 0;
    std::int32_t Gold = 0;
    std::int32_t StashGold = 0;
    std::array<std::uint8_t, 2> SkillsTag{};
    std::array<std::uint8_t, SkillCount> SkillLevels{};
    std::array<std::uint8_t, 2> ItemsTag{};
    std::uint16_t ItemCount = 0;
    std::int32_t TrailingCount = 0;
    std::array<std::uint8_t, ItemRecordSize> TrailingBytes{};
    // Mirrors of the presence bits; the writer decides from these, not from the header.
    bool HasSkillPoints = false;
    bool HasStatPoints = false;
    bool HasStashGold = false;
    bool HasGold = false;
    bool HasExperience = false;

    [[nodiscard]] std::uint32_t StatPresenceFlags() const;
    void SetStatPresenceFlags(std::uint32_t flags);

    friend bool operator==(const CharacterFixedPart &, const CharacterFixedPart &) = default;
};
static_assert(std::is_trivially_copyable_v<CharacterFixedPart>);

// Everything a character file holds. A new model is all zero.
struct CharacterData : CharacterFixedPart {
    // Owned, in file order. Others refer to the items by address, so an item never moves.
    ItemList Items;

    [[nodiscard]] CharacterFixedPart &Fixed() { return *this; }
    [[nodiscard]] const CharacterFixedPart &Fixed() const { return *this; }
};

// Reads the file at path into model. Returns false, leaving model as it was, when the path
// cannot be opened for reading, is not a regular file, is larger than MaxCharacterFileSize,
// or a read fails (a bad sector is no end of the file). A file shorter than the fixed blocks
// is not an error: what is missing stays zero. Facts, where asked for, tell how many bytes the
// file held (the writer writes CharacterFileSize(model), more than that only for such a file)
// and the digest of all of them (see ByteDigest).
struct FileReadFacts {
    std::int64_t bytes = 0;
    std::uint64_t digest = 0;
    // The file's stamp, taken before its first byte was read: a change while it was read
    // shows as a stamp that differs.
    FileStamp stamp;
};
[[nodiscard]] bool ReadCharacterFile(const QString &path, CharacterData &model,
                                     FileReadFacts *facts = nullptr);
// Why the file at path cannot be read, for the informative text of the box that says so;
// empty where the box's own text says it all (a missing or unreadable file).
[[nodiscard]] QString OpenFailureDetail(const QString &path);

namespace OpenFailure {
inline const QString TooLarge =
    QStringLiteral("The file is larger than 64 MiB, more than any character.");
inline const QString NameNotCarried =
    QStringLiteral("The file's name is not valid UTF-8 (it holds a byte of another encoding, "
                   "such as Latin-1), and Quillmark cannot carry such a name: rename the file "
                   "to open it.");
} // namespace OpenFailure
// The same layout from bytes already in memory.
void ReadCharacterBytes(const QByteArray &bytes, CharacterData &model);

// Save files of every version of the game begin with a signature and the file version; the
// early format that this program edits is version 71 (the game's versions 1.00 to 1.06), later
// formats have larger numbers (87, 89, 92, 96 and more). Neither is checked by the reader.
namespace Signature {
inline constexpr int Magic = 0;                         // 32-bit
inline constexpr int Version = 4;                       // 32-bit
inline constexpr std::uint32_t MagicValue = 0xAA55AA55; // the bytes 55 AA 55 AA
inline constexpr std::uint32_t EarlyVersion = 71;
} // namespace Signature

// What the first eight bytes of a file say about its format.
struct SaveFormat {
    enum class Kind {
        Unreadable,   // it cannot be opened or read, as ReadCharacterFile would fail
        Short,        // fewer than eight bytes: nothing to tell
        Early,        // the signature and version 71
        LaterVersion, // the signature and another version
        NoSignature,  // eight bytes or more, not beginning with the signature
    };
    Kind kind = Kind::Unreadable;
    std::uint32_t version = 0; // the version read, with the signature

    friend bool operator==(const SaveFormat &, const SaveFormat &) = default;
};

[[nodiscard]] SaveFormat CharacterFileFormat(const QString &path);

// A new character, as File > New makes it: the early format's signature and version in its
// first eight bytes and the name "JohnDoe", which the new window's name field shows; every
// other byte is zero.
[[nodiscard]] CharacterData NewCharacter();

// The bytes the writer puts into a file for the model as it stands.
[[nodiscard]] QByteArray CharacterFileBytes(const CharacterData &model);
// The same bytes without the item records: everything before the first record followed by the
// trailing bytes. Small whatever the number of items.
[[nodiscard]] QByteArray CharacterBytesAroundItems(const CharacterData &model);
// How many bytes the writer writes for the model, counted without building them.
[[nodiscard]] std::int64_t CharacterFileSize(const CharacterData &model);

// How a save of a character ended.
struct CharacterSaveOutcome {
    // One of the failure texts below; nothing when the file at the path is the new one.
    std::optional<QString> failure;
    // With a failure: the file on the disk is as it was before the save.
    bool untouched = false;
    // With a failure: a rewrite in place failed and so did writing the old bytes back.
    bool mayBePartlyWritten = false;
    // With a failure: what the system said about it ("No such file or directory", "Permission
    // denied", "No space left on device"); empty where it said nothing.
    QString reason;
    // With a failure: the system refused to let the file or its folder be written, for want
    // of rights (see ReplaceResult::refused).
    bool refused = false;
    // Without a failure: why the system could not confirm that the new file reached the disk
    // (it had taken the old one's place when a later step failed); empty when it did.
    QString unconfirmed;
    // Without a failure: the digest of the bytes written (see ByteDigest).
    std::uint64_t digest = 0;
    // Without a failure: the stamp of the file written (see ReplaceResult::stamp).
    FileStamp stamp;
    // Without a failure: the file the save replaced held bytes other than those Quillmark last
    // read or wrote there (another program wrote it while Quillmark saved), and it was kept.
    bool changedWhileSaving = false;
    // Without a failure: why the file the save replaced could not be kept as a backup, when it
    // was to be; empty when it was kept or was not to be.
    QString replacedNotKept;

    // The informative text of the box that shows the failure: what it left on the disk.
    [[nodiscard]] QString FailureDetail() const;
    // The notice of a save that is done but not confirmed, or nothing.
    [[nodiscard]] std::optional<QString> UnconfirmedNotice() const;
};

// Writes the model to path, replacing the file only once everything is on the disk; the
// options may ask for the file it replaces (see ReplaceOptions).
[[nodiscard]] CharacterSaveOutcome SaveCharacterFile(const QString &path,
                                                     const CharacterData &model,
                                                     const ReplaceOptions &options = {});
// The same, for callers that want the failure text alone: no value once the file is saved
// (confirmed or not).
[[nodiscard]] std::optional<QString> WriteCharacterFile(const QString &path,
                                                        const CharacterData &model);

namespace WriteFailure {
inline const QString CouldNotWrite = QStringLiteral("Could not write to the specified path");
inline const QString HeaderFailed =
    QStringLiteral("Failed to write character header.  File may be corrupted");
inline const QString ErrorWriting = QStringLiteral("Error writing to file");
} // namespace WriteFailure

namespace SaveDetail {
inline const QString Untouched = QStringLiteral("The file on the disk was not changed.");
inline const QString PartlyWritten =
    QStringLiteral("The file on the disk may be partly written: keep the backup.");
// %1: what the system said.
inline const QString Unconfirmed =
    QStringLiteral("The character was saved, but the system could not confirm that it reached "
                   "the disk (%1). A power cut now could lose this save.");
} // namespace SaveDetail
