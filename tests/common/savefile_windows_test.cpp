#include "characterfile.h"
#include "filestamp.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <windows.h>

// The save on Windows: ReplaceFileW over an existing file, MoveFileExW for a new one, and the
// refusals that keep the old file as it was.

namespace {

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

DWORD attributes(const QString &path)
{
    return ::GetFileAttributesW(wide(path).c_str());
}

// Another program's handle on the file, for as long as it lives.
class Holder {
public:
    Holder(const QString &path, DWORD share)
        : mHandle(::CreateFileW(wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~Holder()
    {
        if (mHandle != INVALID_HANDLE_VALUE)
            ::CloseHandle(mHandle);
    }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;
    [[nodiscard]] bool ok() const { return mHandle != INVALID_HANDLE_VALUE; }

private:
    HANDLE mHandle;
};

} // namespace

TEST(WindowsSave, ReplacesTheFileAndKeepsItsAttributes)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(writeFile(target, "old"));
    ASSERT_TRUE(
        ::SetFileAttributesW(wide(target).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    const ReplaceResult r = ReplaceFileContents(target, QByteArray("new content"));
    ASSERT_TRUE(r.ok()) << r.systemError.toStdString();
    EXPECT_EQ(r.written, 11);
    EXPECT_EQ(readAll(target), "new content");
    EXPECT_TRUE(attributes(target) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(entries(dir.path()), QStringList{"hero.d2s"});
}

// Wide characters in the folder and the name, and a path longer than MAX_PATH.
TEST(WindowsSave, NewFilesTakeAnyNameTheSystemAllows)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Сохранения 保存"));
    QString deep = folder;
    while (deep.size() < 300)
        deep += QStringLiteral("/a folder with a long name");
    ASSERT_TRUE(QDir().mkpath(deep));
    for (const QString &target :
         {folder + QString::fromUtf8("/Ærwyn 勇者.d2s"), deep + QStringLiteral("/hero.d2s")}) {
        SCOPED_TRACE(target.toStdString());
        const ReplaceResult r = ReplaceFileContents(target, QByteArray("content"));
        ASSERT_TRUE(r.ok()) << r.systemError.toStdString();
        const std::wstring longPath = wide(QStringLiteral("\\\\?\\") + target);
        EXPECT_NE(::GetFileAttributesW(longPath.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_FALSE(::GetFileAttributesW(longPath.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        ASSERT_TRUE(ReplaceFileContents(target, QByteArray("again")).ok());
    }
    EXPECT_EQ(readAll(folder + QString::fromUtf8("/Ærwyn 勇者.d2s")), "again");
}

// A read-only file is refused before anything is written, and the folder stays as it was.
TEST(WindowsSave, AReadOnlyFileIsLeftAlone)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(writeFile(target, "old"));
    ASSERT_TRUE(::SetFileAttributesW(wide(target).c_str(), FILE_ATTRIBUTE_READONLY));
    const ReplaceResult r = ReplaceFileContents(target, QByteArray("new"));
    EXPECT_EQ(r.stage, ReplaceResult::Stage::OpenFailed);
    EXPECT_FALSE(r.systemError.isEmpty());
    // Access denied by the read-only mark is no want of rights.
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(readAll(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"hero.d2s"});
    ::SetFileAttributesW(wide(target).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The game holds the character it plays open; how it shares the file decides whether the
// save may replace it.
TEST(WindowsSave, AFileHeldOpenAgainstWritersIsLeftAlone)
{
    const DWORD shares[] = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE};
    for (const DWORD share : shares) {
        SCOPED_TRACE(share);
        QTemporaryDir dir;
        const QString target = dir.filePath("hero.d2s");
        ASSERT_TRUE(writeFile(target, "old"));
        {
            const Holder game(target, share);
            ASSERT_TRUE(game.ok());
            const ReplaceResult r = ReplaceFileContents(target, QByteArray("new"));
            EXPECT_EQ(r.stage, ReplaceResult::Stage::OpenFailed);
            EXPECT_FALSE(r.refused);
        }
        EXPECT_EQ(readAll(target), "old");
        EXPECT_EQ(entries(dir.path()), QStringList{"hero.d2s"});
    }
}

TEST(WindowsSave, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(writeFile(target, "old"));
    const QByteArray content(3 * SaveBufferSize + 5, 'x');
    for (const std::int64_t failingWrite : {0, 1, 3}) {
        SCOPED_TRACE(failingWrite);
        SetWriteFaultHook([failingWrite](std::int64_t offset, std::int64_t) {
            return offset < failingWrite * SaveBufferSize;
        });
        const ReplaceResult r = ReplaceFileContents(target, content);
        SetWriteFaultHook({});
        EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
        EXPECT_EQ(r.written, failingWrite * SaveBufferSize);
        EXPECT_FALSE(r.systemError.isEmpty());
        EXPECT_FALSE(r.refused);
        EXPECT_EQ(readAll(target), "old");
        EXPECT_EQ(entries(dir.path()), QStringList{"hero.d2s"});
    }
}

// What the character window shows: the existing failure texts, the old file intact.
TEST(WindowsSave, TheCharacterSaveReportsTheFailureTexts)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(writeFile(target, "old"));
    CharacterData model;
    {
        const Holder game(target, FILE_SHARE_READ);
        EXPECT_EQ(WriteCharacterFile(target, model), WriteFailure::CouldNotWrite);
    }
    SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    EXPECT_EQ(WriteCharacterFile(target, model), WriteFailure::HeaderFailed);
    SetWriteFaultHook({});
    EXPECT_EQ(readAll(target), "old");
    EXPECT_EQ(WriteCharacterFile(dir.filePath("missing/hero.d2s"), model),
              WriteFailure::CouldNotWrite);
    EXPECT_EQ(WriteCharacterFile(target, model), std::nullopt);
    EXPECT_EQ(readAll(target).size(), 645);
    EXPECT_EQ(entries(dir.path()), QStringList{"hero.d2s"});
}

// A save killed before its replace leaves its hidden temporary; the next save or open of any
// file in the folder removes it, also one of another file (a killed save to a new name leaves
// one of a file that never came to exist), but nothing that merely looks alike.
TEST(WindowsSave, LeftoversOfAnyFileGoAtTheNextSaveOrOpenInTheFolder)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(writeFile(target, "old"));
    QString temporary;
    SetWriteFaultHook([&](std::int64_t, std::int64_t) {
        const QStringList now = entries(dir.path());
        for (const QString &name : now)
            if (name != QStringLiteral("hero.d2s"))
                temporary = name;
        EXPECT_TRUE(attributes(dir.filePath(temporary)) & FILE_ATTRIBUTE_HIDDEN);
        return true;
    });
    ASSERT_TRUE(ReplaceFileContents(target, QByteArray("new")).ok());
    SetWriteFaultHook({});
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_TRUE(attributes(dir.filePath(temporary)) == INVALID_FILE_ATTRIBUTES);

    // What a killed save of this file, and one of another file, would have left, and a name
    // that no save makes.
    const QString prefix = temporary.left(temporary.lastIndexOf(u'-') + 1);
    const QString other = QStringLiteral("~quillmark-00000000-killed00.tmp");
    const QString lookalike = QStringLiteral("~quillmark-notours.tmp");
    for (const auto &removeBy : std::initializer_list<std::function<void()>>{
             [&] { RemoveSaveLeftovers(target); },
             [&] { ASSERT_TRUE(ReplaceFileContents(target, QByteArray("again")).ok()); }}) {
        ASSERT_TRUE(writeFile(dir.filePath(prefix + QStringLiteral("killed00.tmp")), "partial"));
        ASSERT_TRUE(writeFile(dir.filePath(other), "partial"));
        ASSERT_TRUE(writeFile(dir.filePath(lookalike), "partial"));
        removeBy();
        EXPECT_EQ(entries(dir.path()), (QStringList{"hero.d2s", lookalike}));
    }
    EXPECT_EQ(readAll(target), "again");
}

// A file with a second name is rewritten in place, so that both names see the new content;
// a failed write puts the old bytes back.
TEST(WindowsSave, AFileWithASecondNameIsRewrittenInPlace)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    const QString second = dir.filePath("backup.d2s");
    ASSERT_TRUE(writeFile(target, "old content"));
    ASSERT_TRUE(::CreateHardLinkW(wide(second).c_str(), wide(target).c_str(), nullptr));

    ASSERT_TRUE(ReplaceFileContents(target, QByteArray("new")).ok());
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(readAll(second), "new");

    const QByteArray content(2 * SaveBufferSize, 'x');
    SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });
    const ReplaceResult r = ReplaceFileContents(target, content);
    SetWriteFaultHook({});
    EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
    EXPECT_EQ(r.written, SaveBufferSize);
    EXPECT_EQ(readAll(second), "new");
    EXPECT_EQ(entries(dir.path()), (QStringList{"backup.d2s", "hero.d2s"}));
}

// ReplaceFileW gives the file it replaced a backup name in the same step: a write by another
// program just before is in it. Kept, it moves under the name asked for, never over one that
// is taken; what is not kept leaves nothing behind. The stamp is that of the file written.
TEST(WindowsSave, GetsTheReplacedFileBackAndKeepsItOnlyAsANewFile)
{
    enum class Setup { Plain, WrittenJustBefore, SecondName, NameTaken, NotKept };
    const std::pair<Setup, QByteArray> cases[] = {
        {Setup::Plain, "old"},      {Setup::WrittenJustBefore, "game"},
        {Setup::SecondName, "old"}, {Setup::NameTaken, "old"},
        {Setup::NotKept, "old"},
    };
    for (const auto &[setup, replacedBytes] : cases) {
        SCOPED_TRACE(int(setup));
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
        const QString target = dir.filePath("hero.d2s");
        const QString kept = dir.filePath("kept/old.d2s");
        ASSERT_TRUE(writeFile(target, "old"));
        if (setup == Setup::SecondName) {
            ASSERT_TRUE(::CreateHardLinkW(wide(dir.filePath("other.d2s")).c_str(),
                                          wide(target).c_str(), nullptr));
        }
        if (setup == Setup::NameTaken) {
            ASSERT_TRUE(writeFile(kept, "taken"));
        }
        bool wrote = false;
        SetStepFaultHook([&](SaveStep step) {
            if (setup == Setup::WrittenJustBefore && step == SaveStep::Rename &&
                !std::exchange(wrote, true)) {
                EXPECT_TRUE(writeFile(target, "game"));
            }
            return true;
        });
        std::optional<ReplacedFile::Kept> outcome;
        std::optional<std::uint64_t> digest;
        ReplaceOptions options;
        options.replaced = [&](ReplacedFile &replaced) {
            digest = replaced.Digest();
            QString error;
            if (setup != Setup::NotKept)
                outcome = replaced.KeepAs(kept, error);
        };
        const ReplaceResult r = ReplaceFileContents(
            target, [](ContentSink &sink) { sink.Append("new", 3); }, options);
        SetStepFaultHook({});
        ASSERT_TRUE(r.ok()) << r.systemError.toStdString();
        EXPECT_EQ(readAll(target), "new");
        ByteDigest expected;
        expected.Add(replacedBytes.constData(), std::size_t(replacedBytes.size()));
        EXPECT_EQ(digest, expected.Value());
        EXPECT_EQ(r.stamp.size, 3);
        EXPECT_EQ(r.stamp.modifiedNs, StampOf(target).modifiedNs);
        if (setup == Setup::NotKept) {
            EXPECT_EQ(outcome, std::nullopt);
        } else {
            EXPECT_EQ(outcome, setup == Setup::NameTaken ? ReplacedFile::Kept::NameTaken
                                                         : ReplacedFile::Kept::Yes);
            EXPECT_EQ(readAll(kept), setup == Setup::NameTaken ? "taken" : replacedBytes);
        }
        EXPECT_EQ(entries(dir.path()), setup == Setup::SecondName
                                           ? QStringList({"hero.d2s", "kept", "other.d2s"})
                                           : QStringList({"hero.d2s", "kept"}));
    }
}

TEST(WindowsSave, ANewFileIsMadeOnlyWhereNothingHasTheName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.d2s");
    const auto produce = [](ContentSink &sink) { sink.Append("new", 3); };
    ASSERT_TRUE(CreateFileContents(path, produce).ok());
    EXPECT_EQ(readAll(path), "new");
    ASSERT_TRUE(writeFile(path, "there"));
    EXPECT_EQ(CreateFileContents(path, produce).stage, ReplaceResult::Stage::NameTaken);
    EXPECT_EQ(readAll(path), "there");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.d2s"));
    EXPECT_EQ(CreateFileContents(dir.filePath("folder.d2s"), produce).stage,
              ReplaceResult::Stage::NameTaken);
    EXPECT_EQ(entries(dir.path()), QStringList({"folder.d2s", "new.d2s"}));
}
