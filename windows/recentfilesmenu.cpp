/*
 * Keeps a submenu in step with the stored file list. Note, Forget and Clear change the list and
 * enable or disable the menu; List turns it into actions whenever the menu is about to show, and a
 * click passes that entry's path to mOpen.
 */
#include "recentfilesmenu.h"

#include "bindings.h"
#include "recentfiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <utility>

RecentFilesMenu::RecentFilesMenu(QMenu *menu, QAction *clearItem,
                                 std::function<void(const QString &)> open, QObject *parent)
    : QObject(parent), mMenu(menu), mClearItem(clearItem), mOpen(std::move(open))
{
    connect(mMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::List);
}

void RecentFilesMenu::Note(const QString &path)
{
    const QStringList files = WithRecentFile(LoadRecentFiles(), path);
    StoreRecentFilesSoon(files);
    // A disabled submenu cannot be opened to run List, so the first file noted has to enable it
    // here.
    mMenu->menuAction()->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::Forget(const QString &path)
{
    Replace(WithoutRecentFile(LoadRecentFiles(), path));
}

void RecentFilesMenu::Clear()
{
    Replace({});
}

void RecentFilesMenu::Replace(const QStringList &files)
{
    StoreRecentFiles(files);
    mMenu->menuAction()->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::List()
{
    // This deletes actions the menu owns, so mClearItem needs another owner to survive being added
    // again.
    mMenu->clear();
    const QStringList files = LoadRecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QAction *item = mMenu->addAction(RecentFileCaption(int(i), files[i]));
        item->setStatusTip(QDir::toNativeSeparators(files[i]));
        BindMenuClick(item, [this, path = files[i]] { mOpen(path); });
    }
    mMenu->addSeparator();
    mMenu->addAction(mClearItem);
    mMenu->menuAction()->setEnabled(!files.isEmpty());
}
