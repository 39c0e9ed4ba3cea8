#include "framewindow.h"

#include "bindings.h"
#include "charactercheckdialog.h"
#include "characterwindow.h"
#include "controls.h"
#include "errors.h"
#include "hints.h"
#include "itemeditorwindow.h"
#include "quillmarkversion.h"
#include "recentfiles.h"
#include "samefile.h"
#include "saveplaces.h"
#include "speedglyphs.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <utility>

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

// The local files a drag carries; empty when it carries anything else.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

QString aboutText()
{
    return QStringLiteral("Quillmark %1\n\n"
                          "An editor for Diablo II character save files (.d2s) in the game's "
                          "early save format.\n\n"
                          "Quillmark is free software under the GNU General Public License, "
                          "version 3 or later.\n\n"
                          "Qt %2")
        .arg(QLatin1String(QuillmarkVersion), QLatin1String(qVersion()));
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

FrameWindow::FrameWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quillmark"));
    SetFormFont(this, QStringLiteral("MS Sans Serif"), true);
    setAcceptDrops(true);

    ClientArea = new QMdiArea(this);
    // A child window that reaches past the client area can be scrolled to, in either
    // direction.
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(ClientArea);

    CreateMenus();
    CreateSpeedPanel();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);

    OpenCharacterDialog.objectName = QStringLiteral("OpenDialog");
    OpenCharacterDialog.title = QStringLiteral("Select character save file to open");
    OpenCharacterDialog.filter = CharacterFileFilter;
    OpenCharacterDialog.defaultExtension = QStringLiteral("d2s");
    OpenCharacterDialog.mustExist = true;

    SaveCharacterDialog = CharacterSaveDialog();

    RestoreLayout();
    FormCreate();
}

void FrameWindow::RestoreLayout()
{
    if (restoreGeometry(LoadFrameGeometry())) {
        restoreState(LoadFrameState());
        return;
    }
    // A character window's design size inside its child window frame, in the client area
    // under the menu bar and the speed panel and above the status line.
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(this);
    titleBar.titleBarFlags = Qt::SubWindow;
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, this);
    const int area = 2 * ClientArea->frameWidth();
    QSize size = CharacterWindow::DesignSize + QSize(2 * border + area, title + border + area);
    size.rheight() += MenuBar->sizeHint().height() + SpeedPanel->height() + StatusBar->height();
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

FrameWindow::~FrameWindow()
{
    FormDestroy();
    FlushRecentFiles();
}

