#include "benchfigures.h"
#include "benchfixtures.h"

#include "characterfile.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <limits>
#include <malloc.h>
#include <memory>

namespace {

constexpr int Repetitions = 7;
constexpr double OpenSaveBound = 1.5;
constexpr double PerRecordBound = 1.3;
constexpr double MemoryPerFileByte = 3.0;
constexpr double MemoryAllowance = 4.0 * 1024 * 1024;
constexpr int ScalingCounts[] = {10'000, 100'000, 1'000'000};

// Opening and saving a character as the windows do it.
void OpenSaveTypical(benchmark::State &state)
{
    const QString in = BenchFixtures::TypicalCharacterPath();
    const QString out = BenchFixtures::OutputPath(QStringLiteral("typical-saved.d2s"));
    for (auto _ : state) {
        CharacterData model;
        if (!ReadCharacterFile(in, model)) {
            state.SkipWithError("the character could not be read");
            break;
        }
        if (WriteCharacterFile(out, model)) {
            state.SkipWithError("the character could not be saved");
            break;
        }
    }
}
BENCHMARK(OpenSaveTypical)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

// The floor: the same bytes read whole and written through the same replace-on-success write.
void OpenSaveFloor(benchmark::State &state)
{
    const QString in = BenchFixtures::TypicalCharacterPath();
    const QString out = BenchFixtures::OutputPath(QStringLiteral("typical-copied.d2s"));
    for (auto _ : state) {
        QFile file(in);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the character could not be read");
            break;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        if (!ReplaceFileContents(out, bytes).ok()) {
            state.SkipWithError("the bytes could not be written");
            break;
        }
    }
}
BENCHMARK(OpenSaveFloor)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

// Reading a character with many item records; releasing the model is not timed. With
// `freshMemory`, the memory the model held goes back to the system before the next read, so
// that every read starts as the first open of a file in the program does. Without it the
// allocator keeps all freed memory, so that the reads measure the reader's own work.
// (Left to itself, the allocator would keep the few hundred KiB of the small files for the
// next read but hand the tens of MiB of the large ones back: only the large reads would pay
// for fresh pages.)
void timeReads(benchmark::State &state, bool freshMemory)
{
    const auto records = static_cast<int>(state.range(0));
    const QString path = BenchFixtures::CharacterPathWithItems(records);
    if (!freshMemory) {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    }
    for (auto _ : state) {
        auto model = std::make_unique<CharacterData>();
        if (!ReadCharacterFile(path, *model) || model->Items.size() != std::size_t(records)) {
            state.SkipWithError("the items were not all read");
            break;
        }
        state.PauseTiming();
        model.reset();
        if (freshMemory)
            malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["per_record"] = benchmark::Counter(
        records, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReadItems(benchmark::State &state)
{
    timeReads(state, true);
}
BENCHMARK(ReadItems)
    ->Arg(ScalingCounts[0])
    ->Arg(ScalingCounts[1])
    ->Arg(ScalingCounts[2])
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void ReadItemsReusingMemory(benchmark::State &state)
{
    timeReads(state, false);
}
BENCHMARK(ReadItemsReusingMemory)
    ->Arg(ScalingCounts[0])
    ->Arg(ScalingCounts[2])
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

std::string readItemsName(int records, const char *benchmark = "ReadItems")
{
    return std::string(benchmark) + '/' + std::to_string(records);
}

void addOpenSaveFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "1. Open and save a typical character / floor";
    const auto measured = MedianOf(medians, "OpenSaveTypical");
    const auto floor = MedianOf(medians, "OpenSaveFloor");
    if (!measured || !floor) {
        table.addMissing(name, "<= 1.50x");
        return;
    }
    table.addRatio(name, *measured / *floor, OpenSaveBound);
    table.addInfo("   open and save; floor", TimeText(*measured) + "; " + TimeText(*floor));
}

void addScalingFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "2. Time per record at 1M / at 10K records";
    const auto small = MedianOf(medians, readItemsName(ScalingCounts[0]));
    const auto large = MedianOf(medians, readItemsName(ScalingCounts[2]));
    if (!small || !large) {
        table.addMissing(name, "<= 1.30x");
        return;
    }
    const double perSmall = *small / ScalingCounts[0];
    const double perLarge = *large / ScalingCounts[2];
    table.addRatio(name, perLarge / perSmall, PerRecordBound);
    std::string perRecord;
    for (int records : ScalingCounts) {
        if (const auto t = MedianOf(medians, readItemsName(records)))
            perRecord += (perRecord.empty() ? "" : "; ") + TimeText(*t / records);
    }
    table.addInfo("   per record at 10K; 100K; 1M", perRecord);
    const auto reusedSmall =
        MedianOf(medians, readItemsName(ScalingCounts[0], "ReadItemsReusingMemory"));
    const auto reusedLarge =
        MedianOf(medians, readItemsName(ScalingCounts[2], "ReadItemsReusingMemory"));
    if (reusedSmall && reusedLarge)
        table.addInfo("   memory reused: per record at 10K; 1M",
                      TimeText(*reusedSmall / ScalingCounts[0]) + "; " +
                          TimeText(*reusedLarge / ScalingCounts[2]));
}

// Peak memory of a process that only reads the 1-million-record file, less what that process
// held before the read.
void addMemoryFigure(FigureTable &table)
{
    const std::string name = "2. Peak memory holding the 1M-record file";
    const QString path = BenchFixtures::CharacterPathWithItems(ScalingCounts[2]);
    const double fileSize = double(QFileInfo(path).size());
    const double bound = MemoryPerFileByte * fileSize + MemoryAllowance;
    const std::string target = "< " + MiBText(bound) + " (3 x " + MiBText(fileSize) + " + " +
                               MiBText(MemoryAllowance) + ")";
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillmark_peak_memory"),
                 {path});
    long before = 0, after = 0;
    unsigned long items = 0;
    const bool ran = reader.waitForFinished(60'000) && reader.exitCode() == 0 &&
                     std::sscanf(reader.readAllStandardOutput().constData(), "%ld %ld %lu", &before,
                                 &after, &items) == 3 &&
                     items == unsigned(ScalingCounts[2]);
    if (!ran) {
        table.addMissing(name, target);
        return;
    }
    const double held = double(after - before) * 1024.0;
    table.add({name, MiBText(held), target, held < bound});
    table.addInfo("   per record (file: 27 bytes)", std::to_string(long(held / items)) + " bytes");
}

void addDataFigures(const Medians &medians, FigureTable &table)
{
    addOpenSaveFigures(medians, table);
    addScalingFigures(medians, table);
    addMemoryFigure(table);
}

[[maybe_unused]] const bool registered = RegisterFigures(1, addDataFigures);

} // namespace
