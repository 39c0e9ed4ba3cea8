/*
 * Times opening the item editor from a character window, then selecting a cell and repainting the
 * stash grid in an open editor, each with few items and with a million. Opening is set against a
 * floor, a raw read plus a plain build of the cell tables, measured in turn with it and kept as a
 * pair. The two grid benchmarks have no floor; their medians at the two sizes are divided by each
 * other to show whether the cost grows with the items. CharacterInFrame supplies the frame and
 * character window for all of them, and must have a character before an editor is asked for.
 */
#include "benchfigures.h"
#include "benchfixtures.h"
#include "benchwindows.h"

#include "characterwindow.h"
#include "childwindows.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditormodel.h"
#include "itemeditorwindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using BenchWindows::FirstPaint;

namespace {

constexpr int Repetitions = 7;
constexpr double OpenEditorBound = 2.0;
// Work that does not depend on the number of items would give a ratio near 1; the rest is room for
// noise.
constexpr double IndependentBound = 1.3;
constexpr int ManyItems = 1'000'000;
constexpr int FewItems = BenchFixtures::TypicalItemCount;

// Google Benchmark puts an argument after a slash in the benchmark's name, so this gives the name
// to look a median up by, such as "SelectStashCell/1000000". The pairs of OpenItemEditor are kept
// under names of the same form.
std::string withItems(const char *benchmark, int records)
{
    return std::string(benchmark) + '/' + std::to_string(records);
}

// Picks the editor by its type, because the watcher is set up before the editor exists and there
// is no pointer to compare yet. A paint of a widget inside the editor does not match.
bool isItemEditor(const QObject *watched)
{
    return qobject_cast<const ItemEditorWindow *>(watched) != nullptr;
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
        // A message shown while opening counts as a failure even if a window came back, so that no
        // benchmark runs on a character that did not open cleanly.
        if (mCharacter && BenchWindows::MessagesShown() != messages)
            mCharacter = nullptr;
    }
    // mFrame is destroyed after this body, so the character window is closed and the pending
    // deletions are carried out while the frame still exists.
    ~CharacterInFrame()
    {
        if (mCharacter)
            CloseChildWindow(mCharacter);
        BenchWindows::FlushDeletions();
    }
    CharacterInFrame(const CharacterInFrame &) = delete;
    CharacterInFrame &operator=(const CharacterInFrame &) = delete;

    // Null when the frame or the character did not open.
    [[nodiscard]] CharacterWindow *character() const { return mCharacter; }

    // Opens the item editor with the character window's button, until its first paint.
    ItemEditorWindow *openEditor() const
    {
        // The watcher has to be in place before the click, or a paint during the click would be
        // missed. The caller must have checked that character() is not null.
        FirstPaint paint(isItemEditor);
        mCharacter->ItemEditButtonClick();
        // Without an editor the wait is skipped, as no paint could come; an editor that is never
        // painted gives null too.
        return mCharacter->ItemEditor() && paint.wait() ? mCharacter->ItemEditor() : nullptr;
    }

private:
    FrameWindow mFrame;
    CharacterWindow *mCharacter = nullptr;
};

// The floor of opening the item editor: read(2) of the character file into one buffer, and
// the cell tables built from an array of the same items, the least an editor does that shows
// every item where it lies.
class EditorFloor {
public:
    // All preparation happens here, outside the timing: the buffer gets its full size and the
    // items are decoded from the file's bytes, so that run() only reads and fills tables.
    explicit EditorFloor(int records)
        : mPath(QFile::encodeName(BenchFixtures::CharacterPathWithItems(records))),
          mBuffer(std::size_t(QFileInfo(QFile::decodeName(mPath)).size()) + 1)
    {
        const QByteArray bytes = BenchFixtures::CharacterBytesWithItems(records);
        // The records are found from the end of the file: the trailing bytes come last and the
        // records lie directly before them, so the first one starts at size - trailing - records *
        // ItemRecordSize.
        const auto *first = reinterpret_cast<const std::uint8_t *>(bytes.constData()) +
                            bytes.size() - BenchFixtures::TypicalTrailingCount -
                            qsizetype(records) * ItemRecordSize;
        mItems.reserve(std::size_t(records));
        for (int i = 0; i < records; ++i)
            mItems.emplace_back(first + std::ptrdiff_t(i) * ItemRecordSize);
    }

