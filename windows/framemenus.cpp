// The frame's menu bar, its speed panel and the list of child windows in the Window menu.
// The menus are made from one table, in the order they show.

#include "framewindow.h"

#include "bindings.h"
#include "characterwindow.h"
#include "controls.h"
#include "hints.h"
#include "itemeditorwindow.h"
#include "speedglyphs.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <span>
#include <utility>

namespace {

using F = FrameWindow;

// One entry of a menu: a command, a separator, or the Open Recent submenu.
struct MenuEntry {
    // The kind decides which other fields CreateMenus reads. A Command uses them all, a Separator
    // only item and name, and RecentFiles only name, caption and hint.
    enum Kind { Command, Separator, RecentFiles } kind;
    // The FrameWindow field that receives the new action. It may be null only for RecentFiles,
    // because the other two kinds write through it.
    QAction *FrameWindow::*item;
    const char *name;
    const char *caption;
    const char *hint;
    // The state at creation, read for commands only; the value in a separator's or the submenu's
    // row has no effect.
    bool enabled;
    void (FrameWindow::*click)();
};

// One top-level menu. CreateMenus stores the QMenu it makes in the window through `menu`, so later
// code can reach it by name.
struct MenuDesign {
    QMenu *FrameWindow::*menu;
    const char *name;
    const char *caption;
    const char *hint;
    // A view of one of the entry arrays, not a copy. Those arrays are namespace constants, so the
    // view stays valid for the whole run.
    std::span<const MenuEntry> entries;
};

constexpr auto C = MenuEntry::Command;

// clang-format off
constexpr MenuEntry FileEntries[] = {
    {C, &F::FileNewItem,           "FileNewItem",           "&New",                "Create a new file",                                           true,  &F::FileNewItemClick},
    {C, &F::FileOpenItem,          "FileOpenItem",          "&Open",               "Open an existing file",                                       true,  &F::FileOpenItemClick},
    {MenuEntry::RecentFiles, nullptr, "FileRecentMenu",     "Open &Recent",        "Open a recently used file",                                   true,  nullptr},
    {C, &F::FileCloseItem,         "FileCloseItem",         "&Close",              "Close current file",                                          true,  &F::FileCloseItemClick},
    {C, &F::FileSaveItem,          "FileSaveItem",          "&Save",               "Save current file",                                           false, &F::FileSaveItemClick},
    {C, &F::FileSaveAsItem,        "FileSaveAsItem",        "Save &As...",         "Save current file as...",                                     false, &F::FileSaveAsItemClick},
    {C, &F::FileReloadItem,        "FileReloadItem",        "&Reload",             "Read the file again from the disk",                           false, &F::FileReloadItemClick},
    {C, &F::FileRestoreBackupItem, "FileRestoreBackupItem", "Restore &Backup...",  "Bring back the character as it was before an earlier save", false, &F::FileRestoreBackupItemClick},
    {MenuEntry::Separator, &F::FileExitSeparator, "N1",     nullptr,               nullptr,                                                       true,  nullptr},
    {C, &F::FileExitItem,          "FileExitItem",          "E&xit",               "Exit the application",                                        true,  &F::FileExitItemClick},
};
constexpr MenuEntry EditEntries[] = {
    {C, &F::EditUndoItem,          "EditUndoItem",          "&Undo",               "Undo the last change",                                        false, &F::EditUndoItemClick},
    {C, &F::EditRedoItem,          "EditRedoItem",          "&Redo",               "Redo the last undone change",                                 false, &F::EditRedoItemClick},
    {MenuEntry::Separator, &F::EditClipboardSeparator, "N2", nullptr,              nullptr,                                                       true,  nullptr},
    {C, &F::CutItem,               "CutItem",               "Cu&t",                "Cut to clipboard",                                            false, &F::CutItemClick},
    {C, &F::CopyItem,              "CopyItem",              "&Copy",               "Copy to clipboard",                                           false, &F::CopyItemClick},
    {C, &F::PasteItem,             "PasteItem",             "&Paste",              "Paste from clipboard",                                        false, &F::PasteItemClick},
    {C, &F::DeleteItem,            "DeleteItem",            "&Delete",             "Delete the selection",                                        false, &F::DeleteItemClick},
};
constexpr MenuEntry ToolsEntries[] = {
    {C, &F::ToolsCheckItem,        "ToolsCheckItem",        "&Check Character...", "Check the character against the game's rules",                false, &F::ToolsCheckItemClick},
    {C, &F::ToolsCompareItem,      "ToolsCompareItem",      "Compare with &File...", "Show how another character file differs from this character", false, &F::ToolsCompareItemClick},
};
constexpr MenuEntry WindowEntries[] = {
    {C, &F::WindowCascadeItem,     "WindowCascadeItem",     "&Cascade",            "Arrange windows to overlap",                                  true,  &F::WindowCascadeItemClick},
    {C, &F::WindowTileItem,        "WindowTileItem",        "&Tile",               "Arrange windows without overlap",                             true,  &F::WindowTileItemClick},
    {C, &F::WindowArrangeItem,     "WindowArrangeItem",     "&Arrange Icons",      "Arrange window icons at bottom of main window",               true,  &F::WindowArrangeItemClick},
    {C, &F::WindowMinimizeItem,    "WindowMinimizeItem",    "&Minimize All",       "Minimize all windows",                                        true,  &F::WindowMinimizeItemClick},
};
constexpr MenuEntry HelpEntries[] = {
    {C, &F::HelpAboutItem,         "HelpAboutItem",         "&About",              nullptr,                                                       true,  &F::HelpAboutItemClick},
    {C, &F::HelpAboutQtItem,       "HelpAboutQtItem",       "About &Qt",           nullptr,                                                       true,  &F::HelpAboutQtItemClick},
};
// The order here is the order on the menu bar. CreateMenus uses FileMenu, WindowMenu and many of
// the actions right after its loop, so a row removed here or from an entry table must also lose
// its use there.
constexpr MenuDesign Menus[] = {
    {&F::FileMenu,   "File1",   "&File",   "File related commands",                            FileEntries},
    {&F::EditMenu,   "Edit1",   "&Edit",   nullptr,                                            EditEntries},
    {&F::ToolsMenu,  "Tools1",  "&Tools",  nullptr,                                            ToolsEntries},
    {&F::WindowMenu, "Window1", "&Window", "Window related commands such as Tile and Cascade", WindowEntries},
    {&F::HelpMenu,   "Help1",   "&Help",   "Help topics",                                      HelpEntries},
};
// clang-format on

QString text(const char *design)
{
    // Null stands for no text, which lets a row without a hint pass nullptr and end up with an
    // empty status tip.
    return design ? QString::fromUtf8(design) : QString();
}

// The speed panel's buttons, left to right in four groups with a gap between them: Open
// and Save; Cut, Copy and Paste; Undo and Redo; Exit. Each does what its menu item does.
struct SpeedButtonDesign {
    QToolButton *FrameWindow::*button;
    const char *name;
    SpeedGlyph glyph;
    const char *hint;
    // The button is not tied to its menu item's QAction, so each has an enabled state of its own.
    // Code that enables or disables one has to do the same to the other.
    bool enabled;
    // The x position in pixels inside the button strip. Buttons are 25 wide, so 8 and 33 touch,
    // while 33 + 25 = 58 leaves a gap of 8 before the next group at 66.
    int left;
    void (FrameWindow::*click)();
};

// clang-format off
constexpr SpeedButtonDesign SpeedButtons[] = {
    {&F::OpenBtn,  "OpenBtn",  SpeedGlyph::Open,  "Open|",  true,  8,   &F::FileOpenItemClick},
    {&F::SaveBtn,  "SaveBtn",  SpeedGlyph::Save,  "Save|",  false, 33,  &F::FileSaveItemClick},
    {&F::CutBtn,   "CutBtn",   SpeedGlyph::Cut,   "Cut|",   false, 66,  &F::CutItemClick},
    {&F::CopyBtn,  "CopyBtn",  SpeedGlyph::Copy,  "Copy|",  false, 91,  &F::CopyItemClick},
    {&F::PasteBtn, "PasteBtn", SpeedGlyph::Paste, "Paste|", false, 116, &F::PasteItemClick},
    {&F::UndoBtn,  "UndoBtn",  SpeedGlyph::Undo,  "Undo|",  false, 149, &F::EditUndoItemClick},
    {&F::RedoBtn,  "RedoBtn",  SpeedGlyph::Redo,  "Redo|",  false, 174, &F::EditRedoItemClick},
    {&F::ExitBtn,  "ExitBtn",  SpeedGlyph::Exit,  "Exit|",  true,  207, &F::FileExitItemClick},
};
// clang-format on

// Speed buttons never take the focus, as tool bar buttons of the design do, so that a click on one
// leaves the field being edited where it is.
QToolButton *speedButton(QWidget *panel, const SpeedButtonDesign &design)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(design.name));
    // Placed by hand, since the strip has no layout: 2 + 25 = 27 keeps the button within the
    // strip's height of 29.
    button->setGeometry(design.left, 2, 25, 25);
    button->setIcon(SpeedGlyphIcon(design.glyph));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, text(design.hint), true);
    button->setEnabled(design.enabled);
    return button;
}

} // namespace

