#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// File > Open Recent: the stored list of the character files last opened or saved (see
// recentfiles.h), made into the menu's entries each time it opens, since another run of the
// program may have changed it; Clear Menu comes last.
class RecentFilesMenu : public QObject {
public:
    // A click on an entry opens its file with open.
    RecentFilesMenu(QMenu *menu, QAction *clearItem, std::function<void(const QString &)> open,
                    QObject *parent);

    // The file opened or saved goes in front of the list.
    void Note(const QString &path);
    // An entry that could not be opened is of no more use.
    void Forget(const QString &path);
    void Clear();
    // Makes the entries from the stored list.
    void List();

private:
    // The menu's entries are made when it opens; here only whether there is anything to open.
    // (Rebuilding them at once would delete the entry whose click is being handled.)
    void Replace(const QStringList &files);

    QMenu *mMenu;
    QAction *mClearItem;
    std::function<void(const QString &)> mOpen;
};
