#include "benchfigures.h"

#ifdef QUILLMARK_BENCH_WINDOWS
#include "benchwindows.h"
#include "dialogs.h"
#include "errors.h"
#endif

#include <QCoreApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

// Shows the runs as usual and keeps the median real time of each benchmark for the figures.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
                run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            mMedians[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] const Medians &medians() const { return mMedians; }

private:
    Medians mMedians;
};

#ifdef QUILLMARK_BENCH_WINDOWS
QtMessageHandler defaultMessageHandler = nullptr;

// The offscreen platform says on every shown window that it cannot pass size hints on.
void skipPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    defaultMessageHandler(type, context, text);
}
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef QUILLMARK_BENCH_WINDOWS
    // The windows are measured without a display, the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(skipPlatformChatter);
    GuardedApplication app(argc, argv);
    app.setApplicationDisplayName(ApplicationTitle);
    BenchWindows::InstallQuietDialogs();
#else
    QCoreApplication app(argc, argv);
#endif
    // Repetitions of different benchmarks run in random order, so that a drift of the
    // machine's speed during the run does not bias the ratios. Arguments given on the
    // command line come later and win.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> args{argv[0], interleave};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    FigureTable table;
    AddAllFigures(reporter.medians(), table);
#ifndef QUILLMARK_BENCH_WINDOWS
    table.addMissing("3., 4. The windows", "built with QUILLMARK_GUI=ON");
#endif
    table.print(std::cout);
    return table.allMet() ? 0 : 1;
}
