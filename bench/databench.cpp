#include "benchfigures.h"
#include "benchfixtures.h"

#include "characterfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Repetitions = 7;
// Writes end in fdatasync, whose time varies with the disk: more runs for a steady median.
constexpr int WriteRepetitions = 15;
constexpr double OpenSaveBound = 1.5;
constexpr double SaveTypicalBound = 1.1;
constexpr double ReadManyBound = 4.0;
constexpr double SaveManyBound = 1.2;
constexpr double PerRecordBound = 1.2;
constexpr int TypicalRecords = BenchFixtures::TypicalItemCount;
constexpr int ManyRecords = 1'000'000;
constexpr int ScalingCounts[] = {10'000, 100'000, ManyRecords};

QString characterPath(int records)
{
    return records == TypicalRecords ? BenchFixtures::TypicalCharacterPath()
                                     : BenchFixtures::CharacterPathWithItems(records);
}

std::string withRecords(const char *benchmark, int records)
{
    return std::string(benchmark) + '/' + std::to_string(records);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The physical floor of saving: the bytes written with write(2) to a new file beside the
// target, fdatasync(2), close(2), rename(2) over the target, and fsync(2) of the folder, without
// which a save that was reported could be lost in a power cut.
bool rawReplace(const QByteArray &target, const QByteArray &bytes)
{
    const QByteArray temporary = target + ".floor";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool written = done == bytes.size() && ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.constData(), target.constData()) != 0)
        return false;
    const QByteArray folder = QFileInfo(QFile::decodeName(target)).absolutePath().toLocal8Bit();
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool synced = ::fsync(dir) == 0;
    return ::close(dir) == 0 && synced;
}

