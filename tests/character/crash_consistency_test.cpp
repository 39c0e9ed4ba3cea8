#include "characterfile.h"
#include "savefile.h"
#include "support/randomcharacter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

// A save that is killed at any moment must leave on the disk either the file as it was or the
// file as it was being saved, whole, and nothing else the user can see in the folder; once
// the file is opened again, nothing else at all. Both with temporaries that have no name
// while they are written (O_TMPFILE) and with hidden named ones, as on file systems without
// O_TMPFILE (vfat, NFS, NTFS through FUSE).

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Written by the saving child, read by the test: how far the child got.
struct SaveProgress {
    std::atomic<int> inSave{0};
    std::atomic<long> saves{0};
};

[[noreturn]] void saveForever(const QString &path, const CharacterData *const models[2],
                              SaveProgress *progress)
{
    for (long i = progress->saves.load() + 1;; ++i) {
        progress->inSave = 1;
        const bool ok = !WriteCharacterFile(path, *models[i % 2]).has_value();
        progress->inSave = 0;
        if (!ok)
            _exit(3);
        progress->saves = i;
    }
}

// A child that saves the model to path and stops inside the save, after the first write of
// its temporary, until it is killed. Returns once the child has stopped there.
pid_t startStoppedSave(const QString &path, const CharacterData &model)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        ::close(ready[0]);
        SetWriteFaultHook([&](std::int64_t offset, std::int64_t) {
            if (offset > 0) {
                const char byte = 1;
                if (::write(ready[1], &byte, 1) == 1)
                    for (;;)
                        ::pause();
            }
            return true;
        });
        (void)WriteCharacterFile(path, model);
        _exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool stopped = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return stopped ? child : -1;
}

QStringList hiddenEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter("qm-");
}

} // namespace

class CrashConsistency : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { SetUnnamedTemporariesAllowed(GetParam()); }
    void TearDown() override { SetUnnamedTemporariesAllowed(true); }
};

TEST_P(CrashConsistency, AKilledSaveLeavesTheOldOrTheNewFileWhole)
{
    constexpr int Kills = 300;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("hero.d2s");

    // Many item records make a save take several writes and a noticeable time.
    constexpr std::uint32_t presence = Presence::Gold | Presence::Experience;
    const CharacterData first = RandomCharacter(1, {40000, 0, presence}); // a little over 1 MB
    // Shorter, so that a truncated file cannot pass for it.
    const CharacterData second = RandomCharacter(2, {38000, 9, presence});
    const CharacterData *const models[2] = {&first, &second};
    const QByteArray versions[2] = {CharacterFileBytes(first), CharacterFileBytes(second)};
    ASSERT_EQ(WriteCharacterFile(path, first), std::nullopt);

    // How long one save takes here, so that the kills fall across whole saves.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(WriteCharacterFile(path, *models[i % 2]), std::nullopt);
    const auto saveTime = (std::chrono::steady_clock::now() - start) / 5;
    ASSERT_EQ(WriteCharacterFile(path, first), std::nullopt);
    const long window = std::max<long>(
        200, long(std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 3));

    void *shared = mmap(nullptr, sizeof(SaveProgress), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto *progress = new (shared) SaveProgress;

    std::mt19937 rng(20261222);
    int killsDuringSave = 0;
    int wholeFiles = 0;
    int wholeAfterSaveKill = 0;
    int changes = 0;
    int hiddenLeftovers = 0;
    QByteArray last = versions[0];
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(path, models, progress);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % window));
        const bool duringSave = progress->inSave.load() != 0;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        progress->inSave = 0;

        const QByteArray now = readAll(path);
        const bool whole = now == versions[0] || now == versions[1];
        EXPECT_TRUE(whole) << "kill " << kill << ": " << now.size() << " bytes on the disk";
        wholeFiles += whole;
        killsDuringSave += duringSave;
        wholeAfterSaveKill += duringSave && whole;
        changes += now != last;
        last = now;

        const QDir folder(dir.path());
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"hero.d2s"})
            << "kill " << kill;
        // A kill while a named temporary exists leaves it there, hidden, until the file is
        // opened or saved again.
        for (const QString &hidden : folder.entryList(QDir::Hidden | QDir::Files)) {
            if (hidden == "hero.d2s")
                continue;
            EXPECT_TRUE(hidden.startsWith(".hero.d2s.qm-") && hidden.size() == 19)
                << hidden.toStdString();
            ++hiddenLeftovers;
        }
        CharacterData reopened;
        EXPECT_TRUE(ReadCharacterFile(path, reopened));
        EXPECT_EQ(
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"hero.d2s"})
            << "kill " << kill << ", after opening the file again";
        if (HasFailure())
            break;
    }
    const long saves = progress->saves.load();
    munmap(shared, sizeof(SaveProgress));

    std::printf(
        "[ figures  ] %s: %d kills, %d during a save; %d left a whole old or new file (%d of "
        "the kills during a save); the file changed %d times; %ld saves completed; %d "
        "hidden temporaries left until the file was opened again, none after it; one save "
        "takes about %ld us\n",
        GetParam() ? "unnamed temporaries" : "named temporaries", Kills, killsDuringSave,
        wholeFiles, wholeAfterSaveKill, changes, saves, hiddenLeftovers,
        long(std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count()));
    EXPECT_EQ(wholeFiles, Kills);
    // The kills must really have fallen inside saves, and saves must have completed between
    // them, or the test proves nothing.
    EXPECT_GT(killsDuringSave, Kills / 2);
    EXPECT_GT(changes, 10);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, CrashConsistency, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &param) {
                             return param.param ? "Unnamed" : "NamedFromTheStart";
                         });

