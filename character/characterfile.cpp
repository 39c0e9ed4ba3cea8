#include "characterfile.h"

#include "byteorder.h"
#include "filereader.h"
#include "filestamp.h"
#include "savefile.h"

#include <algorithm>
#include <functional>
#include <span>

std::uint32_t CharacterFixedPart::StatPresenceFlags() const
{
    return le::read32(CharacterHeader.data() + Header::StatPresenceFlags);
}

void CharacterFixedPart::SetStatPresenceFlags(std::uint32_t flags)
{
    le::write32(CharacterHeader.data() + Header::StatPresenceFlags, flags);
}

namespace {

// Where the reader takes its bytes from: up to `length` bytes into target, fewer only at the
// end; -1 when a read failed.
using ByteSource = std::function<std::int64_t(std::uint8_t *target, std::int64_t length)>;

// A short file is read as far as it goes: a read past the end stores what was there and leaves
// the rest of its target as it was (zero in a new model). Only the item loop counts bytes. A
// read that fails is no end: it fails the whole read.
class Reader {
public:
    explicit Reader(ByteSource in) : mIn(std::move(in)) {}

    [[nodiscard]] bool failed() const { return mFailed; }

    std::int64_t read(std::uint8_t *target, std::int64_t length)
    {
        if (mFailed)
            return 0;
        const std::int64_t n = mIn(target, length);
        mFailed = n < 0;
        mConsumed += std::max<std::int64_t>(n, 0);
        return std::max<std::int64_t>(n, 0);
    }

    // The bytes read so far.
    [[nodiscard]] std::int64_t consumed() const { return mConsumed; }

    template <std::size_t N> void read(std::array<std::uint8_t, N> &target)
    {
        read(target.data(), N);
    }

    void read32(std::int32_t &value) { value = static_cast<std::int32_t>(read32u()); }
    void read32(std::uint32_t &value) { value = read32u(); }

private:
    std::uint32_t read32u()
    {
        // Zeroed so that bytes past the end count as zero: a file that stops after 2C 01 gives
        // 300.
        std::uint8_t bytes[4] = {};
        read(bytes, 4);
        return le::read32(bytes);
    }

    ByteSource mIn;
    std::int64_t mConsumed = 0;
    bool mFailed = false;
};

// False when a read failed; the model then holds part of the file and must be dropped. The
// size the source promised (0 when unknown) sizes the item list once; consumed gets the
// number of bytes read.
bool readStream(ByteSource in, std::int64_t size, CharacterData &m, std::int64_t &consumed)
{
    Reader r(std::move(in));
    r.read(m.CharacterHeader);
    const std::uint32_t flags = m.StatPresenceFlags();
    m.HasSkillPoints = flags & Presence::SkillPoints;
    m.HasStatPoints = flags & Presence::StatPoints;
    m.HasStashGold = flags & Presence::StashGold;
    m.HasGold = flags & Presence::Gold;
    m.HasExperience = flags & Presence::Experience;
    if (m.HasStatPoints)
        r.read32(m.StatPoints);
    if (m.HasSkillPoints)
        r.read32(m.SkillPoints);
    r.read(m.VitalsBlock);
    if (m.HasExperience)
        r.read32(m.Experience);
    if (m.HasGold)
        r.read32(m.Gold);
    if (m.HasStashGold)
        r.read32(m.StashGold);
    r.read(m.SkillsTag);
    r.read(m.SkillLevels);
    r.read(m.ItemsTag);
    std::uint8_t count[2] = {};
    r.read(count, 2);
    m.ItemCount = le::read16(count);
    if (r.failed())
        return false;

    // Every whole 27-byte piece after the count is an item; what is left is trailing bytes.
    // The records are read straight into the item list's blocks, as many at a time as a
    // block has room for. A piece is a whole number of records, so only the last piece, the
    // one that comes back short, can end inside a record.
    const std::int64_t expected = std::max<std::int64_t>(0, size - r.consumed()) / ItemRecordSize;
    m.Items.reserve(std::size_t(expected));
    for (;;) {
        // Past the records the size promised, one more asks for the trailing bytes; a file
        // that has grown since is read on in larger pieces.
        const auto read = std::int64_t(m.Items.size());
        const std::int64_t wanted = read < expected ? expected - read : read == expected ? 1 : 4096;
        const std::span<std::uint8_t> room = m.Items.appendRecords(std::size_t(wanted));
        const std::int64_t n = r.read(room.data(), std::int64_t(room.size()));
        if (r.failed()) {
            m.Items.KeepRecords(0);
            return false;
        }
        const std::int64_t whole = n / ItemRecordSize;
        const std::int64_t rest = n - whole * ItemRecordSize;
        std::copy_n(room.data() + whole * ItemRecordSize, rest, m.TrailingBytes.data());
        m.Items.KeepRecords(std::size_t(whole));
        if (n < std::int64_t(room.size())) {
            m.TrailingCount = static_cast<std::int32_t>(rest);
            break;
        }
    }
    consumed = r.consumed();
    return true;
}

} // namespace

