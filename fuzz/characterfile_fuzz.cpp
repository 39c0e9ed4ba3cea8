/*
 * Each fuzzer input is read once into a model, and the length of the fixed blocks is worked out
 * separately from the presence bits in a zero-padded copy of the header. That length decides
 * whether the input is checked as a long or a short file. The same model is then altered and
 * written once more, so this step has to come last.
 */
#include "byteorder.h"
#include "characterfile.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// Any bytes read as a character file: a file at least as long as its fixed blocks is written
// back byte for byte, a shorter one reads without error as if padded with zeros. The layout
// is stated here again, independently of the reader.

namespace {

constexpr int HeaderSize = 581;
constexpr int FlagsOffset = 561;
constexpr int VitalsSize = 28;
// A tag, 30 skill levels, a second tag and the 16-bit item count: 36 bytes.
constexpr int TagsAndSkillsAndCount = 2 + 30 + 2 + 2;
constexpr int RecordSize = 27;
// In file order: the first two values stand before the vitals block, the other three after it.
constexpr std::uint32_t PresenceBits[5] = {1u << 12, 1u << 13, 1u << 21, 1u << 22, 1u << 23};

// Has no bounds check: the caller makes sure that four bytes follow `at`.
std::uint32_t read32At(const QByteArray &b, qsizetype at)
{
    return le::read32(reinterpret_cast<const std::uint8_t *>(b.constData()) + at);
}

void checkLongFile(const QByteArray &in, const CharacterData &m, std::uint32_t flags, int fixed)
{
    FUZZ_CHECK(std::memcmp(m.CharacterHeader.data(), in.constData(), HeaderSize) == 0);
    FUZZ_CHECK(m.HasStatPoints == bool(flags & PresenceBits[0]));
    FUZZ_CHECK(m.HasSkillPoints == bool(flags & PresenceBits[1]));
    FUZZ_CHECK(m.HasExperience == bool(flags & PresenceBits[2]));
    FUZZ_CHECK(m.HasGold == bool(flags & PresenceBits[3]));
    FUZZ_CHECK(m.HasStashGold == bool(flags & PresenceBits[4]));
    qsizetype at = HeaderSize;
    // Returns the next optional value and moves `at` past it, or returns 0 without moving, so an
    // absent value must read as 0. Because the checks below move the cursor, their order is the
    // file's layout.
    const auto optional = [&](bool present) -> std::uint32_t {
        if (!present)
            return 0;
        at += 4;
        return read32At(in, at - 4);
    };
    FUZZ_CHECK(std::uint32_t(m.StatPoints) == optional(m.HasStatPoints));
    FUZZ_CHECK(std::uint32_t(m.SkillPoints) == optional(m.HasSkillPoints));
    FUZZ_CHECK(std::memcmp(m.VitalsBlock.data(), in.constData() + at, VitalsSize) == 0);
    at += VitalsSize;
    FUZZ_CHECK(m.Experience == optional(m.HasExperience));
    FUZZ_CHECK(std::uint32_t(m.Gold) == optional(m.HasGold));
    FUZZ_CHECK(std::uint32_t(m.StashGold) == optional(m.HasStashGold));
    FUZZ_CHECK(std::memcmp(m.SkillsTag.data(), in.constData() + at, 2) == 0);
    FUZZ_CHECK(std::memcmp(m.SkillLevels.data(), in.constData() + at + 2, 30) == 0);
    FUZZ_CHECK(std::memcmp(m.ItemsTag.data(), in.constData() + at + 32, 2) == 0);
    // The stored count is only compared as a field; the number of items read follows from the
    // file's length, even where the two disagree.
    FUZZ_CHECK(m.ItemCount ==
               le::read16(reinterpret_cast<const std::uint8_t *>(in.constData()) + at + 34));
    at += TagsAndSkillsAndCount;
    // The walk over the fields must end where the count of presence bits put the end.
    FUZZ_CHECK(at == fixed);

    // With no optional values `fixed` is 645, so a 700-byte file leaves 55 bytes: two records and
    // one trailing byte.
    const qsizetype rest = in.size() - fixed;
    FUZZ_CHECK(qsizetype(m.Items.size()) == rest / RecordSize, "%zu items for %lld bytes",
               m.Items.size(), static_cast<long long>(rest));
    FUZZ_CHECK(m.TrailingCount == rest % RecordSize);
    for (std::size_t i = 0; i < m.Items.size(); ++i)
        FUZZ_CHECK(std::memcmp(m.Items[i]->RawBytes.data(),
                               in.constData() + fixed + qsizetype(i) * RecordSize,
                               RecordSize) == 0);
    FUZZ_CHECK(CharacterFileBytes(m) == in, "written back differently");
}

void checkShortFile(const QByteArray &in, const CharacterData &m, int fixed)
{
    FUZZ_CHECK(m.Items.empty());
    FUZZ_CHECK(m.TrailingCount == 0);
    const QByteArray written = CharacterFileBytes(m);
    FUZZ_CHECK(written.size() == fixed, "%lld bytes written for a short file",
               static_cast<long long>(written.size()));
    FUZZ_CHECK(written.left(in.size()) == in);
    // A 600-byte input with `fixed` at 645 must come back with 45 zeros after it.
    FUZZ_CHECK(written.mid(in.size()).count('\0') == fixed - in.size());
}

// The writer also copes with a model no file produced: mirrors that disagree with the header
// and a trailing count out of its range.
void checkOddModel(const QByteArray &in, CharacterData &m)
{
    const std::uint8_t pick = in.isEmpty() ? 0 : std::uint8_t(in[0]);
    m.HasStatPoints = pick & 1;
    m.HasSkillPoints = pick & 2;
    m.HasExperience = pick & 4;
    m.HasGold = pick & 8;
    m.HasStashGold = pick & 16;
    // The last four bytes as a signed number, so the count may be negative or huge.
    m.TrailingCount = in.size() >= 4 ? std::int32_t(read32At(in, in.size() - 4)) : -1;
    // A `pick` of 5 sets two flags, which adds 8 bytes to the base.
    const int optional = std::popcount(unsigned(pick & 31));
    const qsizetype base = HeaderSize + 4 * optional + VitalsSize + TagsAndSkillsAndCount +
                           qsizetype(m.Items.size()) * RecordSize;
    const QByteArray written = CharacterFileBytes(m);
    // Whatever the count says, 0 to 26 trailing bytes may be written.
    FUZZ_CHECK(written.size() >= base && written.size() <= base + RecordSize - 1);
    // A huge count must not turn into a huge reservation either.
    FUZZ_CHECK(written.capacity() < base + 4096, "%lld bytes reserved for %lld",
               static_cast<long long>(written.capacity()), static_cast<long long>(base));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    std::array<std::uint8_t, HeaderSize> header{};
    // Input that ends inside the flags leaves their missing bytes zero, so those values count as
    // absent.
    std::memcpy(header.data(), data, std::min<std::size_t>(size, HeaderSize));
    const std::uint32_t flags = le::read32(header.data() + FlagsOffset);
    int optional = 0;
    for (std::uint32_t bit : PresenceBits)
        optional += (flags & bit) != 0;
    const int fixed = HeaderSize + 4 * optional + VitalsSize + TagsAndSkillsAndCount;

    CharacterData m;
    ReadCharacterBytes(in, m);
    if (in.size() >= fixed)
        checkLongFile(in, m, flags, fixed);
    else
        checkShortFile(in, m, fixed);
    checkOddModel(in, m);
    return 0;
}
