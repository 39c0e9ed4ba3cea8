/*
 * Checks the reading of string values from Wine's registry files, in two parts. A table of cases
 * gives WineRegistryString a text in memory, with the keys to try and a value name, and compares
 * the result, where nullopt means that no string was found. On Unix a second test gives
 * ReadWineRegistryString real paths, and runs it in a thread of its own so that a read that blocks
 * shows up as a failure instead of hanging the test.
 */
#include "wineregistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Written with single backslashes, as a caller asks for it; the text of a registry file has them
// doubled.
const QString Key = QStringLiteral("Software\\Blizzard Entertainment\\Diablo II");
const QString Key32 = QStringLiteral("Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II");

struct RegistryCase {
    std::string rule;
    // The file's content as raw bytes. C++ escapes come on top of the file's own, so four
    // backslashes in a literal are two in the file and one in the value.
    QByteArray text;
    // Tried in this order; a later key counts only when the earlier ones do not have the value.
    QStringList keys;
    QString name;
    // nullopt covers a missing key, a missing value, a value of another type and one that is cut
    // off.
    std::optional<QString> value;
};

void PrintTo(const RegistryCase &c, std::ostream *out)
{
    *out << c.rule;
}

class WineRegistryTest : public testing::TestWithParam<RegistryCase> {};

TEST_P(WineRegistryTest, FindsTheStringValueOfTheKey)
{
    const RegistryCase &c = GetParam();
    EXPECT_EQ(WineRegistryString(c.text, c.keys, c.name), c.value);
}

// The header of the game's key, followed by a #time line that the parser has to skip. A case
// appends its value lines, which then belong to this key.
const QByteArray Game = "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1798934118\n"
                        "#time=1dd9b14b88999d6\n";

// Where a value is expected to be missing, the text mostly holds a tempting one close by, under a
// similar key, a subkey or the next key. In the case about the order asked, the Wow6432Node
// section comes first in the text, yet C:\64 is expected, because Key is asked before Key32. In
// the case with hex, \x00e9 in the file becomes the one character é.
INSTANTIATE_TEST_SUITE_P(
    Files, WineRegistryTest,
    testing::Values(
        RegistryCase{"backslashes are doubled in the file",
                     Game + "\"Save Path\"=\"C:\\\\Program Files\\\\Diablo II\\\\Save\\\\\"\n",
                     {Key},
                     "Save Path",
                     "C:\\Program Files\\Diablo II\\Save\\"},
        RegistryCase{
            "key and value names in any case",
            "[software\\\\BLIZZARD entertainment\\\\diablo ii] 1\n\"save path\"=\"D:\\\\x\"\n",
            {Key},
            "Save Path",
            "D:\\x"},
        RegistryCase{"the value of another key is not taken",
                     "[Software\\\\Other] 1\n\"Save Path\"=\"C:\\\\other\"\n\n" + Game +
                         "\"Save Path\"=\"C:\\\\mine\"\n",
                     {Key},
                     "Save Path",
                     "C:\\mine"},
        RegistryCase{
            "a key whose name only ends like the game's is another key",
            "[Software\\\\Not Blizzard Entertainment\\\\Diablo II] 1\n\"Save Path\"=\"C:\\\\x\"\n",
            {Key},
            "Save Path",
            std::nullopt},
        RegistryCase{"a subkey of the game's key is another key",
                     "[Software\\\\Blizzard Entertainment\\\\Diablo II\\\\Sub] 1\n\"Save "
                     "Path\"=\"C:\\\\x\"\n",
                     {Key},
                     "Save Path",
                     std::nullopt},
        RegistryCase{"the section ends at the next key",
                     Game + "\n[Software\\\\Next] 1\n\"Save Path\"=\"C:\\\\next\"\n",
                     {Key},
                     "Save Path",
                     std::nullopt},
        RegistryCase{"the first key that has the value, in the order asked",
                     "[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II] 1\n"
                     "\"InstallPath\"=\"C:\\\\32\"\n\n" +
                         Game + "\"InstallPath\"=\"C:\\\\64\"\n",
                     {Key, Key32},
                     "InstallPath",
                     "C:\\64"},
        RegistryCase{"the 32-bit view when the other has no value",
                     Game + "\"Other\"=\"x\"\n\n"
                            "[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II] 1\n"
                            "\"InstallPath\"=\"C:\\\\32\"\n",
                     {Key, Key32},
                     "InstallPath",
                     "C:\\32"},
        RegistryCase{"an expandable string",
                     Game + "\"Save Path\"=str(2):\"C:\\\\x\"\n",
                     {Key},
                     "Save Path",
                     "C:\\x"},
        RegistryCase{"a number is not a string",
                     Game + "\"Save Path\"=dword:00000001\n",
                     {Key},
                     "Save Path",
                     std::nullopt},
        RegistryCase{"escaped quotes and characters written as hex",
                     Game + "\"Save Path\"=\"C:\\\\\\\"q\\\"\\\\Caf\\x00e9\"\n",
                     {Key},
                     "Save Path",
                     QStringLiteral("C:\\\"q\"\\Caf\u00e9")},
        RegistryCase{
            "lines ended by CR LF",
            "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1\r\n\"Save Path\"=\"C:\\\\x\"\r\n",
            {Key},
            "Save Path",
            "C:\\x"},
        RegistryCase{"a value cut off by the end of the file",
                     Game + "\"Save Path\"=\"C:\\\\x",
                     {Key},
                     "Save Path",
                     std::nullopt},
        RegistryCase{"no such key",
                     "WINE REGISTRY Version 2\n\n[Software\\\\Wine] 1\n",
                     {Key},
                     "Save Path",
                     std::nullopt},
        RegistryCase{"an empty file", "", {Key}, "Save Path", std::nullopt}));

} // namespace

