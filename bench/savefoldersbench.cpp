// The search for the game's save folders in a home with a hundred Wine prefixes, each with the
// registry files of a new prefix (a 1.7 MB system.reg, a 25 KB user.reg) in which the game's
// keys come last; a tenth of them hold saves. Against the floor of reading those registry
// files alone.

#include "benchfigures.h"
#include "benchfixtures.h"

#include "savefolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An odd count, so the median is one of the measured runs and not an average of two.
constexpr int Repetitions = 7;
constexpr int PrefixCount = 100;
// In seconds: the search has to take less than 50 ms for the whole home.
constexpr double SearchBound = 0.050;
// Lower limits, not exact sizes: otherKeys() runs slightly past them and the game's key is added
// after that. A hundred prefixes come to about 172 MB in the temporary folder.
constexpr qsizetype SystemRegistrySize = 1'700'000;
constexpr qsizetype UserRegistrySize = 25'000;

// Keys of other programs, as Wine writes them, up to the size.
QByteArray otherKeys(qsizetype size)
{
    QByteArray text =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    // The size is tested before each block is added, so the text ends on a whole key and passes
    // `size` by less than one block.
    for (int i = 0; text.size() < size; ++i) {
        // The counter makes every key distinct while keeping eight hex digits: i = 0 gives
        // 10000000, i = 10 gives 1000000a. The doubled backslashes reach the file as pairs.
        text += "[Software\\\\Classes\\\\CLSID\\\\{" + QByteArray::number(0x10000000 + i, 16) +
                "-0000-0000-c000-000000000046}\\\\InprocServer32] 1798934105\n"
                "#time=1dd9b14b5a0a0a0\n@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n"
                "\"ThreadingModel\"=\"Both\"\n\n";
    }
    return text;
}

// The folder is deleted with its Home, so a home that fails halfway leaves nothing behind once its
// pointer is dropped.
struct Home {
    QTemporaryDir folder;
    std::vector<QByteArray> registryFiles;
};

bool write(const QString &path, const QByteArray &bytes)
{
    // QFile creates the file but not its parent folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Made on first use; nullptr when it could not be.
Home *home()
{
    // Both benchmarks share this one home. A failure is kept as well: later calls get the same
    // nullptr and don't try again.
    static std::unique_ptr<Home> made = [] {
        auto h = std::make_unique<Home>();
        const QByteArray system =
            otherKeys(SystemRegistrySize) +
            "[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\Diablo II] 1798934118\n"
            "\"InstallPath\"=\"C:\\\\Program Files (x86)\\\\Diablo II\"\n";
        // The registered path ends in "Save", while the folder made below is "save", so the two
        // differ where file names are case-sensitive.
        const QByteArray user =
            otherKeys(UserRegistrySize) +
            "[Software\\\\Blizzard Entertainment\\\\Diablo II] 1798934118\n"
            "\"Save Path\"=\"C:\\\\Program Files (x86)\\\\Diablo II\\\\Save\\\\\"\n";
        for (int i = 0; i < PrefixCount; ++i) {
            const QString prefix =
                h->folder.path() + QStringLiteral("/.local/share/wineprefixes/game%1").arg(i);
            const QString game = prefix + QStringLiteral("/drive_c/Program Files (x86)/Diablo II");
            // The order matters: dosdevices must exist before the link is put in it. The link's
            // relative target is resolved from dosdevices, so c: leads to this prefix's own
            // drive_c.
            if (!write(prefix + QStringLiteral("/system.reg"), system) ||
                !write(prefix + QStringLiteral("/user.reg"), user) ||
                !QDir().mkpath(game + QStringLiteral("/save")) ||
                !QDir().mkpath(prefix + QStringLiteral("/dosdevices")) ||
                !QFile::link(QStringLiteral("../drive_c"),
                             prefix + QStringLiteral("/dosdevices/c:")))
                return std::unique_ptr<Home>();
            // The test on i sits in the loop condition, so only prefixes 0, 10, ... 90 get the
            // eight files; the other ninety keep an empty save folder.
            for (int save = 0; i % 10 == 0 && save < 8; ++save) {
                if (!write(game + QStringLiteral("/save/hero%1.d2s").arg(save), "\x55\xAA\x55\xAA"))
                    return std::unique_ptr<Home>();
            }
            // Kept as encoded bytes, ready for the raw reads of the floor, with no conversion
            // inside the timed loop.
            h->registryFiles.push_back((prefix + QStringLiteral("/system.reg")).toLocal8Bit());
            h->registryFiles.push_back((prefix + QStringLiteral("/user.reg")).toLocal8Bit());
        }
        return h;
    }();
    return made.get();
}

void FindSaveFolders(benchmark::State &state)
{
    // Fetched ahead of the timed loop, so building the home is not measured.
    Home *h = home();
    if (!h) {
        state.SkipWithError("the home could not be made");
        return;
    }
    // Empty, so variables set for the benchmark's own process are not passed to the search.
    const QProcessEnvironment environment;
    for (auto _ : state) {
        const QList<SaveFolder> found = FindWineSaveFolders(h->folder.path(), environment);
        // 100 / 10 = 10 results: one for each folder with saves, not one for each of the 80 files.
        // A quick search with a wrong count must not pass as a good time.
        if (found.size() != PrefixCount / 10) {
            state.SkipWithError("the saves were not all found");
            return;
        }
        benchmark::DoNotOptimize(found.constData());
    }
}
// Wall-clock time, because waiting for the disk doesn't show in CPU time.
BENCHMARK(FindSaveFolders)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

// The floor: open(2), read(2) and close(2) of every registry file.
void ReadRegistryFiles(benchmark::State &state)
{
    Home *h = home();
    if (!h) {
        state.SkipWithError("the home could not be made");
        return;
    }
    // Twice the nominal size leaves room for what system.reg has beyond it. It is allocated once,
    // outside the timing.
    std::vector<char> buffer(std::size_t(SystemRegistrySize) * 2);
    for (auto _ : state) {
        for (const QByteArray &file : h->registryFiles) {
            std::size_t got = 0;
            if (!BenchFixtures::RawRead(file, buffer.data(), buffer.size(), got)) {
                state.SkipWithError("a registry file could not be read");
                return;
            }
        }
        // Makes the compiler treat the buffer's contents as used, since nothing here looks at
        // them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ReadRegistryFiles)->Repetitions(Repetitions)->ReportAggregatesOnly()->UseRealTime();

void addSaveFolderFigures(const Medians &medians, FigureTable &table)
{
    const std::string name = "6. Finding the save folders in 100 Wine prefixes";
    const std::string target = "< " + TimeText(SearchBound);
    // Looked up by function name, so renaming a benchmark means changing it here too.
    const auto search = MedianOf(medians, "FindSaveFolders");
    const auto floor = MedianOf(medians, "ReadRegistryFiles");
    if (!search || !floor) {
        table.addMissing(name, target);
        return;
    }
    // Only the search is held to the bound. The ratio below is for information: 40 ms against a
    // floor of 20 ms would show as 2.
    table.add({name, TimeText(*search), target, *search < SearchBound});
    table.addInfo("   floor: read(2) of their 200 registry files; ratio",
                  TimeText(*floor) + "; " + FigureTable::RatioText(*search / *floor));
}

// Initialising this constant does the registering, before main() runs; its value is not read.
[[maybe_unused]] const bool registered = RegisterFigures(6, addSaveFolderFigures);

} // namespace
