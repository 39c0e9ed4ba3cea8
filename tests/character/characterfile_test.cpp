/*
 * Checks how character files are read, written and refused, on byte arrays and on files in a
 * temporary folder. The round-trip tests read bytes into a CharacterData and demand the same bytes
 * back from CharacterFileBytes or from a written file; the others cover unreadable paths, failing
 * saves and telling the format from the first eight bytes. The layout they pin is a 581-byte
 * header, fixed blocks with up to five optional 4-byte values between them, then 27-byte item
 * records and a tail shorter than one record. Failures are forced through SetWriteFaultHook and
 * SetStepFaultHook, whose functions stay in place until an empty one is set, so a test must clear
 * what it sets.
 */
#include "byteorder.h"
#include "characterfile.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// In order: header, vitals, skills tag, 30 skill levels, two more bytes and the item count.
// Optional values come on top of this: with all five present the item records start at 645 + 5 * 4
// = 665.
constexpr int FixedBlocks = 581 + 28 + 2 + 30 + 2 + 2; // 645: no optional values, no items

// A file that cannot be opened gives the same empty array as an empty file, so a comparison tells
// something only when the expected bytes are not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper and
// marks the test as failed; the caller goes on. The bytes are flushed when f is destroyed at the
// end.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The generator is taken by reference, so successive calls go on in one sequence and give
// different blocks, while a fixed seed makes the whole run repeatable.
QByteArray randomBytes(std::mt19937 &rng, int n)
{
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = static_cast<char>(rng());
    return b;
}

// A file with the given presence flags whose optional values and blocks are filled with
// distinct bytes, followed by `records` items and `trailing` further bytes.
QByteArray buildFile(std::uint32_t flags, int records, int trailing, std::uint8_t seed = 1)
{
    std::mt19937 rng(seed);
    QByteArray header = randomBytes(rng, 581);
    // The flags overwrite four random header bytes, so the layout follows from the argument and
    // not from chance.
    le::write32(reinterpret_cast<std::uint8_t *>(header.data()) + Header::StatPresenceFlags, flags);
    QByteArray f = header;
    // Only these five bits add a value. With flags 0xFFFFFFFF the mask still leaves five, so 20
    // bytes: the other bits take no room in the file.
    const int optional =
        std::popcount(flags & (Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                               Presence::Gold | Presence::StashGold));
    // 28 is the vitals block, 36 the skill blocks with the item count. StatPoints and Gold with
    // two records give 581 + 8 + 28 + 36 + 54 = 707 bytes. The item count in it is random, so a
    // reader that went by it would find the wrong number of records.
    f += randomBytes(rng, optional * 4 + 28 + 36 + records * 27 + trailing);
    return f;
}

