#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// Character files for the benchmarks, made by our own writer. They hold plausible values so
// that the windows show what a player's save would make them show.
namespace BenchFixtures {

inline constexpr int TypicalItemCount = 60;
inline constexpr int TypicalTrailingCount = 5;

// All five optional values present, 60 items spread over the stash, inventory, belt, cube and
// the equipment slots, and a few trailing bytes.
[[nodiscard]] QByteArray TypicalCharacterBytes();
// The same character with `records` item records in its item area.
[[nodiscard]] QByteArray CharacterBytesWithItems(int records);

// The path of a fixture file in the benchmarks' temporary folder, written on first use.
[[nodiscard]] QString TypicalCharacterPath();
[[nodiscard]] QString CharacterPathWithItems(int records);
// A path in the same folder for the benchmarks to save to.
[[nodiscard]] QString OutputPath(const QString &name);

// The physical floor of reading a file: open(2), read(2) of all its bytes into a buffer that
// is already there, close(2); nothing is allocated or looked at. `got` is the bytes read.
[[nodiscard]] bool RawRead(const QByteArray &path, char *buffer, std::size_t capacity,
                           std::size_t &got);

} // namespace BenchFixtures
