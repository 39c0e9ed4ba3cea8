#pragma once

#include <QIcon>

// The pictures of the frame's tool buttons.
enum class SpeedGlyph { Open, Save, Cut, Copy, Paste, Exit, Undo, Redo };

// A 16 x 16 icon with two images: the normal one and a greyed one for the disabled button.
[[nodiscard]] QIcon SpeedGlyphIcon(SpeedGlyph glyph);
