/*
 * Collects benchmark results and turns them into a table of pass or fail figures. Makers are
 * registered beforehand and paired samples are kept as benchmarks run; AddAllFigures then hands
 * each maker the medians and the FigureTable to fill, which prints itself and reports whether its
 * targets were met. The makers and the samples live in function-local statics shared by the whole
 * process.
 */
#include "benchfigures.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <map>

namespace {

// A function-local static is built on first use, so RegisterFigures works from the static
// initialisers of other sources, whatever order they run in.
std::multimap<int, FigureMaker> &figureMakers()
{
    static std::multimap<int, FigureMaker> makers;
    return makers;
}

std::string format(const char *pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// The false makes a figure that was not measured count as a missed target in allMet.
void FigureTable::addMissing(const std::string &name, const std::string &target)
{
    add({name, "not measured", target, false});
}

// The test uses the unrounded ratio: 1.504 against 1.5 prints as 1.50x and still fails.
void FigureTable::addRatio(const std::string &name, double ratio, double bound)
{
    add({name, RatioText(ratio), BoundText(bound), ratio <= bound});
}

void FigureTable::addExcess(const std::string &name, double seconds, double boundSeconds)
{
    std::string measured = seconds < 0 ? std::string() : std::string(1, '+');
    measured += TimeText(seconds);
    std::string target = "<= +";
    target += TimeText(boundSeconds);
    add({name, measured, target, seconds <= boundSeconds});
}

std::string FigureTable::RatioText(double ratio)
{
    return format("%.2fx", ratio);
}

std::string FigureTable::BoundText(double bound)
{
    return format("<= %.2fx", bound);
}

void FigureTable::addInfo(const std::string &name, const std::string &measured)
{
    add({name, measured, {}, std::nullopt});
}

void FigureTable::print(std::ostream &out) const
{
    std::size_t nameWidth = 6, measuredWidth = 8, targetWidth = 6;
    for (const Figure &f : mFigures) {
        nameWidth = std::max(nameWidth, f.name.size());
        measuredWidth = std::max(measuredWidth, f.measured.size());
        targetWidth = std::max(targetWidth, f.target.size());
    }
    const auto row = [&](const std::string &name, const std::string &measured,
                         const std::string &target, const std::string &result) {
        out << std::left << std::setw(int(nameWidth)) << name << "  "
            << std::setw(int(measuredWidth)) << measured << "  " << std::setw(int(targetWidth))
            << target << "  " << result << '\n';
    };
    out << '\n';
    row("Figure", "Measured", "Target", "Result");
    // The 12 is three gaps of two spaces plus the six letters of Result.
    out << std::string(nameWidth + measuredWidth + targetWidth + 12, '-') << '\n';
    for (const Figure &f : mFigures)
        row(f.name, f.measured, f.target, f.met ? (*f.met ? "PASS" : "FAIL") : "");
    out << '\n' << (allMet() ? "All targets met." : "Some targets were missed.") << '\n';
}

bool FigureTable::allMet() const
{
    return std::all_of(mFigures.begin(), mFigures.end(),
                       [](const Figure &f) { return f.met.value_or(true); });
}

std::optional<double> MedianOf(const Medians &medians, const std::string &name)
{
    const auto found = medians.find(name);
    if (found == medians.end())
        return std::nullopt;
    return found->second;
}

// Asking for an unknown name creates an empty list. The reference stays valid as other names are
// added, because map nodes do not move.
std::vector<double> &Samples(const std::string &name)
{
    static std::map<std::string, std::vector<double>> samples;
    return samples[name];
}

std::optional<double> SampleMedian(const std::string &name)
{
    // Sorting a copy keeps the samples themselves in the order they were taken.
    std::vector<double> values = Samples(name);
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With an even count the two middle values are averaged: 1, 2, 4, 9 gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void KeepPair(const std::string &name, double measured, double floor)
{
    Samples(name + ".measured").push_back(measured);
    Samples(name + ".floor").push_back(floor);
    Samples(name + ".ratio").push_back(measured / floor);
    Samples(name + ".excess").push_back(measured - floor);
}

// 0.0031 falls in the millisecond range and gives 3.1 ms; a negative time is formatted from its
// absolute value behind a minus sign.
std::string TimeText(double seconds)
{
    if (seconds < 0) {
        std::string text(1, '-');
        text += TimeText(-seconds);
        return text;
    }
    if (seconds >= 1.0)
        return format("%.3g s", seconds);
    if (seconds >= 1e-3)
        return format("%.3g ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return format("%.3g us", seconds * 1e6);
    return format("%.3g ns", seconds * 1e9);
}

std::string MiBText(double bytes)
{
    return format("%.1f MiB", bytes / (1024.0 * 1024.0));
}

bool RegisterFigures(int order, FigureMaker maker)
{
    figureMakers().emplace(order, maker);
    return true;
}

void AddAllFigures(const Medians &medians, FigureTable &table)
{
    // Makers with equal order run in the order they were registered.
    for (const auto &[order, maker] : figureMakers())
        maker(medians, table);
}
