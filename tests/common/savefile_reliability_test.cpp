#include "savefile.h"
#include "support/faultfolders.h"
#include "support/faultmatrix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bigContent()
{
    QByteArray content(300 * 1024, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7 + i / 251);
    return content;
}

QString stageText(const ReplaceResult &r)
{
    switch (r.stage) {
    case ReplaceResult::Stage::Done:
        break;
    case ReplaceResult::Stage::OpenFailed:
        return QStringLiteral("open failed");
    case ReplaceResult::Stage::WriteFailed:
        return QStringLiteral("write failed at %1").arg(r.written);
    case ReplaceResult::Stage::CommitFailed:
        return QStringLiteral("commit failed");
    case ReplaceResult::Stage::NameTaken:
        return QStringLiteral("name taken");
    }
    return {};
}

// Entries of the folder that a user sees: not the hidden ones.
QStringList visibleEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ReplaceFileContentsFaults, EveryFailureKeepsTheOldFileAndLeavesNothingBehind)
{
    const QByteArray content = bigContent();
    const faultmatrix::Expected expected{
        QStringLiteral("open failed"),
        [](std::int64_t offset) { return QStringLiteral("write failed at %1").arg(offset); }};
    faultmatrix::Runner runner(
        [&content](const QString &path) -> std::optional<QString> {
            const ReplaceResult r = ReplaceFileContents(path, content);
            if (r.ok())
                return std::nullopt;
            EXPECT_FALSE(r.systemError.isEmpty());
            return stageText(r);
        },
        content, expected);
    const faultmatrix::Tally tally = runner.run();
    faultmatrix::report("replace-on-success write", tally);
    EXPECT_TRUE(tally.problems.empty());
    EXPECT_EQ(tally.intact, tally.injected);
}

// The temporary has no name while it is written, so not even a hidden file shows up beside
// the old one; where the file system cannot do that, the temporary is at least hidden.
TEST(ReplaceFileContentsFaults, WhileASaveWritesTheFolderShowsOnlyTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("hero.d2s");
    ASSERT_TRUE(faultfolders::writeAll(target, "old"));
    int pieces = 0;
    SetWriteFaultHook([&](std::int64_t, std::int64_t) {
        ++pieces;
        EXPECT_EQ(visibleEntries(dir.path()), QStringList{"hero.d2s"});
        EXPECT_EQ(faultfolders::readAll(target), "old");
        return true;
    });
    const ReplaceResult r = ReplaceFileContents(target, bigContent());
    SetWriteFaultHook({});
    ASSERT_TRUE(r.ok());
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{"hero.d2s"});
    EXPECT_EQ(faultfolders::readAll(target), bigContent());
}

TEST(ReplaceFileContentsFaults, AFileTheUserMayNotWriteIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    QTemporaryDir dir;
    const QString target = dir.filePath("locked.d2s");
    ASSERT_TRUE(faultfolders::writeAll(target, "old"));
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    const ReplaceResult r = ReplaceFileContents(target, "new");
    EXPECT_EQ(r.stage, ReplaceResult::Stage::OpenFailed);
    // The want of rights is told as such.
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(faultfolders::readAll(target), "old");
    EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{"locked.d2s"});
}

TEST(ReplaceFileContentsFaults, APipeInTheFilesPlaceIsNotReplaced)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("pipe.d2s");
    ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    const ReplaceResult r = ReplaceFileContents(target, "new");
    EXPECT_EQ(r.stage, ReplaceResult::Stage::OpenFailed);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(QFileInfo(target).isFile(), false);
    EXPECT_TRUE(QFileInfo(target).exists());
    EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{"pipe.d2s"});
}

#if defined(__x86_64__)
namespace {

// Runs one save in a child that stops before each system call, and kills it at the entry of
// the `killAt`-th one (0: never). Returns false when the save ended before that call; `calls`
// gets the number of every system call entered.
bool killSaveAtSystemCall(const QString &target, const QByteArray &content, int killAt,
                          std::vector<long> *calls = nullptr)
{
    const pid_t child = fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        _exit(ReplaceFileContents(target, content).ok() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             reinterpret_cast<void *>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int entered = 0;
    bool entering = false;
    int pending = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void *>(long(pending)));
        pending = 0;
        if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pending = WSTOPSIG(status);
            continue;
        }
        entering = !entering;
        if (!entering)
            continue;
        if (calls) {
            user_regs_struct regs{};
            ::ptrace(PTRACE_GETREGS, child, nullptr, &regs);
            calls->push_back(long(regs.orig_rax));
        }
        if (++entered == killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
    }
}

