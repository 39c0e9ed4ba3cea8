#pragma once

#include "dialogs.h"

#include <QMainWindow>
#include <QMetaObject>

class HintTracker;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class TMDIChild;

// The frame window: a multiple-document frame with the menu bar, the tool buttons and the
// status line. It holds no character data; its commands act on the active child window.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The client area that holds the child windows; it is the owner of every child window.
    QMdiArea *ClientArea = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *FileNewItem = nullptr;
    QAction *FileOpenItem = nullptr;
    QAction *FileCloseItem = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsItem = nullptr;
    QAction *N1 = nullptr;
    QAction *FileExitItem = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *CutItem = nullptr;
    QAction *CopyItem = nullptr;
    QAction *PasteItem = nullptr;
    QMenu *Window1 = nullptr;
    QAction *WindowCascadeItem = nullptr;
    QAction *WindowTileItem = nullptr;
    QAction *WindowArrangeItem = nullptr;
    QAction *WindowMinimizeItem = nullptr;
    QMenu *Help1 = nullptr;
    QAction *HelpAboutItem = nullptr;

    QToolBar *SpeedPanel = nullptr;
    QToolButton *OpenBtn = nullptr;
    QToolButton *SaveBtn = nullptr;
    QToolButton *CutBtn = nullptr;
    QToolButton *CopyBtn = nullptr;
    QToolButton *PasteBtn = nullptr;
    QToolButton *ExitBtn = nullptr;

    QStatusBar *StatusBar = nullptr;

    FileDialogSpec OpenDialog;
    FileDialogSpec SaveDialog1;

public slots:
    void FormCreate();
    void FormDestroy();
    void ShowHintInStatusBar(const QString &hint);
    void UpdateMenuItems();

    // The new character window, or nullptr when the file could not be opened.
    TMDIChild *CreateCharacterWindow(const QString &path);

    void FileNewItemClick();
    void FileOpenItemClick();
    void FileCloseItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileExitItemClick();
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();

protected:
    bool event(QEvent *event) override;

private:
    void createMenus();
    void createSpeedPanel();
    // The character window that Save and Save As act on, found from the active child window.
    [[nodiscard]] TMDIChild *characterWindowOfActiveChild() const;
    // The list of child windows at the end of the Window menu.
    void listChildWindows();
    // The child window's entry in that list.
    [[nodiscard]] static QString windowMenuCaption(const QMdiSubWindow *child);
    // Lines the minimized child windows up along the bottom of the area; returns the top of
    // their rows (the area's bottom edge when there are none).
    int arrangeIcons(const QRect &area);
    // Scrolls the client area back to its top left corner.
    void scrollClientAreaHome();

    HintTracker *mHints = nullptr;
    QList<QAction *> mChildWindowItems;
    QMetaObject::Connection mActiveFormHook;
    QMetaObject::Connection mActiveChildHook;
};
