#pragma once

#include "characterdocument.h"
#include "errors.h"
#include "opendocuments.h"
#include "sheet.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class ExitEvents;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ItemEditorWindow;

// The character window: a child window of the frame that shows one character document, its
// main view, with the controls that show and edit it. Each region of the window has its own
// source file, which builds its controls and defines its handlers.
class CharacterWindow : public QWidget, public CharacterDocumentView, public HandlerHost {
    Q_OBJECT

public:
    // The size of the window's client area in its design.
    static constexpr QSize DesignSize{678, 462};

    // The window of a character, open in the frame's list (see OpenCharacterWindow), or of a
    // new, empty character of its own without one. The owner is the frame's client area.
    explicit CharacterWindow(QWidget *owner, DocumentPtr document = nullptr);
    ~CharacterWindow() override;

    // The character this window shows; the window keeps it while it lives.
    [[nodiscard]] CharacterDocument &Document() const { return *mDocument; }
    // The open item editor of this character, or null; not owned.
    [[nodiscard]] ItemEditorWindow *ItemEditor() const;
    // True only while a refresh sets the act or quest boxes, so that their click handlers do
    // not store what the refresh shows.
    [[nodiscard]] bool IsUpdatingActs() const { return mActUpdating; }
    [[nodiscard]] bool IsUpdatingQuest() const { return mQuestUpdating; }

    QLabel *ItemCountCaption = nullptr;
    QPushButton *ItemEditButton = nullptr;

    // Character sheet and skills
    QLineEdit *CharNameEdit = nullptr;
    QComboBox *DifficultyComboBox = nullptr;
    QComboBox *ClassComboBox = nullptr;
    QLineEdit *CharSelectLevelEdit = nullptr;
    QLineEdit *LevelEdit = nullptr;
    QLineEdit *ExperienceEdit = nullptr;
    QLabel *ExperienceNoteLabel = nullptr;
    QLineEdit *StatPointsEdit = nullptr;
    QFrame *StatsPanel = nullptr;
    QLineEdit *StrengthEdit = nullptr;
    QLineEdit *EnergyEdit = nullptr;
    QLineEdit *DexterityEdit = nullptr;
    QLineEdit *VitalityEdit = nullptr;
    QLineEdit *LifeEdit = nullptr;
    QLineEdit *MaxLifeEdit = nullptr;
    QLineEdit *ManaEdit = nullptr;
    QLineEdit *MaxManaEdit = nullptr;
    QLineEdit *StaminaEdit = nullptr;
    QLineEdit *MaxStaminaEdit = nullptr;
    QLineEdit *GoldPersonEdit = nullptr;
    QLineEdit *GoldStashEdit = nullptr;
    QLineEdit *SkillPointsEdit = nullptr;
    QComboBox *SkillComboBox = nullptr;
    QLineEdit *SkillEdit = nullptr;
    // The game's rules: shown while the character breaks them, in a strip below the design.
    QLabel *ExperienceCheckLabel = nullptr;
    QPushButton *ExperienceMatchButton = nullptr;
    QLabel *CharNameCheckLabel = nullptr;
    QCheckBox *HardcoreCheckBox = nullptr;
    QCheckBox *DiedCheckBox = nullptr;
    // Builds the controls of the sheet and the skills in the left half of the window; returns
    // them in the order Tab reaches them.
    QList<QWidget *> CreateSheetControls();
    // The load's filling of the name, the difficulty selector, the class, the skill list and
    // the char-select level, all from the header.
    void ShowCharacterIdentity();
    // The load's filling of the attributes, points, life, mana, stamina, level, experience and
    // gold.
    void ShowCharacterValues();
    // Shows the name the header holds.
    void ShowCharName();
    // Commits the field's text as the value and rewrites the field from what was stored; a
    // rejected text raises the conversion error and leaves the field as typed.
    void CommitSheetField(QLineEdit *field, SheetValue value);
    // Puts the stored class's skill names into the skill list; for a class outside the five
    // the list keeps its entries.
    void RefillSkillList();
    // Builds the strip of the game's rules below the sheet; returns its controls in tab order.
    QList<QWidget *> CreateRuleControls();
    // Shows where the character breaks the game's rules, and its status bits.
    void ShowRuleChecks();

