// Undo: what noting one change costs at 10 thousand and at 1 million item records, and the
// memory a hundred edits of the 1-million-record character hold.

#include "benchfigures.h"
#include "benchfixtures.h"

#include "characterfile.h"
#include "characterhistory.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Repetitions = 7;
constexpr int Counts[] = {10'000, 1'000'000};
constexpr double NoteBound = 2.0;
constexpr double HundredEditsBound = 1024.0 * 1024.0;

CharacterData &characterWith(int records)
{
    static std::map<int, std::unique_ptr<CharacterData>> loaded;
    auto &model = loaded[records];
    if (!model) {
        model = std::make_unique<CharacterData>();
        if (!ReadCharacterFile(BenchFixtures::CharacterPathWithItems(records), *model))
            model->Items.clear();
    }
    return *model;
}

// One field's commit as the character window notes it after the handler: the step, whether
// the window is modified, and the step taken back again, so that the steps do not pile up.
void NoteFieldChange(benchmark::State &state)
{
    const auto records = static_cast<int>(state.range(0));
    CharacterData &model = characterWith(records);
    if (model.Items.size() != std::size_t(records)) {
        state.SkipWithError("the items were not all read");
        return;
    }
    CharacterHistory history(model);
    std::int32_t gold = 0;
    for (auto _ : state) {
        model.Gold = ++gold;
        model.HasGold = true;
        history.Record(model);
        benchmark::DoNotOptimize(history.DiffersFromSaved(model));
        history.Undo(model);
    }
}
BENCHMARK(NoteFieldChange)
    ->Arg(Counts[0])
    ->Arg(Counts[1])
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime();

std::string noteName(int records)
{
    return "NoteFieldChange/" + std::to_string(records);
}

// A hundred edits of the 1-million-record character: fields, item fields, items removed and
// items added, as the windows make them.
void addHundredEditsFigure(FigureTable &table)
{
    const std::string name = "5. Undo memory of 100 edits at 1M records";
    const auto kib = [](double bytes) { return std::to_string(long(bytes / 1024)) + " KiB"; };
    const std::string target = "< " + kib(HundredEditsBound);
    CharacterData &model = characterWith(Counts[1]);
    if (model.Items.size() != std::size_t(Counts[1])) {
        table.addMissing(name, target);
        return;
    }
    CharacterHistory history(model);
    for (int i = 0; i < 100; ++i) {
        const auto index = std::size_t(i) * 9973 % model.Items.size();
        switch (i % 4) {
        case 0:
            model.Gold = i;
            break;
        case 1:
            history.ItemChanging(model, *model.Items[index]);
            model.Items[index]->SetQuantity(std::uint32_t(i));
            break;
        case 2:
            history.ItemRemoving(model, index, *model.Items[index]);
            model.Items.erase(model.Items.begin() + std::ptrdiff_t(index));
            break;
        case 3:
            model.Items.emplace_back(ItemRecord{'J', 'M'});
            history.ItemAdded(model, model.Items.size() - 1, *model.Items.back());
            break;
        }
        history.Record(model);
    }
    const double held = double(history.MemoryUse());
    table.add({name, kib(held), target, held < HundredEditsBound});
    table.addInfo("   per edit; the file", std::to_string(long(held / 100)) + " bytes; " +
                                               MiBText(double(CharacterFileBytes(model).size())));
    while (history.Undo(model)) {
    }
}

void addHistoryFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "5. Noting a field's change at 1M / at 10K records";
    const auto small = MedianOf(medians, noteName(Counts[0]));
    const auto large = MedianOf(medians, noteName(Counts[1]));
    if (!small || !large) {
        table.addMissing(name, "<= 2.00x");
    } else {
        table.addRatio(name, *large / *small, NoteBound);
        table.addInfo("   at 10K; 1M", TimeText(*small) + "; " + TimeText(*large));
    }
    addHundredEditsFigure(table);
}

[[maybe_unused]] const bool registered = RegisterFigures(5, addHistoryFigures);

} // namespace
