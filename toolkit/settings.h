#pragma once

#include <QSettings>

// The program's settings, named outright rather than from the application object, so that
// every program and test that links the windows reads the same ones.
[[nodiscard]] QSettings ProgramSettings();
