#include "support/characterfixture.h"

#include "backups.h"
#include "characterdocument.h"
#include "savepolicy.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

// Another program that writes the character whenever Quillmark's save reaches a given moment,
// as the game would if it saved just then, against 100 saves: no version of it is lost. Each is
// asked about before a save, kept in the backups, or still the file at the end. The preload
// (renamedelay) widens the moments around the save's rename, where a write is likeliest to be
// lost.

namespace {

enum class Write { RenameIntoPlace, RewriteInPlace };
enum class Trigger {
    TemporaryAppears, // the save's temporary gets its name in the folder
    Renamed,          // the save's file takes the character's name
};

class Racer {
public:
    Racer(const QString &folder, const QString &name, Write how, Trigger trigger)
        : mFolder(folder), mName(name), mHow(how), mTrigger(trigger),
          mWatch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(mWatch, 0);
        EXPECT_GE(::inotify_add_watch(mWatch, QFile::encodeName(folder).constData(),
                                      IN_CREATE | IN_MOVED_TO),
                  0);
        mThread = std::thread([this] { run(); });
    }
    ~Racer()
    {
        mStop = true;
        mThread.join();
        ::close(mWatch);
    }
    Racer(const Racer &) = delete;
    Racer &operator=(const Racer &) = delete;

    // Every version written so far.
    [[nodiscard]] std::vector<QByteArray> Versions()
    {
        const std::lock_guard lock(mMutex);
        return mVersions;
    }

private:
    void run()
    {
        alignas(inotify_event) char buffer[8192];
        while (!mStop) {
            pollfd ready{mWatch, POLLIN, 0};
            if (::poll(&ready, 1, 10) <= 0)
                continue;
            const ssize_t n = ::read(mWatch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                const bool temporary = (event->mask & IN_CREATE) && name.contains(".qm-");
                const bool renamed = (event->mask & IN_MOVED_TO) && name == mName;
                if (renamed && mOwnRenames > 0) {
                    --mOwnRenames;
                    continue;
                }
                if ((mTrigger == Trigger::TemporaryAppears && temporary) ||
                    (mTrigger == Trigger::Renamed && renamed))
                    write();
            }
        }
    }

    void write()
    {
        CharacterData data = SampleCharacter(3, 3);
        const int n = int(Versions().size());
        data.CharacterHeader[Header::CharName + 5] = std::uint8_t('a' + n % 26);
        data.CharacterHeader[Header::CharName + 6] = std::uint8_t('a' + n / 26 % 26);
        data.CharacterHeader[Header::CharName + 7] = std::uint8_t('a' + n / 676 % 26);
        const QByteArray bytes = CharacterFileBytes(data);
        {
            const std::lock_guard lock(mMutex);
            mVersions.push_back(bytes);
        }
        const QString path = QDir(mFolder).filePath(mName);
        if (mHow == Write::RewriteInPlace) {
            EXPECT_TRUE(WriteBytes(path, bytes));
            return;
        }
        const QString beside = QDir(mFolder).filePath(QStringLiteral("game.tmp"));
        EXPECT_TRUE(WriteBytes(beside, bytes));
        ++mOwnRenames;
        EXPECT_EQ(
            ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()),
            0);
    }

    QString mFolder;
    QString mName;
    Write mHow;
    Trigger mTrigger;
    int mWatch;
    int mOwnRenames = 0;
    std::atomic<bool> mStop = false;
    std::mutex mMutex;
    std::vector<QByteArray> mVersions;
    std::thread mThread;
};

// Answers Replace to every question about a change, and notes the bytes it was asked about.
class ReplacingQuestions final : public SaveQuestions {
public:
    ReplacingQuestions(QString path, QSet<QByteArray> &asked)
        : mPath(std::move(path)), mAsked(asked)
    {
    }
    [[nodiscard]] bool ReplaceChangedFile(const QString &, const QString &) override
    {
        mAsked.insert(ReadBytes(mPath));
        return true;
    }
    [[nodiscard]] bool SaveWithoutBackup(const QString &) override { return false; }

private:
    QString mPath;
    QSet<QByteArray> &mAsked;
};

} // namespace

TEST(RacingWriter, NoVersionOfAnotherProgramIsLostOverAHundredSaves)
{
    ASSERT_NE(::dlsym(RTLD_DEFAULT, "quillmark_rename_delay_loaded"), nullptr)
        << "the test runs with the renamedelay preload";
    struct Case {
        const char *name;
        Write how;
        Trigger trigger;
    };
    const Case cases[] = {
        {"renamed into place as the temporary appears", Write::RenameIntoPlace,
         Trigger::TemporaryAppears},
        {"rewritten as the temporary appears", Write::RewriteInPlace, Trigger::TemporaryAppears},
        {"renamed into place after the rename", Write::RenameIntoPlace, Trigger::Renamed},
        {"rewritten after the rename", Write::RewriteInPlace, Trigger::Renamed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("hero.d2s"));
        ASSERT_TRUE(WriteBytes(path, CharacterFileBytes(SampleCharacter(3, 3))));
        // The backups on another file system would be copies made before each save; here they
        // are the replaced files themselves.
        CharacterBackups backups(QDir(folder.path()).filePath(QStringLiteral("backups")));
        CharacterBackupKeeper keeper(backups);
        CharacterDocument document;
        ASSERT_TRUE(document.Read(path));

        QSet<QByteArray> accounted; // asked about, or seen in the backups
        std::vector<QByteArray> versions;
        {
            Racer racer(folder.path(), QStringLiteral("hero.d2s"), c.how, c.trigger);
            // As the window asks: the user chooses to replace what he was asked about.
            ReplacingQuestions questions(path, accounted);
            for (int save = 0; save < 100; ++save) {
                ++document.Data().CharacterHeader[Header::CharName + 2];
                document.RecordStep();
                const SaveReport report = SaveDocument(document, QString(), questions, {}, keeper);
                ASSERT_EQ(report.ending, SaveReport::Ending::Saved) << report.failure.toStdString();
                EXPECT_TRUE(!report.replacedNotice ||
                            !report.replacedNotice->startsWith(QStringLiteral("Quillmark could")));
                for (const CharacterBackups::Entry &entry : backups.List(path))
                    accounted.insert(ReadBytes(entry.path));
            }
            // The last write of the racer lands within the widened moment after the rename.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            versions = racer.Versions();
        }
        accounted.insert(ReadBytes(path));
        EXPECT_GE(versions.size(), 50u) << "the racer wrote too seldom to test anything";
        int lost = 0;
        for (const QByteArray &version : versions)
            lost += accounted.contains(version) ? 0 : 1;
        EXPECT_EQ(lost, 0) << "of " << versions.size();
    }
}