// GoogleTest makes a new fixture for each test, so every test starts with an empty folder, which
// is removed with its contents afterwards.
class CharacterFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(CharacterFileTest, FilesAreWrittenBackByteForByte)
{
    struct Case {
        const char *name;
        std::uint32_t flags;
        int records;
        int trailing;
    };
    const std::uint32_t all = Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                              Presence::Gold | Presence::StashGold;
    // The trailing counts stay below 27, the size of a record: 27 further bytes would be read as
    // one more item. The last case holds 40,000 * 27 = 1,080,000 bytes of records.
    const Case cases[] = {
        {"fixed blocks only", 0, 0, 0},
        {"all presence bits", all, 0, 0},
        {"points and gold", Presence::StatPoints | Presence::Gold, 2, 0},
        {"other bits set too", 0xFFFFFFFF, 5, 3},
        {"three records and ten bytes", Presence::Experience, 3, 10},
        {"longest trailing tail", all, 1, 26},
        {"records over several blocks of the item list", all, 40'000, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = buildFile(c.flags, c.records, c.trailing);
        writeAll(path("in.d2s"), bytes);
        CharacterData m;
        ASSERT_TRUE(ReadCharacterFile(path("in.d2s"), m));
        EXPECT_EQ(int(m.Items.size()), c.records);
        // Comparing the split as well as the bytes matters: a reader that kept all records as one
        // tail would still write the same file.
        EXPECT_EQ(m.TrailingCount, c.trailing);
        EXPECT_EQ(WriteCharacterFile(path("out.d2s"), m), std::nullopt);
        EXPECT_EQ(readAll(path("out.d2s")), bytes);
    }
}

TEST_F(CharacterFileTest, OptionalValuesSitBetweenTheBlocks)
{
    const std::uint32_t all = Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                              Presence::Gold | Presence::StashGold;
    // Every offset below assumes all five values present. Each value pushes what follows by four
    // bytes, so the vitals start at 581 + 8 = 589, the skills tag at 589 + 28 + 12 = 629 and the
    // item count at 663, the last two of 665 bytes.
    QByteArray bytes(FixedBlocks + 20, '\0');
    auto *p = reinterpret_cast<std::uint8_t *>(bytes.data());
    le::write32(p + Header::StatPresenceFlags, all);
    le::write32(p + 581, 11);         // StatPoints
    le::write32(p + 585, 22);         // SkillPoints
    p[589] = 0x77;                    // first byte of the vitals block
    // The offset 1 is written out here and read back below through Vitals::MaxLife, so the test
    // also pins that constant. The value is not aligned, which is why it goes through le::write32.
    le::write32(p + 589 + 1, 100);    // MaxLife
    le::write32(p + 617, 0xFFFFFFFF); // Experience
    le::write32(p + 621, 44);         // Gold
    le::write32(p + 625, 55);         // StashGold
    p[629] = 0xAB;                    // SkillsTag
    p[631] = 9;                       // first skill level
    // The largest count, with no record behind it: the count is kept as it stands and the item
    // list stays empty.
    le::write16(p + 663, 0xFFFF);     // ItemCount
    CharacterData m;
    ReadCharacterBytes(bytes, m);
    EXPECT_TRUE(m.HasStatPoints && m.HasSkillPoints && m.HasExperience && m.HasGold &&
                m.HasStashGold);
    EXPECT_EQ(m.StatPoints, 11);
    EXPECT_EQ(m.SkillPoints, 22);
    EXPECT_EQ(m.VitalsBlock[0], 0x77);
    EXPECT_EQ(le::read32(m.VitalsBlock.data() + Vitals::MaxLife), 100u);
    EXPECT_EQ(m.Experience, 4294967295u);
    EXPECT_EQ(m.Gold, 44);
    EXPECT_EQ(m.StashGold, 55);
    EXPECT_EQ(m.SkillsTag[0], 0xAB);
    EXPECT_EQ(m.SkillLevels[0], 9);
    EXPECT_EQ(m.ItemCount, 65535);
    EXPECT_TRUE(m.Items.empty());
    // Also covers the bytes not checked one by one, such as the two at 661 before the item count.
    EXPECT_EQ(CharacterFileBytes(m), bytes);
}

TEST_F(CharacterFileTest, RecordsAreCountedBySizeNotByItemCount)
{
    QByteArray bytes = buildFile(0, 2, 0);
    // Without optional values the item count is the last two of the 645 fixed bytes, at 643. It
    // now says 7 while 54 bytes follow, which is two records.
    le::write16(reinterpret_cast<std::uint8_t *>(bytes.data()) + FixedBlocks - 2, 7);
    CharacterData m;
    ReadCharacterBytes(bytes, m);
    EXPECT_EQ(m.ItemCount, 7);
    ASSERT_EQ(m.Items.size(), 2u);
    // The second record starts at 645 + 27 = 672.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(m.Items[1]->RawBytes.data()), 27),
              bytes.mid(FixedBlocks + 27, 27));
    EXPECT_EQ(m.TrailingCount, 0);
}

TEST_F(CharacterFileTest, TheWriterDecidesFromTheMirrors)
{
    CharacterData m;
    // The header bit and HasGold are set to disagree, so the result shows which one the writer
    // follows: Gold is left out although its bit is set. The order matters, as HasGold must be
    // cleared after the flags are set.
    m.SetStatPresenceFlags(Presence::Gold);
    m.HasGold = false;
    m.Gold = 5;
    m.HasStashGold = true; // the header bit is clear, the mirror set: the value is written
    m.StashGold = 6;
    m.ItemCount = 3; // written as held, not counted
    const QByteArray bytes = CharacterFileBytes(m);
    ASSERT_EQ(bytes.size(), FixedBlocks + 4);
    // No value comes before the vitals, and Experience and Gold are left out, so StashGold
    // directly follows the vitals at 581 + 28 = 609. The size of 649 bytes is 645 plus this one
    // value.
    EXPECT_EQ(le::read32(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + 609), 6u);
    EXPECT_EQ(bytes[FixedBlocks + 4 - 2], 3);
}

