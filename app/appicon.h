#pragma once

#include <QIcon>

// The program's icon for its windows: the picture of packaging/quillmark.svg, a quill over a
// parchment page, drawn at the sizes desktops ask for.
[[nodiscard]] QIcon ApplicationIcon();
