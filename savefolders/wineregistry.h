#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Wine keeps a prefix's registry in text files: user.reg (the user's keys, relative to
// HKEY_CURRENT_USER) and system.reg (relative to HKEY_LOCAL_MACHINE). A key is a section
//
//     [Software\\Blizzard Entertainment\\Diablo II] 1798934118
//     #time=1dd9b14b88999d6
//     "Save Path"="C:\\Program Files\\Diablo II\\Save\\"
//
// whose name and string values have their backslashes doubled; the number after the name is
// the time of the last change. Key and value names are compared without regard to ASCII case,
// as Windows compares them.

// The string value `name` of the first of `keys` ("Software\Blizzard Entertainment\Diablo II",
// single backslashes) that has it. Values of other types (hex, dword) are not strings.
[[nodiscard]] std::optional<QString>
WineRegistryString(QByteArrayView text, const QStringList &keys, const QString &name);

// A registry file larger than this is none: a prefix's user.reg holds a few megabytes, and a
// file of this size is read into memory whole.
inline constexpr std::int64_t MaxWineRegistrySize = 256 * 1024 * 1024;

// The same from a registry file, which is read, never written; nothing when it cannot be read,
// is no regular file (a pipe, a device) or is larger than MaxWineRegistrySize.
[[nodiscard]] std::optional<QString>
ReadWineRegistryString(const QString &file, const QStringList &keys, const QString &name);
