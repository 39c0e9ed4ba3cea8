#include "framewindow.h"

#include "bindings.h"
#include "charactercheckdialog.h"
#include "characterfiles.h"
#include "characterwindow.h"
#include "comparedialog.h"
#include "controls.h"
#include "editcommands.h"
#include "errors.h"
#include "hints.h"
#include "itemeditorwindow.h"
#include "quillmarkversion.h"
#include "recentfiles.h"
#include "recentfilesmenu.h"
#include "saveplaces.h"
#include "translatedtext.h"
#include "windowarrangement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <utility>

namespace {

constexpr TranslatedText CharacterFileFilter{
    "FrameWindow",
    QT_TRANSLATE_NOOP("FrameWindow", "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*")};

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

// A drag over the frame or a drop on it is taken when it carries local files, and only ever
// as a copy: a file manager deletes the source of a move it was told succeeded. Returns the
// files taken; empty, with the event ignored, otherwise.
QStringList takeFiles(QDropEvent *event)
{
    QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return {};
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return files;
}

QString aboutText()
{
    return QCoreApplication::translate(
               "FrameWindow", "Quillmark %1\n\n"
                              "An editor for Diablo II character save files (.d2s) in the game's "
                              "early save format.\n\n"
                              "Quillmark is free software under the GNU General Public License, "
                              "version 3 or later.\n\n"
                              "Qt %2")
        .arg(QLatin1String(QuillmarkVersion), QLatin1String(qVersion()));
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
    mRecentFiles = new RecentFilesMenu(
        FileRecentMenu, FileRecentClearItem,
        [this](const QString &path) { FileRecentItemClick(path); }, this);
    CreateSpeedPanel();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    setStatusBar(StatusBar);

    OpenCharacterDialog.objectName = QStringLiteral("OpenDialog");
    OpenCharacterDialog.title = tr("Select character save file to open");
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
    // under the menu bar and the speed panel and above the status line. The style may make
    // the child window's frame larger than it tells here (a title bar in another font than
    // the one it reckons with): the first one shown has the last word.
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
    mFirstRunSize = this->size();
}

void FrameWindow::FitFirstChildWindow(const QMdiSubWindow *child)
{
    const QSize given = *std::exchange(mFirstRunSize, std::nullopt);
    if (isMaximized() || isFullScreen() || size() != given)
        return;
    // The whole client area, scroll bars included: they go once the child fits.
    const QSize room = ClientArea->contentsRect().size();
    const QRect needed = child->geometry();
    const QSize grow(std::max(0, needed.right() + 1 - room.width()),
                     std::max(0, needed.bottom() + 1 - room.height()));
    if (grow.isNull())
        return;
    QSize size = this->size() + grow;
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableSize());
    resize(size.expandedTo(this->size()));
}

// The frame's view of the active character: the commands follow what that character tells.
class FrameWindow::ActiveCharacter final : public CharacterDocumentView {
public:
    explicit ActiveCharacter(FrameWindow &frame) : mFrame(frame) {}

    void Follow(CharacterDocument *document) { View(document); }

private:
    void DocumentChanged(const DocumentNotice &notice) override
    {
        if (notice.Has(DocumentChange::History))
            mFrame.UpdateUndoItems();
        if (notice.Has(DocumentChange::File)) {
            mFrame.UpdateReloadItem();
            mFrame.ShowFileNotice();
        }
    }

    FrameWindow &mFrame;
};

FrameWindow::~FrameWindow()
{
    FormDestroy();
    FlushRecentFiles();
    mActiveCharacter.reset();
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
            if (child && mFirstRunSize)
                FitFirstChildWindow(child);
            UpdateMenuItems();
            ReleaseChildCloseKeys();
            FollowItemEditor(child);
            UpdateUndoItems();
            if (auto *character =
                    child ? qobject_cast<CharacterWindow *>(child->widget()) : nullptr)
                NoticeDiskChanges(character);
            ShowFileNotice();
        });
    UpdateMenuItems();
    mRecentFiles->List();

    // Undo and Redo follow the focused field's typing, and the item commands the focus.
    mHooks << connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        disconnect(mUndoFieldHook);
        if (auto *field = qobject_cast<QLineEdit *>(now))
            mUndoFieldHook =
                connect(field, &QLineEdit::textChanged, this, &FrameWindow::UpdateUndoItems);
        UpdateUndoItems();
        UpdateEditItems();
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
    ToolsCompareItem->setEnabled(ActiveDocument() != nullptr);
    // What can be undone, the file and its notice are the active character's, and follow it.
    if (!mActiveCharacter)
        mActiveCharacter = std::make_unique<ActiveCharacter>(*this);
    mActiveCharacter->Follow(ActiveDocument());
    UpdateReloadItem();
}

void FrameWindow::UpdateReloadItem()
{
    const CharacterDocument *document = ActiveDocument();
    FileReloadItem->setEnabled(document && !document->FileName().isEmpty());
}

void FrameWindow::UpdateFileItems()
{
    UpdateReloadItem();
    // The backup folder is looked at only here, as the menu opens.
    const CharacterDocument *document = ActiveDocument();
    FileRestoreBackupItem->setEnabled(document && HasBackups(*document));
}

void FrameWindow::FollowItemEditor(QMdiSubWindow *child)
{
    disconnect(mEditorHook);
    if (auto *editor = child ? qobject_cast<ItemEditorWindow *>(child->widget()) : nullptr)
        mEditorHook = connect(editor, &ItemEditorWindow::HandlerFinished, this,
                              &FrameWindow::UpdateEditItems);
}