void FrameWindow::CreateMenus()
{
    MenuBar = menuBar();
    MenuBar->setObjectName(QStringLiteral("MainMenu1"));

    FileMenu =
        menu(MenuBar, "File1", QStringLiteral("&File"), QStringLiteral("File related commands"));
    FileNewItem = menuItem(this, FileMenu, "FileNewItem", QStringLiteral("&New"),
                           QStringLiteral("Create a new file"), true);
    FileOpenItem = menuItem(this, FileMenu, "FileOpenItem", QStringLiteral("&Open"),
                            QStringLiteral("Open an existing file"), true);
    FileRecentMenu = FileMenu->addMenu(QStringLiteral("Open &Recent"));
    FileRecentMenu->setObjectName(QStringLiteral("FileRecentMenu"));
    FileRecentMenu->menuAction()->setStatusTip(QStringLiteral("Open a recently used file"));
    FileRecentClearItem = new QAction(QStringLiteral("&Clear Menu"), this);
    FileRecentClearItem->setObjectName(QStringLiteral("FileRecentClearItem"));
    FileRecentClearItem->setStatusTip(QStringLiteral("Clear the list of recently used files"));
    connect(FileRecentMenu, &QMenu::aboutToShow, this, &FrameWindow::ListRecentFiles);
    FileCloseItem = menuItem(this, FileMenu, "FileCloseItem", QStringLiteral("&Close"),
                             QStringLiteral("Close current file"), true);
    FileSaveItem = menuItem(this, FileMenu, "FileSaveItem", QStringLiteral("&Save"),
                            QStringLiteral("Save current file"), false);
    FileSaveAsItem = menuItem(this, FileMenu, "FileSaveAsItem", QStringLiteral("Save &As..."),
                              QStringLiteral("Save current file as..."), false);
    FileReloadItem = menuItem(this, FileMenu, "FileReloadItem", QStringLiteral("&Reload"),
                              QStringLiteral("Read the file again from the disk"), false);
    FileRestoreBackupItem = menuItem(
        this, FileMenu, "FileRestoreBackupItem", QStringLiteral("Restore &Backup..."),
        QStringLiteral("Bring back the character as it was before an earlier save"), false);
    connect(FileMenu, &QMenu::aboutToShow, this, &FrameWindow::UpdateFileItems);
    FileExitSeparator = FileMenu->addSeparator();
    FileExitSeparator->setObjectName(QStringLiteral("N1"));
    FileExitItem = menuItem(this, FileMenu, "FileExitItem", QStringLiteral("E&xit"),
                            QStringLiteral("Exit the application"), true);

    EditMenu = menu(MenuBar, "Edit1", QStringLiteral("&Edit"), QString());
    EditUndoItem = menuItem(this, EditMenu, "EditUndoItem", QStringLiteral("&Undo"),
                            QStringLiteral("Undo the last change"), false);
    EditUndoItem->setShortcuts(QKeySequence::Undo);
    EditRedoItem = menuItem(this, EditMenu, "EditRedoItem", QStringLiteral("&Redo"),
                            QStringLiteral("Redo the last undone change"), false);
    // Qt's plain X11 scheme binds only Ctrl+Shift+Z, Windows' only Ctrl+Y: both, everywhere.
    EditRedoItem->setShortcuts(
        StandardKeysWith(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EditClipboardSeparator = EditMenu->addSeparator();
    EditClipboardSeparator->setObjectName(QStringLiteral("N2"));
    CutItem = menuItem(this, EditMenu, "CutItem", QStringLiteral("Cu&t"),
                       QStringLiteral("Cut to clipboard"), false);
    CopyItem = menuItem(this, EditMenu, "CopyItem", QStringLiteral("&Copy"),
                        QStringLiteral("Copy to clipboard"), false);
    PasteItem = menuItem(this, EditMenu, "PasteItem", QStringLiteral("&Paste"),
                         QStringLiteral("Paste from clipboard"), false);
    DeleteItem = menuItem(this, EditMenu, "DeleteItem", QStringLiteral("&Delete"),
                          QStringLiteral("Delete the selection"), false);
    DeleteItem->setShortcut(QKeySequence(Qt::Key_Delete));

    ToolsMenu = menu(MenuBar, "Tools1", QStringLiteral("&Tools"), QString());
    ToolsCheckItem =
        menuItem(this, ToolsMenu, "ToolsCheckItem", QStringLiteral("&Check Character..."),
                 QStringLiteral("Check the character against the game's rules"), false);

    WindowMenu = menu(MenuBar, "Window1", QStringLiteral("&Window"),
                      QStringLiteral("Window related commands such as Tile and Cascade"));
    WindowCascadeItem = menuItem(this, WindowMenu, "WindowCascadeItem", QStringLiteral("&Cascade"),
                                 QStringLiteral("Arrange windows to overlap"), true);
    WindowTileItem = menuItem(this, WindowMenu, "WindowTileItem", QStringLiteral("&Tile"),
                              QStringLiteral("Arrange windows without overlap"), true);
    WindowArrangeItem =
        menuItem(this, WindowMenu, "WindowArrangeItem", QStringLiteral("&Arrange Icons"),
                 QStringLiteral("Arrange window icons at bottom of main window"), true);
    WindowMinimizeItem =
        menuItem(this, WindowMenu, "WindowMinimizeItem", QStringLiteral("&Minimize All"),
                 QStringLiteral("Minimize all windows"), true);
    connect(WindowMenu, &QMenu::aboutToShow, this, &FrameWindow::ListChildWindows);

    HelpMenu = menu(MenuBar, "Help1", QStringLiteral("&Help"), QStringLiteral("Help topics"));
    HelpAboutItem =
        menuItem(this, HelpMenu, "HelpAboutItem", QStringLiteral("&About"), QString(), true);
    HelpAboutQtItem =
        menuItem(this, HelpMenu, "HelpAboutQtItem", QStringLiteral("About &Qt"), QString(), true);

    // The platform's own keys, which Qt shows beside the captions.
    const std::pair<QAction *, QKeySequence::StandardKey> standardKeys[] = {
        {FileNewItem, QKeySequence::New},       {FileOpenItem, QKeySequence::Open},
        {FileCloseItem, QKeySequence::Close},   {FileSaveItem, QKeySequence::Save},
        {FileSaveAsItem, QKeySequence::SaveAs}, {FileReloadItem, QKeySequence::Refresh},
        {FileExitItem, QKeySequence::Quit},     {CutItem, QKeySequence::Cut},
        {CopyItem, QKeySequence::Copy},         {PasteItem, QKeySequence::Paste}};
    for (const auto &[item, key] : standardKeys)
        item->setShortcuts(key);
    // A desktop's key scheme (KDE's, through its platform theme) may give these none.
    FileCloseItem->setShortcuts(
        StandardKeysOr(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    FileExitItem->setShortcuts(
        StandardKeysOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    HelpAboutItem->setShortcut(QKeySequence(Qt::Key_F1));

    BindMenuClick(FileNewItem, [this] { FileNewItemClick(); });
    BindMenuClick(FileOpenItem, [this] { FileOpenItemClick(); });
    BindMenuClick(FileRecentClearItem, [this] { FileRecentClearItemClick(); });
    BindMenuClick(FileCloseItem, [this] { FileCloseItemClick(); });
    BindMenuClick(FileSaveItem, [this] { FileSaveItemClick(); });
    BindMenuClick(FileSaveAsItem, [this] { FileSaveAsItemClick(); });
    BindMenuClick(FileReloadItem, [this] { FileReloadItemClick(); });
    BindMenuClick(FileRestoreBackupItem, [this] { FileRestoreBackupItemClick(); });
    BindMenuClick(FileExitItem, [this] { FileExitItemClick(); });
    BindMenuClick(EditUndoItem, [this] { EditUndoItemClick(); });
    BindMenuClick(EditRedoItem, [this] { EditRedoItemClick(); });
    BindMenuClick(CutItem, [this] { CutItemClick(); });
    BindMenuClick(CopyItem, [this] { CopyItemClick(); });
    BindMenuClick(PasteItem, [this] { PasteItemClick(); });
    BindMenuClick(DeleteItem, [this] { DeleteItemClick(); });
    BindMenuClick(ToolsCheckItem, [this] { ToolsCheckItemClick(); });
    BindMenuClick(WindowCascadeItem, [this] { WindowCascadeItemClick(); });
    BindMenuClick(WindowTileItem, [this] { WindowTileItemClick(); });
    BindMenuClick(WindowArrangeItem, [this] { WindowArrangeItemClick(); });
    BindMenuClick(WindowMinimizeItem, [this] { WindowMinimizeItemClick(); });
    BindMenuClick(HelpAboutItem, [this] { HelpAboutItemClick(); });
    BindMenuClick(HelpAboutQtItem, [this] { HelpAboutQtItemClick(); });
}

void FrameWindow::CreateSpeedPanel()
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
    BindButtonClick(CutBtn, [this] { CutItemClick(); });
    BindButtonClick(CopyBtn, [this] { CopyItemClick(); });
    BindButtonClick(PasteBtn, [this] { PasteItemClick(); });
    BindButtonClick(ExitBtn, [this] { FileExitItemClick(); });
}

void FrameWindow::FormCreate()
{
    mHints = new HintTracker([this](const QString &hint) { ShowHintInStatusBar(hint); }, this);
    // The active form changes when another window of the program becomes the active one, and
    // when another child window becomes the active child (or the last one goes). A new active
    // child also gets its Close keys taken, its undo state shown, its file looked at on the
    // disk (the game rewrites a character whenever a game is left) and its notice shown.
    mHooks << connect(qApp, &QGuiApplication::focusWindowChanged, this,
                      &FrameWindow::UpdateMenuItems);
    mHooks << connect(
        ClientArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *child) {
            UpdateMenuItems();
            ReleaseChildCloseKeys();
            UpdateUndoItems();
            if (auto *character =
                    child ? qobject_cast<CharacterWindow *>(child->widget()) : nullptr)
                NoticeDiskChanges(character);
            ShowFileNotice();
        });
    UpdateMenuItems();
    ListRecentFiles();

    // Undo and Redo follow the focused field's typing, and the item commands the focus.
    mHooks << connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        disconnect(mUndoFieldHook);
        if (auto *field = qobject_cast<QLineEdit *>(now))
            mUndoFieldHook =
                connect(field, &QLineEdit::textChanged, this, &FrameWindow::UpdateUndoItems);
        UpdateUndoItems();
        UpdateEditItems();
    });
    // Once every handler's change is a step: what can be undone, what the file offers, the
    // item commands and what the status line says of the file.
    mHooks << connect(&HandlerEvents::Instance(), &HandlerEvents::Settled, this, [this] {
        UpdateUndoItems();
        UpdateFileItems();
        UpdateEditItems();
        ShowFileNotice();
    });
    // Coming back to the program asks about what another program changed.
    mHooks << connect(qApp, &QGuiApplication::applicationStateChanged, this,
                      [this](Qt::ApplicationState state) {
                          if (state == Qt::ApplicationActive)
                              NoticeDiskChanges();
                      });
    // The item commands follow the clipboard.
    mHooks << connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                      &FrameWindow::UpdateEditItems);
    // A field takes the undo keys for itself even with nothing of its own to undo; then they
    // are the commands'.
    qApp->installEventFilter(this);
}

