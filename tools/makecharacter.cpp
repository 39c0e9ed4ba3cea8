// Writes a sample character file built by the program's own model operations:
//     makecharacter PATH

#include "samplecharacters.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: makecharacter PATH\n", stderr);
        return 2;
    }
    const CharacterData data = ShowcaseCharacter();
    if (const auto failure = WriteCharacterFile(arguments[1], data)) {
        std::fprintf(stderr, "makecharacter: %s: %s\n", qPrintable(arguments[1]),
                     qPrintable(*failure));
        return 1;
    }
    return 0;
}