// A save to a new name that is killed where the file system has no unnamed temporaries leaves
// a hidden temporary of a file that never came to exist. The next open or save of any file in
// that folder removes it, and never the temporary of a save that is still running.
TEST(KilledSaveLeftovers, AnOpenOrASaveInTheFolderRemovesADeadSavesTemporary)
{
    constexpr std::uint32_t presence = Presence::Gold | Presence::Experience;
    const CharacterData model = RandomCharacter(3, {40000, 0, presence}); // a little over 1 MB
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "a save of another file" : "an open of another file");
        QTemporaryDir dir;
        const QString hero = dir.filePath("hero.d2s");
        ASSERT_EQ(WriteCharacterFile(hero, model), std::nullopt);
        SetUnnamedTemporariesAllowed(false);
        const pid_t killed = startStoppedSave(dir.filePath("new.d2s"), model);
        const pid_t running = startStoppedSave(dir.filePath("running.d2s"), model);
        SetUnnamedTemporariesAllowed(true);
        ASSERT_GT(killed, 0);
        ASSERT_GT(running, 0);
        ASSERT_EQ(::kill(killed, SIGKILL), 0);
        ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
        const QStringList left = hiddenEntries(dir.path());
        EXPECT_EQ(left.filter(".new.d2s.qm-").size(), 1) << left.join(' ').toStdString();
        const QStringList live = left.filter(".running.d2s.qm-");
        EXPECT_EQ(live.size(), 1);

        CharacterData reopened;
        const auto openOrSave = [&] {
            if (bySave)
                EXPECT_EQ(WriteCharacterFile(hero, model), std::nullopt);
            else
                EXPECT_TRUE(ReadCharacterFile(hero, reopened));
        };
        openOrSave();
        EXPECT_EQ(hiddenEntries(dir.path()).join(' ').toStdString(), live.join(' ').toStdString());
        EXPECT_FALSE(QFile::exists(dir.filePath("new.d2s")));
        ::kill(running, SIGKILL);
        ASSERT_EQ(waitpid(running, nullptr, 0), running);
        openOrSave();
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"hero.d2s"});
        EXPECT_EQ(readAll(hero), CharacterFileBytes(model));
    }
}
