#pragma once

#include <QString>

// The character window is laid out for Arial's widths. Where the system gives Arial a face of
// other widths (it has neither Arial nor a face made to its metrics), the faces that come with
// the program stand in for it: the portable build carries Liberation Sans, which cannot be a
// dependency there as it is of the Debian package.

// True for a family made to Arial's metrics.
[[nodiscard]] bool HasArialWidths(const QString &family);

// Unless the system already gives Arial a face of its widths: loads every TrueType file of the
// folder and lets the one of Arial's widths among them take Arial's place. True when it did.
// Needs the application object.
bool UseBundledFontsForArial(const QString &folder);
