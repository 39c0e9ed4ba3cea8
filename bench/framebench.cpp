#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "ChildWin.h"
#include "Main.h"
#include "childwindows.h"
#include "speedglyphs.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using BenchWindows::FirstPaint;

namespace {

constexpr int Repetitions = 7;
constexpr double StartUpBound = 1.3;

struct MenuItemTemplate {
    QString caption;
    QString hint;
    bool enabled;
    bool separator;
};

struct MenuTemplate {
    QString caption;
    QString hint;
    std::vector<MenuItemTemplate> items;
};

// The frame's menus as it builds them, so that the bare window carries exactly the same.
const std::vector<MenuTemplate> &frameMenus()
{
    static const std::vector<MenuTemplate> menus = [] {
        std::vector<MenuTemplate> taken;
        const TMainForm frame;
        for (const QAction *menuAction : frame.MainMenu1->actions()) {
            MenuTemplate menu{menuAction->text(), menuAction->statusTip(), {}};
            for (const QAction *item : menuAction->menu()->actions())
                menu.items.push_back(
                    {item->text(), item->statusTip(), item->isEnabled(), item->isSeparator()});
            taken.push_back(std::move(menu));
        }
        return taken;
    }();
    return menus;
}

struct SpeedButtonTemplate {
    SpeedGlyph glyph;
    const char *hint;
    bool enabled;
};

constexpr SpeedButtonTemplate SpeedButtons[] = {
    {SpeedGlyph::Open, "Open", true},    {SpeedGlyph::Save, "Save", false},
    {SpeedGlyph::Cut, "Cut", false},     {SpeedGlyph::Copy, "Copy", false},
    {SpeedGlyph::Paste, "Paste", false}, {SpeedGlyph::Exit, "Exit", true},
};

// A plain QMainWindow with the frame's menus, six tool buttons with the same glyphs, and a
// status bar: what any frame of this shape costs.
std::unique_ptr<QMainWindow> bareFrame()
{
    auto window = std::make_unique<QMainWindow>();
    window->resize(516, 478);
    for (const MenuTemplate &m : frameMenus()) {
        QMenu *menu = window->menuBar()->addMenu(m.caption);
        menu->menuAction()->setStatusTip(m.hint);
        for (const MenuItemTemplate &item : m.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(item.caption);
            action->setStatusTip(item.hint);
            action->setEnabled(item.enabled);
        }
    }
    QToolBar *tools = window->addToolBar(QString());
    for (const SpeedButtonTemplate &button : SpeedButtons)
        tools->addAction(SpeedGlyphIcon(button.glyph), QLatin1String(button.hint))
            ->setEnabled(button.enabled);
    window->setStatusBar(new QStatusBar);
    return window;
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
    // The menus are taken from a frame once, before anything is timed.
    if (frameMenus().empty()) {
        state.SkipWithError("the frame has no menus");
        return;
    }
    timeFirstPaint(state, bareFrame);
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

void addStartUpFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "4. Frame start-up to first paint / bare QMainWindow";
    const auto frame = MedianOf(medians, "FrameStartUp");
    const auto bare = MedianOf(medians, "BareFrameStartUp");
    if (!frame || !bare) {
        table.addMissing(name, "<= 1.30x");
        return;
    }
    table.addRatio(name, *frame / *bare, StartUpBound);
    table.addInfo("   frame; bare QMainWindow", TimeText(*frame) + "; " + TimeText(*bare));
    if (const auto child = MedianOf(medians, "OpenCharacterWindow"))
        table.addInfo("4. Open a typical character window; frame",
                      TimeText(*child) + "; " + TimeText(*frame));
    else
        table.addInfo("4. Open a typical character window", "not measured");
}

[[maybe_unused]] const bool registered = RegisterFigures(4, addStartUpFigures);

} // namespace