    // Both parts, in seconds; negative when the file cannot be read.
    double run()
    {
        QElapsedTimer clock;
        clock.start();
        std::size_t got = 0;
        // The negative result is what OpenItemEditor tests for, so a failed read cannot pass as a
        // very fast floor.
        if (!BenchFixtures::RawRead(mPath, mBuffer.data(), mBuffer.size(), got))
            return -1;
        benchmark::DoNotOptimize(mBuffer.data());
        buildTables();
        return double(clock.nsecsElapsed()) * 1e-9;
    }

private:
    // Fills one flat table per place, row after row, with pointers into mItems. The tables start
    // out null on each run, and clearing them is part of the floor's time. Of two items in the
    // same cell, the later one stays.
    void buildTables()
    {
        std::array<DiabloItem *, StashColumnCount * GridRowCount> stash{};
        std::array<DiabloItem *, InventoryColumnCount * GridRowCount> inventory{};
        std::array<DiabloItem *, BeltColumnCount * GridRowCount> belt{};
        std::array<DiabloItem *, CubeColumnCount * GridRowCount> cube{};
        // One entry more than EquipSlotCount, because the check below lets a slot equal to that
        // count through.
        std::array<DiabloItem *, EquipSlotCount + 1> equipped{};
        for (DiabloItem &item : mItems) {
            const ItemPosition pos = item.DecodeLocation();
            DiabloItem **grid = nullptr;
            switch (pos.location) {
            case ItemLocation::Stash:
                grid = stash.data();
                break;
            case ItemLocation::Inventory:
                grid = inventory.data();
                break;
            case ItemLocation::Belt:
                grid = belt.data();
                break;
            case ItemLocation::Cube:
                grid = cube.data();
                break;
            case ItemLocation::Equipped:
                if (pos.slot <= EquipSlotCount)
                    equipped[std::size_t(pos.slot)] = &item;
                continue;
            case ItemLocation::None:
                continue;
            }
            const int columns = GridColumnCount(pos.location);
            // Both limits are needed. In a grid of 6 columns, column 2 of row 1 is entry 8, but a
            // column 6 in row 0 would give entry 6, the first cell of row 1; a row too large would
            // write past the table.
            if (pos.column < columns && pos.row < GridRowCount)
                grid[pos.row * columns + pos.column] = &item;
        }
        // Nothing reads the tables afterwards, so without these calls the compiler could drop the
        // work of filling them.
        benchmark::DoNotOptimize(stash.data());
        benchmark::DoNotOptimize(inventory.data());
        benchmark::DoNotOptimize(belt.data());
        benchmark::DoNotOptimize(cube.data());
        benchmark::DoNotOptimize(equipped.data());
    }

    // Declared before mBuffer, whose size is worked out from this path; members are initialized in
    // the order of their declaration.
    QByteArray mPath;
    std::vector<char> mBuffer;
    std::vector<DiabloItem> mItems;
};

