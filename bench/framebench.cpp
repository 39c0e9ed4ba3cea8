#include "barewindows.h"
#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "ChildWin.h"
#include "Main.h"
#include "childwindows.h"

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
        const TMainForm frame;
        return BareWindows::DescribeFrame(frame);
    }();
    return description;
}

bool isCharacterWindow(const QObject *watched)
{
    return qobject_cast<const TMDIChild *>(watched) != nullptr;
}

// Creating and showing a frame until its first paint; destroying it is not timed.
template <typename Make> void timeFirstPaint(benchmark::State &state, Make make)
{
    for (auto _ : state) {
        FirstPaint paint(BenchWindows::IsTopLevelWindow);
        QElapsedTimer clock;
        clock.start();
        auto window = make();
        window->show();
        const bool painted = paint.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        window.reset();
        BenchWindows::FlushDeletions();
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

void FrameStartUp(benchmark::State &state)
{
    timeFirstPaint(state, [] { return std::make_unique<TMainForm>(); });
}
BENCHMARK(FrameStartUp)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

void BareFrameStartUp(benchmark::State &state)
{
    if (frameDescription().isEmpty()) {
        state.SkipWithError("the frame could not be described");
        return;
    }
    timeFirstPaint(state, [] { return BareWindows::BuildFrame(frameDescription()); });
}
BENCHMARK(BareFrameStartUp)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

// Opening the typical character in a frame that is already up: create, load, fill every
// control and show, until the window's first paint. Closing it is not timed.
void OpenCharacterWindow(benchmark::State &state)
{
    const QString path = BenchFixtures::TypicalCharacterPath();
    TMainForm frame;
    if (!BenchWindows::ShowUntilPainted(&frame)) {
        state.SkipWithError("the frame was never painted");
        return;
    }
    const int messages = BenchWindows::MessagesShown();
    for (auto _ : state) {
        FirstPaint paint(isCharacterWindow);
        QElapsedTimer clock;
        clock.start();
        TMDIChild *child = frame.CreateCharacterWindow(path);
        const bool painted = child && paint.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        if (child)
            CloseChildWindow(child);
        BenchWindows::FlushDeletions();
        if (!painted || BenchWindows::MessagesShown() != messages) {
            state.SkipWithError("the character window did not open cleanly");
            break;
        }
    }
}
BENCHMARK(OpenCharacterWindow)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

// A character window on the typical character, described once.
const QJsonObject &formDescription()
{
    static const QJsonObject description = [] {
        TMainForm frame;
        if (!BenchWindows::ShowUntilPainted(&frame))
            return QJsonObject();
        TMDIChild *child = frame.CreateCharacterWindow(BenchFixtures::TypicalCharacterPath());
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

// The floor of OpenCharacterWindow: a plain form with the same controls, built and shown in
// the same frame until its first paint.
void OpenBareForm(benchmark::State &state)
{
    const QJsonObject &description = formDescription();
    TMainForm frame;
    if (description.isEmpty() || !BenchWindows::ShowUntilPainted(&frame)) {
        state.SkipWithError("the form could not be described");
        return;
    }
    for (auto _ : state) {
        QWidget *form = nullptr;
        FirstPaint paint([&form](const QObject *watched) {
            const auto *w = qobject_cast<const QWidget *>(watched);
            return form && w && (w == form || form->isAncestorOf(w));
        });
        QElapsedTimer clock;
        clock.start();
        form = BareWindows::BuildForm(description);
        ShowChildWindow(form, frame.ClientArea);
        const bool painted = paint.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        CloseChildWindow(form);
        BenchWindows::FlushDeletions();
        if (!painted) {
            state.SkipWithError("the form was never painted");
            break;
        }
    }
}
BENCHMARK(OpenBareForm)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMicrosecond);

void addStartUpFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "4. Frame start-up to first paint / bare Qt frame, in process";
    const auto frame = MedianOf(medians, "FrameStartUp");
    const auto bare = MedianOf(medians, "BareFrameStartUp");
    if (frame && bare) {
        table.addRatio(name, *frame / *bare, StartUpBound);
        table.addInfo("   frame; bare frame", TimeText(*frame) + "; " + TimeText(*bare));
    } else {
        table.addMissing(name, FigureTable::BoundText(StartUpBound));
    }
    const std::string child = "4. Typical character window - bare form, in process";
    const auto window = MedianOf(medians, "OpenCharacterWindow");
    const auto form = MedianOf(medians, "OpenBareForm");
    if (window && form) {
        table.addExcess(child, *window - *form, ChildExcessBound);
        table.addInfo("   window; bare form", TimeText(*window) + "; " + TimeText(*form));
    } else {
        table.addMissing(child, "<= +" + TimeText(ChildExcessBound));
    }
}

[[maybe_unused]] const bool registered = RegisterFigures(4, addStartUpFigures);

} // namespace
