#pragma once

#include "dialogs.h"

#include <QList>

// The game's save folders of the user who runs the program (see savefolders.h), as places of
// the open dialogs' side bar: the folder with the newest save first.
[[nodiscard]] QList<FileDialogPlace> SaveFolderPlaces();
