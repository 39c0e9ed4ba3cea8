/*
 * Checks the item file layout and its reader and writer: a 27-byte record, then rows, columns and
 * a description length as little-endian 32-bit numbers, then the description. fileBytes builds
 * such files by hand, and tests compare them with ItemFileBytes or feed them to ItemFromFileBytes,
 * so neither side is measured only against the other. Further tests go through WriteItemFile and
 * ReadItemFile in a temporary folder, for round trips, cut-off files and failures. The fault hooks
 * of the last two tests outlive the call that sets them, so they are cleared right after the write
 * they are meant for.
 */
#include "byteorder.h"
#include "itemfile.h"
#include "savefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The bytes run from 0xA0 to 0xBA, all different and none zero, so a shifted, lost or zeroed byte
// shows up in a comparison.
ItemRecord countingRecord()
{
    ItemRecord r;
    for (int i = 0; i < ItemRecordSize; ++i)
        r[std::size_t(i)] = static_cast<std::uint8_t>(0xA0 + i);
    return r;
}

// The length is written as given and need not match the tail, which lets tests build files that
// state a wrong length.
QByteArray fileBytes(const ItemRecord &record, std::int32_t rows, std::int32_t columns,
                     std::uint32_t length, const QByteArray &tail)
{
    QByteArray out(ItemFile::FixedSize, '\0');
    auto *p = reinterpret_cast<std::uint8_t *>(out.data());
    std::copy(record.begin(), record.end(), p);
    // The cast keeps the bits of a negative number: -2 is stored as FE FF FF FF.
    le::write32(p + 27, static_cast<std::uint32_t>(rows));
    le::write32(p + 31, static_cast<std::uint32_t>(columns));
    le::write32(p + 35, length);
    return out + tail;
}

// A file that cannot be opened reads as empty, so callers must compare with content that is not
// empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because GoogleTest's ASSERT macros need that; a failure here leaves this helper,
// not the test that called it.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(ItemFile, AnItemWithoutDescriptionIs39BytesEndingInAZeroLength)
{
    DiabloItem item(countingRecord());
    item.SetRows(3);
    item.SetColumns(-2);
    const QByteArray bytes = ItemFileBytes(item);
    EXPECT_EQ(bytes, fileBytes(countingRecord(), 3, -2, 0, {}));
    EXPECT_EQ(bytes.size(), 39);
    EXPECT_EQ(bytes.right(4), QByteArray(4, '\0'));
}

TEST(ItemFile, RoundTripsThroughAFileWithAndWithoutDescription)
{
    QTemporaryDir dir;
    for (const QByteArray &description : {QByteArray(), QByteArray("Stone of Jordan \xFF")}) {
        SCOPED_TRACE(description.constData());
        DiabloItem item(countingRecord());
        // Byte 6 of the counting record is 0xA6, which becomes 0xE6 here, so the check on RawBytes
        // below covers these bits too.
        item.RawBytes[6] |= 0x60; // the file keeps the gem bits
        item.SetRows(2);
        item.SetColumns(1);
        item.SetDescription(description);
        const QString path = dir.filePath("ring.item");
        ASSERT_EQ(WriteItemFile(path, item), std::nullopt);
        // The second description has 17 bytes, the last one not ASCII, which makes a file of 56
        // bytes. It replaces the 39-byte file of the first pass at the same path.
        EXPECT_EQ(readAll(path).size(), 39 + description.size());

        const auto back = ReadItemFile(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->RawBytes, item.RawBytes);
        EXPECT_EQ(back->Rows(), 2);
        EXPECT_EQ(back->Columns(), 1);
        EXPECT_EQ(back->Description(), description);
    }
}

TEST(ItemFile, AZeroByteEndsTheDescription)
{
    // The explicit sizes keep the bytes after the zero; built from the bare literal, the array
    // would end at it.
    const auto item =
        ItemFromFileBytes(fileBytes(countingRecord(), 1, 1, 7, QByteArray("ab\0cdef", 7)));
    EXPECT_EQ(item->Description(), "ab");
    const auto leading =
        ItemFromFileBytes(fileBytes(countingRecord(), 1, 1, 3, QByteArray("\0xy", 3)));
    EXPECT_TRUE(leading->Description().isEmpty());
}

// A whole record and more is read as far as it goes; fewer bytes than a record hold no item
// at all, where an all-zero or partial one used to replace the selected item.
TEST(ItemFile, ShortFilesAreReadAsFarAsTheyGoWithTheRestZero)
{
    // Each byte of rows and columns has its own value, so a cut inside a number shows which bytes
    // were read.
    const QByteArray full = fileBytes(countingRecord(), 0x01020304, 0x05060708, 0, {});
    for (int size : {0, 1, 10, 26})
        EXPECT_FALSE(ItemFromFileBytes(full.left(size))) << size;
    struct Case {
        int size;
        std::int32_t rows;
        std::int32_t columns;
    };
    // Rows are stored as 04 03 02 01 from offset 27. A file of 29 bytes holds the first two, and
    // with the rest zero they read as 0x0304. At 38 bytes just the last byte of the length is
    // gone.
    const Case cases[] = {
        {27, 0, 0},
        {29, 0x0304, 0},
        {31, 0x01020304, 0},
        {38, 0x01020304, 0x05060708},
        {39, 0x01020304, 0x05060708},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const auto item = ItemFromFileBytes(full.left(c.size));
        ASSERT_TRUE(item);
        for (int i = 0; i < ItemRecordSize; ++i)
            EXPECT_EQ(item->RawBytes[std::size_t(i)], i < c.size ? 0xA0 + i : 0);
        EXPECT_EQ(item->Rows(), c.rows);
        EXPECT_EQ(item->Columns(), c.columns);
        EXPECT_TRUE(item->Description().isEmpty());
    }
}

