/*
 * Turns a character save into a CharacterData and back, and tells early saves from others by their
 * first eight bytes. Both readers hand a byte source to readStream, which fills a fresh model that
 * then replaces the caller's. Both writers go through putCharacterFile, whose order must match
 * readStream field for field. Optional values hang on the header's presence bits when read but on
 * the Has mirrors when written, so the two must agree or later fields are misplaced at the next
 * read.
 */
#include "characterfile.h"

#include "byteorder.h"
#include "filereader.h"
#include "savefile.h"

#include <algorithm>
#include <functional>

std::uint32_t CharacterData::StatPresenceFlags() const
{
    return le::read32(CharacterHeader.data() + Header::StatPresenceFlags);
}

// Changes only the header bytes; the Has mirrors that putCharacterFile goes by need setting too.
void CharacterData::SetStatPresenceFlags(std::uint32_t flags)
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
        // A failure sticks: later reads return 0 without asking the source again, so callers tell
        // an error from the end by failed().
        mFailed = n < 0;
        return std::max<std::int64_t>(n, 0);
    }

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
    bool mFailed = false;
};

// False when a read failed; the model then holds part of the file and must be dropped.
bool readStream(ByteSource in, std::int64_t sizeHint, CharacterData &m)
{
    Reader r(std::move(in));
    r.read(m.CharacterHeader);
    // The header has to come first, as its bits decide what follows. With 0x00401000, bits 12 and
    // 22, StatPoints and Gold take four bytes each and the other three values stay zero.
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
    // The count is kept as read and does not limit the item loop, which goes by the bytes that
    // follow.
    std::uint8_t count[2] = {};
    r.read(count, 2);
    m.ItemCount = le::read16(count);
    if (r.failed())
        return false;

    // Every whole 27-byte piece after the count is an item; what is left is trailing bytes.
    if (sizeHint > 0)
        m.Items.reserve(static_cast<std::size_t>(sizeHint / ItemRecordSize));
    // A whole number of records, 4096 * 27 = 110592 bytes, so a full chunk leaves nothing to
    // carry.
    constexpr std::int64_t ChunkSize = 4096 * ItemRecordSize;
    std::vector<std::uint8_t> chunk(ChunkSize);
    std::int64_t carried = 0;
    for (;;) {
        const std::int64_t n = carried + r.read(chunk.data() + carried, ChunkSize - carried);
        if (r.failed())
            return false;
        // A last piece of 60 bytes gives two items and 6 bytes moved to the front of the chunk,
        // which become the trailing bytes.
        const std::int64_t whole = n / ItemRecordSize;
        for (std::int64_t i = 0; i < whole; ++i)
            m.Items.push_back(std::make_unique<DiabloItem>(chunk.data() + i * ItemRecordSize));
        carried = n - whole * ItemRecordSize;
        std::copy_n(chunk.data() + whole * ItemRecordSize, carried, chunk.data());
        // The source falls short only at the end. A file ending exactly on a chunk takes one more
        // pass, which reads 0 bytes.
        if (n < ChunkSize)
            break;
    }
    m.TrailingCount = static_cast<std::int32_t>(carried);
    std::copy_n(chunk.data(), carried, m.TrailingBytes.data());
    return true;
}

} // namespace

bool ReadCharacterFile(const QString &path, CharacterData &model)
{
    FileReader file(path, MaxCharacterFileSize);
    if (!file.isOpen())
        return false;
    // A fresh model keeps the caller's unchanged on failure, and keeps values of the previous
    // character out of a short file's missing fields.
    CharacterData fresh;
    if (!readStream([&file](std::uint8_t *target,
                            std::int64_t length) { return file.read(target, length); },
                    file.size() - Header::Size, fresh))
        return false;
    model = std::move(fresh);
    RemoveSaveLeftovers(path);
    return true;
}

void ReadCharacterBytes(const QByteArray &bytes, CharacterData &model)
{
    qsizetype at = 0;
    CharacterData fresh;
    // The result can be ignored: at never passes the size, so n is never negative and this source
    // cannot fail.
    readStream(
        [&bytes, &at](std::uint8_t *target, std::int64_t length) {
            const qsizetype n = std::min<qsizetype>(qsizetype(length), bytes.size() - at);
            std::copy_n(bytes.constData() + at, n, reinterpret_cast<char *>(target));
            at += n;
            return std::int64_t(n);
        },
        bytes.size() - Header::Size, fresh);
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

namespace {

std::int32_t trailingLength(const CharacterData &m)
{
    // Holds the length inside TrailingBytes whatever the field says: -3 gives 0, 40 gives 26.
    return std::clamp<std::int32_t>(m.TrailingCount, 0, MaxTrailingBytes);
}

// The stream layout of the model, handed to `put` in file order.
template <class Put> void putCharacterFile(const CharacterData &m, Put &&put)
{
    // The value sits in a local buffer, so put must use or copy the bytes before it returns.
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
    for (const auto &item : m.Items)
        put(item->RawBytes.data(), ItemRecordSize);
    put(m.TrailingBytes.data(), std::size_t(trailingLength(m)));
}

} // namespace

QByteArray CharacterFileBytes(const CharacterData &m)
{
    QByteArray out;
    // 20 covers the five optional values and 36 the tags, skill levels and count (2 + 30 + 2 + 2).
    // Ten items without optional values or trailing bytes make 581 + 28 + 36 + 270 = 915.
    out.reserve(Header::Size + 20 + Vitals::Size + 36 + qsizetype(m.Items.size()) * ItemRecordSize +
                trailingLength(m));
    putCharacterFile(m, [&out](const std::uint8_t *p, std::size_t n) {
        out.append(reinterpret_cast<const char *>(p), qsizetype(n));
    });
    return out;
}

std::optional<QString> WriteCharacterFile(const QString &path, const CharacterData &model)
{
    const ReplaceResult result = ReplaceFileContents(path, [&model](ContentSink &sink) {
        putCharacterFile(model, [&sink](const std::uint8_t *p, std::size_t n) {
            sink.Append(p, std::int64_t(n));
        });
    });
    switch (result.stage) {
    case ReplaceResult::Stage::Done:
        return std::nullopt;
    case ReplaceResult::Stage::OpenFailed:
        return WriteFailure::CouldNotWrite;
    case ReplaceResult::Stage::WriteFailed:
        // Below 581 bytes the header itself was cut short.
        if (result.written < Header::Size)
            return WriteFailure::HeaderFailed;
        return WriteFailure::ErrorWriting;
    case ReplaceResult::Stage::CommitFailed:
        return WriteFailure::ErrorWriting;
    }
    return WriteFailure::ErrorWriting;
}
