#pragma once

#include "dialogs.h"
#include "editcommands.h"
#include "opendocuments.h"

#include <QList>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QSize>

#include <optional>

#include <memory>

class HintTracker;
class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class RecentFilesMenu;
class CharacterDocument;
class CharacterDocumentView;
class CharacterCheckDialog;
class CompareDialog;
class ItemEditorWindow;
class CharacterWindow;
class ExitEvents;

// The frame window: a multiple-document frame with the menu bar, the tool buttons and the
// status line. It holds no character data; its commands act on the active child window.
class FrameWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit FrameWindow(QWidget *parent = nullptr);
    ~FrameWindow() override;

    // The client area that holds the child windows; it is the owner of every child window.
    QMdiArea *ClientArea = nullptr;

    QMenuBar *MenuBar = nullptr;
    QMenu *FileMenu = nullptr;
    QAction *FileNewItem = nullptr;
    QAction *FileOpenItem = nullptr;
    // "Open &Recent": the character files last opened or saved, newest first, and
    // FileRecentClearItem.
    QMenu *FileRecentMenu = nullptr;
    QAction *FileRecentClearItem = nullptr;
    QAction *FileCloseItem = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsItem = nullptr;
    QAction *FileReloadItem = nullptr;
    QAction *FileRestoreBackupItem = nullptr;
    QAction *FileExitSeparator = nullptr;
    QAction *FileExitItem = nullptr;
    QMenu *EditMenu = nullptr;
    QAction *EditUndoItem = nullptr;
    QAction *EditRedoItem = nullptr;
    QAction *EditClipboardSeparator = nullptr;
    QAction *CutItem = nullptr;
    QAction *CopyItem = nullptr;
    QAction *PasteItem = nullptr;
    QAction *DeleteItem = nullptr;
    QMenu *ToolsMenu = nullptr;
    QAction *ToolsCheckItem = nullptr;
    QAction *ToolsCompareItem = nullptr;
    QMenu *WindowMenu = nullptr;
    QAction *WindowCascadeItem = nullptr;
    QAction *WindowTileItem = nullptr;
    QAction *WindowArrangeItem = nullptr;
    QAction *WindowMinimizeItem = nullptr;
    QMenu *HelpMenu = nullptr;
    QAction *HelpAboutItem = nullptr;
    QAction *HelpAboutQtItem = nullptr;

    QToolBar *SpeedPanel = nullptr;
    QToolButton *OpenBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *CutBtn = nullptr;
    QToolButton *CopyBtn = nullptr;
    QToolButton *PasteBtn = nullptr;
    QToolButton *UndoBtn = nullptr;
    QToolButton *RedoBtn = nullptr;
    QToolButton *ExitBtn = nullptr;

    QStatusBar *StatusBar = nullptr;

    FileDialogSpec OpenCharacterDialog;
    FileDialogSpec SaveCharacterDialog;

