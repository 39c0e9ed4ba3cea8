// One program, one frame: the session's lock, the handing over of files to the program that
// holds it, and the starts that are separate. The other programs are this test itself, run
// again as a holder of the lock (see main).

#include "instance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace std::chrono_literals;

namespace {

const QString HoldOption = QStringLiteral("--hold-instance");
const QString TakeOption = QStringLiteral("--take");
const QString HandOverOption = QStringLiteral("--hand-over");

// Another start of the program: this test run again, holding the folder's lock, and taking
// requests when asked to; it prints its role, then each request it took.
class OtherProgram {
public:
    explicit OtherProgram(const QString &folder, bool takes)
    {
        QStringList arguments{HoldOption, folder};
        if (takes)
            arguments.append(TakeOption);
        mProcess.start(QCoreApplication::applicationFilePath(), arguments);
        mStarted = mProcess.waitForStarted(10000) && readLine() == "first";
    }

    ~OtherProgram()
    {
        mProcess.kill();
        mProcess.waitForFinished(10000);
    }

    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    [[nodiscard]] bool Started() const { return mStarted; }

    // Its next line, or empty after the time.
    QByteArray readLine(int milliseconds = 10000)
    {
        while (!mProcess.canReadLine()) {
            if (!mProcess.waitForReadyRead(milliseconds))
                return {};
        }
        return mProcess.readLine().trimmed();
    }