    // Acts, waypoints and quests
    QGroupBox *ActsGroupBox = nullptr;
    QComboBox *ActComboBox = nullptr;
    QComboBox *ActDifficultyComboBox = nullptr;
    QCheckBox *ActEnabledCheckBox = nullptr;
    // The act's waypoints, box k showing waypoint bit k; left column 1 to 4, right 5 to 8,
    // and the ninth beneath them.
    std::array<QCheckBox *, 9> WayPointCheckBoxes{};
    QGroupBox *QuestStatusGroupBox = nullptr;
    QComboBox *QuestSelectionComboBox = nullptr;
    QCheckBox *QuestStartedCheckBox = nullptr;
    QCheckBox *QuestCompleteCheckBox1 = nullptr;
    QCheckBox *QuestCompleteCheckBox2 = nullptr;
    QCheckBox *RewardCheckBox = nullptr;
    // "Stage 1" to "Stage 6", the quest flags of its stages.
    std::array<QCheckBox *, 6> StageCheckBoxes{};
    QCheckBox *MultiplayerDoneCheckBox = nullptr;
    // Always enabled and shown.
    QPushButton *CowButton = nullptr;
    // Builds the "Acts and Waypoints" group in the right half of the window; returns its
    // controls in the order Tab reaches them.
    QList<QWidget *> CreateActControls();
    // The load's filling of the act group: the allowed difficulty, act I, the act refresh.
    void ShowActProgress();

    // The owner the window was created with; the item editor gets the same one.
    [[nodiscard]] QWidget *Owner() const { return mOwner; }
    // The exit events of the window's fields; every committing field registers with them.
    [[nodiscard]] ExitEvents &Exits() const { return *mExits; }
    [[nodiscard]] bool IsClosing() const { return mClosing; }

    // Whether the character differs from its file, or a field of one of its windows holds
    // typed text that is not stored yet.
    [[nodiscard]] bool IsModified() const { return mDocument->IsModified(); }
    [[nodiscard]] bool HoldsTypedText() const override;
    // The "*" of a modified window in its caption, by Qt's "[*]" placeholder.
    void ShowModified();
    // Before a modified window closes: asks whether to save it, and saves on Save. False when
    // the window must stay open (Cancel, or the save failed or was cancelled).
    bool ConfirmClose();
    // The exit events whose pending field a save from this window stores first: its own while
    // it has the input focus (see SaveCharacter).
    [[nodiscard]] ExitEvents *SavingExits() const;

    // Every handler of the window's controls: what it changes is one step of the character.
    void RunHandler(const std::function<void()> &handler) override;
    [[nodiscard]] std::uintptr_t TakeTypingKey() override;

public slots:
    // The creation event: fills the controls from the character the window was made with
    // (read already, before any window existed), and shows the window.
    void FormCreate();
    // The close event: closes the item editor and releases the items.
    void FormClose();
    // Saves to path, or to the document's file when path is empty, as File > Save As does.
    // False when nothing was saved.
    bool SaveCharacterData(const QString &path);
    void ItemEditButtonClick();

    // Character sheet and skills
    void CharNameEditChange();
    void DifficultyComboBoxChange();
    void CommitStatsPanel();
    void ClassComboBoxChange();
    void UpdateSkillEdit();
    void SkillEditExit();
    void ExperienceMatchButtonClick();
    void HardcoreCheckBoxClick();
    void DiedCheckBoxClick();

    // Acts, waypoints and quests
    // The act refresh: the "Enabled" box and the waypoints of the selected act and
    // difficulty, the act's quests with the first one selected, then the quest refresh.
    void UpdateActCheckBoxes();
    void ActEnabledCheckBoxClick();
    // Serves all nine waypoint boxes.
    void StoreWaypoints();
    // The quest refresh: the eleven status boxes from the selected quest's word.
    void QuestSelectionComboBoxChange();
    // Serves all eleven status boxes: stores all of them into the selected quest's word.
    void StoreQuestFlags();
    void CowButtonClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void DocumentChanged(const DocumentNotice &notice) override;

private:
    // Fills the controls from the model just read, in the order the load needs.
    void ShowLoadedCharacter();
    // Shows the model in every control again after an undo or redo, keeping the act and the
    // quest shown.
    void RefreshControls();
    // The number of items the character holds.
    void ShowItemCount();
    // The caption: the file as the system writes paths, once the character has one.
    void ShowFileName();
    // Once the load is done: every handler's change becomes one step of the document.
    void FollowChanges();
    // The field of the sheet that shows the value.
    [[nodiscard]] QLineEdit *SheetField(SheetValue value) const;
    // The data the window's handlers edit.
    [[nodiscard]] CharacterData &Data() const { return mDocument->Data(); }
    // Whether the window has the input focus: it is the frame's current child window (also
    // while the application is in the background), or, on its own, the active window.
    [[nodiscard]] bool HasInputFocus() const;

    // Labels of the acts group that only the window itself sets.
    QLabel *ActLabel = nullptr;
    QLabel *ActDifficultyLabel = nullptr;
    QLabel *QuestLabel = nullptr;
    QLabel *QuestNoteLabel = nullptr;

    DocumentPtr mDocument;
    // The file the caption shows.
    QString mShownFile;
    QWidget *mOwner;
    ExitEvents *mExits;
    QPointer<ItemEditorWindow> mItemEditor;
    bool mClosing = false;
    bool mActUpdating = false;
    bool mQuestUpdating = false;
    // The name field while the user types in it: its changes join one step.
    QPointer<QLineEdit> mTypedField;
    // The caption ends with the "[*]" placeholder.
    bool mMarked = false;
};
