// What the lists of differences cost: two characters of 65,535 items each (the most a file's
// count can say), once as the game changes a character in a play (a few items moved, changed,
// taken and found, spread over the whole list, and some values of the sheet) and once with
// every item different; and the typical character as the questions about a changed file show
// it.

#include "benchfigures.h"
#include "benchfixtures.h"

#include "characterdifference.h"
#include "characterdocument.h"
#include "characterfile.h"
#include "sheet.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int Repetitions = 9;
constexpr int MostItems = 65'535;
constexpr double DifferenceBound = 0.050;
// A question box about a changed file waits for the difference of the typical character.
constexpr double TypicalBound = 0.001;

CharacterData randomCharacter(std::uint32_t seed, int items)
{
    std::mt19937 rng(seed);
    CharacterData m;
    for (auto &b : m.CharacterHeader)
        b = std::uint8_t(rng());
    for (auto &b : m.VitalsBlock)
        b = std::uint8_t(rng());
    for (auto &b : m.SkillLevels)
        b = std::uint8_t(rng());
    m.SetStatPresenceFlags(0);
    (void)CommitValue(m, SheetValue::Gold, QStringLiteral("1000"));
    (void)CommitValue(m, SheetValue::Experience, QStringLiteral("5000"));
    m.Items.reserve(std::size_t(items));
    for (int i = 0; i < items; ++i) {
        ItemRecord record;
        for (auto &b : record)
            b = std::uint8_t(rng());
        m.Items.emplace_back(record);
    }
    m.ItemCount = std::uint16_t(items);
    return m;
}

// The same character after a play: values of the sheet, and items moved, changed, taken and
// found at places spread over the list, so that no equal run at either end hides the work.
CharacterData afterAPlay(const CharacterData &before)
{
    CharacterData after;
    after.Fixed() = before.Fixed();
    before.Items.ForEachItem([&after](const DiabloItem *item) { after.Items.push_back(*item); });
    (void)CommitValue(after, SheetValue::CharLevel, QStringLiteral("31"));
    (void)CommitValue(after, SheetValue::Gold, QStringLiteral("4000"));
    after.SkillLevels[3] = std::uint8_t(after.SkillLevels[3] + 1);
    for (std::size_t i = 0; i < after.Items.size(); i += 4'096) {
        DiabloItem *item = after.Items[i];
        item->SetLocation({ItemLocation::Stash, 1, 2, 0});
        after.Items[i + 7]->SetCurrentDurability(after.Items[i + 7]->CurrentDurability() + 1);
    }
    after.Items.erase(after.Items.size() / 2);
    after.Items.emplace_back(ItemRecord{});
    return after;
}

struct Pair {
    CharacterData window;
    CharacterData other;
};

const Pair &gamesChanges()
{
    static const Pair pair = [] {
        Pair p{randomCharacter(1, MostItems), {}};
        p.other = afterAPlay(p.window);
        return p;
    }();
    return pair;
}

const Pair &allDifferent()
{
    static const Pair pair{randomCharacter(2, MostItems), randomCharacter(3, MostItems)};
    return pair;
}

const Pair &typical()
{
    static const Pair pair = [] {
        Pair p;
        ReadCharacterBytes(BenchFixtures::TypicalCharacterBytes(), p.window);
        p.other = afterAPlay(p.window);
        return p;
    }();
    return pair;
}

void run(benchmark::State &state, const Pair &pair)
{
    for (auto _ : state) {
        const CharacterDifference difference =
            CharacterDifference::Between(pair.window, pair.other);
        benchmark::DoNotOptimize(difference.Texts().size());
    }
}

void DifferenceAfterAPlay(benchmark::State &state)
{
    run(state, gamesChanges());
}
BENCHMARK(DifferenceAfterAPlay)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

void DifferenceOfAllItems(benchmark::State &state)
{
    run(state, allDifferent());
}
BENCHMARK(DifferenceOfAllItems)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

void DifferenceOfTypical(benchmark::State &state)
{
    run(state, typical());
}
BENCHMARK(DifferenceOfTypical)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

// The details of a question about a changed file, as the window makes them: the file read
// again and set against the document's data (here the same, the game's save on leaving).
void QuestionDetails(benchmark::State &state)
{
    const auto records = int(state.range(0));
    const QString path = records == BenchFixtures::TypicalItemCount
                             ? BenchFixtures::TypicalCharacterPath()
                             : BenchFixtures::CharacterPathWithItems(records);
    static std::map<int, std::unique_ptr<CharacterDocument>> documents;
    auto &document = documents[records];
    if (!document) {
        document = std::make_unique<CharacterDocument>();
        if (!document->Read(path)) {
            state.SkipWithError("the character could not be read");
            return;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(document->DifferenceFrom().size());
}
BENCHMARK(QuestionDetails)
    ->Arg(BenchFixtures::TypicalItemCount)
    ->Arg(1'000'000)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime();

void addDifferenceFigures(const Medians &medians, FigureTable &table)
{
    const auto figure = [&](const std::string &name, const char *benchmark, double bound) {
        const std::string target = "< " + TimeText(bound);
        if (const auto time = MedianOf(medians, benchmark))
            table.add({name, TimeText(*time), target, *time < bound});
        else
            table.addMissing(name, target);
    };
    figure("8. Difference of two characters of 65,535 items, after a play", "DifferenceAfterAPlay",
           DifferenceBound);
    figure("   the same, every item different", "DifferenceOfAllItems", DifferenceBound);
    figure("   the typical character, after a play", "DifferenceOfTypical", TypicalBound);
    figure("   a question's details, the typical character read again",
           ("QuestionDetails/" + std::to_string(BenchFixtures::TypicalItemCount)).c_str(),
           TypicalBound);
    if (const auto time = MedianOf(medians, "QuestionDetails/1000000"))
        table.addInfo("   a question's details, 1M records read again", TimeText(*time));
}

[[maybe_unused]] const bool registered = RegisterFigures(8, addDifferenceFigures);

} // namespace