bool ReadCharacterFile(const QString &path, CharacterData &model, FileReadFacts *facts)
{
    FileStamp stamp = facts ? StampOf(path) : FileStamp();
    FileReader file(path, MaxCharacterFileSize);
    if (!file.isOpen())
        return false;
    CharacterData fresh;
    ByteDigest digest;
    const auto read = [&file, &digest, facts](std::uint8_t *target, std::int64_t length) {
        const std::int64_t n = file.read(target, length);
        if (facts && n > 0)
            digest.Add(target, std::size_t(n));
        return n;
    };
    std::int64_t consumed = 0;
    if (!readStream(read, file.size(), fresh, consumed))
        return false;
    if (facts) {
        // Whatever follows what the layout reads is part of the file all the same.
        std::uint8_t rest[4096];
        std::int64_t n = 0;
        while ((n = read(rest, sizeof rest)) > 0)
            consumed += n;
        if (n < 0)
            return false;
        facts->bytes = consumed;
        facts->digest = digest.Value();
        facts->stamp = stamp;
    }
    model = std::move(fresh);
    RemoveSaveLeftovers(path);
    return true;
}

QString OpenFailureDetail(const QString &path)
{
    switch (FileReader(path, MaxCharacterFileSize).refusal()) {
    case FileReader::Refusal::TooLarge:
        return OpenFailure::TooLarge;
    case FileReader::Refusal::NameNotCarried:
        return OpenFailure::NameNotCarried;
    case FileReader::Refusal::None:
    case FileReader::Refusal::Unreadable:
        break;
    }
    return {};
}

void ReadCharacterBytes(const QByteArray &bytes, CharacterData &model)
{
    qsizetype at = 0;
    CharacterData fresh;
    std::int64_t consumed = 0;
    readStream(
        [&bytes, &at](std::uint8_t *target, std::int64_t length) {
            const qsizetype n = std::min<qsizetype>(qsizetype(length), bytes.size() - at);
            std::copy_n(bytes.constData() + at, n, reinterpret_cast<char *>(target));
            at += n;
            return std::int64_t(n);
        },
        bytes.size(), fresh, consumed);
    model = std::move(fresh);
}

SaveFormat CharacterFileFormat(const QString &path)
{
    FileReader file(path, MaxCharacterFileSize);
    if (!file.isOpen())
        return {SaveFormat::Kind::Unreadable};
    std::uint8_t start[8] = {};
    const std::int64_t n = file.read(start, sizeof start);
    if (n < 0)
        return {SaveFormat::Kind::Unreadable};
    if (n < std::int64_t(sizeof start))
        return {SaveFormat::Kind::Short};
    const std::uint32_t version = le::read32(start + Signature::Version);
    // Tested before the version is used, so the number at offset 4 of a foreign file is not
    // reported as a version.
    if (le::read32(start + Signature::Magic) != Signature::MagicValue)
        return {SaveFormat::Kind::NoSignature};
    if (version != Signature::EarlyVersion)
        return {SaveFormat::Kind::LaterVersion, version};
    return {SaveFormat::Kind::Early, version};
}

CharacterData NewCharacter()
{
    CharacterData m;
    std::uint8_t *header = m.CharacterHeader.data();
    le::write32(header + Signature::Magic, Signature::MagicValue);
    le::write32(header + Signature::Version, Signature::EarlyVersion);
    const char name[] = "JohnDoe";
    std::copy_n(name, sizeof name - 1, header + Header::CharName);
    return m;
}