// Makes the menus and their actions from the tables, then connects the refreshes that run on
// opening, and assigns the keys last. The later steps use fields that the loop fills, so they
// cannot move ahead of it.
void FrameWindow::CreateMenus()
{
    MenuBar = menuBar();
    MenuBar->setObjectName(QStringLiteral("MainMenu1"));

    for (const MenuDesign &design : Menus) {
        QMenu *menu = MenuBar->addMenu(text(design.caption));
        menu->setObjectName(QLatin1String(design.name));
        menu->menuAction()->setStatusTip(text(design.hint));
        this->*design.menu = menu;
        for (const MenuEntry &entry : design.entries) {
            switch (entry.kind) {
            case MenuEntry::Command: {
                // Menu items belong to the window, not to the menu, so that rebuilding the
                // Window menu's list of child windows never touches them.
                auto *item = new QAction(text(entry.caption), this);
                item->setObjectName(QLatin1String(entry.name));
                item->setStatusTip(text(entry.hint));
                item->setEnabled(entry.enabled);
                menu->addAction(item);
                this->*entry.item = item;
                // The member pointer is copied into the handler, which therefore does not depend
                // on the loop's `entry` reference. A Command row needs a click method, because it
                // is called without a null test.
                BindMenuClick(item, [this, click = entry.click] { (this->*click)(); });
                break;
            }
            case MenuEntry::Separator:
                // Unlike the commands, a separator is made and owned by its menu.
                this->*entry.item = menu->addSeparator();
                (this->*entry.item)->setObjectName(QLatin1String(entry.name));
                break;
            case MenuEntry::RecentFiles:
                // Its entries and "Clear Menu" are put in each time it opens.
                FileRecentMenu = menu->addMenu(text(entry.caption));
                FileRecentMenu->setObjectName(QLatin1String(entry.name));
                FileRecentMenu->menuAction()->setStatusTip(text(entry.hint));
                // The window owns this action and it is not added to the submenu here. Clearing a
                // QMenu deletes only the actions that the menu itself owns, so this one survives
                // each refill.
                FileRecentClearItem = new QAction(QStringLiteral("&Clear Menu"), this);
                FileRecentClearItem->setObjectName(QStringLiteral("FileRecentClearItem"));
                FileRecentClearItem->setStatusTip(
                    QStringLiteral("Clear the list of recently used files"));
                BindMenuClick(FileRecentClearItem, [this] { FileRecentClearItemClick(); });
                break;
            }
        }
    }
    // aboutToShow fires just before a menu appears, so the File items are brought up to date, and
    // the child windows listed, at the moment the user looks at them.
    connect(FileMenu, &QMenu::aboutToShow, this, &FrameWindow::UpdateFileItems);
    connect(WindowMenu, &QMenu::aboutToShow, this, &FrameWindow::ListChildWindows);

    // The platform's own keys, which Qt shows beside the captions.
    const std::pair<QAction *, QKeySequence::StandardKey> standardKeys[] = {
        {FileNewItem, QKeySequence::New},       {FileOpenItem, QKeySequence::Open},
        {FileCloseItem, QKeySequence::Close},   {FileSaveItem, QKeySequence::Save},
        {FileSaveAsItem, QKeySequence::SaveAs}, {FileReloadItem, QKeySequence::Refresh},
        {FileExitItem, QKeySequence::Quit},     {CutItem, QKeySequence::Cut},
        {CopyItem, QKeySequence::Copy},         {PasteItem, QKeySequence::Paste},
        {EditUndoItem, QKeySequence::Undo}};
    // This overload takes every key the platform binds to the command, not just the first. Close
    // and Quit get their keys again further down.
    for (const auto &[item, key] : standardKeys)
        item->setShortcuts(key);
    // Qt's plain X11 scheme binds only Ctrl+Shift+Z, Windows' only Ctrl+Y: both, everywhere.
    EditRedoItem->setShortcuts(
        StandardKeysWith(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    DeleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    // A desktop's key scheme (KDE's, through its platform theme) may give these none.
    FileCloseItem->setShortcuts(
        StandardKeysOr(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    // setShortcuts replaces the list given in the loop above instead of adding to it, so this call
    // has to come after the loop.
    FileExitItem->setShortcuts(
        StandardKeysOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    HelpAboutItem->setShortcut(QKeySequence(Qt::Key_F1));
}

// Puts the buttons on one strip of fixed size and hands that strip to the tool bar as a single
// widget. The bar's own layout therefore never spaces or wraps the buttons, and the positions in
// the table hold.
void FrameWindow::CreateSpeedPanel()
{
    SpeedPanel = new QToolBar(this);
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFixedHeight(30);
    SpeedPanel->setMovable(false);
    SpeedPanel->setFloatable(false);
    // The bar keeps a right click to itself; passed on, it would reach the main window, whose
    // default menu offers to show or hide tool bars.
    SpeedPanel->setContextMenuPolicy(Qt::PreventContextMenu);
    // That same default menu lists the toggle action of each tool bar, so hiding the action leaves
    // the bar out of it wherever the menu is opened.
    SpeedPanel->toggleViewAction()->setVisible(false);
    SpeedPanel->layout()->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, SpeedPanel);

    auto *buttons = new QWidget(SpeedPanel);
    // The last button ends at 207 + 25 = 232, which leaves 4 pixels at the right. A button added
    // to the table needs a wider strip, or it is cut off.
    buttons->setFixedSize(236, 29);
    for (const SpeedButtonDesign &design : SpeedButtons) {
        QToolButton *button = speedButton(buttons, design);
        this->*design.button = button;
        BindButtonClick(button, [this, click = design.click] { (this->*click)(); });
    }
    SpeedPanel->addWidget(buttons);
}

QString FrameWindow::WindowMenuCaption(const QMdiSubWindow *child) const
{
    // The other views of a character (every item editor has the same caption) also name their
    // character in their entry, as the file name without the folder, or "JohnDoe" before it is
    // saved.
    QString caption = child->windowTitle();
    // Qt's "[*]" placeholder, as the child's title bar shows it.
    if (caption.endsWith(QLatin1String("[*]"))) {
        // Three is the length of "[*]". A title "Name[*]" becomes "Name", or "Name*" while the
        // child's widget has unsaved changes.
        caption.chop(3);
        if (child->widget() && child->widget()->isWindowModified())
            caption += QLatin1Char('*');
    }
    // The cast gives null for a child without a widget as well as for one that is no document
    // view, so both cases fall through to the plain caption below.
    const auto *view = dynamic_cast<const CharacterDocumentView *>(child->widget());
    const CharacterDocument *document = view ? view->ViewedDocument() : nullptr;
    if (!document || qobject_cast<const CharacterWindow *>(child->widget()))
        return caption;
    return caption + QStringLiteral(" \u2014 ") + CharacterNameOf(*document);
}

// Rebuilds the tail of the Window menu each time it opens: a separator, then one checkable entry
// for each child window. mChildWindowItems holds exactly the actions added here, so the fixed
// commands above them stay untouched.
void FrameWindow::ListChildWindows()
{
    // Deleting a QAction also takes it out of its menu. The list must be emptied straight after,
    // or the next opening would delete the same actions again.
    qDeleteAll(mChildWindowItems);
    mChildWindowItems.clear();
    const QList<QMdiSubWindow *> children = ClientArea->subWindowList();
    if (children.isEmpty())
        return;
    mChildWindowItems.append(WindowMenu->addSeparator());
    QMdiSubWindow *current = ClientArea->currentSubWindow();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QMdiSubWindow *child = children[i];
        QString caption = WindowMenuCaption(child);
        // A single "&" in a menu caption marks an access key, so a file named "A&B" is written
        // "A&&B" to show correctly. This happens before the number is put in front, whose own "&"
        // has to keep its meaning.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The first nine entries get their digit as access key: i = 0 gives "&1 " and i = 8 gives
        // "&9 ". From i = 9 on, the number is plain text, as "10 " would compete with the first
        // entry for the key 1.
        const QString number =
            i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QAction *item = WindowMenu->addAction(number + caption);
        item->setCheckable(true);
        // The entries are in no action group, so a click toggles only its own mark. The marks are
        // right again at the next opening, when the entries are made anew.
        item->setChecked(child == current);
        // The entries outlive the menu's closing and stay until the next rebuild, so a child
        // window may be destroyed before its entry is. The QPointer then turns null and the
        // handler does nothing.
        connect(item, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (!child)
                return;
            // A minimized child gets its normal size back first, so that activating it brings up
            // its contents and not just its title bar.
            if (child->isMinimized())
                child->showNormal();
            ClientArea->setActiveSubWindow(child);
        });
        mChildWindowItems.append(item);
    }
}