TEST(ItemFile, ALengthPastTheEndTakesOnlyWhatIsThere)
{
    QTemporaryDir dir;
    // "hello" has 5 bytes, so 6 is one too many. 0xFFFFFFFF would be -1 as a signed number, and
    // adding 39 to it would wrap round in 32 bits.
    for (std::uint32_t length : {6u, 1000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        const QByteArray bytes = fileBytes(countingRecord(), 1, 2, length, "hello");
        EXPECT_EQ(ItemFromFileBytes(bytes)->Description(), "hello");
        const QString path = dir.filePath("short.item");
        writeRaw(path, bytes);
        const auto item = ReadItemFile(path);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Description(), "hello");
        EXPECT_EQ(item->Rows(), 1);
        EXPECT_EQ(item->Columns(), 2);
    }
}

TEST(ItemFile, BytesAfterTheDescriptionAreIgnored)
{
    const auto item = ItemFromFileBytes(fileBytes(countingRecord(), 1, 2, 3, "abcdef"));
    EXPECT_EQ(item->Description(), "abc");
}

TEST(ItemFile, ShortFilesOnDiskReadLikeTheirBytes)
{
    QTemporaryDir dir;
    const QByteArray full = fileBytes(countingRecord(), 7, 8, 0, {});
    for (int size : {0, 26, 27, 38, 39}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath(QStringLiteral("f%1.item").arg(size));
        writeRaw(path, full.left(size));
        const auto fromFile = ReadItemFile(path);
        const auto fromBytes = ItemFromFileBytes(full.left(size));
        EXPECT_EQ(bool(fromFile), size >= ItemRecordSize);
        // Below a whole record there is no item to compare, and reading through the empty result
        // further down would be undefined.
        if (size < ItemRecordSize) {
            EXPECT_FALSE(fromBytes);
            continue;
        }
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromFile->RawBytes, fromBytes->RawBytes);
        EXPECT_EQ(fromFile->Rows(), fromBytes->Rows());
        EXPECT_EQ(fromFile->Columns(), fromBytes->Columns());
    }
}

TEST(ItemFile, UnreadableAndAbsurdPathsGiveNoItem)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ReadItemFile(dir.filePath("missing.item")));
    // A path that names a folder gives no item, just like a missing file.
    EXPECT_FALSE(ReadItemFile(dir.path()));
    const QString big = dir.filePath("big.item");
    {
        // The inner scope closes the file before it is read. Resizing takes it one byte over the
        // limit without writing any content.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxItemFileSize + 1));
    }
    EXPECT_FALSE(ReadItemFile(big));
}

TEST(ItemFile, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.item");
    writeRaw(path, "old content");
    DiabloItem item(countingRecord());
    item.SetDescription("new");

    // Makes the write fail after the old file already exists, so its survival can be checked.
    SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    const auto failure = WriteItemFile(path, item);
    // Cleared before the checks, so that the writes below fail for their own reasons and later
    // tests are not affected.
    SetWriteFaultHook({});
    EXPECT_EQ(failure, ItemFileFailure::WriteFailed);
    // The failure equals both the named constant and this text, so a change of wording fails here.
    EXPECT_EQ(failure, QStringLiteral("Failed to write file"));
    EXPECT_EQ(readAll(path), "old content");

    // Missing parent folders are not created for the caller.
    EXPECT_EQ(WriteItemFile(dir.filePath("no/such/folder/x.item"), item),
              QStringLiteral("Failed to open file"));
    EXPECT_EQ(WriteItemFile(dir.path(), item), ItemFileFailure::OpenFailed);
}

#ifndef Q_OS_WIN // the Windows save has no step after its replace that could fail
// A save that is done but that the system could not confirm succeeds and says so, as a
// character's save does.
TEST(ItemFile, ASaveThatCouldNotBeConfirmedSaysSo)
{
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.item");
        const DiabloItem item(countingRecord());
        // Only the Close step fails, and only in the second pass; the first pass runs with a hook
        // that lets every step succeed.
        SetStepFaultHook(
            [confirmed](SaveStep step) { return confirmed || step != SaveStep::Close; });
        // Filled beforehand to prove that a confirmed save empties the text instead of leaving an
        // old message in it.
        QString unconfirmed = QStringLiteral("left from before");
        const auto failure = WriteItemFile(path, item, &unconfirmed);
        SetStepFaultHook({});
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(readAll(path), ItemFileBytes(item));
        if (confirmed) {
            EXPECT_EQ(unconfirmed, QString());
        } else {
            // Only the start is compared, up to the opening bracket; what follows it is left open.
            EXPECT_TRUE(unconfirmed.startsWith(QStringLiteral(
                "The item was saved, but the system could not confirm that it reached the disk (")))
                << unconfirmed.toStdString();
        }
    }
}
#endif
