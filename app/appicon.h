#pragma once

#include <QIcon>
#include <QImage>

// The program's icon for its windows: the picture of packaging/quillmark.svg, a quill over a
// parchment page, drawn at each size when a window asks for that size.
[[nodiscard]] QIcon ApplicationIcon();
// The picture drawn at size x size pixels, on a transparent ground.
[[nodiscard]] QImage DrawApplicationIcon(int size);