void FrameWindow::FormDestroy()
{
    // Nothing may update the commands or the status line of a frame that is going.
    for (const QMetaObject::Connection &hook : std::as_const(mHooks))
        disconnect(hook);
    mHooks.clear();
    disconnect(mUndoFieldHook);
    qApp->removeEventFilter(this);
    delete mHints;
    mHints = nullptr;
}

bool FrameWindow::event(QEvent *event)
{
    // A highlighted menu item reports its tip here.
    if (event->type() == QEvent::StatusTip && mHints) {
        mHints->SetCurrentHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void FrameWindow::ShowHintInStatusBar(const QString &hint)
{
    if (hint.isEmpty())
        ShowFileNotice();
    else
        StatusBar->showMessage(hint);
}

void FrameWindow::ShowFileNotice()
{
    if (mHints && !mHints->CurrentHint().isEmpty())
        return;
    const CharacterDocument *document = ActiveDocument();
    StatusBar->showMessage(document ? document->FileNotice() : QString());
}

void FrameWindow::UpdateMenuItems()
{
    const bool anyChild = !ClientArea->subWindowList().isEmpty();
    for (QAction *item : {FileCloseItem, FileSaveItem, FileSaveAsItem})
        item->setEnabled(anyChild);
    SaveBtn->setEnabled(anyChild);
    UpdateEditItems();
    for (QAction *item : {WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem})
        item->setEnabled(anyChild);
    ToolsCheckItem->setEnabled(ActiveDocument() != nullptr);
    UpdateFileItems();
}

void FrameWindow::UpdateFileItems()
{
    const CharacterDocument *document = ActiveDocument();
    const bool hasFile = document && !document->FileName().isEmpty();
    FileReloadItem->setEnabled(hasFile);
    const CharacterWindow *character = CharacterWindowOf(document);
    FileRestoreBackupItem->setEnabled(hasFile && character && character->HasBackups());
}

void FrameWindow::NoticeDiskChanges(CharacterWindow *only)
{
    if (mNoticing)
        return;
    const QScopedValueRollback noticing(mNoticing, true);
    if (only) {
        only->NoticeDiskChange();
        return;
    }
    QList<QPointer<CharacterWindow>> characters;
    for (const QMdiSubWindow *child : ClientArea->subWindowList()) {
        if (auto *character = qobject_cast<CharacterWindow *>(child->widget()))
            characters.append(character);
    }
    // A question may close a window, or open one.
    for (const QPointer<CharacterWindow> &character : characters) {
        if (character)
            character->NoticeDiskChange();
    }
}

CharacterWindow *FrameWindow::CreateCharacterWindow(const QString &path)
{
    // One window per file: a file already open brings its window to the front.
    for (QMdiSubWindow *frame : ClientArea->subWindowList()) {
        auto *open = qobject_cast<CharacterWindow *>(frame->widget());
        if (!open || open->Document().FileName().isEmpty() ||
            !IsSameFile(open->Document().FileName(), path))
            continue;
        if (frame->isMinimized())
            frame->showNormal();
        ClientArea->setActiveSubWindow(frame);
        NoteRecentFile(open->Document().FileName());
        return open;
    }
    auto *child = new CharacterWindow(ClientArea, path);
    if (child->IsClosing())
        return nullptr;
    // The file the window holds: the game's own copy, when the user chose that one. Shown as
    // the system writes paths.
    const QString &file = child->Document().FileName();
    child->setWindowTitle(QDir::toNativeSeparators(file));
    // A file can open modified (one that ends early): the caption shows it from the start.
    child->ShowModified();
    NoteRecentFile(file);
    return child;
}

void FrameWindow::OpenFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        CreateCharacterWindow(QFileInfo(path).absoluteFilePath());
}

void FrameWindow::OpenHandedFiles(const QStringList &paths)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    OpenFiles(paths);
}