TEST_F(CharacterFileTest, ShortFilesReadWithTheRestZero)
{
    std::mt19937 rng(3);
    // The sizes sit at the edges: nothing, one byte, one short of the header, the header alone, a
    // cut inside the vitals and one byte short of the fixed blocks.
    for (int size : {0, 1, 580, 581, 600, 644}) {
        SCOPED_TRACE(size);
        QByteArray bytes = randomBytes(rng, size);
        // Random flags could announce optional values and make the written file longer than 645
        // bytes. The sizes 0 and 1 end long before the flags, which then count as zero.
        if (size >= 565) // keep the presence bits clear so that the layout is predictable
            std::fill_n(bytes.data() + Header::StatPresenceFlags, 4, '\0');
        writeAll(path("short.d2s"), bytes);
        CharacterData m;
        FileReadFacts facts;
        ASSERT_TRUE(ReadCharacterFile(path("short.d2s"), m, &facts));
        // The facts give the size on the disk, which the model cannot tell: it writes 645 bytes
        // whatever was missing.
        EXPECT_EQ(facts.bytes, size);
        EXPECT_EQ(CharacterFileSize(m), FixedBlocks);
        EXPECT_TRUE(m.Items.empty());
        EXPECT_EQ(m.TrailingCount, 0);
        const QByteArray written = CharacterFileBytes(m);
        ASSERT_EQ(written.size(), FixedBlocks);
        EXPECT_EQ(written.left(size), bytes);
        // The missing end is written as zeros: a file of 600 bytes comes back with 45 of them
        // after its own bytes.
        EXPECT_EQ(written.mid(size), QByteArray(FixedBlocks - size, '\0'));
    }
}

TEST_F(CharacterFileTest, AnyFileAsLongAsItsFixedBlocksRoundTrips)
{
    std::mt19937 rng(42);
    for (int round = 0; round < 300; ++round) {
        // Random flags may ask for up to five optional values, so the size starts at 665 to hold
        // the fixed blocks in any case. A shorter file could be filled up with zeros on reading
        // and come back longer. The range up to 1064 gives varying numbers of records and tail
        // lengths.
        const int size = FixedBlocks + 20 + int(rng() % 400);
        const QByteArray bytes = randomBytes(rng, size);
        CharacterData m;
        ReadCharacterBytes(bytes, m);
        ASSERT_EQ(CharacterFileBytes(m), bytes) << "round " << round;
        ASSERT_EQ(CharacterFileSize(m), bytes.size()) << "round " << round;
    }
}

TEST_F(CharacterFileTest, UnreadablePathsLeaveTheModelAsItWas)
{
    CharacterData m;
    // Values that differ from a new model, so that a reader which cleared the model before it
    // failed would be noticed.
    m.Gold = 123;
    m.Items.emplace_back(ItemRecord{});
    EXPECT_FALSE(ReadCharacterFile(path("missing.d2s"), m));
    EXPECT_FALSE(ReadCharacterFile(dir.path(), m));
    EXPECT_FALSE(ReadCharacterFile(QString(), m));
    EXPECT_EQ(m.Gold, 123);
    EXPECT_EQ(m.Items.size(), 1u);
}

