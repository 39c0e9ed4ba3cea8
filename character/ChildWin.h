#pragma once

#include "characterfile.h"

#include <QString>
#include <QWidget>

class ExitEvents;
class QCloseEvent;
class QLabel;
class QPushButton;
class TItemEditForm;

// The character window: a child window of the frame that holds one character file as its
// data model, with the controls that show and edit it. Each region of the window has its own
// source file, which builds its controls and defines its handlers.
class TMDIChild : public QWidget {
    Q_OBJECT

public:
    // A new, empty character. The owner is the frame's client area.
    explicit TMDIChild(QWidget *owner);
    // A character read from the file at path. When the file cannot be read the window says
    // so and closes itself: IsClosing() is then true and the window is never shown.
    TMDIChild(QWidget *owner, const QString &path);

    // Empty for a new character that was never saved.
    QString FileName;
    CharacterData Data;
    // True only while a refresh sets the act or quest boxes, so that their click handlers do
    // not store what the refresh shows.
    bool ActUpdating = false;
    bool QuestUpdating = false;
    // The open item editor of this character, not owned; it clears this when it closes.
    TItemEditForm *ItemEditor = nullptr;

    QLabel *ItemCountCaption = nullptr;
    QPushButton *ItemEditButton = nullptr;

    // Character sheet and skills

    // Acts, waypoints and quests

    // The owner the window was created with; the item editor gets the same one.
    [[nodiscard]] QWidget *Owner() const { return mOwner; }
    // The exit events of the window's fields; every committing field registers with them.
    [[nodiscard]] ExitEvents &Exits() const { return *mExits; }
    [[nodiscard]] bool IsClosing() const { return mClosing; }

public slots:
    // The creation event: loads the file named by FileName, if any, and shows the window.
    void FormCreate();
    // The close event: closes the item editor and releases the items.
    void FormClose();
    // Saves to path, or to FileName when path is empty. False after a failure was shown.
    bool SaveCharacterData(const QString &path);
    void ItemEditButtonClick();
    void ClearItemEditor();

    // Character sheet and skills

    // Acts, waypoints and quests

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TMDIChild(QWidget *owner, const QString &fileName, const QString &caption);
    // Fills the controls from the model just read, in the order the load needs.
    void ShowLoadedCharacter();
    // Whether the window has the input focus: it is the frame's current child window (also
    // while the application is in the background), or, on its own, the active window.
    [[nodiscard]] bool HasInputFocus() const;

    QWidget *mOwner;
    ExitEvents *mExits;
    bool mClosing = false;
};