// Opening the item editor from the character window: create, build the cell tables and
// show, until its first paint. Closing it is not timed.
void OpenItemEditor(benchmark::State &state)
{
    const auto records = static_cast<int>(state.range(0));
    // Opened once for all iterations, so the cost of loading the character stays out of the
    // editor's time.
    const CharacterInFrame frame(records);
    if (!frame.character()) {
        state.SkipWithError("the character window did not open");
        return;
    }
    EditorFloor floor(records);
    bool floorFirst = false;
    for (auto _ : state) {
        // The order changes with each iteration, so that neither side gains by always running
        // second, for instance on caches the other has warmed.
        floorFirst = !floorFirst;
        double open = 0, floorTime = 0;
        bool ok = true;
        for (int turn = 0; turn < 2; ++turn) {
            // In the first iteration floorFirst is true, so turn 0 runs the floor and turn 1 the
            // editor; in the second it is false and turn 0 opens the editor.
            if ((turn == 0) == floorFirst) {
                floorTime = floor.run();
                ok = ok && floorTime >= 0;
                continue;
            }
            QElapsedTimer clock;
            clock.start();
            ItemEditorWindow *editor = frame.openEditor();
            open = double(clock.nsecsElapsed()) * 1e-9;
            ok = ok && editor;
            if (editor)
                CloseChildWindow(editor);
            // Finishes the closed editor's deletion now, so that it does not fall into the next
            // timed turn.
            BenchWindows::FlushDeletions();
        }
        // Either half can clear ok, and then no pair is kept, since a ratio needs both times from
        // the same iteration.
        if (!ok) {
            state.SkipWithError("the item editor was never painted");
            break;
        }
        state.SetIterationTime(open);
        KeepPair(withItems("OpenItemEditor", records), open, floorTime);
    }
}
// Manual time, because an iteration also runs the floor and closes the editor; only the opening is
// reported.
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
    // openEditor() uses the character window unchecked, hence the test before the call.
    ItemEditorWindow *editor = frame.character() ? frame.openEditor() : nullptr;
    if (!editor) {
        state.SkipWithError("the item editor did not open");
        return;
    }
    DrawGrid *grid = editor->StashGrid;
    const int cells = grid->ColCount() * grid->RowCount();
    int cell = 0;
    for (auto _ : state) {
        // Walks the grid row by row and starts over after the last cell: with 10 columns, cell 23
        // is column 3 of row 2.
        const int column = cell % grid->ColCount();
        const int row = cell / grid->ColCount();
        cell = (cell + 1) % cells;
        // A new watcher for each step, made before the clock starts, so that an earlier paint
        // cannot end this step's wait and its setup is not timed.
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
                  [](DrawGrid *grid, int column, int row) { grid->SelectCell(column, row); });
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
    // update() only schedules a paint, which Qt delivers from the event loop; the wait in
    // timeStashGrid runs until it has happened. The cell is ignored, so this gives the cost of
    // painting without a change of selection.
    timeStashGrid(state, [](DrawGrid *grid, int, int) { grid->update(); });
}
BENCHMARK(RepaintStashGrid)
    ->Arg(FewItems)
    ->Arg(ManyItems)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Divides the median at a million items by the one at few: 240 µs against 200 µs gives 1.20,
// within the bound of 1.30. If either size was not run, the figure is listed as missing.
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
    const std::string name = "3. Open the item editor on 1M items / read(2) + tables from an array";
    const std::string pairs = withItems("OpenItemEditor", ManyItems);
    // The bound applies to the pairs at a million items; the opening with few items is shown for
    // information only.
    if (const auto ratio = SampleMedian(pairs + ".ratio")) {
        table.addRatio(name, *ratio, OpenEditorBound);
        std::string times = TimeText(*SampleMedian(pairs + ".measured")) + "; " +
                            TimeText(*SampleMedian(pairs + ".floor"));
        // This median may be absent when only the large size was run; the line then ends with the
        // floor's time.
        if (const auto few = MedianOf(medians, withItems("OpenItemEditor", FewItems)))
            times += "; " + TimeText(*few);
        table.addInfo("   open at 1M; floor; open at 60", times);
    } else {
        table.addMissing(name, FigureTable::BoundText(OpenEditorBound));
    }
    addIndependenceFigure(medians, table, "SelectStashCell",
                          "3. Select a cell and repaint, 1M items / 60 items");
    addIndependenceFigure(medians, table, "RepaintStashGrid",
                          "3. Repaint a grid, 1M items / 60 items");
}

// The initializer does the registering while the program's static objects are set up; the variable
// itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = RegisterFigures(3, addItemEditorFigures);

} // namespace