    // Ends it as a crash would: no chance to let go of its lock.
    void Kill()
    {
        mProcess.kill();
        mProcess.waitForFinished(10000);
    }

private:
    QProcess mProcess;
    bool mStarted = false;
};

QStringList RequestsIn(const QString &folder)
{
    return QDir(folder + QStringLiteral("/inbox"))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Runs the event loop for the time.
void RunEvents(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// A later start that hands the file over, run to its end while this program's events run: its
// exit status (0 when its file was taken), or -1 when it did not end in time.
int LaterStart(const QString &folder, const QString &file)
{
    QProcess later;
    later.start(QCoreApplication::applicationFilePath(), {HandOverOption, folder, file});
    if (!later.waitForStarted(10000))
        return -1;
    const QDateTime deadline = QDateTime::currentDateTime().addSecs(20);
    while (later.state() != QProcess::NotRunning && QDateTime::currentDateTime() < deadline)
        RunEvents(20ms);
    return later.state() == QProcess::NotRunning ? later.exitCode() : -1;
}

// The first program of a folder, listening, with the requests it took.
struct Listening {
    explicit Listening(const QString &folder) : first(folder, false)
    {
        QObject::connect(&first, &ProgramInstance::Requested,
                         [this](const QStringList &paths) { requested.append(paths); });
    }
    ProgramInstance first;
    QList<QStringList> requested;
};

enum class Running { Nothing, Taking, Killed };

struct RoleCase {
    const char *name;
    Running running;
    bool newWindow;
    InstanceRole expected;
};

class InstanceRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(InstanceRoles, FollowWhatRunsInTheSession)
{
    const RoleCase &c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<OtherProgram> other;
    if (c.running != Running::Nothing) {
        other = std::make_unique<OtherProgram>(folder.path(), true);
        ASSERT_TRUE(other->Started());
        if (c.running == Running::Killed)
            other->Kill();
    }
    const ProgramInstance instance(folder.path(), c.newWindow);
    EXPECT_EQ(instance.Role(), c.expected);
}

const RoleCase RoleCases[] = {
    {"NoProgramRunning", Running::Nothing, false, InstanceRole::First},
    {"AProgramRunning", Running::Taking, false, InstanceRole::Second},
    {"ALockLeftByAKilledProgram", Running::Killed, false, InstanceRole::First},
    {"NewWindowWithNothingRunning", Running::Nothing, true, InstanceRole::Separate},
    {"NewWindowBesideARunningProgram", Running::Taking, true, InstanceRole::Separate},
};

INSTANTIATE_TEST_SUITE_P(Starts, InstanceRoles, ::testing::ValuesIn(RoleCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(HandOver, TheRunningProgramTakesTheFilesInTheirOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OtherProgram running(folder.path(), true);
    ASSERT_TRUE(running.Started());
    const QStringList files{QStringLiteral("/saves/b hero.d2s"), QStringLiteral("/saves/a.d2s"),
                            QStringLiteral("/saves/h\u00e9ros.d2s")};
    ProgramInstance second(folder.path(), false);
    ASSERT_EQ(second.Role(), InstanceRole::Second);
    EXPECT_TRUE(second.HandOver(files, 10s));
    EXPECT_EQ(QString::fromUtf8(running.readLine()), QStringLiteral("took ") + files.join('|'));
    EXPECT_EQ(RequestsIn(folder.path()), QStringList());

    // A start without files only raises the running frame.
    ProgramInstance third(folder.path(), false);
    EXPECT_TRUE(third.HandOver({}, 10s));
    EXPECT_EQ(running.readLine(), "took");
}

TEST(HandOver, NothingTakenIsWithdrawnAndTheStartIsSeparate)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Holds the lock, but takes nothing: hung, or ending.
    OtherProgram hung(folder.path(), false);
    ASSERT_TRUE(hung.Started());
    ProgramInstance second(folder.path(), false);
    ASSERT_EQ(second.Role(), InstanceRole::Second);
    EXPECT_FALSE(second.HandOver({QStringLiteral("/saves/a.d2s")}, 300ms));
    EXPECT_EQ(second.Role(), InstanceRole::Separate);
    EXPECT_EQ(RequestsIn(folder.path()), QStringList());
}

TEST(HandOver, RequestsLeftFromBeforeTheProgramAreDropped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("inbox"))));
    QFile left(folder.filePath(QStringLiteral("inbox/0000000000000001-1.request")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(R"({"files": ["/saves/old.d2s"]})");
    ASSERT_TRUE(left.flush());
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    left.close();

    Listening listening(folder.path());
    ProgramInstance &first = listening.first;
    QList<QStringList> &requested = listening.requested;
    ASSERT_EQ(first.Role(), InstanceRole::First);
    first.Listen();
    RunEvents(200ms);
    EXPECT_TRUE(requested.isEmpty());
    EXPECT_EQ(RequestsIn(folder.path()), QStringList());

    // A later start's files come through.
    EXPECT_EQ(LaterStart(folder.path(), QStringLiteral("/saves/new.d2s")), 0);
    EXPECT_EQ(requested, QList<QStringList>{{QStringLiteral("/saves/new.d2s")}});
}

#ifndef Q_OS_WIN
// Another user's folder of that name, or a link in its place, is never used: every start is
// then separate.
TEST(SessionFolder, OnlyTheUsersOwnPrivateFolderIsUsed)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making another user's folder takes root";
    }
    enum class Folder { Own, OwnOpenToAll, AnotherUsers, LinkToAnotherUsers };
    const std::pair<Folder, InstanceRole> cases[] = {
        {Folder::Own, InstanceRole::First},
        {Folder::OwnOpenToAll, InstanceRole::First}, // made private again
        {Folder::AnotherUsers, InstanceRole::Separate},
        {Folder::LinkToAnotherUsers, InstanceRole::Separate},
    };
    for (const auto &[kind, role] : cases) {
        SCOPED_TRACE(int(kind));
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("quillmark-key"));
        const QString theirs = base.filePath(QStringLiteral("theirs"));
        ASSERT_TRUE(QDir().mkpath(kind == Folder::LinkToAnotherUsers ? theirs : folder));
        if (kind == Folder::LinkToAnotherUsers) {
            ASSERT_TRUE(QFile::link(theirs, folder));
        }
        const QByteArray made =
            QFile::encodeName(kind == Folder::LinkToAnotherUsers ? theirs : folder);
        if (kind != Folder::Own) {
            ASSERT_EQ(::chmod(made.constData(), 0777), 0);
        }
        if (kind == Folder::AnotherUsers || kind == Folder::LinkToAnotherUsers) {
            ASSERT_EQ(::chown(made.constData(), 65534, 65534), 0);
        }
        const ProgramInstance instance(folder, false);
        EXPECT_EQ(instance.Role(), role);
    }
}
#endif

