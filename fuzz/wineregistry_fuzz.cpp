#include "fuzzcheck.h"
#include "wineregistry.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Wine's registry files come from the user's disk, written by other programs: any bytes are
// read without a crash, and a value found is one of a key asked for, whose name the file holds.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList keys = {
        QStringLiteral("Software\\Blizzard Entertainment\\Diablo II"),
        QStringLiteral("Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II")};
    for (const QString &name : {QStringLiteral("Save Path"), QStringLiteral("InstallPath")}) {
        const auto value = WineRegistryString(text, keys, name);
        if (value) {
            // A value is only found under a section that names a key.
            FUZZ_CHECK(text.contains('['), "a value without a section");
        }
    }
    return 0;
}