namespace {

std::int32_t trailingLength(const CharacterData &m)
{
    // Holds the length inside TrailingBytes whatever the field says: -3 gives 0, 40 gives 26.
    return std::clamp<std::int32_t>(m.TrailingCount, 0, MaxTrailingBytes);
}

// The stream layout of the model, handed to `put` in file order; without the item records
// when withItems is false.
template <class Put> void putCharacterFile(const CharacterData &m, bool withItems, Put &&put)
{
    const auto put32 = [&put](std::uint32_t v) {
        std::uint8_t b[4];
        le::write32(b, v);
        put(b, 4);
    };
    put(m.CharacterHeader.data(), m.CharacterHeader.size());
    if (m.HasStatPoints)
        put32(static_cast<std::uint32_t>(m.StatPoints));
    if (m.HasSkillPoints)
        put32(static_cast<std::uint32_t>(m.SkillPoints));
    put(m.VitalsBlock.data(), m.VitalsBlock.size());
    if (m.HasExperience)
        put32(m.Experience);
    if (m.HasGold)
        put32(static_cast<std::uint32_t>(m.Gold));
    if (m.HasStashGold)
        put32(static_cast<std::uint32_t>(m.StashGold));
    put(m.SkillsTag.data(), m.SkillsTag.size());
    put(m.SkillLevels.data(), m.SkillLevels.size());
    put(m.ItemsTag.data(), m.ItemsTag.size());
    std::uint8_t count[2];
    le::write16(count, m.ItemCount);
    put(count, 2);
    if (withItems) {
        m.Items.ForEachRecordRun([&put](const std::uint8_t *records, std::size_t n) {
            put(records, n * ItemRecordSize);
        });
    }
    put(m.TrailingBytes.data(), std::size_t(trailingLength(m)));
}

QByteArray fileBytes(const CharacterData &m, bool withItems)
{
    QByteArray out;
    const qsizetype records = withItems ? qsizetype(m.Items.size()) : 0;
    out.reserve(Header::Size + 20 + Vitals::Size + 36 + records * ItemRecordSize +
                trailingLength(m));
    putCharacterFile(m, withItems, [&out](const std::uint8_t *p, std::size_t n) {
        out.append(reinterpret_cast<const char *>(p), qsizetype(n));
    });
    return out;
}

} // namespace

QByteArray CharacterFileBytes(const CharacterData &m)
{
    return fileBytes(m, true);
}

QByteArray CharacterBytesAroundItems(const CharacterData &m)
{
    return fileBytes(m, false);
}

std::int64_t CharacterFileSize(const CharacterData &m)
{
    std::int64_t size = 0;
    putCharacterFile(m, false,
                     [&size](const std::uint8_t *, std::size_t n) { size += std::int64_t(n); });
    return size + std::int64_t(m.Items.size()) * ItemRecordSize;
}

namespace {

QString failureText(const ReplaceResult &result)
{
    switch (result.stage) {
    case ReplaceResult::Stage::Done:
        break;
    case ReplaceResult::Stage::OpenFailed:
    case ReplaceResult::Stage::NameTaken:
        return WriteFailure::CouldNotWrite;
    case ReplaceResult::Stage::WriteFailed:
        if (result.written < Header::Size)
            return WriteFailure::HeaderFailed;
        return WriteFailure::ErrorWriting;
    case ReplaceResult::Stage::CommitFailed:
        return WriteFailure::ErrorWriting;
    }
    return WriteFailure::ErrorWriting;
}

} // namespace

QString CharacterSaveOutcome::FailureDetail() const
{
    if (!failure)
        return {};
    if (mayBePartlyWritten)
        return SaveDetail::PartlyWritten;
    return untouched ? SaveDetail::Untouched : QString();
}

std::optional<QString> CharacterSaveOutcome::UnconfirmedNotice() const
{
    if (failure || unconfirmed.isEmpty())
        return std::nullopt;
    return SaveDetail::Unconfirmed.arg(unconfirmed);
}

CharacterSaveOutcome SaveCharacterFile(const QString &path, const CharacterData &model,
                                       const ReplaceOptions &options)
{
    ByteDigest digest;
    const auto produce = [&model, &digest](ContentSink &sink) {
        putCharacterFile(model, true, [&sink, &digest](const std::uint8_t *p, std::size_t n) {
            digest.Add(p, n);
            sink.Append(p, std::int64_t(n));
        });
    };
    const ReplaceResult result = ReplaceFileContents(path, produce, options);
    CharacterSaveOutcome outcome;
    if (result.ok()) {
        outcome.unconfirmed = result.unconfirmed;
        outcome.digest = digest.Value();
        outcome.stamp = result.stamp;
        return outcome;
    }
    outcome.failure = failureText(result);
    outcome.reason = result.systemError;
    outcome.untouched = result.onDisk == ReplaceResult::OnDisk::OldFile;
    outcome.refused = result.refused;
    outcome.mayBePartlyWritten = result.onDisk == ReplaceResult::OnDisk::PartlyWritten;
    return outcome;
}

std::optional<QString> WriteCharacterFile(const QString &path, const CharacterData &model)
{
    return SaveCharacterFile(path, model).failure;
}