// Only a request that is the user's own regular file of a request's size is taken; what is no
// request goes from the inbox, and a path longer than any the system knows is dropped.
TEST(HandOver, OnlyBoundedRequestsOfTheUsersOwnAreTaken)
{
    enum class Request { Plain, Pipe, AnotherUsers, TooLarge, LongPath };
    struct Case {
        Request request;
        QList<QStringList> taken;
    };
    const QString longPath = QStringLiteral("/") + QString(40000, u'a');
    const Case cases[] = {
        {Request::Plain, {{QStringLiteral("/saves/a.d2s")}}},
#ifndef Q_OS_WIN
        {Request::Pipe, {}},
        {Request::AnotherUsers, {}},
#endif
        {Request::TooLarge, {}},
        {Request::LongPath, {{QStringLiteral("/saves/a.d2s")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.request));
#ifndef Q_OS_WIN
        if (c.request == Request::AnotherUsers && ::geteuid() != 0)
            continue;
#endif
        QTemporaryDir folder;
        Listening listening(folder.path());
        ProgramInstance &first = listening.first;
        QList<QStringList> &requested = listening.requested;
        ASSERT_EQ(first.Role(), InstanceRole::First);
        first.Listen();
        RunEvents(50ms);
        const QString request = folder.filePath(QStringLiteral("inbox/9999999999999999-1.request"));
#ifndef Q_OS_WIN
        if (c.request == Request::Pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(request).constData(), 0600), 0);
        } else
#endif
        {
            QFile file(request);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            QStringList paths{QStringLiteral("/saves/a.d2s")};
            if (c.request == Request::LongPath)
                paths.prepend(longPath);
            if (c.request == Request::TooLarge)
                paths.append(QString(2 * 1024 * 1024, u'b'));
            file.write(
                QJsonDocument(QJsonObject{{"files", QJsonArray::fromStringList(paths)}}).toJson());
        }
#ifndef Q_OS_WIN
        if (c.request == Request::AnotherUsers) {
            ASSERT_EQ(::chown(QFile::encodeName(request).constData(), 65534, 65534), 0);
        }
#endif
        for (int i = 0; i < 100 && QFileInfo::exists(request); ++i)
            RunEvents(20ms);
        RunEvents(50ms);
        EXPECT_FALSE(QFileInfo::exists(request));
        EXPECT_EQ(requested, c.taken);
    }
}

// A program that is not ready (its frame closing) leaves the requests where they are: the
// later start withdraws its own and is separate.
TEST(HandOver, AProgramThatIsNotReadyTakesNothing)
{
    QTemporaryDir folder;
    Listening listening(folder.path());
    ProgramInstance &first = listening.first;
    QList<QStringList> &requested = listening.requested;
    ASSERT_EQ(first.Role(), InstanceRole::First);
    bool ready = false;
    first.SetReady([&ready] { return ready; });
    first.Listen();
    // Not taken: it goes on as a program of its own.
    EXPECT_EQ(LaterStart(folder.path(), QStringLiteral("/saves/new.d2s")), 1);
    EXPECT_TRUE(requested.isEmpty());
    EXPECT_EQ(RequestsIn(folder.path()), QStringList());

    // Ready again, it takes the next.
    ready = true;
    EXPECT_EQ(LaterStart(folder.path(), QStringLiteral("/saves/next.d2s")), 0);
    EXPECT_EQ(requested, QList<QStringList>{{QStringLiteral("/saves/next.d2s")}});
}