void FrameWindow::FileNewItemClick()
{
    new CharacterWindow(ClientArea);
}

void FrameWindow::FileOpenItemClick()
{
    OpenCharacterDialog.places = SaveFolderPlaces();
    OpenCharacterDialog.startFolder = LoadLastFolder();
    // The first open of a run with no folder remembered starts where the newest save is, or,
    // with no save found, in the user's own folder; later ones where the dialog was left.
    if (OpenCharacterDialog.startFolder.isEmpty() && !mOpenedBefore) {
        OpenCharacterDialog.startFolder = OpenCharacterDialog.places.isEmpty()
                                              ? DialogStartFolder()
                                              : OpenCharacterDialog.places.constFirst().folder;
    }
    mOpenedBefore = true;
    if (const auto path = RunOpenDialog(this, OpenCharacterDialog)) {
        StoreLastFolder(QFileInfo(*path).absolutePath());
        CreateCharacterWindow(*path);
    }
}

void FrameWindow::FileRecentItemClick(const QString &path)
{
    // The failure has been shown; an entry that cannot be opened is of no more use.
    if (!CreateCharacterWindow(path))
        ReplaceRecentFiles(WithoutRecentFile(LoadRecentFiles(), path));
}

void FrameWindow::FileRecentClearItemClick()
{
    ReplaceRecentFiles({});
}