public slots:
    void FormCreate();
    void FormDestroy();
    void ShowHintInStatusBar(const QString &hint);
    // The status line without a hint: what the current child window's document says about
    // its file (that it ends early), or nothing.
    void ShowFileNotice();
    void UpdateMenuItems();
    // Reload and Restore Backup follow the active character: its file and its backups, which
    // are looked for when the File menu opens.
    void UpdateFileItems();
    void UpdateReloadItem();
    // Each character window whose file another program changed asks whether to read it
    // again: all of them when the program becomes active, one when it becomes the active
    // child.
    void NoticeDiskChanges(CharacterWindow *only = nullptr);
    // Cut, Copy, Paste and Delete: enabled while a child window is open, and in the item
    // editor, unless a text field has the focus, as its selection and the clipboard allow.
    void UpdateEditItems();

    // The new character window, or nullptr when the file could not be opened.
    CharacterWindow *CreateCharacterWindow(const QString &path);
    // Opens each file as File > Open opens the one its dialog returns, captioned with its
    // absolute path: the files of the command line and of a drop.
    void OpenFiles(const QStringList &paths);
    // The files that a later start of the program handed over: the frame comes to the front,
    // restored if it was minimized, and opens them as OpenFiles does.
    void OpenHandedFiles(const QStringList &paths);
    // Whether the frame is closing: from the close's first question until it is cancelled, or
    // for good. A closing frame takes no files handed over.
    [[nodiscard]] bool IsClosing() const { return mClosing; }

    void FileNewItemClick();
    void FileOpenItemClick();
    void FileRecentItemClick(const QString &path);
    void FileRecentClearItemClick();
    void FileCloseItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileReloadItemClick();
    void FileRestoreBackupItemClick();
    void FileExitItemClick();
    // Undo and redo act first on the typed text of the focused field, then on the steps of
    // the current character window (or of the current item editor's).
    void EditUndoItemClick();
    void EditRedoItemClick();
    void UpdateUndoItems();
    void CutItemClick() { RunEdit(EditCommand::Cut); }
    void CopyItemClick() { RunEdit(EditCommand::Copy); }
    void PasteItemClick() { RunEdit(EditCommand::Paste); }
    void DeleteItemClick() { RunEdit(EditCommand::Delete); }
    void ToolsCheckItemClick();
    // Compares the current character with a character file chosen in the open dialog.
    void ToolsCompareItemClick();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void HelpAboutItemClick();
    void HelpAboutQtItemClick();
    // A drag over the frame is accepted when it carries files, to be copied from their place.
    void FormDragOver(QDragMoveEvent *event);
    void FormDragDrop(QDropEvent *event);

protected:
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Asks about every modified character window first; Cancel keeps everything open.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateMenus();
    // The frame as it was last closed, or on the first run large enough that one character
    // window fits in it without scroll bars.
    void RestoreLayout();
    // On the first run, the frame grows until its first child window, as the style and the
    // fonts really made it, fits in the client area; a frame sized since by the user stays.
    void FitFirstChildWindow(const QMdiSubWindow *child);
    void CreateSpeedPanel();
    // The current child window as a view of a character, and its document; Undo, Redo, Save
    // and Save As act on that document.
    [[nodiscard]] CharacterDocumentView *ActiveView() const;
    [[nodiscard]] CharacterDocument *ActiveDocument() const;
    // The exit events whose pending field a save stores first: the current character
    // window's; none from an item editor.
    [[nodiscard]] ExitEvents *ActiveExits() const;
    // The item commands follow the handlers of the current item editor.
    void FollowItemEditor(QMdiSubWindow *child);
    // The list of child windows at the end of the Window menu.
    void ListChildWindows();
    void ReleaseChildCloseKeys();
    // Cut, Copy, Paste and Delete on what they act on in the current child window.
    void RunEdit(EditCommand command);
    // The child window's entry in that list.
    [[nodiscard]] QString WindowMenuCaption(const QMdiSubWindow *child) const;
    // Undo or Redo with the name of its step, on the menu item and the tool button.
    void ShowUndoStep(QAction *item, QToolButton *button, bool enabled, const QString &name,
                      bool undo);
    // The typing in a field is named after the field's label.
    [[nodiscard]] static QString FieldName(const QLineEdit *field);

    class ActiveCharacter;
    // The characters open in the frame, each once.
    OpenDocuments mDocuments;
    std::unique_ptr<ActiveCharacter> mActiveCharacter;
    QMetaObject::Connection mEditorHook;
    HintTracker *mHints = nullptr;
    RecentFilesMenu *mRecentFiles = nullptr;
    // Tools > Check Character's dialog, made the first time it is asked for.
    QPointer<CharacterCheckDialog> mCheckDialog;
    // Tools > Compare with File's window, made the first time it is asked for.
    QPointer<CompareDialog> mCompareDialog;
    // Whether File > Open has shown its dialog in this run.
    bool mOpenedBefore = false;
    bool mClosing = false;
    // On a first run whose first child window has not shown yet: the size the frame was
    // given, which it still has unless someone sized it since.
    std::optional<QSize> mFirstRunSize;
    QList<QAction *> mChildWindowItems;
    // The frame's connections to the application and its client area, undone when it goes.
    QList<QMetaObject::Connection> mHooks;
    // The focused field's text, which Undo and Redo follow.
    QMetaObject::Connection mUndoFieldHook;
    bool mNoticing = false;
};
