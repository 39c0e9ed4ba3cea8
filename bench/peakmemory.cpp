// Reads one character file and prints the process's peak resident memory before and after
// reading it, in KiB, and the number of items read. Run as its own process so that nothing
// else of a benchmark run is counted.

#include "characterfile.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CHARACTER-FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const long before = peakResidentKiB();
    CharacterData model;
    if (!ReadCharacterFile(path, model)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const long after = peakResidentKiB();
    std::printf("%ld %ld %zu\n", before, after, model.Items.size());
    return 0;
}
