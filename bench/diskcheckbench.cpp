// What noticing another program's change adds to a save: the document's look at its file on
// the disk before File > Save, against the save itself, on the typical character and on one
// of a million item records.

#include "benchfigures.h"
#include "benchfixtures.h"

#include "characterdocument.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Repetitions = 15;
// A ratio of measured time to floor: a save of 1,000 µs may grow to 1,050 µs with the look before
// it.
constexpr int ManyRecords = 1'000'000;
// The look may add at most 5% to a save.
constexpr double CheckBound = 1.05;

// The key a pair is kept under, built in one place because addDiskCheckFigures has to ask for the
// same text: 1,000,000 records give "DiskCheckAndSave/1000000", to which it adds ".ratio",
// ".excess" or ".floor".
std::string pairName(int records)
{
    return "DiskCheckAndSave/" + std::to_string(records);
}

void DiskCheckAndSave(benchmark::State &state)
{
    const auto records = int(state.range(0));
    const QString in = records == BenchFixtures::TypicalItemCount
                           ? BenchFixtures::TypicalCharacterPath()
                           : BenchFixtures::CharacterPathWithItems(records);
    const QString path =
        BenchFixtures::OutputPath(QStringLiteral("disk-check-%1.d2s").arg(records));
    // QFile::copy refuses to overwrite, so a copy left by an earlier repetition has to go first.
    // The saves then fall on this copy and not on the shared input.
    QFile::remove(path);
    if (!QFile::copy(in, path)) {
        state.SkipWithError("the character could not be copied");
        return;
    }
    CharacterDocument document;
    if (!document.Read(path)) {
        state.SkipWithError("the character could not be read");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The look comes before the save, as in File > Save. From the second iteration on it meets
        // the file that the document itself has just saved, which must not count as a change; if
        // it does, the run ends with an error.
        const bool changed = document.ChangedOnDisk();
        const double check = double(clock.nsecsElapsed()) * 1e-9;
        clock.restart();
        const bool saved = !document.Save().failure;
        const double save = double(clock.nsecsElapsed()) * 1e-9;
        if (changed || !saved) {
            state.SkipWithError("the file changed on the disk, or could not be saved");
            break;
        }
        state.SetIterationTime(check + save);
        // The floor is the save of this same iteration, so the excess is the look alone: 20 µs of
        // look and 1,000 µs of save give 1,020 / 1,000 = 1.02.
        KeepPair(pairName(records), check + save, save);
    }
}
BENCHMARK(DiskCheckAndSave)
    ->Arg(BenchFixtures::TypicalItemCount)
    ->Arg(ManyRecords)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The medians go unused: the figures come from the kept pairs, where look and save can still be
// told apart.
void addDiskCheckFigures(const Medians &, FigureTable &table)
{
    const struct {
        int records;
        const char *name;
    } figures[] = {
        {BenchFixtures::TypicalItemCount, "save with the look at the disk, typical character"},
        {ManyRecords, "save with the look at the disk, 1M items"},
    };
    for (const auto &f : figures) {
        const auto ratio = SampleMedian(pairName(f.records) + ".ratio");
        if (!ratio) {
            table.addMissing(f.name, FigureTable::BoundText(CheckBound));
            continue;
        }
        table.addRatio(f.name, *ratio, CheckBound);
        table.addInfo("   look; save", TimeText(*SampleMedian(pairName(f.records) + ".excess")) +
                                           "; " +
                                           TimeText(*SampleMedian(pairName(f.records) + ".floor")));
    }
}

[[maybe_unused]] const bool registered = RegisterFigures(7, addDiskCheckFigures);

} // namespace
