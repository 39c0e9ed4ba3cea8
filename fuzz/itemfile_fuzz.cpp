#include "byteorder.h"
#include "fuzzcheck.h"
#include "itemfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// Any bytes read as an item file: every field of the item gets a value, the one the layout
// gives where the bytes are there and zero where they are not, and the description is taken
// from inside the input only. Reading the same bytes from a file gives the same item.

namespace {

constexpr int RecordSize = 27;
constexpr int FixedSize = 39;

std::uint32_t word(const QByteArray &in, int at)
{
    std::uint8_t b[4] = {};
    for (int i = 0; i < 4; ++i)
        if (at + i < in.size())
            b[i] = std::uint8_t(in[at + i]);
    return le::read32(b);
}

void checkItem(const QByteArray &in, const DiabloItem &item)
{
    for (int i = 0; i < RecordSize; ++i) {
        const std::uint8_t expected = i < in.size() ? std::uint8_t(in[i]) : 0;
        FUZZ_CHECK(item.RawBytes[i] == expected, "record byte %d", i);
    }
    FUZZ_CHECK(std::uint32_t(item.Rows()) == word(in, 27));
    FUZZ_CHECK(std::uint32_t(item.Columns()) == word(in, 31));
    const QByteArray description = item.Description();
    if (in.size() < FixedSize) {
        FUZZ_CHECK(description.isEmpty());
        return;
    }
    const std::uint64_t length = word(in, 35);
    const qsizetype there = qsizetype(std::min<std::uint64_t>(length, in.size() - FixedSize));
    QByteArray expected = in.mid(FixedSize, there);
    expected.truncate(expected.indexOf('\0') < 0 ? expected.size() : expected.indexOf('\0'));
    FUZZ_CHECK(description == expected, "description of %lld bytes, expected %lld",
               static_cast<long long>(description.size()), static_cast<long long>(expected.size()));
    FUZZ_CHECK(std::memcmp(description.constData(), in.constData() + FixedSize,
                           std::size_t(description.size())) == 0);
}

// A file in a folder of our own, rewritten for every input and removed at exit.
struct Scratch {
    Scratch()
    {
        // Memory-backed when there is such a folder: a file is written for every input.
        const char *base = std::getenv("TMPDIR");
        if (!base || !*base)
            base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        folder = QByteArray(base) + "/quillmark-fuzz-XXXXXX";
        if (!mkdtemp(folder.data()))
            std::abort();
        file = folder + "/in.item";
    }
    ~Scratch()
    {
        ::unlink(file.constData());
        ::rmdir(folder.constData());
    }
    QByteArray folder;
    QByteArray file;
};

const Scratch &scratch()
{
    static const Scratch s;
    return s;
}

void writeScratch(const QByteArray &in)
{
    const int fd =
        ::open(scratch().file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, in.constData(), std::size_t(in.size())) == in.size());
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<DiabloItem> item = ItemFromFileBytes(in);
    // Fewer bytes than one record hold no item, in memory and on the disk alike.
    if (in.size() < ItemRecordSize) {
        FUZZ_CHECK(item == nullptr);
        writeScratch(in);
        FUZZ_CHECK(ReadItemFile(QFile::decodeName(scratch().file)) == nullptr);
        return 0;
    }
    FUZZ_CHECK(item != nullptr);
    checkItem(in, *item);

    // What the writer makes reads back as the same item; a file in the writer's own form, with
    // no zero in its description, is written back byte for byte.
    const QByteArray written = ItemFileBytes(*item);
    FUZZ_CHECK(written.size() == FixedSize + item->Description().size());
    const std::unique_ptr<DiabloItem> again = ItemFromFileBytes(written);
    FUZZ_CHECK(again->RawBytes == item->RawBytes && again->Rows() == item->Rows() &&
               again->Columns() == item->Columns() && again->Description() == item->Description());
    if (in.size() >= FixedSize && word(in, 35) == std::uint64_t(in.size() - FixedSize) &&
        !in.mid(FixedSize).contains('\0'))
        FUZZ_CHECK(written == in, "a well-formed file was written back differently");

    writeScratch(in);
    const std::unique_ptr<DiabloItem> fromFile = ReadItemFile(QFile::decodeName(scratch().file));
    FUZZ_CHECK(fromFile != nullptr);
    checkItem(in, *fromFile);
    return 0;
}