#ifdef Q_OS_UNIX
// Only a regular file of a registry's size is read, and the read never waits on what it opens:
// a pipe named user.reg, a sparse file of gigabytes.
TEST(WineRegistryFile, OnlyARegularFileOfARegistrysSizeIsRead)
{
    enum class Kind { Registry, Pipe, Huge };
    for (const Kind kind : {Kind::Registry, Kind::Pipe, Kind::Huge}) {
        SCOPED_TRACE(int(kind));
        // A new folder for each kind, removed at the end of the round, so the same file name can
        // be used again.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("user.reg"));
        // The POSIX calls below take the path as bytes in the file system's encoding.
        const QByteArray path = QFile::encodeName(file);
        if (kind == Kind::Pipe) {
            // Nothing opens the pipe for writing, so a plain blocking open for reading would wait
            // on it without end.
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
        } else {
            // The file object lives only in this block, which flushes and closes the file before
            // the reader starts.
            QFile registry(file);
            ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
            registry.write(Game + "\"Save Path\"=\"C:\\\\Saves\\\\\"\n");
            if (kind == Kind::Huge) {
                // 8 GiB, with the valid value still at the start, so it is the size alone that
                // must make the read give nothing. The LL is needed because 8 << 30 does not fit
                // in a 32-bit int.
                ASSERT_TRUE(registry.resize(8LL << 30));
            }
        }
        // Atomic because the loop below polls it while the reader runs; value can stay plain, as
        // it is read only after the join.
        std::atomic<bool> done = false;
        std::optional<QString> value;
        // From here to the join no ASSERT may be used: its early return would destroy a running
        // thread and end the program.
        std::thread reader([&] {
            value = ReadWineRegistryString(file, {Key}, QStringLiteral("Save Path"));
            done = true;
        });
        // Waits for at least 3 seconds in steps of 10 milliseconds, and stops early once the
        // reader is done.
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Noted before the pipe is opened below, since that lets a waiting reader finish and would
        // hide that it had waited.
        const bool waited = !done;
        if (waited) {
            // Lets a reader that waits on the pipe go, so that the test can end.
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK the open fails at once if nobody reads the pipe. If it succeeds,
            // closing it again gives the reader the end of the file.
            if (writer >= 0)
                ::close(writer);
        }
        reader.join();
        EXPECT_FALSE(waited);
        // Only the regular file of normal size gives its value; the pipe and the huge file must
        // give nullopt.
        EXPECT_EQ(value, kind == Kind::Registry ? std::optional(QStringLiteral("C:\\Saves\\"))
                                                : std::nullopt);
    }
}
#endif
