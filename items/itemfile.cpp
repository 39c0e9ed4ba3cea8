/*
 * Converts items to and from the bytes of an item file: a fixed part with the record, rows,
 * columns and description length, followed by the description. Both writers go through
 * putItemFile, so ItemFileBytes and WriteItemFile produce the same bytes. Reading tolerates files
 * that end early: whatever follows the record may be cut short, but without a whole record there
 * is no item. Failures come back as null or as a message text.
 */
#include "itemfile.h"

#include "byteorder.h"
#include "filereader.h"
#include "savefile.h"

#include <algorithm>

namespace {

// Copies up to `length` bytes from `offset` of bytes into target; what the bytes do not hold
// stays as it was (zero).
void copyAvailable(const QByteArray &bytes, qsizetype offset, std::uint8_t *target,
                   qsizetype length)
{
    // The second condition ends the copy at the end of the bytes, so an offset past it copies
    // nothing.
    for (qsizetype i = 0; i < length && offset + i < bytes.size(); ++i)
        target[i] = static_cast<std::uint8_t>(bytes[offset + i]);
}

// Missing bytes count as 0: if only 05 01 are left, the value is 0x0105, or 261.
std::int32_t readAvailable32(const QByteArray &bytes, qsizetype offset)
{
    std::uint8_t word[4] = {};
    copyAvailable(bytes, offset, word, 4);
    return static_cast<std::int32_t>(le::read32(word));
}

// The item file of item, handed to `put` in file order.
template <class Put> void putItemFile(const DiabloItem &item, Put &&put)
{
    // One copy of the description supplies both the stored length and the bytes, so the two agree.
    const QByteArray description = item.Description();
    std::uint8_t fixed[ItemFile::FixedSize] = {};
    std::copy(item.RawBytes.begin(), item.RawBytes.end(), fixed + ItemFile::Record);
    le::write32(fixed + ItemFile::Rows, static_cast<std::uint32_t>(item.Rows()));
    le::write32(fixed + ItemFile::Columns, static_cast<std::uint32_t>(item.Columns()));
    le::write32(fixed + ItemFile::DescriptionLength,
                static_cast<std::uint32_t>(description.size()));
    // `put` is called twice, the second time with size 0 when the description is empty.
    put(fixed, std::int64_t(ItemFile::FixedSize));
    put(description.constData(), std::int64_t(description.size()));
}

} // namespace

QByteArray ItemFileBytes(const DiabloItem &item)
{
    QByteArray out;
    putItemFile(item, [&out](const void *p, std::int64_t n) {
        out.append(static_cast<const char *>(p), qsizetype(n));
    });
    return out;
}

// A file that ends between the record and the end of the fixed part still gives an item: rows and
// columns are filled up with zero bytes and the description is not set.
std::unique_ptr<DiabloItem> ItemFromFileBytes(const QByteArray &bytes)
{
    if (bytes.size() < ItemRecordSize)
        return nullptr;
    ItemRecord record{};
    copyAvailable(bytes, ItemFile::Record, record.data(), ItemRecordSize);
    auto item = std::make_unique<DiabloItem>(record);
    item->SetRows(readAvailable32(bytes, ItemFile::Rows));
    item->SetColumns(readAvailable32(bytes, ItemFile::Columns));
    // The length is only believed when all four of its bytes are there, and then only as far
    // as the file goes.
    if (bytes.size() >= ItemFile::FixedSize) {
        const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        const std::uint32_t length = le::read32(p + ItemFile::DescriptionLength);
        const qsizetype available = bytes.size() - ItemFile::Description;
        QByteArray text =
            bytes.mid(ItemFile::Description, static_cast<qsizetype>(std::min<std::uint64_t>(
                                                 length, static_cast<std::uint64_t>(available))));
        // The description ends at the first zero byte, even when the stored length goes further:
        // "abc", a zero byte and "def" are read as "abc".
        const qsizetype end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        item->SetDescription(text);
    }
    return item;
}

// The fixed part is read first, because it holds the length of the text. Null stands for a failed
// open, a failed read and a file too short for a record alike.
std::unique_ptr<DiabloItem> ReadItemFile(const QString &path)
{
    FileReader file(path, MaxItemFileSize);
    if (!file.isOpen())
        return nullptr;
    QByteArray bytes(ItemFile::FixedSize, '\0');
    const std::int64_t fixed = file.read(bytes.data(), ItemFile::FixedSize);
    if (fixed < 0)
        return nullptr;
    bytes.truncate(qsizetype(fixed));
    if (fixed == ItemFile::FixedSize) {
        const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        const std::uint32_t length = le::read32(p + ItemFile::DescriptionLength);
        const std::int64_t available = std::max<std::int64_t>(file.size() - fixed, 0);
        // The buffer is limited to what the file still holds, so a length field of 4294967295 with
        // 20 bytes left allocates only 20.
        QByteArray text(qsizetype(std::min<std::int64_t>(length, available)), '\0');
        const std::int64_t n = file.read(text.data(), text.size());
        if (n < 0)
            return nullptr;
        // A read may deliver less than was asked for; the unread rest of the buffer must not
        // become part of the text.
        text.truncate(qsizetype(n));
        bytes += text;
    }
    std::unique_ptr<DiabloItem> item = ItemFromFileBytes(bytes);
    // Leftovers are removed only once the file has given an item, so a failed read leaves them in
    // place.
    if (item)
        RemoveSaveLeftovers(path);
    return item;
}

// Opens the file afresh and explains only one cause, a record that is cut short. The result is
// empty when the file cannot be opened, the read fails or the record is complete.
QString ItemOpenFailureDetail(const QString &path)
{
    FileReader file(path, MaxItemFileSize);
    if (!file.isOpen())
        return {};
    std::uint8_t record[ItemRecordSize];
    const std::int64_t n = file.read(record, ItemRecordSize);
    return n >= 0 && n < ItemRecordSize ? ItemFileFailure::TooShort : QString();
}

// An empty optional means success; otherwise it holds the message.
std::optional<QString> WriteItemFile(const QString &path, const DiabloItem &item,
                                     QString *unconfirmed)
{
    const ReplaceResult result = ReplaceFileContents(path, [&item](ContentSink &sink) {
        putItemFile(item, [&sink](const void *p, std::int64_t n) { sink.Append(p, n); });
    });
    // The notice is overwritten on failure too, so the caller's string keeps no text from an
    // earlier save.
    if (unconfirmed) {
        *unconfirmed = result.ok() && !result.unconfirmed.isEmpty()
                           ? ItemFileNotice::Unconfirmed.arg(result.unconfirmed)
                           : QString();
    }
    switch (result.stage) {
    case ReplaceResult::Stage::Done:
        return std::nullopt;
    case ReplaceResult::Stage::OpenFailed:
        return ItemFileFailure::OpenFailed;
    case ReplaceResult::Stage::WriteFailed:
    case ReplaceResult::Stage::CommitFailed:
    case ReplaceResult::Stage::NameTaken: // not asked for here
        break;
    }
    return ItemFileFailure::WriteFailed;
}
