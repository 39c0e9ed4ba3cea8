// The whole program as a user meets it: each run is a process of its own, started from here,
// that shows the frame, opens a character and paints it (quillmark_bench_session). Its floor
// is a process that shows a bare frame with the same menus, reads the same file with read(2)
// and shows a bare form with the same controls.

#include "barewindows.h"
#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "characterwindow.h"
#include "childwindows.h"
#include "framewindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int Repetitions = 9;
constexpr int ManyRecords = 1'000'000;
constexpr double StartUpBound = 1.3;
constexpr double OpenManyBound = 2.0;
// A typical character opened in a new session, to its painted window, against the bare
// frame, read(2) of the file and an empty child window.
constexpr double OpenTypicalPaintedBound = 1.25;
// As a whole program: the 1-million-record file to its painted window, and that with a save,
// against the bare frame, read(2) of the file and an empty child window (with a save's
// write(2), fdatasync(2), rename(2) and folder fsync(2)); the peak memory above the floor's.
constexpr double OpenManyPaintedBound = 1.25;
constexpr double OpenSaveManyBound = 1.25;
constexpr double PeakAboveFloorPerFileByte = 0.3;
constexpr double ChildExcessBound = 10e-3;
constexpr double HoldingPerFileByte = 1.6;
constexpr double SaveAllowance = 1024.0 * 1024.0;

struct Descriptions {
    QString frame;
    QString form;
};

// The frame and a character window on the typical character, described once in files for
// the bare sessions.
const std::optional<Descriptions> &descriptions()
{
    static const std::optional<Descriptions> written = []() -> std::optional<Descriptions> {
        FrameWindow frame;
        if (!BenchWindows::ShowUntilPainted(&frame))
            return std::nullopt;
        CharacterWindow *child = frame.CreateCharacterWindow(BenchFixtures::TypicalCharacterPath());
        BenchWindows::FirstPaint paint(BenchWindows::WidgetOrInside(child));
        if (!child || !paint.wait())
            return std::nullopt;
        Descriptions d{BenchFixtures::OutputPath(QStringLiteral("frame.json")),
                       BenchFixtures::OutputPath(QStringLiteral("form.json"))};
        const bool ok = BareWindows::WriteDescription(d.frame, BareWindows::DescribeFrame(frame)) &&
                        BareWindows::WriteDescription(d.form, BareWindows::DescribeForm(*child));
        CloseChildWindow(child);
        BenchWindows::FlushDeletions();
        return ok ? std::optional(d) : std::nullopt;
    }();
    return written;
}

using Events = std::multimap<std::string, long long>;

// Runs one session and returns what it printed; "painted" is turned into the time from the
// start of the process.
std::optional<Events> runSession(const QStringList &arguments)
{
    QProcess session;
    const auto start = std::chrono::steady_clock::now();
    session.start(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/quillmark_bench_session"),
                  arguments);
    if (!session.waitForFinished(60'000) || session.exitStatus() != QProcess::NormalExit ||
        session.exitCode() != 0)
        return std::nullopt;
    Events events;
    for (const QByteArray &line : session.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            events.emplace(parts[0].toStdString(), parts[1].toLongLong());
    }
    const auto painted = events.find("painted");
    if (painted == events.end())
        return std::nullopt;
    painted->second -=
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return events;
}

// Keeps every event of a session under `prefix`: times in seconds, memory in bytes, the
// windows numbered in the order they opened.
void keep(const std::string &prefix, const Events &events)
{
    int window = 0;
    for (const auto &[name, value] : events) {
        if (name == "window")
            Samples(prefix + ".window" + std::to_string(++window)).push_back(double(value) * 1e-9);
        else if (name.rfind("rss", 0) == 0 || name.find("peak") != std::string::npos)
            Samples(prefix + '.' + name).push_back(double(value) * 1024.0);
        else
            Samples(prefix + '.' + name).push_back(double(value) * 1e-9);
    }
}

double seconds(const Events &events, const std::string &name, int which = 0)
{
    auto found = events.lower_bound(name);
    for (int i = 0; i < which && found != events.end(); ++i)
        ++found;
    return found == events.end() || found->first != name ? 0 : double(found->second) * 1e-9;
}

QString typicalPath()
{
    return BenchFixtures::TypicalCharacterPath();
}

QString manyPath()
{
    return BenchFixtures::CharacterPathWithItems(ManyRecords);
}

// A second file with the typical character's bytes: the program brings the window of a file
// already open to the front instead of opening it again.
QString typicalCopyPath()
{
    const QString copy = BenchFixtures::OutputPath(QStringLiteral("typical-copy.d2s"));
    if (!QFileInfo::exists(copy) && !QFile::copy(typicalPath(), copy))
        return typicalPath();
    return copy;
}

// Runs a session of the program and one of its floor in turn, each iteration in the other
// order, keeps both under their prefixes and hands both to `pair`. The benchmark's time is
// the program's start-up to its painted frame.
template <typename Pair>
void timeSessionPairs(benchmark::State &state, const std::string &programPrefix,
                      const QStringList &programArguments, const std::string &barePrefix,
                      const QStringList &bareArguments, Pair pair)
{
    bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        std::optional<Events> program, bare;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == bareFirst)
                bare = runSession(bareArguments);
            else
                program = runSession(programArguments);
        }
        if (!program || !bare) {
            state.SkipWithError("a session failed");
            break;
        }
        keep(programPrefix, *program);
        keep(barePrefix, *bare);
        pair(*program, *bare);
        state.SetIterationTime(seconds(*program, "painted"));
    }
}