// The session's folder goes with the last program of the session, and stays while one runs.
TEST(SessionFolder, TheLastProgramOfTheSessionRemovesIt)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.filePath(QStringLiteral("quillmark-session"));
    const QString inbox = folder + QStringLiteral("/inbox");
    {
        ProgramInstance first(folder, false);
        ASSERT_EQ(first.Role(), InstanceRole::First);
        first.Listen();
        RunEvents(50ms);
        ASSERT_TRUE(QFileInfo::exists(inbox));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));

    {
        OtherProgram running(folder, true);
        ASSERT_TRUE(running.Started());
        {
            ProgramInstance second(folder, false);
            ASSERT_EQ(second.Role(), InstanceRole::Second);
            ASSERT_TRUE(second.HandOver({}, 10s));
        }
        EXPECT_TRUE(QFileInfo::exists(inbox));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/instance.lock")));
        // And the running program still takes the files of later starts.
        ProgramInstance third(folder, false);
        EXPECT_TRUE(third.HandOver({QStringLiteral("/saves/a.d2s")}, 10s));
        EXPECT_EQ(running.readLine(), "took");
        EXPECT_EQ(running.readLine(), "took /saves/a.d2s");

        // A program that crashed leaves its folder to the next one, which removes it at its end.
        running.Kill();
        ProgramInstance next(folder, false);
        EXPECT_EQ(next.Role(), InstanceRole::First);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));

    // A start that withdrew its request from a hung program is the last when that one is gone.
    auto hung = std::make_unique<OtherProgram>(folder, false);
    ASSERT_TRUE(hung->Started());
    auto withdrawn = std::make_unique<ProgramInstance>(folder, false);
    ASSERT_EQ(withdrawn->Role(), InstanceRole::Second);
    EXPECT_FALSE(withdrawn->HandOver({QStringLiteral("/saves/a.d2s")}, 200ms));
    hung.reset();
    EXPECT_TRUE(QFileInfo::exists(folder));
    withdrawn.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(SessionFolder, OnePerDisplayNoneWithoutOne)
{
    const QString native = SessionInstanceFolder(QString());
    EXPECT_FALSE(native.isEmpty());
    EXPECT_EQ(SessionInstanceFolder(QString()), native);
    for (const char *shown : {"offscreen", "minimal", "vnc", "linuxfb", "offscreen:fontengine=x"})
        EXPECT_EQ(SessionInstanceFolder(QString::fromLatin1(shown)), QString()) << shown;
#ifndef Q_OS_WIN
    EXPECT_EQ(SessionInstanceFolder(QStringLiteral("xcb")), native);
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", display + "7");
    EXPECT_NE(SessionInstanceFolder(QStringLiteral("xcb")), native);
    qputenv("DISPLAY", display);
#else
    EXPECT_EQ(SessionInstanceFolder(QStringLiteral("windows")), native);
#endif
}

// The other program of OtherProgram.
int HoldInstance(const QString &folder, bool takes)
{
    ProgramInstance instance(folder, false);
    std::printf("%s\n", instance.Role() == InstanceRole::First ? "first" : "not first");
    std::fflush(stdout);
    if (takes) {
        QObject::connect(&instance, &ProgramInstance::Requested, [](const QStringList &paths) {
            std::printf("took %s\n", paths.join('|').toUtf8().constData());
            std::fflush(stdout);
        });
        instance.Listen();
    }
    return QCoreApplication::exec();
}

// A later start: hands the files over; 0 when they were taken.
int HandOverFiles(const QString &folder, const QStringList &files)
{
    ProgramInstance instance(folder, false);
    return instance.Role() == InstanceRole::Second && instance.HandOver(files, 10s) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments[1] == HoldOption)
        return HoldInstance(arguments[2], arguments.contains(TakeOption));
    if (arguments.size() >= 3 && arguments[1] == HandOverOption)
        return HandOverFiles(arguments[2], arguments.mid(3));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