void ReadFloor(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(characterPath(int(state.range(0))));
    const std::size_t size = std::size_t(QFileInfo(QFile::decodeName(path)).size());
    // One byte more than the file, so that the read sees its end as the reader does.
    std::vector<char> buffer(size + 1);
    for (auto _ : state) {
        std::size_t got = 0;
        if (!BenchFixtures::RawRead(path, buffer.data(), buffer.size(), got) || got != size) {
            state.SkipWithError("the file could not be read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(ReadFloor)
    ->Arg(TypicalRecords)
    ->Arg(ManyRecords)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The same read into a buffer that is new each time, whose pages the system has to find and
// clear first, as a program's first read into memory it did not use before.
void ReadFloorFreshMemory(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(characterPath(int(state.range(0))));
    const std::size_t size = std::size_t(QFileInfo(QFile::decodeName(path)).size());
    for (auto _ : state) {
        std::unique_ptr<char[]> buffer(new char[size + 1]);
        std::size_t got = 0;
        const bool read = BenchFixtures::RawRead(path, buffer.get(), size + 1, got) && got == size;
        benchmark::DoNotOptimize(buffer.get());
        state.PauseTiming();
        buffer.reset();
        malloc_trim(0);
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("the file could not be read");
            break;
        }
    }
}
BENCHMARK(ReadFloorFreshMemory)
    ->Arg(ManyRecords)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Runs `measured` and `floor` in turn, each iteration in the other order, and keeps every
// pair under `name`; the benchmark's own time is that of `measured`.
template <typename Measured, typename Floor>
void timePairs(benchmark::State &state, const std::string &name, Measured measured, Floor floor)
{
    bool floorFirst = false;
    for (auto _ : state) {
        double times[2] = {}; // measured, floor
        bool ok = true;
        floorFirst = !floorFirst;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isFloor = (turn == 0) == floorFirst;
            QElapsedTimer clock;
            clock.start();
            ok = ok && (isFloor ? floor() : measured());
            times[isFloor ? 1 : 0] = double(clock.nsecsElapsed()) * 1e-9;
        }
        if (!ok) {
            state.SkipWithError("the character could not be read or written");
            break;
        }
        state.SetIterationTime(times[0]);
        KeepPair(name, times[0], times[1]);
    }
}

// Saving a character that is already read, as File > Save does, in turn with its floor. A
// save ends in fdatasync, which takes as long as the disk makes it, and other programs' writes
// change that from moment to moment: so each save is set against the floor write beside it.
void SaveAgainstFloor(benchmark::State &state)
{
    const auto records = int(state.range(0));
    CharacterData model;
    if (!ReadCharacterFile(characterPath(records), model)) {
        state.SkipWithError("the character could not be read");
        return;
    }
    const QByteArray bytes = fileBytes(characterPath(records));
    const QString out = BenchFixtures::OutputPath(QStringLiteral("saved-%1.d2s").arg(records));
    const QByteArray floorOut =
        QFile::encodeName(BenchFixtures::OutputPath(QStringLiteral("floor-%1.d2s").arg(records)));
    timePairs(
        state, withRecords("SaveAgainstFloor", records),
        [&] { return !WriteCharacterFile(out, model); },
        [&] { return rawReplace(floorOut, bytes); });
}
BENCHMARK(SaveAgainstFloor)
    ->Arg(TypicalRecords)
    ->Arg(ManyRecords)
    ->Repetitions(WriteRepetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Opening and saving the typical character as the windows do it, in turn with read(2) of the
// file into one buffer and the floor write of the same bytes.
void OpenSaveAgainstFloor(benchmark::State &state)
{
    const QString in = BenchFixtures::TypicalCharacterPath();
    const QByteArray inName = QFile::encodeName(in);
    const QString out = BenchFixtures::OutputPath(QStringLiteral("typical-saved.d2s"));
    const QByteArray floorOut =
        QFile::encodeName(BenchFixtures::OutputPath(QStringLiteral("typical-copied.d2s")));
    const QByteArray bytes = fileBytes(in);
    std::vector<char> buffer(std::size_t(bytes.size()) + 1);
    timePairs(
        state, "OpenSaveAgainstFloor",
        [&] {
            CharacterData model;
            return ReadCharacterFile(in, model) && !WriteCharacterFile(out, model);
        },
        [&] {
            std::size_t got = 0;
            return BenchFixtures::RawRead(inName, buffer.data(), buffer.size(), got) &&
                   rawReplace(floorOut, QByteArray::fromRawData(buffer.data(), qsizetype(got)));
        });
}
BENCHMARK(OpenSaveAgainstFloor)
    ->Repetitions(WriteRepetitions)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void ReadTypical(benchmark::State &state)
{
    const QString in = BenchFixtures::TypicalCharacterPath();
    for (auto _ : state) {
        CharacterData model;
        if (!ReadCharacterFile(in, model)) {
            state.SkipWithError("the character could not be read");
            break;
        }
    }
}
BENCHMARK(ReadTypical)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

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

// A figure against its floor: the ratio with its bound, then both times on a line of its own.
void addAgainstFloor(const Medians &medians, FigureTable &table, const std::string &name,
                     const std::string &measuredName, const std::string &floorName,
                     std::optional<double> bound)
{
    const auto measured = MedianOf(medians, measuredName);
    const auto floor = MedianOf(medians, floorName);
    if (!measured || !floor) {
        if (bound)
            table.addMissing(name, FigureTable::BoundText(*bound));
        else
            table.addInfo(name, "not measured");
        return;
    }
    if (bound)
        table.addRatio(name, *measured / *floor, *bound);
    else
        table.addInfo(name, FigureTable::RatioText(*measured / *floor));
    table.addInfo("   measured; floor", TimeText(*measured) + "; " + TimeText(*floor));
}

// The median of the ratios of each pair of a figure and its floor.
void addPairFigure(FigureTable &table, const std::string &pairs, const std::string &name,
                   double bound)
{
    const auto ratio = SampleMedian(pairs + ".ratio");
    if (!ratio) {
        table.addMissing(name, FigureTable::BoundText(bound));
        return;
    }
    table.addRatio(name, *ratio, bound);
    table.addInfo("   measured; floor (" + std::to_string(Samples(pairs + ".ratio").size()) +
                      " pairs)",
                  TimeText(*SampleMedian(pairs + ".measured")) + "; " +
                      TimeText(*SampleMedian(pairs + ".floor")));
}

void addFileFigures(const Medians &medians, FigureTable &table)
{
    addAgainstFloor(medians, table, "1. Read a typical character / read(2)", "ReadTypical",
                    withRecords("ReadFloor", TypicalRecords), std::nullopt);
    addPairFigure(table, withRecords("SaveAgainstFloor", TypicalRecords),
                  "1. Save a typical character / write+fdatasync+rename+fsync folder",
                  SaveTypicalBound);
    addPairFigure(table, "OpenSaveAgainstFloor",
                  "1. Open and save a typical character / read(2) + write floor", OpenSaveBound);
    addAgainstFloor(medians, table, "2. Read 1M records / read(2), fresh memory both",
                    withRecords("ReadItems", ManyRecords),
                    withRecords("ReadFloorFreshMemory", ManyRecords), ReadManyBound);
    addAgainstFloor(medians, table, "2. Read 1M records / read(2), memory reused both",
                    withRecords("ReadItemsReusingMemory", ManyRecords),
                    withRecords("ReadFloor", ManyRecords), ReadManyBound);
    addPairFigure(table, withRecords("SaveAgainstFloor", ManyRecords),
                  "2. Save 1M records / write+fdatasync+rename+fsync folder", SaveManyBound);
}

void addScalingFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "2. Time per record at 1M / at 10K records";
    const auto small = MedianOf(medians, withRecords("ReadItems", ScalingCounts[0]));
    const auto large = MedianOf(medians, withRecords("ReadItems", ScalingCounts[2]));
    if (!small || !large) {
        table.addMissing(name, FigureTable::BoundText(PerRecordBound));
        return;
    }
    const double perSmall = *small / ScalingCounts[0];
    const double perLarge = *large / ScalingCounts[2];
    table.addRatio(name, perLarge / perSmall, PerRecordBound);
    std::string perRecord;
    for (int records : ScalingCounts) {
        if (const auto t = MedianOf(medians, withRecords("ReadItems", records)))
            perRecord += (perRecord.empty() ? "" : "; ") + TimeText(*t / records);
    }
    table.addInfo("   per record at 10K; 100K; 1M", perRecord);
    const auto reusedSmall =
        MedianOf(medians, withRecords("ReadItemsReusingMemory", ScalingCounts[0]));
    const auto reusedLarge =
        MedianOf(medians, withRecords("ReadItemsReusingMemory", ScalingCounts[2]));
    if (reusedSmall && reusedLarge)
        table.addInfo("   memory reused: per record at 10K; 1M",
                      TimeText(*reusedSmall / ScalingCounts[0]) + "; " +
                          TimeText(*reusedLarge / ScalingCounts[2]));
}

// Peak memory of a process that only reads the 1-million-record file, less what that process
// held before the read: the reader's own share of the memory the program needs.
void addReaderMemoryFigure(FigureTable &table)
{
    const std::string name = "2. Memory the reader alone takes for 1M records";
    const QString path = BenchFixtures::CharacterPathWithItems(ManyRecords);
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillmark_peak_memory"),
                 {path});
    long before = 0, after = 0;
    unsigned long items = 0;
    const bool ran = reader.waitForFinished(60'000) && reader.exitCode() == 0 &&
                     std::sscanf(reader.readAllStandardOutput().constData(), "%ld %ld %lu", &before,
                                 &after, &items) == 3 &&
                     items == unsigned(ManyRecords);
    if (!ran) {
        table.addInfo(name, "not measured");
        return;
    }
    const double held = double(after - before) * 1024.0;
    table.addInfo(name, MiBText(held) + " (" + std::to_string(long(held / items)) +
                            " bytes a record; file: 27)");
}

void addDataFigures(const Medians &medians, FigureTable &table)
{
    addFileFigures(medians, table);
    addScalingFigures(medians, table);
    addReaderMemoryFigure(table);
}

[[maybe_unused]] const bool registered = RegisterFigures(1, addDataFigures);

} // namespace
