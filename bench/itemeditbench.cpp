#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "ChildWin.h"
#include "Main.h"
#include "childwindows.h"
#include "drawgrid.h"
#include "itemedit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using BenchWindows::FirstPaint;

namespace {

constexpr int Repetitions = 7;
constexpr double OpenEditorBound = 2.0;
constexpr double IndependentBound = 1.3;
constexpr int ManyItems = 1'000'000;
constexpr int FewItems = BenchFixtures::TypicalItemCount;

bool isItemEditor(const QObject *watched)
{
    return qobject_cast<const TItemEditForm *>(watched) != nullptr;
}

// A frame, shown, with one character window open on a character of `records` items.
class CharacterInFrame {
public:
    explicit CharacterInFrame(int records)
    {
        if (!BenchWindows::ShowUntilPainted(&mFrame))
            return;
        const int messages = BenchWindows::MessagesShown();
        mCharacter = mFrame.CreateCharacterWindow(BenchFixtures::CharacterPathWithItems(records));
        if (mCharacter && BenchWindows::MessagesShown() != messages)
            mCharacter = nullptr;
    }
    ~CharacterInFrame()
    {
        if (mCharacter)
            CloseChildWindow(mCharacter);
        BenchWindows::FlushDeletions();
    }
    CharacterInFrame(const CharacterInFrame &) = delete;
    CharacterInFrame &operator=(const CharacterInFrame &) = delete;

    // Null when the frame or the character did not open.
    [[nodiscard]] TMDIChild *character() const { return mCharacter; }

    // Opens the item editor with the character window's button, until its first paint.
    TItemEditForm *openEditor() const
    {
        FirstPaint paint(isItemEditor);
        mCharacter->ItemEditButtonClick();
        return mCharacter->ItemEditor && paint.wait() ? mCharacter->ItemEditor : nullptr;
    }

private:
    TMainForm mFrame;
    TMDIChild *mCharacter = nullptr;
};

// Opening the item editor from the character window: create, build the cell tables and
// show, until its first paint. Closing it is not timed.
void OpenItemEditor(benchmark::State &state)
{
    const CharacterInFrame frame(static_cast<int>(state.range(0)));
    if (!frame.character()) {
        state.SkipWithError("the character window did not open");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TItemEditForm *editor = frame.openEditor();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        if (!editor) {
            state.SkipWithError("the item editor was never painted");
            break;
        }
        CloseChildWindow(editor);
        BenchWindows::FlushDeletions();
    }
}
BENCHMARK(OpenItemEditor)
    ->Arg(FewItems)
    ->Arg(ManyItems)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);

// Runs `step` on the stash grid of an open editor, cell after cell, timing each step until
// the grid has been painted again.
template <typename Step> void timeStashGrid(benchmark::State &state, Step step)
{
    const CharacterInFrame frame(static_cast<int>(state.range(0)));
    TItemEditForm *editor = frame.character() ? frame.openEditor() : nullptr;
    if (!editor) {
        state.SkipWithError("the item editor did not open");
        return;
    }
    DrawGrid *grid = editor->StashGrid;
    const int cells = grid->ColCount() * grid->RowCount();
    int cell = 0;
    for (auto _ : state) {
        const int column = cell % grid->ColCount();
        const int row = cell / grid->ColCount();
        cell = (cell + 1) % cells;
        FirstPaint paint(BenchWindows::WidgetOrInside(grid));
        QElapsedTimer clock;
        clock.start();
        step(grid, column, row);
        const bool painted = paint.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        if (!painted) {
            state.SkipWithError("the grid was never painted");
            break;
        }
    }
}

// Selecting a cell as a click does: the editor shows the item there and repaints.
void SelectStashCell(benchmark::State &state)
{
    timeStashGrid(state,
                  [](DrawGrid *grid, int column, int row) { grid->selectCell(column, row); });
}
BENCHMARK(SelectStashCell)
    ->Arg(FewItems)
    ->Arg(ManyItems)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void RepaintStashGrid(benchmark::State &state)
{
    timeStashGrid(state, [](DrawGrid *grid, int, int) { grid->update(); });
}
BENCHMARK(RepaintStashGrid)
    ->Arg(FewItems)
    ->Arg(ManyItems)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

std::string withItems(const char *benchmark, int records)
{
    return std::string(benchmark) + '/' + std::to_string(records);
}

void addIndependenceFigure(const Medians &medians, FigureTable &table, const char *benchmark,
                           const std::string &name)
{
    const auto few = MedianOf(medians, withItems(benchmark, FewItems));
    const auto many = MedianOf(medians, withItems(benchmark, ManyItems));
    if (!few || !many) {
        table.addMissing(name, "<= 1.30x");
        return;
    }
    table.addRatio(name, *many / *few, IndependentBound);
    table.addInfo("   at 60; at 1M items", TimeText(*few) + "; " + TimeText(*many));
}

void addItemEditorFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "3. Open the item editor on 1M items / read the file";
    const auto open = MedianOf(medians, withItems("OpenItemEditor", ManyItems));
    const auto read = MedianOf(medians, withItems("ReadItems", ManyItems));
    if (!open || !read) {
        table.addMissing(name, "<= 2.00x");
    } else {
        table.addRatio(name, *open / *read, OpenEditorBound);
        std::string times = TimeText(*open) + "; " + TimeText(*read);
        if (const auto few = MedianOf(medians, withItems("OpenItemEditor", FewItems)))
            times += "; " + TimeText(*few);
        table.addInfo("   open at 1M; read 1M; open at 60", times);
    }
    addIndependenceFigure(medians, table, "SelectStashCell",
                          "3. Select a cell and repaint, 1M items / 60 items");
    addIndependenceFigure(medians, table, "RepaintStashGrid",
                          "3. Repaint a grid, 1M items / 60 items");
}

[[maybe_unused]] const bool registered = RegisterFigures(3, addItemEditorFigures);

} // namespace
