#include "Main.h"

#include "ChildWin.h"
#include "bindings.h"
#include "controls.h"
#include "hints.h"
#include "itemedit.h"
#include "speedglyphs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

const QString CharacterFileFilter =
    QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*");

QMenu *menu(QMenuBar *bar, const char *name, const QString &caption, const QString &hint)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setStatusTip(hint);
    return m;
}

// Menu items belong to the window, not to the menu, so that rebuilding the Window menu's list
// of child windows never touches them.
QAction *menuItem(QMainWindow *window, QMenu *m, const char *name, const QString &caption,
                  const QString &hint, bool enabled)
{
    auto *item = new QAction(caption, window);
    item->setObjectName(QLatin1String(name));
    item->setStatusTip(hint);
    item->setEnabled(enabled);
    m->addAction(item);
    return item;
}

// Speed buttons never take the focus, as tool bar buttons of the design do, so that a click on one
// leaves the field being edited where it is.
QToolButton *speedButton(QWidget *panel, const char *name, SpeedGlyph glyph, const QString &hint,
                         bool enabled, int left)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 2, 25, 25);
    button->setIcon(SpeedGlyphIcon(glyph));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint, true);
    button->setEnabled(enabled);
    return button;
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillmark"));
    resize(516, 478);
    SetFormFont(this, QStringLiteral("MS Sans Serif"), true);

    ClientArea = new QMdiArea(this);
    // A child window that reaches past the client area can be scrolled to, in either
    // direction.
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(ClientArea);

    createMenus();
    createSpeedPanel();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);

    OpenDialog.objectName = QStringLiteral("OpenDialog");
    OpenDialog.title = QStringLiteral("Select character save file to open");
    OpenDialog.filter = CharacterFileFilter;
    OpenDialog.defaultExtension = QStringLiteral("d2s");
    OpenDialog.mustExist = true;

    SaveDialog1.objectName = QStringLiteral("SaveDialog1");
    SaveDialog1.title = QStringLiteral("Save character as...");
    SaveDialog1.filter = CharacterFileFilter;
    SaveDialog1.defaultExtension = QStringLiteral("d2s");
    SaveDialog1.overwritePrompt = true;

    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 =
        menu(MainMenu1, "File1", QStringLiteral("&File"), QStringLiteral("File related commands"));
    FileNewItem = menuItem(this, File1, "FileNewItem", QStringLiteral("&New"),
                           QStringLiteral("Create a new file"), true);
    FileOpenItem = menuItem(this, File1, "FileOpenItem", QStringLiteral("&Open"),
                            QStringLiteral("Open an existing file"), true);
    FileCloseItem = menuItem(this, File1, "FileCloseItem", QStringLiteral("&Close"),
                             QStringLiteral("Close current file"), true);
    FileSaveItem = menuItem(this, File1, "FileSaveItem", QStringLiteral("&Save"),
                            QStringLiteral("Save current file"), false);
    FileSaveAsItem = menuItem(this, File1, "FileSaveAsItem", QStringLiteral("Save &As..."),
                              QStringLiteral("Save current file as..."), false);
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    FileExitItem = menuItem(this, File1, "FileExitItem", QStringLiteral("E&xit"),
                            QStringLiteral("Exit the application"), true);

    Edit1 = menu(MainMenu1, "Edit1", QStringLiteral("&Edit"), QString());
    CutItem = menuItem(this, Edit1, "CutItem", QStringLiteral("Cu&t"),
                       QStringLiteral("Cut to clipboard"), false);
    CopyItem = menuItem(this, Edit1, "CopyItem", QStringLiteral("&Copy"),
                        QStringLiteral("Copy to clipboard"), false);
    PasteItem = menuItem(this, Edit1, "PasteItem", QStringLiteral("&Paste"),
                         QStringLiteral("Paste from clipboard"), false);

    Window1 = menu(MainMenu1, "Window1", QStringLiteral("&Window"),
                   QStringLiteral("Window related commands such as Tile and Cascade"));
    WindowCascadeItem = menuItem(this, Window1, "WindowCascadeItem", QStringLiteral("&Cascade"),
                                 QStringLiteral("Arrange windows to overlap"), true);
    WindowTileItem = menuItem(this, Window1, "WindowTileItem", QStringLiteral("&Tile"),
                              QStringLiteral("Arrange windows without overlap"), true);
    WindowArrangeItem =
        menuItem(this, Window1, "WindowArrangeItem", QStringLiteral("&Arrange Icons"),
                 QStringLiteral("Arrange window icons at bottom of main window"), true);
    WindowMinimizeItem =
        menuItem(this, Window1, "WindowMinimizeItem", QStringLiteral("&Minimize All"),
                 QStringLiteral("Minimize all windows"), true);
    connect(Window1, &QMenu::aboutToShow, this, &TMainForm::listChildWindows);

    Help1 = menu(MainMenu1, "Help1", QStringLiteral("&Help"), QStringLiteral("Help topics"));
    HelpAboutItem =
        menuItem(this, Help1, "HelpAboutItem", QStringLiteral("&About"), QString(), true);

    BindMenuClick(FileNewItem, [this] { FileNewItemClick(); });
    BindMenuClick(FileOpenItem, [this] { FileOpenItemClick(); });
    BindMenuClick(FileCloseItem, [this] { FileCloseItemClick(); });
    BindMenuClick(FileSaveItem, [this] { FileSaveItemClick(); });
    BindMenuClick(FileSaveAsItem, [this] { FileSaveAsItemClick(); });
    BindMenuClick(FileExitItem, [this] { FileExitItemClick(); });
    BindMenuClick(CutItem, [this] { CutItemClick(); });
    BindMenuClick(CopyItem, [this] { CopyItemClick(); });
    BindMenuClick(PasteItem, [this] { PasteItemClick(); });
    BindMenuClick(WindowCascadeItem, [this] { WindowCascadeItemClick(); });
    BindMenuClick(WindowTileItem, [this] { WindowTileItemClick(); });
    BindMenuClick(WindowArrangeItem, [this] { WindowArrangeItemClick(); });
    BindMenuClick(WindowMinimizeItem, [this] { WindowMinimizeItemClick(); });
}