// The typical character: the program's start-up and its first and second character window,
// against the bare frame, a read(2) of the file and the bare form shown twice.
void SessionTypical(benchmark::State &state)
{
    const auto &d = descriptions();
    if (!d) {
        state.SkipWithError("the windows could not be described");
        return;
    }
    timeSessionPairs(
        state, "program",
        {QStringLiteral("program"), QStringLiteral("--open"), typicalPath(),
         QStringLiteral("--then-open"), typicalCopyPath()},
        "bare",
        {QStringLiteral("bare"), d->frame, QStringLiteral("--read"), typicalPath(),
         QStringLiteral("--form"), d->form},
        [](const Events &program, const Events &bare) {
            KeepPair("session.startUp", seconds(program, "painted"), seconds(bare, "painted"));
            KeepPair("session.openTypical",
                     seconds(program, "painted") + seconds(program, "window"),
                     seconds(bare, "painted") + seconds(bare, "read"));
            KeepPair("session.window1", seconds(program, "window"), seconds(bare, "window"));
            KeepPair("session.window2", seconds(program, "window", 1), seconds(bare, "window", 1));
        });
}

// The typical character opened in a new session to its painted window, against the bare
// frame, a read(2) of the file and an empty child window of the character window's size.
void SessionTypicalPainted(benchmark::State &state)
{
    const auto &d = descriptions();
    if (!d) {
        state.SkipWithError("the windows could not be described");
        return;
    }
    timeSessionPairs(state, "programTypical",
                     {QStringLiteral("program"), QStringLiteral("--open"), typicalPath(),
                      QStringLiteral("--then-open"), typicalCopyPath()},
                     "bareTypical",
                     {QStringLiteral("bare"), d->frame, QStringLiteral("--read"), typicalPath(),
                      QStringLiteral("--empty-child"), d->form},
                     [](const Events &program, const Events &bare) {
                         KeepPair("session.openTypicalPainted",
                                  seconds(program, "painted") + seconds(program, "window"),
                                  seconds(bare, "painted") + seconds(bare, "read") +
                                      seconds(bare, "window"));
                     });
}

// The 1-million-record file: opened to its painted window and saved, against the bare frame
// and a read(2) of the file.
void SessionMany(benchmark::State &state)
{
    const auto &d = descriptions();
    if (!d) {
        state.SkipWithError("the windows could not be described");
        return;
    }
    timeSessionPairs(
        state, "programMany",
        {QStringLiteral("program"), QStringLiteral("--open"), manyPath(), QStringLiteral("--save"),
         BenchFixtures::OutputPath(QStringLiteral("session-saved.d2s"))},
        "bareMany",
        {QStringLiteral("bare"), d->frame, QStringLiteral("--read"), manyPath(),
         QStringLiteral("--empty-child"), d->form, QStringLiteral("--write"),
         BenchFixtures::OutputPath(QStringLiteral("session-bare-saved.d2s"))},
        [](const Events &program, const Events &bare) {
            // The file is read on a thread of its own while the frame starts up: the frame
            // should start as if nothing else ran.
            KeepPair("session.startUpReadingMany", seconds(program, "painted"),
                     seconds(bare, "painted"));
            const double opened = seconds(program, "painted") + seconds(program, "window");
            KeepPair("session.openMany", opened, seconds(bare, "painted") + seconds(bare, "read"));
            const double floorOpened =
                seconds(bare, "painted") + seconds(bare, "read") + seconds(bare, "window");
            KeepPair("session.openManyPainted", opened, floorOpened);
            KeepPair("session.openSaveMany", opened + seconds(program, "save"),
                     floorOpened + seconds(bare, "save"));
            const auto kib = [](const Events &events, const char *name) {
                const auto found = events.find(name);
                return found == events.end() ? 0.0 : double(found->second) * 1024.0;
            };
            KeepPair("session.peakMany", kib(program, "peak"), kib(bare, "peak"));
        });
}

#define SESSION_BENCHMARK(name)                                                                    \
    BENCHMARK(name)                                                                                \
        ->Iterations(1)                                                                            \
        ->Repetitions(Repetitions)                                                                 \
        ->ReportAggregatesOnly()                                                                   \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

SESSION_BENCHMARK(SessionTypical);
SESSION_BENCHMARK(SessionTypicalPainted);
SESSION_BENCHMARK(SessionMany);

