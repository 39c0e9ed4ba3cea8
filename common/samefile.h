#pragma once

#include <QString>

// Whether two paths name the same file: the same absolute path once links are followed where
// the file exists; on Windows, whose names are not case-sensitive, also in another letter case
// or with the other slash. One file is open in one window, and the recent files list it once.
[[nodiscard]] bool IsSameFile(const QString &a, const QString &b);