void TMainForm::createSpeedPanel()
{
    SpeedPanel = new QToolBar(this);
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFixedHeight(30);
    SpeedPanel->setMovable(false);
    SpeedPanel->setFloatable(false);
    SpeedPanel->setContextMenuPolicy(Qt::PreventContextMenu);
    SpeedPanel->toggleViewAction()->setVisible(false);
    SpeedPanel->layout()->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, SpeedPanel);

    // The buttons in three groups with a gap between them: Open and Save; Cut, Copy and
    // Paste; Exit.
    auto *buttons = new QWidget(SpeedPanel);
    buttons->setFixedSize(178, 29);
    OpenBtn = speedButton(buttons, "OpenBtn", SpeedGlyph::Open, QStringLiteral("Open|"), true, 8);
    SaveBtn = speedButton(buttons, "SaveBtn", SpeedGlyph::Save, QStringLiteral("Save|"), false, 33);
    CutBtn = speedButton(buttons, "CutBtn", SpeedGlyph::Cut, QStringLiteral("Cut|"), false, 66);
    CopyBtn = speedButton(buttons, "CopyBtn", SpeedGlyph::Copy, QStringLiteral("Copy|"), false, 91);
    PasteBtn =
        speedButton(buttons, "PasteBtn", SpeedGlyph::Paste, QStringLiteral("Paste|"), false, 116);
    ExitBtn = speedButton(buttons, "ExitBtn", SpeedGlyph::Exit, QStringLiteral("Exit|"), true, 149);
    SpeedPanel->addWidget(buttons);

    BindButtonClick(OpenBtn, [this] { FileOpenItemClick(); });
    BindButtonClick(SaveBtn, [this] { FileSaveItemClick(); });
    BindButtonClick(ExitBtn, [this] { FileExitItemClick(); });
}

void TMainForm::FormCreate()
{
    mHints = new HintTracker([this](const QString &hint) { ShowHintInStatusBar(hint); }, this);
    // The active form changes when another window of the program becomes the active one, and
    // when another child window becomes the active child (or the last one goes).
    mActiveFormHook =
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMainForm::UpdateMenuItems);
    mActiveChildHook =
        connect(ClientArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenuItems);
    UpdateMenuItems();
}

void TMainForm::FormDestroy()
{
    // Nothing may update the commands or the status line of a frame that is going.
    disconnect(mActiveFormHook);
    disconnect(mActiveChildHook);
    delete mHints;
    mHints = nullptr;
}

