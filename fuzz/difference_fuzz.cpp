#include "characterdifference.h"
#include "characterfile.h"
#include "fuzzcheck.h"

#include <QByteArray>

#include <cstdint>

// Any bytes read as a character, against itself, against the same bytes with one byte changed,
// and against the second half of the input read as another character: the lines are empty
// exactly when the two would be written alike, every byte that differs is accounted for (a
// changed byte never goes unnoticed), and a step is named exactly when there is a line.

namespace {

void checkPair(const CharacterData &a, const CharacterData &b)
{
    const CharacterDifference difference = CharacterDifference::Between(a, b);
    const bool same = CharacterFileBytes(a) == CharacterFileBytes(b);
    FUZZ_CHECK(difference.IsEmpty() == same, "%zu lines for characters %s",
               difference.Lines().size(), same ? "written alike" : "written differently");
    FUZZ_CHECK(difference.StepName().isEmpty() == difference.IsEmpty());
    FUZZ_CHECK(!difference.Texts().isEmpty());
    FUZZ_CHECK(CharacterDifference::Between(b, a).IsEmpty() == same);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    CharacterData a;
    ReadCharacterBytes(in, a);
    FUZZ_CHECK(CharacterDifference::Between(a, a).IsEmpty());

    // One byte of the file as written, picked and changed by the input's first bytes.
    QByteArray changed = CharacterFileBytes(a);
    if (size >= 2 && !changed.isEmpty()) {
        const qsizetype at = qsizetype((data[0] | data[1] << 8) % changed.size());
        changed[at] = char(changed[at] ^ (data[size - 1] | 1));
        CharacterData b;
        ReadCharacterBytes(changed, b);
        checkPair(a, b);
    }

    CharacterData first;
    CharacterData second;
    ReadCharacterBytes(in.left(in.size() / 2), first);
    ReadCharacterBytes(in.mid(in.size() / 2), second);
    checkPair(first, second);
    return 0;
}