TEST_F(CharacterFileTest, AbsurdlyLargeFilesAreRefused)
{
    QFile f(path("huge.d2s"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(f.resize(MaxCharacterFileSize + 1)); // sparse: takes no disk space
    f.close();
    CharacterData m;
    EXPECT_FALSE(ReadCharacterFile(path("huge.d2s"), m));
}

// What keeps a file from opening that the box's own text ("Failed to open file") does not
// say: a size no character has, or a name that Qt cannot carry (bytes that are not UTF-8 come
// from Qt as U+FFFD, and the name with U+FFFD in their place names no file).
TEST_F(CharacterFileTest, ARefusedFileSaysWhyWhereTheFailureTextDoesNot)
{
    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value.
    // The file reads as zeros.
    const auto sized = [this](const QString &name, std::int64_t size) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(size)); // sparse: takes no disk space
        return path(name);
    };
    // The detail is compared only where opens is false. An empty detail means that the general
    // failure text says enough.
    struct Case {
        const char *what;
        QString path;
        bool opens;
        QString detail;
    };
    std::vector<Case> cases = {
        {"larger than 64 MiB", sized("huge.d2s", MaxCharacterFileSize + 1), false,
         QStringLiteral("The file is larger than 64 MiB, more than any character.")},
        {"missing", path("missing.d2s"), false, QString()},
        {"a folder", dir.path(), false, QString()},
        {"a character", sized("hero.d2s", 645), true, QString()},
    };
#ifndef _WIN32
    // A Latin-1 name, "h\xe9ros.d2s": the byte E9 alone is no UTF-8.
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/h\xe9ros.d2s";
    // Made with the system call, because a QString cannot hold the byte E9 and QFile would
    // therefore create a file of another name.
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // The size is that of a character with no items, so only the name can be the reason for the
    // refusal.
    ASSERT_EQ(::ftruncate(fd, 645), 0);
    ::close(fd);
    const QString decoded = QFile::decodeName(latin1);
    EXPECT_TRUE(decoded.contains(QChar::ReplacementCharacter));
    cases.push_back({"a name that is not UTF-8", decoded, false,
                     QStringLiteral("The file's name is not valid UTF-8 (it holds a byte of "
                                    "another encoding, such as Latin-1), and Quillmark cannot "
                                    "carry such a name: rename the file to open it.")});
    // U+FFFD itself is valid UTF-8 in a name: such a file is found.
    cases.push_back(
        {"a name with U+FFFD", sized(QStringLiteral("r\uFFFDal.d2s"), 645), true, QString()});
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CharacterData m;
        EXPECT_EQ(ReadCharacterFile(c.path, m), c.opens);
        // A readable file need not be a real save: the 645 zero bytes have no signature but must
        // not count as Unreadable. Both functions have to agree on what can be opened.
        EXPECT_EQ(CharacterFileFormat(c.path).kind == SaveFormat::Kind::Unreadable, !c.opens);
        if (!c.opens) {
            // Compared as std::string, which GoogleTest prints as readable text on a mismatch.
            EXPECT_EQ(OpenFailureDetail(c.path).toStdString(), c.detail.toStdString());
        }
    }
#ifndef _WIN32
    // Qt cannot remove it either.
    ::unlink(latin1.constData());
#endif
}

TEST_F(CharacterFileTest, WriteFailuresNameTheirStepAndKeepTheOldFile)
{
    const QByteArray old = buildFile(0, 4, 5, 9);
    writeAll(path("keep.d2s"), old);
    CharacterData m;
    // 12,000 records make 324,000 bytes. Another seed than for the old file gives other contents,
    // so a file that was replaced by mistake shows.
    ReadCharacterBytes(buildFile(Presence::Gold, 12000, 0, 10), m); // several buffers

    // A folder that does not exist, a folder in place of a file and an empty path: nothing can be
    // opened, so the failure is CouldNotWrite and not one of a later step.
    EXPECT_EQ(WriteCharacterFile(path("no/such/folder/x.d2s"), m), WriteFailure::CouldNotWrite);
    EXPECT_EQ(WriteCharacterFile(dir.path(), m), WriteFailure::CouldNotWrite);
    EXPECT_EQ(WriteCharacterFile(QString(), m), WriteFailure::CouldNotWrite);

    struct Fault {
        std::int64_t failAt;
        const QString &expected;
    };
    // The first buffer holds the header: when it fails, the header failed.
    const Fault faults[] = {{0, WriteFailure::HeaderFailed},
                            {SaveBufferSize, WriteFailure::ErrorWriting}};
    for (const Fault &f : faults) {
        // The hook returns true to let a write go on. With failAt 0 the very first write fails;
        // with SaveBufferSize the write at offset 0 passes and the next one, which starts at
        // SaveBufferSize, fails.
        SetWriteFaultHook([&](std::int64_t offset, std::int64_t) { return offset < f.failAt; });
        EXPECT_EQ(WriteCharacterFile(path("keep.d2s"), m), f.expected) << f.failAt;
        // The hook refers to the loop variable and would also act on the save after the loop, so
        // it is removed before anything else is done.
        SetWriteFaultHook({});
        EXPECT_EQ(readAll(path("keep.d2s")), old);
        // A save that failed halfway must not leave a second file beside the old one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.d2s"});
    }
    // The same save succeeds once the hook is gone, so the failures above came from the hook
    // alone.
    EXPECT_EQ(WriteCharacterFile(path("keep.d2s"), m), std::nullopt);
    EXPECT_EQ(readAll(path("keep.d2s")), CharacterFileBytes(m));
}