bool TMainForm::event(QEvent *event)
{
    // A highlighted menu item reports its tip here.
    if (event->type() == QEvent::StatusTip && mHints) {
        mHints->SetCurrentHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::ShowHintInStatusBar(const QString &hint)
{
    StatusBar->showMessage(hint);
}

void TMainForm::UpdateMenuItems()
{
    const bool anyChild = !ClientArea->subWindowList().isEmpty();
    for (QAction *item :
         {FileCloseItem, FileSaveItem, FileSaveAsItem, CutItem, CopyItem, PasteItem})
        item->setEnabled(anyChild);
    for (QToolButton *button : {SaveBtn, CutBtn, CopyBtn, PasteBtn})
        button->setEnabled(anyChild);
    for (QAction *item : {WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem})
        item->setEnabled(anyChild);
}

TMDIChild *TMainForm::CreateCharacterWindow(const QString &path)
{
    auto *child = new TMDIChild(ClientArea, path);
    if (child->IsClosing())
        return nullptr;
    child->setWindowTitle(path);
    return child;
}

void TMainForm::FileNewItemClick()
{
    new TMDIChild(ClientArea);
}

void TMainForm::FileOpenItemClick()
{
    if (const auto path = RunOpenDialog(this, OpenDialog))
        CreateCharacterWindow(*path);
}

void TMainForm::FileCloseItemClick()
{
    if (QMdiSubWindow *active = ClientArea->currentSubWindow())
        active->close();
}

TMDIChild *TMainForm::characterWindowOfActiveChild() const
{
    // The current child window, not the active one: with the application in the background
    // there is no active child, yet the commands still act on the one that was.
    QMdiSubWindow *active = ClientArea->currentSubWindow();
    if (!active)
        return nullptr;
    // From an item editor, Save and Save As save the character it edits.
    if (const auto *editor = qobject_cast<TItemEditForm *>(active->widget()))
        return editor->CharacterWindow;
    return qobject_cast<TMDIChild *>(active->widget());
}

void TMainForm::FileSaveItemClick()
{
    if (TMDIChild *character = characterWindowOfActiveChild())
        character->SaveCharacterData(QString());
}

void TMainForm::FileSaveAsItemClick()
{
    TMDIChild *character = characterWindowOfActiveChild();
    if (!character)
        return;
    if (const auto path = RunSaveDialog(this, SaveDialog1))
        character->SaveCharacterData(*path);
}

void TMainForm::FileExitItemClick()
{
    close();
}

// The Edit commands are there for the look of the menu; they have nothing to act on.
void TMainForm::CutItemClick() {}

void TMainForm::CopyItemClick() {}

void TMainForm::PasteItemClick() {}

void TMainForm::WindowCascadeItemClick()
{
    scrollClientAreaHome();
    ClientArea->cascadeSubWindows();
}

void TMainForm::scrollClientAreaHome()
{
    // Qt arranges the children in the part of the client area in view and keeps the scroll
    // position, which would leave room before the first of them: back to the top left first.
    ClientArea->horizontalScrollBar()->setValue(0);
    ClientArea->verticalScrollBar()->setValue(0);
}

void TMainForm::WindowTileItemClick()
{
    // The frame's tile mode is horizontal: the child windows one under the other in their
    // order, each as wide as the client area and an equal share of its height above the row
    // of minimized ones. The whole client area is shared out, also where scroll bars stand
    // now: once every child fits, they go.
    QList<QMdiSubWindow *> tiled;
    for (QMdiSubWindow *child : ClientArea->subWindowList()) {
        if (!child->isMinimized())
            tiled.append(child);
    }
    scrollClientAreaHome();
    const QRect area(QPoint(0, 0), ClientArea->maximumViewportSize());
    const int height = arrangeIcons(area) - area.top();
    const auto count = tiled.size();
    for (qsizetype i = 0; i < count; ++i) {
        QMdiSubWindow *child = tiled[i];
        if (child->isMaximized())
            child->showNormal();
        const int top = area.top() + int(height * i / count);
        const int bottom = area.top() + int(height * (i + 1) / count);
        child->setGeometry(area.left(), top, area.width(), bottom - top);
    }
}

void TMainForm::WindowArrangeItemClick()
{
    arrangeIcons(ClientArea->viewport()->rect());
}

int TMainForm::arrangeIcons(const QRect &area)
{
    // Qt lines minimized child windows up along the bottom when they are minimized, but does
    // not gather ones that were moved away since: left to right in rows from the bottom up.
    int left = 0;
    int bottom = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *child : ClientArea->subWindowList()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (left > 0 && left + size.width() > area.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        child->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return bottom - rowHeight;
}

void TMainForm::WindowMinimizeItemClick()
{
    const QList<QMdiSubWindow *> children = ClientArea->subWindowList();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        (*child)->showMinimized();
}

QString TMainForm::windowMenuCaption(const QMdiSubWindow *child)
{
    // Every item editor has the same caption: its entry also names its character, as the
    // character window's file name without the folder, or "JohnDoe" before it is saved.
    const auto *editor = qobject_cast<const TItemEditForm *>(child->widget());
    if (!editor || !editor->CharacterWindow)
        return child->windowTitle();
    const QString &file = editor->CharacterWindow->FileName;
    const QString character =
        file.isEmpty() ? QStringLiteral("JohnDoe") : QFileInfo(file).fileName();
    return child->windowTitle() + QStringLiteral(" \u2014 ") + character;
}

void TMainForm::listChildWindows()
{
    qDeleteAll(mChildWindowItems);
    mChildWindowItems.clear();
    const QList<QMdiSubWindow *> children = ClientArea->subWindowList();
    if (children.isEmpty())
        return;
    mChildWindowItems.append(Window1->addSeparator());
    QMdiSubWindow *current = ClientArea->currentSubWindow();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QMdiSubWindow *child = children[i];
        QString caption = windowMenuCaption(child);
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QString number =
            i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QAction *item = Window1->addAction(number + caption);
        item->setCheckable(true);
        item->setChecked(child == current);
        connect(item, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (!child)
                return;
            if (child->isMinimized())
                child->showNormal();
            ClientArea->setActiveSubWindow(child);
        });
        mChildWindowItems.append(item);
    }
}