void addPair(FigureTable &table, const std::string &pairs, const std::string &name,
             std::optional<double> bound, const char *measuredAndFloor)
{
    const auto ratio = SampleMedian(pairs + ".ratio");
    if (!ratio) {
        if (bound)
            table.addMissing(name, FigureTable::BoundText(*bound));
        else
            table.addInfo(name, "not measured");
        return;
    }
    if (bound)
        table.addRatio(name, *ratio, *bound);
    else
        table.addInfo(name, FigureTable::RatioText(*ratio));
    table.addInfo(std::string("   ") + measuredAndFloor,
                  TimeText(*SampleMedian(pairs + ".measured")) + "; " +
                      TimeText(*SampleMedian(pairs + ".floor")));
}

// The first window of a session opens the file with fonts not yet loaded; the second is a
// later one. The time to the painted window counts from the start of the process.
void addSessionFigures(const Medians &, FigureTable &table)
{
    addPair(table, "session.startUp",
            "4. Program start-up to painted frame / bare Qt frame, processes", StartUpBound,
            "program; bare frame");
    addPair(table, "session.openTypical",
            "4. Open a typical character, new session / bare frame + read(2)", std::nullopt,
            "measured; floor");
    addPair(table, "session.startUpReadingMany",
            "4. Program start-up to painted frame, reading 1M records meanwhile / bare frame",
            StartUpBound, "program; bare frame");
    addPair(table, "session.openTypicalPainted",
            "4. Open a typical character to its painted window / bare frame + read(2) + empty "
            "child",
            OpenTypicalPaintedBound, "measured; floor");
    addPair(table, "session.openMany", "4. Open 1M records, new session / bare frame + read(2)",
            OpenManyBound, "measured; floor");
    addPair(table, "session.openManyPainted",
            "4. Open 1M records to its painted window / bare frame + read(2) + empty child",
            OpenManyPaintedBound, "measured; floor");
    addPair(table, "session.openSaveMany",
            "4. Open and save 1M records / that floor + write+fdatasync+rename+fsync folder",
            OpenSaveManyBound, "measured; floor");
    const std::string peak = "4. Peak memory opening and saving 1M records, above the floor / file";
    const auto above = SampleMedian("session.peakMany.excess");
    if (!above) {
        table.addMissing(peak, FigureTable::BoundText(PeakAboveFloorPerFileByte));
    } else {
        const double fileSize = double(QFileInfo(manyPath()).size());
        table.addRatio(peak, *above / fileSize, PeakAboveFloorPerFileByte);
        table.addInfo("   program; floor; file",
                      MiBText(*SampleMedian("session.peakMany.measured")) + "; " +
                          MiBText(*SampleMedian("session.peakMany.floor")) + "; " +
                          MiBText(fileSize));
    }
    // The character window against a bare form with the same controls, both as the first
    // window of a session and as a later one.
    const char *const kinds[][2] = {{"session.window1", "fonts cold"},
                                    {"session.window2", "fonts warm"}};
    for (const auto &kind : kinds) {
        const std::string name = std::string("4. Typical character window - bare form, ") + kind[1];
        const auto excess = SampleMedian(std::string(kind[0]) + ".excess");
        if (!excess) {
            table.addMissing(name, "<= +" + TimeText(ChildExcessBound));
            continue;
        }
        table.addExcess(name, *excess, ChildExcessBound);
        table.addInfo("   window; bare form",
                      TimeText(*SampleMedian(std::string(kind[0]) + ".measured")) + "; " +
                          TimeText(*SampleMedian(std::string(kind[0]) + ".floor")));
    }
}

// Memory as the program holds the 1-million-record file in a character window, above the
// program with its frame alone, and the most a save of it adds. The frame alone is that of
// the typical character's session: the 1-million-record session has its file read already
// when its frame is painted.
void addMemoryFigures(const Medians &, FigureTable &table)
{
    const double fileSize = double(QFileInfo(manyPath()).size());
    const auto frame = SampleMedian("program.rss_frame");
    const auto window = SampleMedian("programMany.rss_window");
    const auto peak = SampleMedian("programMany.save_peak");
    const std::string holding = "2. Memory of a window holding 1M records / file size";
    if (!frame || !window) {
        table.addMissing(holding, FigureTable::BoundText(HoldingPerFileByte));
        return;
    }
    const double held = *window - *frame;
    table.addRatio(holding, held / fileSize, HoldingPerFileByte);
    table.addInfo("   above the frame alone; file", MiBText(held) + "; " + MiBText(fileSize));
    const std::string saving = "2. Peak memory saving 1M records, above holding them";
    if (!peak) {
        table.addMissing(saving, "<= " + MiBText(SaveAllowance));
        return;
    }
    const double added = *peak - *window;
    table.add({saving, MiBText(added), "<= " + MiBText(SaveAllowance), added <= SaveAllowance});
}

[[maybe_unused]] const bool registeredMemory = RegisterFigures(2, addMemoryFigures);
[[maybe_unused]] const bool registeredSessions = RegisterFigures(5, addSessionFigures);

} // namespace
