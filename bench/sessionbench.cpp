// The whole program as a user meets it: each run is a process of its own, started from here,
// that shows the frame, opens a character and paints it (quillmark_bench_session). Its floor
// is a process that shows a bare frame with the same menus, reads the same file with read(2)
// and shows a bare form with the same controls.

#include "barewindows.h"
#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "ChildWin.h"
#include "Main.h"
#include "childwindows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int Repetitions = 9;
constexpr int ManyRecords = 1'000'000;
constexpr double StartUpBound = 1.3;
constexpr double OpenManyBound = 2.0;
constexpr double ChildExcessBound = 10e-3;
constexpr double HoldingPerFileByte = 1.6;
constexpr double SaveAllowance = 1024.0 * 1024.0;

using Samples = std::map<std::string, std::vector<double>>;

Samples &samples()
{
    static Samples all;
    return all;
}

std::optional<double> median(const std::string &name)
{
    const auto found = samples().find(name);
    if (found == samples().end() || found->second.empty())
        return std::nullopt;
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Descriptions {
    QString frame;
    QString form;
};

// The frame and a character window on the typical character, described once in files for
// the bare sessions.
const std::optional<Descriptions> &descriptions()
{
    static const std::optional<Descriptions> written = []() -> std::optional<Descriptions> {
        TMainForm frame;
        if (!BenchWindows::ShowUntilPainted(&frame))
            return std::nullopt;
        TMDIChild *child = frame.CreateCharacterWindow(BenchFixtures::TypicalCharacterPath());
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
            samples()[prefix + ".window" + std::to_string(++window)].push_back(double(value) *
                                                                               1e-9);
        else if (name.rfind("rss", 0) == 0 || name == "save_peak")
            samples()[prefix + '.' + name].push_back(double(value) * 1024.0);
        else
            samples()[prefix + '.' + name].push_back(double(value) * 1e-9);
    }
}

// One session per iteration; its time is that of the event `timed` (seconds).
void timeSessions(benchmark::State &state, const std::string &prefix, const QStringList &arguments,
                  const std::vector<std::string> &timed)
{
    for (auto _ : state) {
        const auto events = runSession(arguments);
        if (!events) {
            state.SkipWithError("the session failed");
            break;
        }
        keep(prefix, *events);
        double seconds = 0;
        for (const std::string &name : timed) {
            const auto found = events->find(name);
            seconds += found == events->end() ? 0 : double(found->second) * 1e-9;
        }
        state.SetIterationTime(seconds);
    }
}

QString typicalPath()
{
    return BenchFixtures::TypicalCharacterPath();
}

QString manyPath()
{
    return BenchFixtures::CharacterPathWithItems(ManyRecords);
}

void SessionBare(benchmark::State &state)
{
    const auto &d = descriptions();
    if (!d) {
        state.SkipWithError("the windows could not be described");
        return;
    }
    timeSessions(state, "bare",
                 {QStringLiteral("bare"), d->frame, QStringLiteral("--read"), typicalPath(),
                  QStringLiteral("--form"), d->form},
                 {"painted"});
}

void SessionBareMany(benchmark::State &state)
{
    const auto &d = descriptions();
    if (!d) {
        state.SkipWithError("the windows could not be described");
        return;
    }
    timeSessions(state, "bareMany",
                 {QStringLiteral("bare"), d->frame, QStringLiteral("--read"), manyPath()},
                 {"painted", "read"});
}

void SessionProgram(benchmark::State &state)
{
    timeSessions(state, "program",
                 {QStringLiteral("program"), QStringLiteral("--open"), typicalPath()}, {"painted"});
}

void SessionProgramMany(benchmark::State &state)
{
    timeSessions(state, "programMany",
                 {QStringLiteral("program"), QStringLiteral("--open"), manyPath(),
                  QStringLiteral("--save"),
                  BenchFixtures::OutputPath(QStringLiteral("session-saved.d2s"))},
                 {"painted"});
}

#define SESSION_BENCHMARK(name)                                                                    \
    BENCHMARK(name)                                                                                \
        ->Iterations(1)                                                                            \
        ->Repetitions(Repetitions)                                                                 \
        ->ReportAggregatesOnly()                                                                   \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

SESSION_BENCHMARK(SessionBare);
SESSION_BENCHMARK(SessionBareMany);
SESSION_BENCHMARK(SessionProgram);
SESSION_BENCHMARK(SessionProgramMany);

// The first window of a session opens the file with fonts not yet loaded; the second is a
// later one. The time to the painted window counts from the start of the process.
void addSessionFigures(const Medians &, FigureTable &table)
{
    const auto bareFrame = median("bare.painted");
    const auto programFrame = median("program.painted");
    const std::string startUp = "4. Program start-up to painted frame / bare Qt frame, processes";
    if (bareFrame && programFrame) {
        table.addRatio(startUp, *programFrame / *bareFrame, StartUpBound);
        table.addInfo("   program; bare frame",
                      TimeText(*programFrame) + "; " + TimeText(*bareFrame));
    } else {
        table.addMissing(startUp, FigureTable::BoundText(StartUpBound));
    }

    // Opening a file in a new session, to its painted window, against the bare frame and a
    // read(2) of the same bytes.
    const auto typicalOpen = median("program.painted");
    const auto typicalWindow = median("program.window1");
    const auto typicalRead = median("bare.read");
    const std::string typical = "4. Open a typical character, new session / bare frame + read(2)";
    if (typicalOpen && typicalWindow && bareFrame && typicalRead) {
        const double open = *typicalOpen + *typicalWindow;
        const double floor = *bareFrame + *typicalRead;
        table.addInfo(typical, FigureTable::RatioText(open / floor));
        table.addInfo("   measured; floor", TimeText(open) + "; " + TimeText(floor));
    } else {
        table.addInfo(typical, "not measured");
    }
    const auto manyFrame = median("programMany.painted");
    const auto manyWindow = median("programMany.window1");
    const auto manyBare = median("bareMany.painted");
    const auto manyRead = median("bareMany.read");
    const std::string many = "4. Open 1M records, new session / bare frame + read(2)";
    if (manyFrame && manyWindow && manyBare && manyRead) {
        const double open = *manyFrame + *manyWindow;
        const double floor = *manyBare + *manyRead;
        table.addRatio(many, open / floor, OpenManyBound);
        table.addInfo("   measured; floor", TimeText(open) + "; " + TimeText(floor));
    } else {
        table.addMissing(many, FigureTable::BoundText(OpenManyBound));
    }

    // The character window against a bare form with the same controls, both as the first
    // window of a session and as a later one.
    const char *const kinds[][2] = {{"window1", "fonts cold"}, {"window2", "fonts warm"}};
    for (const auto &kind : kinds) {
        const std::string name = std::string("4. Typical character window - bare form, ") + kind[1];
        const auto window = median(std::string("program.") + kind[0]);
        const auto bareForm = median(std::string("bare.") + kind[0]);
        if (!window || !bareForm) {
            table.addMissing(name, "<= +" + TimeText(ChildExcessBound));
            continue;
        }
        table.addExcess(name, *window - *bareForm, ChildExcessBound);
        table.addInfo("   window; bare form", TimeText(*window) + "; " + TimeText(*bareForm));
    }
}

// Memory as the program holds the 1-million-record file in a character window, above the
// program with its frame alone, and the most a save of it adds.
void addMemoryFigures(const Medians &, FigureTable &table)
{
    const double fileSize = double(QFileInfo(manyPath()).size());
    const auto frame = median("programMany.rss_frame");
    const auto window = median("programMany.rss_window");
    const auto peak = median("programMany.save_peak");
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