bool canTrace()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A save killed before any one of its system calls leaves the old file or the new one,
// whole, and nothing visible beside it; what is hidden there goes when the file is opened
// again (the reader removes it), so that nothing of the save is left at all. With QSaveFile a
// kill between linking the finished temporary into the folder and renaming it left
// "hero.d2s.XXXXXX" there for good. For unnamed and named temporaries, a short name and the
// longest there can be, a new file and one replaced.
TEST(ReplaceFileContentsCrash, AKillBeforeAnySystemCallLeavesTheOldOrTheNewFile)
{
    if (!canTrace())
        GTEST_SKIP() << "this process may not trace its children";
    const QByteArray content = bigContent();
    int kills = 0;
    int whole = 0;
    int hidden = 0;
    // The longest names there are, whose temporaries have cut names: 255 bytes, and 253 bytes
    // of three-byte characters, cut at a character's boundary.
    const QString longName = QString(251, u'n') + ".d2s";
    QString cjkName;
    for (int i = 0; i < 83; ++i)
        cjkName += QChar(0x4E00 + i);
    cjkName += ".d2s";
    for (const bool unnamed : {true, false}) {
        SetUnnamedTemporariesAllowed(unnamed);
        for (const QString &name : {QStringLiteral("hero.d2s"), longName, cjkName}) {
            for (const bool existing : {true, false}) {
                SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + " temporary, " +
                             std::to_string(QFile::encodeName(name).size()) + "-byte name, " +
                             (existing ? "replacing a file" : "making a new file"));
                for (int at = 1; at < 1000; ++at) {
                    QTemporaryDir dir;
                    const QString target = dir.filePath(name);
                    if (existing) {
                        ASSERT_TRUE(faultfolders::writeAll(target, "old"));
                    }
                    if (!killSaveAtSystemCall(target, content, at)) {
                        EXPECT_EQ(faultfolders::readAll(target), content)
                            << "the save did not finish";
                        EXPECT_GT(at, 5);
                        break;
                    }
                    ++kills;
                    const QByteArray now =
                        QFile::exists(target) ? faultfolders::readAll(target) : "";
                    const bool ok = now == content || now == (existing ? "old" : "");
                    EXPECT_TRUE(ok) << "system call " << at << ": " << now.size() << " bytes";
                    whole += ok;
                    const QStringList visible = visibleEntries(dir.path());
                    EXPECT_TRUE(visible.isEmpty() || visible == QStringList{name})
                        << "system call " << at << ": " << visible.join(' ').toStdString();
                    hidden += int(faultfolders::entries(dir.path()).size() - visible.size());
                    RemoveSaveLeftovers(target);
                    const QStringList after = faultfolders::entries(dir.path());
                    EXPECT_TRUE(after.isEmpty() || after == QStringList{name})
                        << "system call " << at
                        << ", after the next open: " << after.join(' ').toStdString();
                }
            }
        }
    }
    SetUnnamedTemporariesAllowed(true);
    std::printf("[ figures  ] %d saves killed, one before each of their system calls; %d left "
                "a whole old or new file; %d left a hidden temporary, which the next open "
                "removed\n",
                kills, whole, hidden);
    EXPECT_EQ(whole, kills);
    EXPECT_GT(kills, 40);
}

