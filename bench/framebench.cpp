#include "barewindows.h"
#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "characterwindow.h"
#include "childwindows.h"
#include "framewindow.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMainWindow>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <memory>

using BenchWindows::FirstPaint;

namespace {

constexpr int Repetitions = 7;
constexpr double StartUpBound = 1.3;
constexpr double ChildExcessBound = 10e-3;

// The frame as it builds itself, described once before anything is timed, so that the bare
// window carries exactly the same menus.
const QJsonObject &frameDescription()
{
    static const QJsonObject description = [] {
        const FrameWindow frame;
        return BareWindows::DescribeFrame(frame);
    }();
    return description;
}

// Creating and showing a frame until its first paint, in seconds (negative when it is never
// painted); destroying it is not timed.
template <typename Make> double timeFirstPaint(Make make)
{
    FirstPaint paint(BenchWindows::IsTopLevelWindow);
    QElapsedTimer clock;
    clock.start();
    auto window = make();
    window->show();
    const bool painted = paint.wait();
    const double seconds = double(clock.nsecsElapsed()) * 1e-9;
    window.reset();
    BenchWindows::FlushDeletions();
    return painted ? seconds : -1;
}

// The frame and a bare frame with the same menus, in turn, each iteration in the other order;
// the benchmark's time is the frame's.
void FrameStartUp(benchmark::State &state)
{
    if (frameDescription().isEmpty()) {
        state.SkipWithError("the frame could not be described");
        return;
    }
    bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        double frame = 0, bare = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == bareFirst)
                bare = timeFirstPaint([] { return BareWindows::BuildFrame(frameDescription()); });
            else
                frame = timeFirstPaint([] { return std::make_unique<FrameWindow>(); });
        }
        if (frame < 0 || bare < 0) {
            state.SkipWithError("a window was never painted");
            break;
        }
        state.SetIterationTime(frame);
        KeepPair("FrameStartUp", frame, bare);
    }
}
BENCHMARK(FrameStartUp)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

// A character window on the typical character, described once.
const QJsonObject &formDescription()
{
    static const QJsonObject description = [] {
        FrameWindow frame;
        if (!BenchWindows::ShowUntilPainted(&frame))
            return QJsonObject();
        CharacterWindow *child = frame.CreateCharacterWindow(BenchFixtures::TypicalCharacterPath());
        FirstPaint paint(BenchWindows::WidgetOrInside(child));
        if (!child || !paint.wait())
            return QJsonObject();
        QJsonObject described = BareWindows::DescribeForm(*child);
        CloseChildWindow(child);
        BenchWindows::FlushDeletions();
        return described;
    }();
    return description;
}

// Shows a child window in the frame until its first paint and closes it again; the time to
// the paint in seconds, negative when it is never painted.
template <typename Open> double timeChildWindow(Open open)
{
    QWidget *form = nullptr;
    FirstPaint paint([&form](const QObject *watched) {
        const auto *w = qobject_cast<const QWidget *>(watched);
        return form && w && (w == form || form->isAncestorOf(w));
    });
    QElapsedTimer clock;
    clock.start();
    form = open();
    const bool painted = form && paint.wait();
    const double seconds = double(clock.nsecsElapsed()) * 1e-9;
    if (form)
        CloseChildWindow(form);
    BenchWindows::FlushDeletions();
    return painted ? seconds : -1;
}

// Opening the typical character in a frame that is already up (create, load, fill every
// control and show, until the window's first paint), in turn with its floor: a plain form
// with the same controls, built and shown in the same frame. Closing is not timed.
void OpenCharacterWindow(benchmark::State &state)
{
    const QString path = BenchFixtures::TypicalCharacterPath();
    const QJsonObject &description = formDescription();
    FrameWindow frame;
    if (description.isEmpty() || !BenchWindows::ShowUntilPainted(&frame)) {
        state.SkipWithError("the frame was never painted");
        return;
    }
    const int messages = BenchWindows::MessagesShown();
    bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        double window = 0, bare = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == bareFirst) {
                bare = timeChildWindow([&] {
                    QWidget *form = BareWindows::BuildForm(description);
                    ShowChildWindow(form, frame.ClientArea);
                    return form;
                });
            } else {
                window = timeChildWindow(
                    [&]() -> QWidget * { return frame.CreateCharacterWindow(path); });
            }
        }
        if (window < 0 || bare < 0 || BenchWindows::MessagesShown() != messages) {
            state.SkipWithError("a window did not open cleanly");
            break;
        }
        state.SetIterationTime(window);
        KeepPair("OpenCharacterWindow", window, bare);
    }
}
BENCHMARK(OpenCharacterWindow)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

void addStartUpFigures(const Medians &, FigureTable &table)
{
    const std::string name = "4. Frame start-up to first paint / bare Qt frame, in process";
    if (const auto ratio = SampleMedian("FrameStartUp.ratio")) {
        table.addRatio(name, *ratio, StartUpBound);
        table.addInfo("   frame; bare frame", TimeText(*SampleMedian("FrameStartUp.measured")) +
                                                  "; " +
                                                  TimeText(*SampleMedian("FrameStartUp.floor")));
    } else {
        table.addMissing(name, FigureTable::BoundText(StartUpBound));
    }
    const std::string child = "4. Typical character window - bare form, in process";
    if (const auto excess = SampleMedian("OpenCharacterWindow.excess")) {
        table.addExcess(child, *excess, ChildExcessBound);
        table.addInfo("   window; bare form",
                      TimeText(*SampleMedian("OpenCharacterWindow.measured")) + "; " +
                          TimeText(*SampleMedian("OpenCharacterWindow.floor")));
    } else {
        table.addMissing(child, "<= +" + TimeText(ChildExcessBound));
    }
}

[[maybe_unused]] const bool registered = RegisterFigures(4, addStartUpFigures);

} // namespace