// A save says what it left on the disk: after a failure, whether the file there is as it was
// or may be partly written (a rewrite in place whose old bytes could not be put back); after
// a rename whose close or folder flush failed, that the save is done but not confirmed.
TEST_F(CharacterFileTest, ASaveTellsWhatItLeftOnTheDisk)
{
    CharacterData m;
    ReadCharacterBytes(buildFile(Presence::Gold, 12000, 0, 10), m); // several buffers
    const QString untouched = QStringLiteral("The file on the disk was not changed.");
    const QString partly =
        QStringLiteral("The file on the disk may be partly written: keep the backup.");
    // failure, detail and notice are the expected outcome; the fields before them set up the disk
    // and the faults. Without a failure only the notice can hold text, and in the failing cases
    // the notice is empty.
    struct Case {
        const char *what;
        bool existing;
        bool secondName;          // rewritten in place
        std::int64_t failWriteAt; // -1: no write fails
        std::vector<SaveStep> failing;
        std::optional<QString> failure;
        QString detail;
        QString notice;
    };
    // A new file whose header write fails has an empty detail, since there was no earlier file to
    // speak of.
    std::vector<Case> cases = {
        {"saved", true, false, -1, {}, std::nullopt, QString(), QString()},
        {"header write", true, false, 0, {}, WriteFailure::HeaderFailed, untouched, QString()},
        {"later write",
         true,
         false,
         SaveBufferSize,
         {},
         WriteFailure::ErrorWriting,
         untouched,
         QString()},
        {"header write of a new file",
         false,
         false,
         0,
         {},
         WriteFailure::HeaderFailed,
         QString(),
         QString()},
        {"file flush",
         true,
         false,
         -1,
         {SaveStep::SyncFile},
         WriteFailure::ErrorWriting,
         untouched,
         QString()},
    };
#ifndef _WIN32
    cases.push_back({"later write in place",
                     true,
                     true,
                     SaveBufferSize,
                     {},
                     WriteFailure::ErrorWriting,
                     untouched,
                     QString()});
    // The second buffer fails after the first has overwritten the start of the file, and putting
    // the old bytes back fails too. This is the one case that expects the warning about a partly
    // written file.
    cases.push_back({"later write in place, and the restore",
                     true,
                     true,
                     SaveBufferSize,
                     {SaveStep::Restore},
                     WriteFailure::ErrorWriting,
                     partly,
                     QString()});
    // The words in brackets are the system's text for EIO, so a step failed by the hook must be
    // reported as that error.
    const QString unconfirmed =
        QStringLiteral("The character was saved, but the system could not confirm that it "
                       "reached the disk (Input/output error). A power cut now could lose this "
                       "save.");
    cases.push_back({"folder flush",
                     true,
                     false,
                     -1,
                     {SaveStep::SyncFolder},
                     std::nullopt,
                     QString(),
                     unconfirmed});
    cases.push_back({"close of a new file",
                     false,
                     false,
                     -1,
                     {SaveStep::Close},
                     std::nullopt,
                     QString(),
                     unconfirmed});
#endif
    const QByteArray old = buildFile(0, 4, 5, 9);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so that a case without an existing file really starts without
        // one.
        QTemporaryDir folder;
        const QString target = folder.filePath("hero.d2s");
        if (c.existing)
            writeAll(target, old);
#ifndef _WIN32
        // A hard link gives the file two names. Replacing it by a rename would leave the second
        // name on the old contents, so such a file is written in place.
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(folder.filePath("second.d2s")).constData()),
                      0);
        }