// A save that reports success has flushed the new file before it took the file's place, and
// the folder after it, so that what was reported survives a power cut.
TEST(ReplaceFileContentsCrash, ASaveFlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    if (!canTrace())
        GTEST_SKIP() << "this process may not trace its children";
    const auto isPlacing = [](long call) {
        return call == SYS_rename || call == SYS_renameat || call == SYS_renameat2 ||
               call == SYS_linkat;
    };
    const auto isFlush = [](long call) { return call == SYS_fsync || call == SYS_fdatasync; };
    for (const bool unnamed : {true, false}) {
        SetUnnamedTemporariesAllowed(unnamed);
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + " temporary, " +
                         (existing ? "replacing a file" : "making a new file"));
            QTemporaryDir dir;
            const QString target = dir.filePath("hero.d2s");
            if (existing) {
                ASSERT_TRUE(faultfolders::writeAll(target, "old"));
            }
            std::vector<long> calls;
            EXPECT_FALSE(killSaveAtSystemCall(target, bigContent(), 0, &calls));
            EXPECT_EQ(faultfolders::readAll(target), bigContent());
            const auto placing = std::find_if(calls.begin(), calls.end(), isPlacing);
            ASSERT_NE(placing, calls.end());
            const auto lastPlacing =
                std::find_if(calls.rbegin(), calls.rend(), isPlacing).base() - 1;
            EXPECT_EQ(std::count(calls.begin(), calls.end(), SYS_fsync) +
                          std::count(calls.begin(), calls.end(), SYS_fdatasync),
                      2);
            EXPECT_TRUE(std::any_of(calls.begin(), placing, isFlush)) << "no flush before";
            EXPECT_TRUE(std::any_of(lastPlacing, calls.end(), isFlush)) << "no flush after";
        }
    }
    SetUnnamedTemporariesAllowed(true);
}
#endif

// What the next open removes is only a temporary that no running save holds, of this file or
// of any other in the folder (a killed save to a new name leaves one of a file that never
// came to exist): not one a save is writing, not what merely looks alike (another program's
// hidden temporary, a folder, a link), and nothing that is not hidden.
TEST(ReplaceFileContentsLeftovers, OnlyADeadSavesTemporaryIsRemoved)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QStringList kept = {
        "hero.d2s",
        ".hero.d2s.AbC123",     // another program's
        ".hero.d2s.qm-abc",     // too short
        ".hero.d2s.qm-abcde!",  // not a letter
        ".hero.d2s.qm-abcdefg", // too long
        "hero.d2s.qm-abcdef",   // not hidden
        ".qm-abcdef",           // no file's name
        ".hero.d2s.qm-live01",  // held by a running save
        ".hero.d2s.qm-folder",  // a folder
        ".hero.d2s.qm-linked",  // a link
    };
    for (const QString &name : kept) {
        if (name.endsWith("folder")) {
            ASSERT_TRUE(folder.mkdir(name));
        } else if (name.endsWith("linked")) {
            ASSERT_TRUE(QFile::link("hero.d2s", folder.filePath(name)));
        } else {
            ASSERT_TRUE(faultfolders::writeAll(folder.filePath(name), "x"));
        }
    }
    for (const char *dead : {".hero.d2s.qm-dead01", ".hero.d2s.qm-Dead02", ".other.d2s.qm-abcdef",
                             ".never saved.d2s.qm-XyZ789"})
        ASSERT_TRUE(faultfolders::writeAll(folder.filePath(dead), "x"));
    const int live = ::open(QFile::encodeName(folder.filePath(".hero.d2s.qm-live01")).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    RemoveSaveLeftovers(folder.filePath("hero.d2s"));
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(faultfolders::entries(dir.path()), expected);
    // Once its save has ended, it goes too.
    ::close(live);
    RemoveSaveLeftovers(folder.filePath("hero.d2s"));
    expected.removeOne(".hero.d2s.qm-live01");
    EXPECT_EQ(faultfolders::entries(dir.path()), expected);
}

namespace {

struct StepFault {
    const char *name;
    bool inPlace;  // the file has a second name, so it is rewritten in place
    bool unnamed;  // the temporary has no name while it is written
    bool existing; // a file is there before the save
    std::vector<SaveStep> failing;
    bool failWrite; // the first write of the content fails too
    ReplaceResult::Stage stage;
    ReplaceResult::OnDisk onDisk;
    bool unconfirmed;
};

} // namespace