void FrameWindow::NoticeDiskChanges(CharacterWindow *only)
{
    if (mNoticing)
        return;
    const QScopedValueRollback noticing(mNoticing, true);
    if (only) {
        NoticeDiskChange(this, only->Document());
        return;
    }
    // A question may close a window, or open one: each character open when it began is
    // asked about once, and only while it is still open.
    const std::vector<DocumentPtr> characters = mDocuments.Documents();
    for (const DocumentPtr &character : characters)
        NoticeDiskChange(this, *character);
}

CharacterWindow *FrameWindow::CreateCharacterWindow(const QString &path)
{
    // One window per file: a file already open brings its window to the front.
    if (const DocumentPtr open = mDocuments.Find(path)) {
        for (QMdiSubWindow *frame : ClientArea->subWindowList()) {
            auto *window = qobject_cast<CharacterWindow *>(frame->widget());
            if (!window || &window->Document() != open.get())
                continue;
            if (frame->isMinimized())
                frame->showNormal();
            ClientArea->setActiveSubWindow(frame);
            mRecentFiles->Note(open->FileName());
            return window;
        }
    }
    // The file the window holds: the game's own copy, when the user chose that one.
    CharacterWindow *child = OpenCharacterWindow(ClientArea, mDocuments, path).window;
    if (child)
        mRecentFiles->Note(child->Document().FileName());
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
    new CharacterWindow(ClientArea, mDocuments.New());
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
    // The failure has been shown.
    if (!CreateCharacterWindow(path))
        mRecentFiles->Forget(path);
}

void FrameWindow::FileRecentClearItemClick()
{
    mRecentFiles->Clear();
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
    // The check window of a character acts for it while it is the active window.
    if (mCheckDialog && mCheckDialog->isActiveWindow() && mCheckDialog->ViewedDocument())
        return mCheckDialog->ViewedDocument();
    const CharacterDocumentView *view = ActiveView();
    return view ? view->ViewedDocument() : nullptr;
}

ExitEvents *FrameWindow::ActiveExits() const
{
    const QMdiSubWindow *active = ClientArea->currentSubWindow();
    const auto *character = active ? qobject_cast<CharacterWindow *>(active->widget()) : nullptr;
    return character ? character->SavingExits() : nullptr;
}

void FrameWindow::FileSaveItemClick()
{
    // A character that was never saved has no path yet: Save asks for one, as Save As does.
    // From an item editor, Save and Save As save the character it edits.
    CharacterDocument *document = ActiveDocument();
    if (document && SaveCharacterOrAskForPath(this, *document, ActiveExits()))
        mRecentFiles->Note(document->FileName());
}

void FrameWindow::FileSaveAsItemClick()
{
    CharacterDocument *document = ActiveDocument();
    if (!document)
        return;
    StartSaveDialogAtFile(SaveCharacterDialog, *document);
    const auto path = RunSaveDialog(this, SaveCharacterDialog);
    if (!path)
        return;
    StoreLastFolder(QFileInfo(*path).absolutePath());
    if (SaveCharacter(this, *document, *path, ActiveExits()))
        mRecentFiles->Note(document->FileName());
}

void FrameWindow::FileReloadItemClick()
{
    if (CharacterDocument *document = ActiveDocument())
        ReloadCharacter(this, *document);
}

void FrameWindow::FileRestoreBackupItemClick()
{
    if (CharacterDocument *document = ActiveDocument())
        RestoreBackup(this, *document);
}

void FrameWindow::FileExitItemClick()
{
    close();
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

void FrameWindow::ToolsCheckItemClick()
{
    CharacterDocument *document = ActiveDocument();
    if (!document)
        return;
    if (!mCheckDialog) {
        mCheckDialog = new CharacterCheckDialog(this);
        // Undo and Redo take their keys in it too, and act on its character.
        mCheckDialog->addActions({EditUndoItem, EditRedoItem});
    }
    mCheckDialog->Check(document);
    mCheckDialog->show();
    mCheckDialog->raise();
    mCheckDialog->activateWindow();
}

void FrameWindow::ToolsCompareItemClick()
{
    CharacterDocument *document = ActiveDocument();
    if (!document)
        return;
    FileDialogSpec dialog = OpenCharacterDialog;
    dialog.objectName = QStringLiteral("CompareOpenDialog");
    dialog.title = tr("Select the character file to compare with");
    dialog.places = SaveFolderPlaces();
    dialog.startFolder = LoadLastFolder();
    const auto path = RunOpenDialog(this, dialog);
    if (!path)
        return;
    StoreLastFolder(QFileInfo(*path).absolutePath());
    const std::optional<QStringList> lines = DifferenceFromFile(this, *document, *path);
    if (!lines)
        return;
    if (!mCompareDialog)
        mCompareDialog = new CompareDialog(this);
    // A character never saved is named by its window's caption.
    const QMdiSubWindow *child = ClientArea->currentSubWindow();
    const QString own = !document->FileName().isEmpty() ? document->FileName()
                        : child                         ? child->windowTitle()
                                                        : QString();
    mCompareDialog->ShowDifference(own, *path, *lines);
    mCompareDialog->show();
    mCompareDialog->raise();
    mCompareDialog->activateWindow();
}

void FrameWindow::WindowCascadeItemClick()
{
    CascadeChildWindows(ClientArea);
}

void FrameWindow::WindowTileItemClick()
{
    TileChildWindows(ClientArea);
}

void FrameWindow::WindowArrangeItemClick()
{
    ArrangeChildIcons(ClientArea);
}

void FrameWindow::WindowMinimizeItemClick()
{
    MinimizeChildWindows(ClientArea);
}

void FrameWindow::HelpAboutItemClick()
{
    ShowAbout(this, aboutText(), tr("About Quillmark"));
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
    takeFiles(event);
}

void FrameWindow::FormDragDrop(QDropEvent *event)
{
    const QStringList files = takeFiles(event);
    if (files.isEmpty())
        return;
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