void FrameWindow::FileCloseItemClick()
{
    if (QMdiSubWindow *active = ClientArea->currentSubWindow())
        active->close();
}

CharacterDocumentView *FrameWindow::ActiveView() const
{
    // The current child window, not the active one: with the application in the background
    // there is no active child, yet the commands still act on the one that was.
    const QMdiSubWindow *active = ClientArea->currentSubWindow();
    return active ? dynamic_cast<CharacterDocumentView *>(active->widget()) : nullptr;
}

CharacterDocument *FrameWindow::ActiveDocument() const
{
    const CharacterDocumentView *view = ActiveView();
    return view ? view->ViewedDocument() : nullptr;
}

CharacterWindow *FrameWindow::CharacterWindowOf(const CharacterDocument *document) const
{
    if (!document)
        return nullptr;
    for (const QMdiSubWindow *child : ClientArea->subWindowList()) {
        auto *character = qobject_cast<CharacterWindow *>(child->widget());
        if (character && &character->Document() == document)
            return character;
    }
    return nullptr;
}

void FrameWindow::FileSaveItemClick()
{
    // A character that was never saved has no path yet: Save asks for one, as Save As does.
    // From an item editor, Save and Save As save the character it edits.
    CharacterWindow *character = CharacterWindowOf(ActiveDocument());
    if (character && character->SaveOrAskForPath())
        NoteRecentFile(character->Document().FileName());
}

