#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The median real time of every benchmark that ran, in seconds, by name ("ReadItems/10000").
using Medians = std::map<std::string, double>;

// One line of the closing table: what was measured, the figure, and its target. A figure
// without a target is shown beside the others for comparison.
struct Figure {
    std::string name;
    std::string measured;
    std::string target;
    std::optional<bool> met;
};

class FigureTable {
public:
    void add(Figure figure) { mFigures.push_back(std::move(figure)); }
    // A figure whose benchmarks were not run (filtered out, or they failed).
    void addMissing(const std::string &name, const std::string &target);
    // A ratio against its upper bound: "1.07x", "<= 1.50x".
    void addRatio(const std::string &name, double ratio, double bound);
    void addInfo(const std::string &name, const std::string &measured);
    // A time above its floor against the most it may be above it: "+3.1 ms", "<= +10 ms".
    void addExcess(const std::string &name, double seconds, double boundSeconds);

    [[nodiscard]] static std::string RatioText(double ratio);
    [[nodiscard]] static std::string BoundText(double bound);

    void print(std::ostream &out) const;
    // True when every figure that has a target met it.
    [[nodiscard]] bool allMet() const;

private:
    std::vector<Figure> mFigures;
};

[[nodiscard]] std::optional<double> MedianOf(const Medians &medians, const std::string &name);

// Values that benchmarks keep beside their own times, by name: a figure and its floor timed in
// turn, one pair at a time, so that a change in the machine's speed while they run (other
// programs, the disk's queue) hits both alike and the figure is taken pair by pair.
[[nodiscard]] std::vector<double> &Samples(const std::string &name);
[[nodiscard]] std::optional<double> SampleMedian(const std::string &name);
// Keeps one pair under `name`: "name.measured", "name.floor", "name.ratio" and "name.excess"
// (measured less floor).
void KeepPair(const std::string &name, double measured, double floor);
// "0.412 ms", "38.2 us": a time in the unit that keeps three significant digits readable.
[[nodiscard]] std::string TimeText(double seconds);
[[nodiscard]] std::string MiBText(double bytes);

// Each benchmark source registers the function that turns the medians of its own benchmarks
// into figures; AddAllFigures runs them by ascending `order`, the number of the case.
using FigureMaker = void (*)(const Medians &medians, FigureTable &table);
bool RegisterFigures(int order, FigureMaker maker);
void AddAllFigures(const Medians &medians, FigureTable &table);
