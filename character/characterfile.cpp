#include "characterfile.h"

#include "byteorder.h"
#include "savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <span>

std::uint32_t CharacterData::StatPresenceFlags() const
{
    return le::read32(CharacterHeader.data() + Header::StatPresenceFlags);
}

void CharacterData::SetStatPresenceFlags(std::uint32_t flags)
{
    le::write32(CharacterHeader.data() + Header::StatPresenceFlags, flags);
}

namespace {

// A short file is read as far as it goes: a read past the end stores what was there and leaves
// the rest of its target as it was (zero in a new model). Only the item loop counts bytes.
class Reader {
public:
    explicit Reader(QIODevice &in) : mIn(in) {}

    std::int64_t read(std::uint8_t *target, std::int64_t length)
    {
        std::int64_t done = 0;
        while (done < length) {
            const qint64 n = mIn.read(reinterpret_cast<char *>(target) + done, length - done);
            if (n <= 0)
                break;
            done += n;
        }
        return done;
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
        std::uint8_t bytes[4] = {};
        read(bytes, 4);
        return le::read32(bytes);
    }

    QIODevice &mIn;
};

void readStream(QIODevice &in, CharacterData &m)
{
    Reader r(in);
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

    // Every whole 27-byte piece after the count is an item; what is left is trailing bytes.
    // The records are read straight into the item list's blocks, as many at a time as a
    // block has room for. A piece is a whole number of records, so only the last piece, the
    // one that comes back short, can end inside a record.
    const std::int64_t expected =
        in.isSequential() ? 0 : std::max<std::int64_t>(0, in.size() - in.pos()) / ItemRecordSize;
    m.Items.reserve(std::size_t(expected));
    for (;;) {
        // Past the records the size promised, one more asks for the trailing bytes; a file
        // that has grown since is read on in larger pieces.
        const auto read = std::int64_t(m.Items.size());
        const std::int64_t wanted = read < expected ? expected - read : read == expected ? 1 : 4096;
        const std::span<std::uint8_t> room = m.Items.appendRecords(std::size_t(wanted));
        const std::int64_t n = r.read(room.data(), std::int64_t(room.size()));
        const std::int64_t whole = n / ItemRecordSize;
        const std::int64_t rest = n - whole * ItemRecordSize;
        std::copy_n(room.data() + whole * ItemRecordSize, rest, m.TrailingBytes.data());
        m.Items.keepRecords(std::size_t(whole));
        if (n < std::int64_t(room.size())) {
            m.TrailingCount = static_cast<std::int32_t>(rest);
            break;
        }
    }
}

} // namespace

bool ReadCharacterFile(const QString &path, CharacterData &model)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxCharacterFileSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CharacterData fresh;
    readStream(file, fresh);
    model = std::move(fresh);
    return true;
}

void ReadCharacterBytes(const QByteArray &bytes, CharacterData &model)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CharacterData fresh;
    readStream(buffer, fresh);
    model = std::move(fresh);
}

namespace {

std::int32_t trailingLength(const CharacterData &m)
{
    return std::clamp<std::int32_t>(m.TrailingCount, 0, MaxTrailingBytes);
}

// The stream layout of the model, handed to `put` in file order.
template <class Put> void putCharacterFile(const CharacterData &m, Put &&put)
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
    m.Items.forEachRecordRun(
        [&put](const std::uint8_t *records, std::size_t n) { put(records, n * ItemRecordSize); });
    put(m.TrailingBytes.data(), std::size_t(trailingLength(m)));
}

} // namespace

QByteArray CharacterFileBytes(const CharacterData &m)
{
    QByteArray out;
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
        if (result.written < Header::Size)
            return WriteFailure::HeaderFailed;
        return WriteFailure::ErrorWriting;
    case ReplaceResult::Stage::CommitFailed:
        return WriteFailure::ErrorWriting;
    }
    return WriteFailure::ErrorWriting;
}