// Once the new file has taken the old one's place the save is done: a failing close or
// flush of the folder after it leaves the save unconfirmed, never failed. A failure before it
// leaves the old file (or none); in place, the old bytes go back, and where even that fails
// the file may be partly written.
TEST(ReplaceFileContentsFaults, AFailureAfterTheRenameLeavesTheSaveDoneButUnconfirmed)
{
    using Stage = ReplaceResult::Stage;
    using OnDisk = ReplaceResult::OnDisk;
    // clang-format off
    const std::vector<StepFault> cases = {
        {"folder flush",                     false, true,  true,  {SaveStep::SyncFolder},                  false, Stage::Done,         OnDisk::NewFile,       true},
        {"folder flush, named temporary",    false, false, true,  {SaveStep::SyncFolder},                  false, Stage::Done,         OnDisk::NewFile,       true},
        {"close",                            false, true,  true,  {SaveStep::Close},                       false, Stage::Done,         OnDisk::NewFile,       true},
        {"close, named temporary",           false, false, true,  {SaveStep::Close},                       false, Stage::Done,         OnDisk::NewFile,       true},
        {"close of a new file",              false, true,  false, {SaveStep::Close},                       false, Stage::Done,         OnDisk::NewFile,       true},
        {"folder flush of a new file",       false, false, false, {SaveStep::SyncFolder},                  false, Stage::Done,         OnDisk::NewFile,       true},
        {"file flush",                       false, true,  true,  {SaveStep::SyncFile},                    false, Stage::CommitFailed, OnDisk::OldFile,       false},
        {"rename",                           false, false, true,  {SaveStep::Rename},                      false, Stage::CommitFailed, OnDisk::OldFile,       false},
        {"rename of a new file",             false, true,  false, {SaveStep::Rename},                      false, Stage::CommitFailed, OnDisk::NoFile,        false},
        {"close, in place",                  true,  true,  true,  {SaveStep::Close},                       false, Stage::Done,         OnDisk::NewFile,       true},
        {"file flush, in place",             true,  true,  true,  {SaveStep::SyncFile},                    false, Stage::CommitFailed, OnDisk::OldFile,       false},
        {"file flush and restore, in place", true,  true,  true,  {SaveStep::SyncFile, SaveStep::Restore}, false, Stage::CommitFailed, OnDisk::PartlyWritten, false},
        {"write and restore, in place",      true,  true,  true,  {SaveStep::Restore},                     true,  Stage::WriteFailed,  OnDisk::PartlyWritten, false},
    };
    // clang-format on
    const QByteArray content = bigContent();
    for (const StepFault &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath("hero.d2s");
        QStringList names = {"hero.d2s"};
        if (c.existing) {
            ASSERT_TRUE(faultfolders::writeAll(target, "old"));
        }
        if (c.inPlace) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(dir.filePath("second.d2s")).constData()),
                      0);
            names.append("second.d2s");
        }
        SetUnnamedTemporariesAllowed(c.unnamed);
        SetStepFaultHook([&c](SaveStep step) {
            return std::find(c.failing.begin(), c.failing.end(), step) == c.failing.end();
        });
        if (c.failWrite)
            SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });
        const ReplaceResult r = ReplaceFileContents(target, content);
        SetWriteFaultHook({});
        SetStepFaultHook({});
        SetUnnamedTemporariesAllowed(true);

        EXPECT_EQ(r.stage, c.stage) << stageText(r).toStdString();
        EXPECT_EQ(r.onDisk, c.onDisk);
        EXPECT_EQ(r.ok(), c.stage == Stage::Done);
        EXPECT_EQ(!r.unconfirmed.isEmpty(), c.unconfirmed) << r.unconfirmed.toStdString();
        switch (c.onDisk) {
        case OnDisk::NewFile:
            EXPECT_EQ(faultfolders::readAll(target), content);
            break;
        case OnDisk::OldFile:
            EXPECT_EQ(faultfolders::readAll(target), "old");
            break;
        case OnDisk::NoFile:
            EXPECT_FALSE(QFileInfo::exists(target));
            names.clear();
            break;
        case OnDisk::PartlyWritten:
            EXPECT_NE(faultfolders::readAll(target), "old");
            break;
        }
        names.sort();
        EXPECT_EQ(faultfolders::entries(dir.path()), names);
    }
}