void FrameWindow::FileSaveAsItemClick()
{
    CharacterWindow *character = CharacterWindowOf(ActiveDocument());
    if (!character)
        return;
    SaveCharacterDialog.startFolder = DialogStartFolder();
    const auto path = RunSaveDialog(this, SaveCharacterDialog);
    if (!path)
        return;
    StoreLastFolder(QFileInfo(*path).absolutePath());
    if (character->SaveCharacterData(*path))
        NoteRecentFile(character->Document().FileName());
}

void FrameWindow::FileReloadItemClick()
{
    if (CharacterWindow *character = CharacterWindowOf(ActiveDocument()))
        character->ReloadFromDisk();
}

void FrameWindow::FileRestoreBackupItemClick()
{
    if (CharacterWindow *character = CharacterWindowOf(ActiveDocument()))
        character->RestoreBackup();
}

void FrameWindow::FileExitItemClick()
{
    close();
}

QLineEdit *FrameWindow::FocusedTextField() const
{
    // The current child window's own focus, which a menu or a tool button does not move.
    QMdiSubWindow *current = ClientArea->currentSubWindow();
    if (!current || !current->widget())
        return nullptr;
    auto *field = qobject_cast<QLineEdit *>(current->widget()->focusWidget());
    return field && field->isEnabled() ? field : nullptr;
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    mClosing = true;
    // Every modified character window in turn, each brought to the front while it is asked
    // about. Discarded ones close with the frame, only once all have been answered.
    for (QMdiSubWindow *child : ClientArea->subWindowList()) {
        auto *character = qobject_cast<CharacterWindow *>(child->widget());
        if (!character || !character->IsModified())
            continue;
        ClientArea->setActiveSubWindow(child);
        if (!character->ConfirmClose()) {
            mClosing = false;
            event->ignore();
            return;
        }
    }
    StoreFrameLayout(saveGeometry(), saveState());
    event->accept();
}

