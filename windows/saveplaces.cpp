/*
 * Turns the save folders found into dialog places, keeping their order.
 */
#include "saveplaces.h"

#include "savefolders.h"

QList<FileDialogPlace> SaveFolderPlaces()
{
    QList<FileDialogPlace> places;
    for (const SaveFolder &folder : FindThisUsersSaveFolders())
        places.append({folder.path, folder.name});
    return places;
}