#endif
        if (c.failWriteAt >= 0)
            SetWriteFaultHook(
                [&c](std::int64_t offset, std::int64_t) { return offset < c.failWriteAt; });
        // Returns true for a step that may succeed, so only the steps listed in the case fail.
        SetStepFaultHook([&c](SaveStep step) {
            return std::find(c.failing.begin(), c.failing.end(), step) == c.failing.end();
        });
        const CharacterSaveOutcome outcome = SaveCharacterFile(target, m);
        // Cleared before the checks. A case with failWriteAt -1 sets no write hook and would
        // otherwise run with the one of the case before it, as "file flush" would.
        SetStepFaultHook({});
        SetWriteFaultHook({});
        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_EQ(outcome.FailureDetail().toStdString(), c.detail.toStdString());
        EXPECT_EQ(outcome.UnconfirmedNotice().value_or(QString()).toStdString(),
                  c.notice.toStdString());
        // An unconfirmed save counts as done, so the new bytes must be there. For a partly written
        // file and a new file that failed, the contents are left unchecked.
        if (!c.failure) {
            EXPECT_EQ(readAll(target), CharacterFileBytes(m));
        } else if (c.detail == untouched) {
            EXPECT_EQ(readAll(target), old);
        }
    }
}

// The first eight bytes tell an early-format save (the signature 55 AA 55 AA and version 71)
// from a save of a later version and from a file that is no save at all; fewer than eight
// bytes tell nothing.
TEST_F(CharacterFileTest, TheFirstEightBytesTellTheFormat)
{
    // Both numbers are stored little-endian, so 0xAA55AA55 becomes the bytes 55 AA 55 AA.
    const auto start = [](std::uint32_t magic, std::uint32_t version) {
        QByteArray b(8, '\0');
        le::write32(reinterpret_cast<std::uint8_t *>(b.data()), magic);
        le::write32(reinterpret_cast<std::uint8_t *>(b.data()) + 4, version);
        return b;
    };
    using K = SaveFormat::Kind;
    struct Case {
        const char *what;
        QByteArray bytes;
        SaveFormat format;
    };
    // 0x47 is 71, so 0x47000000 puts the bytes of version 71 in the wrong order and must count as
    // another version. Seven bytes with the right signature are still Short, as the version is cut
    // off. Where no version is given, the one in SaveFormat must stay at its default.
    const Case cases[] = {
        {"early", start(0xAA55AA55, 71) + QByteArray(637, '\1'), {K::Early, 71}},
        {"early, eight bytes only", start(0xAA55AA55, 71), {K::Early, 71}},
        {"1.07", start(0xAA55AA55, 87), {K::LaterVersion, 87}},
        {"1.09", start(0xAA55AA55, 92) + QByteArray(900, '\2'), {K::LaterVersion, 92}},
        {"1.10 and later", start(0xAA55AA55, 96), {K::LaterVersion, 96}},
        {"version 71 big-endian", start(0xAA55AA55, 0x47000000), {K::LaterVersion, 0x47000000}},
        {"version 0", start(0xAA55AA55, 0), {K::LaterVersion, 0}},
        {"all zero", QByteArray(645, '\0'), {K::NoSignature}},
        {"signature byte-swapped", start(0x55AA55AA, 71), {K::NoSignature}},
        {"text", QByteArray("not a save at all"), {K::NoSignature}},
        {"seven bytes", start(0xAA55AA55, 71).left(7), {K::Short}},
        {"empty", QByteArray(), {K::Short}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path("f.d2s"), c.bytes);
        EXPECT_EQ(CharacterFileFormat(path("f.d2s")), c.format);
    }
    // Unreadable is kept apart from Short: an empty file that exists is Short, a missing one or a
    // folder is Unreadable.
    EXPECT_EQ(CharacterFileFormat(path("missing.d2s")).kind, K::Unreadable);
    EXPECT_EQ(CharacterFileFormat(dir.path()).kind, K::Unreadable);
}