namespace {

QLineEdit *focusedField()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

void FrameWindow::EditUndoItemClick()
{
    if (QLineEdit *field = focusedField(); field && field->isUndoAvailable()) {
        field->undo();
        return;
    }
    if (CharacterDocument *document = ActiveDocument())
        document->Undo();
}

void FrameWindow::EditRedoItemClick()
{
    if (QLineEdit *field = focusedField(); field && field->isRedoAvailable()) {
        field->redo();
        return;
    }
    if (CharacterDocument *document = ActiveDocument())
        document->Redo();
}

void FrameWindow::UpdateUndoItems()
{
    const QLineEdit *field = focusedField();
    const CharacterDocument *document = ActiveDocument();
    EditUndoItem->setEnabled((field && field->isUndoAvailable()) ||
                             (document && document->CanUndo()));
    EditRedoItem->setEnabled((field && field->isRedoAvailable()) ||
                             (document && document->CanRedo()));
}

bool FrameWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *field = qobject_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = EditUndoItem->shortcuts().contains(pressed);
        const bool redo = EditRedoItem->shortcuts().contains(pressed);
        if (field && ((undo && !field->isUndoAvailable()) || (redo && !field->isRedoAvailable()))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// QLineEdit's own commands: a read-only field is only copied from, and a paste is held to
// the length the field lets the user type.
void FrameWindow::CutItemClick()
{
    if (ItemEditorWindow *editor = ItemCommandTarget()) {
        editor->CutItemClick();
        return;
    }
    if (QLineEdit *field = FocusedTextField(); field && !field->isReadOnly())
        field->cut();
}

void FrameWindow::CopyItemClick()
{
    if (ItemEditorWindow *editor = ItemCommandTarget()) {
        editor->CopyItemClick();
        return;
    }
    if (QLineEdit *field = FocusedTextField())
        field->copy();
}

void FrameWindow::PasteItemClick()
{
    if (ItemEditorWindow *editor = ItemCommandTarget()) {
        editor->PasteItemClick();
        return;
    }
    if (QLineEdit *field = FocusedTextField(); field && !field->isReadOnly())
        field->paste();
}

void FrameWindow::DeleteItemClick()
{
    if (ItemEditorWindow *editor = ItemCommandTarget()) {
        editor->DeleteItemClick();
        return;
    }
    if (QLineEdit *field = FocusedTextField(); field && !field->isReadOnly())
        field->del();
}

ItemEditorWindow *FrameWindow::ItemCommandTarget() const
{
    if (FocusedTextField())
        return nullptr;
    QMdiSubWindow *current = ClientArea->currentSubWindow();
    auto *editor = current ? qobject_cast<ItemEditorWindow *>(current->widget()) : nullptr;
    return editor && editor->Model() ? editor : nullptr;
}

void FrameWindow::UpdateEditItems()
{
    const bool anyChild = !ClientArea->subWindowList().isEmpty();
    bool cutOrCopy = anyChild;
    bool paste = anyChild;
    if (const ItemEditorWindow *editor = ItemCommandTarget()) {
        cutOrCopy = editor->CanCutOrCopyItem();
        paste = editor->CanPasteItem();
    }
    for (QAction *item : {CutItem, CopyItem, DeleteItem})
        item->setEnabled(cutOrCopy);
    PasteItem->setEnabled(paste);
    CutBtn->setEnabled(cutOrCopy);
    CopyBtn->setEnabled(cutOrCopy);
    PasteBtn->setEnabled(paste);
}

void FrameWindow::ToolsCheckItemClick()
{
    CharacterDocument *document = ActiveDocument();
    if (!document)
        return;
    if (!mCheckDialog)
        mCheckDialog = new CharacterCheckDialog(this);
    mCheckDialog->Check(document);
    mCheckDialog->show();
    mCheckDialog->raise();
    mCheckDialog->activateWindow();
}

void FrameWindow::WindowCascadeItemClick()
{
    ScrollClientAreaHome();
    ClientArea->cascadeSubWindows();
}

void FrameWindow::ScrollClientAreaHome()
{
    // Qt arranges the children in the part of the client area in view and keeps the scroll
    // position, which would leave room before the first of them: back to the top left first.
    ClientArea->horizontalScrollBar()->setValue(0);
    ClientArea->verticalScrollBar()->setValue(0);
}

void FrameWindow::WindowTileItemClick()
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
    ScrollClientAreaHome();
    const QRect area(QPoint(0, 0), ClientArea->maximumViewportSize());
    const int height = ArrangeIcons(area) - area.top();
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

void FrameWindow::WindowArrangeItemClick()
{
    ArrangeIcons(ClientArea->viewport()->rect());
}

int FrameWindow::ArrangeIcons(const QRect &area)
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

void FrameWindow::WindowMinimizeItemClick()
{
    const QList<QMdiSubWindow *> children = ClientArea->subWindowList();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        (*child)->showMinimized();
}

QString FrameWindow::WindowMenuCaption(const QMdiSubWindow *child) const
{
    // The other views of a character (every item editor has the same caption) also name their
    // character in their entry, as the file name without the folder, or "JohnDoe" before it is
    // saved.
    QString caption = child->windowTitle();
    // Qt's "[*]" placeholder, as the child's title bar shows it.
    if (caption.endsWith(QLatin1String("[*]"))) {
        caption.chop(3);
        if (child->widget() && child->widget()->isWindowModified())
            caption += QLatin1Char('*');
    }
    const auto *view = dynamic_cast<const CharacterDocumentView *>(child->widget());
    const CharacterDocument *document = view ? view->ViewedDocument() : nullptr;
    if (!document || CharacterWindowOf(document) == child->widget())
        return caption;
    return caption + QStringLiteral(" \u2014 ") + CharacterNameOf(*document);
}

void FrameWindow::ListChildWindows()
{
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
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QString number =
            i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QAction *item = WindowMenu->addAction(number + caption);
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

void FrameWindow::HelpAboutItemClick()
{
    ShowAbout(this, aboutText(), QStringLiteral("About Quillmark"));
}

void FrameWindow::HelpAboutQtItemClick()
{
    ShowAboutQt(this);
}

void FrameWindow::dragEnterEvent(QDragEnterEvent *event)
{
    FormDragOver(event);
}

void FrameWindow::dragMoveEvent(QDragMoveEvent *event)
{
    FormDragOver(event);
}

void FrameWindow::dropEvent(QDropEvent *event)
{
    FormDragDrop(event);
}

void FrameWindow::FormDragOver(QDragMoveEvent *event)
{
    // Only ever a copy: a file manager deletes the source of a move it was told succeeded.
    if (droppedFiles(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FrameWindow::FormDragDrop(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Opened once the drop is over, so that a message about a file does not keep the program
    // the files came from waiting.
    QTimer::singleShot(0, this,
                       [this, files] { RunGuarded([this, &files] { OpenFiles(files); }); });
}

void FrameWindow::ReleaseChildCloseKeys()
{
    // Qt gives each child window's own Close the platform's Close keys, which File > Close has;
    // two commands on one key would leave Qt to run neither. File > Close does the same.
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (QMdiSubWindow *child : ClientArea->subWindowList()) {
        for (QAction *action : child->actions()) {
            if (action->shortcuts() == closeKeys)
                action->setShortcuts({});
        }
    }
}

void FrameWindow::NoteRecentFile(const QString &path)
{
    const QStringList files = WithRecentFile(LoadRecentFiles(), path);
    StoreRecentFilesSoon(files);
    FileRecentMenu->menuAction()->setEnabled(!files.isEmpty());
}

// The menu's entries are made when it opens; here only whether there is anything to open.
// (Rebuilding them at once would delete the entry whose click is being handled.)
void FrameWindow::ReplaceRecentFiles(const QStringList &files)
{
    StoreRecentFiles(files);
    FileRecentMenu->menuAction()->setEnabled(!files.isEmpty());
}

void FrameWindow::ListRecentFiles()
{
    FileRecentMenu->clear();
    const QStringList files = LoadRecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QAction *item = FileRecentMenu->addAction(RecentFileCaption(int(i), files[i]));
        item->setStatusTip(QDir::toNativeSeparators(files[i]));
        BindMenuClick(item, [this, path = files[i]] { FileRecentItemClick(path); });
    }
    FileRecentMenu->addSeparator();
    FileRecentMenu->addAction(FileRecentClearItem);
    FileRecentMenu->menuAction()->setEnabled(!files.isEmpty());
}
