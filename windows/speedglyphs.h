#pragma once

#include <QIcon>

// The pictures of the frame's six tool buttons.
enum class SpeedGlyph { Open, Save, Cut, Copy, Paste, Exit };

// A 16 x 16 icon with two images: the normal one and a greyed one for the disabled button.
[[nodiscard]] QIcon SpeedGlyphIcon(SpeedGlyph glyph);
