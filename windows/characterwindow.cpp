#include "characterwindow.h"

#include "backups.h"
#include "bindings.h"
#include "childwindows.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "itemeditorwindow.h"
#include "recentfiles.h"
#include "samefile.h"
#include "virtualstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <optional>

namespace {

const QString SaveErrorCaption = QStringLiteral("Error saving the character");
const QString UnknownSaveError = QStringLiteral("An unknown error has occured");
// Qt shows it as "*" while the window is modified and drops it otherwise.
const QString ModifiedPlaceholder = QStringLiteral("[*]");
const QString FormatQuestionCaption = QStringLiteral("Not an early-format save");
// %1: the game's own copy, in the system's form.
const QString GamesCopyQuestion =
    QStringLiteral("Windows keeps the game's own copy of this file:\n%1\nThe game reads and "
                   "writes that copy, not this one.\n\nOpen that copy instead?");
const QString AdministratorRightsNeeded =
    QStringLiteral("Windows does not let programs write here without administrator rights. "
                   "Save the character where the game keeps its own copy (its VirtualStore "
                   "folder), or run Quillmark as administrator.");

// The question to ask before a file that is no early-format save is opened, or nothing.
std::optional<QString> FormatQuestion(const SaveFormat &format)
{
    switch (format.kind) {
    case SaveFormat::Kind::LaterVersion:
        return QStringLiteral("This file was saved by a later version of the game (file version "
                              "%1). Quillmark edits only the early format (file version 71): the "
                              "values shown will be wrong, and saving will damage the file.\n\n"
                              "Open it anyway?")
            .arg(format.version);
    case SaveFormat::Kind::NoSignature:
        return QStringLiteral("This file does not begin like a character save. Quillmark reads it "
                              "by the early layout: the values shown may be wrong, and saving may "
                              "damage it.\n\nOpen it anyway?");
    case SaveFormat::Kind::Unreadable:
    case SaveFormat::Kind::Short:
    case SaveFormat::Kind::Early:
        break;
    }
    return std::nullopt;
}

// Why the character file at path could not be opened: the reader's own reason where it has
// one, otherwise what the file system tells of the path (it is not opened again: a pipe would
// wait for a writer); empty for a file that opened and then failed to read.
QString openFailureReason(const QString &path)
{
    if (QString detail = OpenFailureDetail(path); !detail.isEmpty())
        return detail;
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("There is no such file.");
    if (file.isDir())
        return QStringLiteral("It is a folder, not a file.");
    if (!file.isFile())
        return QStringLiteral("It is not a regular file.");
    if (!file.isReadable())
        return QStringLiteral("You have no right to read it.");
    return {};
}

// What the box after a save says about the file it replaced, or nothing.
std::optional<QString> SavedNotice(const QString &target, const CharacterSaveOutcome &outcome)
{
    if (outcome.failure)
        return std::nullopt;
    const QString file = QDir::toNativeSeparators(target);
    if (!outcome.replacedNotKept.isEmpty()) {
        return QStringLiteral("Quillmark could not keep a backup of %1: %2")
            .arg(file, outcome.replacedNotKept);
    }
    if (outcome.changedWhileSaving) {
        return QStringLiteral("%1 was changed by another program while Quillmark saved it: its "
                              "version is kept as a backup.")
            .arg(file);
    }
    return std::nullopt;
}

} // namespace

FileDialogSpec CharacterSaveDialog()
{
    FileDialogSpec dialog;
    dialog.objectName = QStringLiteral("SaveDialog1");
    dialog.title = QStringLiteral("Save character as...");
    dialog.filter = QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*");
    dialog.defaultExtension = QStringLiteral("d2s");
    dialog.overwritePrompt = true;
    return dialog;
}

CharacterWindow::CharacterWindow(QWidget *owner, const QString &fileName, const QString &caption)
    : QWidget(nullptr), mDocument(std::make_unique<CharacterDocument>()), mPath(fileName),
      mOwner(owner), mExits(new ExitEvents(this))
{
    setObjectName(QStringLiteral("MDIChild"));
    setWindowTitle(caption);
    // Until it is shown inside the frame the window belongs to nobody; closing it frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(DesignSize);
    HostChildWindow(this, mOwner);
    SetFormFont(this, QStringLiteral("Arial"), false);

    // The character sheet and skills take the left half of the window, the acts, waypoints
    // and quests the right half.
    QList<QWidget *> tabOrder = CreateSheetControls();
    const QList<QWidget *> actControls = CreateActControls();
    // Below them, the game's rules.
    const QList<QWidget *> ruleControls = CreateRuleControls();

    ItemCountCaption = new QLabel(QStringLiteral("Number of Items: "), this);
    ItemCountCaption->setObjectName(QStringLiteral("ItemCountCaption"));
    ItemCountCaption->setGeometry(8, 384, 150, 14);

    ItemEditButton = new QPushButton(QStringLiteral("Edit Items"), this);
    ItemEditButton->setObjectName(QStringLiteral("ItemEditButton"));
    ItemEditButton->setGeometry(168, 378, 75, 25);
    BindButtonClick(ItemEditButton, [this] { ItemEditButtonClick(); });

    // Tab follows what the eye reads: the left half row by row, the attributes and the life
    // and mana pairs each down their column, the Edit Items button and the rules strip at the
    // bottom; then the acts group.
    ChainTabOrder(tabOrder << ItemEditButton << ruleControls << actControls);
}

CharacterWindow::CharacterWindow(QWidget *owner)
    : CharacterWindow(owner, QString(), QStringLiteral("JohnDoe"))
{
    FormCreate();
}

CharacterWindow::CharacterWindow(QWidget *owner, const QString &path)
    : CharacterWindow(owner, path, QStringLiteral("MDI Child"))
{
    FormCreate();
}

CharacterWindow::~CharacterWindow()
{
    // The item editor lets go of the items before they go.
    mDocument->Close();
}

ItemEditorWindow *CharacterWindow::ItemEditor() const
{
    return mItemEditor && mItemEditor->ViewedDocument() ? mItemEditor.data() : nullptr;
}

void CharacterWindow::FormCreate()
{
    if (!mPath.isEmpty()) {
        // The file may have been read already while the frame started up; a read of another
        // file than the one the window reads in the end goes unused.
        std::unique_ptr<CharacterReadAhead> ahead = CharacterReadAhead::Started(mPath);
        // Under Program Files the game may read and write its VirtualStore copy instead.
        if (const auto copy = GamesCopyOf(mPath, ProgramFilesEnvironment())) {
            if (AskYesNoYesFirst(mOwner ? mOwner->window() : nullptr,
                                 GamesCopyQuestion.arg(QDir::toNativeSeparators(*copy)),
                                 ApplicationTitle))
                mPath = *copy;
        }
        // The window is in the frame's list from the start: it may have been closed while a
        // question or a message was up, and then it goes no further.
        if (mClosing)
            return;
        // A save of a later version is recognised before the window shows it; No leaves no
        // window and nothing else.
        const SaveFormat format = CharacterFileFormat(mPath);
        if (!ConfirmFormat(format) || mClosing) {
            CloseChildWindow(this);
            return;
        }
        if (format.kind == SaveFormat::Kind::Unreadable ||
            !mDocument->Read(mPath, std::move(ahead))) {
            ShowOpenFailure(mPath);
            CloseChildWindow(this);
            return;
        }
        // An error while the controls are filled is shown like any escaped error; the window
        // still opens with what was filled until then.
        RunGuarded([this] { ShowLoadedCharacter(); });
        if (mClosing)
            return;
    }
    FollowChanges();
    if (mPath.isEmpty())
        ShowRuleChecks();
    ShowChildWindow(this, mOwner);
}

bool CharacterWindow::ConfirmFormat(const SaveFormat &format)
{
    QWidget *frame = mOwner ? mOwner->window() : nullptr;
    const auto question = FormatQuestion(format);
    return !question || AskYesNo(frame, *question, FormatQuestionCaption);
}

void CharacterWindow::FollowChanges()
{
    View(mDocument.get());
    // Every handler's change becomes one step once the outermost handler is done.
    connect(&HandlerEvents::Instance(), &HandlerEvents::Finished, this, [this] {
        if (mClosing)
            return;
        const auto typing = reinterpret_cast<std::uintptr_t>(mTypedField.data());
        mTypedField = nullptr;
        mDocument->RecordStep(typing);
    });
    // The name stores every change; one run of typing in it is one step, ended by any move of
    // the focus.
    connect(CharNameEdit, &QLineEdit::textEdited, this, [this] { mTypedField = CharNameEdit; });
    connect(qApp, &QApplication::focusChanged, this, [this] { mDocument->EndTyping(); });
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, &CharacterWindow::ShowModified);
}

bool CharacterWindow::HoldsTypedText() const
{
    return mExits->HoldsTypedText();
}

void CharacterWindow::DocumentChanged(DocumentChange change)
{
    switch (change) {
    case DocumentChange::State:
        ShowModified();
        ShowRuleChecks();
        break;
    case DocumentChange::Restored:
        RefreshControls();
        break;
    case DocumentChange::HeaderWritten:
        // The character sheet refreshes its name field from the model once the header is on
        // the disk.
        ShowCharName();
        break;
    case DocumentChange::Closing:
        break;
    }
}

void CharacterWindow::ShowModified()
{
    if (mClosing || !ViewedDocument())
        return;
    const bool modified = mDocument->IsModified();
    QString caption = windowTitle();
    if (mMarked && caption.endsWith(ModifiedPlaceholder))
        caption.chop(ModifiedPlaceholder.size());
    mMarked = modified;
    setWindowTitle(modified ? caption + ModifiedPlaceholder : caption);
    setWindowModified(modified);
    // Qt's frame takes the flag over only while its caption still holds the placeholder, which
    // a caption without it has just dropped: the frame is told outright.
    if (QMdiSubWindow *frame = ChildWindowFrame(this))
        frame->setWindowModified(modified);
}

void CharacterWindow::RefreshControls()
{
    ShowCharacterIdentity();
    UpdateSkillEdit();
    const int quest = QuestSelectionComboBox->currentIndex();
    UpdateActCheckBoxes();
    if (quest > 0 && quest < QuestSelectionComboBox->count()) {
        QuestSelectionComboBox->setCurrentIndex(quest);
        QuestSelectionComboBoxChange();
    }
    ShowCharacterValues();
    ShowRuleChecks();
}

bool CharacterWindow::SaveOrAskForPath()
{
    if (!mDocument->FileName().isEmpty())
        return SaveCharacterData(QString());
    FileDialogSpec dialog = CharacterSaveDialog();
    dialog.startFolder = DialogStartFolder();
    const auto path = RunSaveDialog(window(), dialog);
    if (!path)
        return false;
    StoreLastFolder(QFileInfo(*path).absolutePath());
    return SaveCharacterData(*path);
}

bool CharacterWindow::ConfirmClose()
{
    if (!IsModified())
        return true;
    const QString &file = mDocument->FileName();
    const QString name = file.isEmpty() ? QStringLiteral("JohnDoe") : QFileInfo(file).fileName();
    switch (AskSaveChanges(window(), name)) {
    case SaveChangesAnswer::Save:
        return SaveOrAskForPath();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void CharacterWindow::ShowLoadedCharacter()
{
    // The character sheet shows the name, selects the allowed difficulty here and in the act
    // difficulty list, selects the class, refills the skill list and shows the char-select
    // level: all of it from the header alone.
    ShowCharacterIdentity();

    // The acts show act I of that difficulty with its waypoints and quests.
    ShowActProgress();

    // The character sheet shows the attributes, points, life, mana, stamina, level,
    // experience and gold.
    ShowCharacterValues();

    ShowRuleChecks();

    ShowItemCount();
}

void CharacterWindow::ShowItemCount()
{
    // The count as the file states it, not the number of records; later item changes leave
    // this text as it is.
    ItemCountCaption->setText(QStringLiteral("Number of items: ") +
                              QString::number(Data().ItemCount));
}

void CharacterWindow::ShowOpenFailure(const QString &path)
{
    ShowMessage(mOwner ? mOwner->window() : nullptr, QStringLiteral("Failed to open file"),
                QStringLiteral("Error"), FileInformativeText(path, openFailureReason(path)));
}

bool CharacterWindow::HasInputFocus() const
{
    if (const QMdiSubWindow *frame = ChildWindowFrame(this))
        return frame->mdiArea()->currentSubWindow() == frame;
    return isActiveWindow() || !QApplication::activeWindow();
}

bool CharacterWindow::PrepareSave(const QString &target, bool &copiedBefore)
{
    const QString &own = mDocument->FileName();
    if (!own.isEmpty() && IsSameFile(target, own) && mDocument->BytesChangedOnDisk()) {
        const QuestionSpec question{
            QStringLiteral("%1 was changed by another program after Quillmark read it. The game "
                           "saves a character when a game is left.\n\nReplace it with the "
                           "character in this window?")
                .arg(QDir::toNativeSeparators(own)),
            ApplicationTitle,
            {QStringLiteral("&Replace"), QStringLiteral("Cancel")},
            1,
            1};
        if (AskQuestion(window(), question) != 0)
            return false;
        mDocument->NoteDiskChangeAsked();
    }
    CharacterBackups &backups = CharacterBackups::Program();
    // Where the file system allows, the save itself keeps the file it replaces, with no copy,
    // however large the character; elsewhere a copy is made first.
    if (!mDocument->SaveKeepsReplaced(target == own ? QString() : target) ||
        backups.CanKeepReplaced(target))
        return true;
    copiedBefore = true;
    return KeepCopy(target);
}

bool CharacterWindow::KeepCopy(const QString &target)
{
    if (const auto reason = CharacterBackups::Program().Keep(target)) {
        return AskYesNo(window(),
                        QStringLiteral("Quillmark could not keep a backup of %1: %2\n\nSave "
                                       "anyway?")
                            .arg(QDir::toNativeSeparators(target), *reason),
                        ApplicationTitle);
    }
    return true;
}

bool CharacterWindow::SaveCharacterData(const QString &path)
{
    const QString target = path.isEmpty() ? mDocument->FileName() : path;
    bool copiedBefore = false;
    if (!PrepareSave(target, copiedBefore))
        return false;
    std::optional<QString> failure;
    QString failureDetail;
    std::optional<QString> unconfirmedNotice;
    std::optional<QString> savedNotice;
    // The field that was committed gets the focus back once the save is done, so that the
    // next key goes on in this window.
    QPointer<QWidget> focusAfter;
    try {
        // A value still being typed is stored before anything is written. From another window
        // (the item editor) nothing is committed: that field's exit comes when the user
        // returns to this window.
        if (HasInputFocus()) {
            focusAfter = mExits->ActiveControl();
            mExits->CommitPending();
        }
        const CharacterSaveOutcome outcome =
            mDocument->Save(path, &CharacterBackups::Program(), copiedBefore);
        savedNotice = SavedNotice(target, outcome);
        failure = outcome.failure;
        // Under Program Files only an administrator may write: the bare error would not say
        // why, nor where the game's own copy is.
        if (failure && NeedsAdministratorRights(target, outcome.refused, ProgramFilesEnvironment()))
            failure = AdministratorRightsNeeded;
        failureDetail = FileInformativeText(target, outcome.reason, outcome.FailureDetail());
        unconfirmedNotice = outcome.UnconfirmedNotice();
    } catch (const HandlerError &error) {
        // A text the conversion rejects stops the save before anything is written; the box
        // says why, and the focus goes to the field that holds that text.
        failure = error.Message() + QLatin1Char('.');
        if (error.Field())
            focusAfter = error.Field();
    } catch (const std::exception &) {
        failure = UnknownSaveError;
    }
    if (failure) {
        ShowMessage(window(), *failure, SaveErrorCaption, failureDetail);
        // What a commit stored before the save stopped is a step of its own.
        mDocument->RecordStep();
    }
    if (focusAfter)
        mExits->FocusControl(focusAfter);
    if (failure)
        return false;
    mMarked = false;
    setWindowTitle(QDir::toNativeSeparators(mDocument->FileName()));
    ShowModified();
    // The file on the disk is the new one: the save counts as done, and the box says what
    // the system could not confirm.
    if (unconfirmedNotice)
        ShowMessage(window(), *unconfirmedNotice, ApplicationTitle);
    if (savedNotice)
        ShowMessage(window(), *savedNotice, ApplicationTitle);
    return true;
}

void CharacterWindow::ReadAgain()
{
    const QString &file = mDocument->FileName();
    const SaveFormat format = CharacterFileFormat(file);
    if (!ConfirmFormat(format))
        return;
    if (format.kind == SaveFormat::Kind::Unreadable || !mDocument->Reload()) {
        ShowOpenFailure(file);
        return;
    }
    ShowItemCount();
}

void CharacterWindow::ReloadFromDisk()
{
    const QString &file = mDocument->FileName();
    if (file.isEmpty())
        return;
    if (IsModified() &&
        !AskYesNo(window(),
                  QStringLiteral("Drop the changes in this window and read %1 again?")
                      .arg(QDir::toNativeSeparators(file)),
                  ApplicationTitle))
        return;
    ReadAgain();
}

void CharacterWindow::NoticeDiskChange()
{
    if (mClosing || !mDocument->ChangedOnDisk() || mDocument->DiskChangeAsked())
        return;
    mDocument->NoteDiskChangeAsked();
    const QString &file = mDocument->FileName();
    const bool readIt =
        IsModified()
            ? AskYesNo(window(),
                       QStringLiteral("%1 was changed by another program, and this window has "
                                      "changes that are not saved. Read it again and drop them?")
                           .arg(QDir::toNativeSeparators(file)),
                       ApplicationTitle)
            : AskYesNoYesFirst(window(),
                               QStringLiteral("%1 was changed by another program. Read it again?")
                                   .arg(QDir::toNativeSeparators(file)),
                               ApplicationTitle);
    if (readIt)
        ReadAgain();
}

bool CharacterWindow::HasBackups() const
{
    const QString &file = mDocument->FileName();
    return !file.isEmpty() && !CharacterBackups::Program().List(file).empty();
}

void CharacterWindow::RestoreBackup()
{
    const QString &file = mDocument->FileName();
    if (file.isEmpty())
        return;
    const std::vector<CharacterBackups::Entry> backups = CharacterBackups::Program().List(file);
    ListChoiceSpec choice{QStringLiteral("BackupDialog"),  QStringLiteral("Restore backup"),
                          QStringLiteral("BackupList"),    {},
                          QStringLiteral("RestoreButton"), QStringLiteral("&Restore")};
    for (const CharacterBackups::Entry &backup : backups) {
        choice.lines << QStringLiteral("%1  %2 bytes")
                            .arg(backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                            .arg(backup.size);
    }
    const std::optional<int> chosen = RunListChoice(window(), choice);
    if (!chosen || *chosen < 0 || std::size_t(*chosen) >= backups.size())
        return;
    const QString &path = backups[std::size_t(*chosen)].path;
    if (!mDocument->ReadInstead(path)) {
        ShowOpenFailure(path);
        return;
    }
    ShowItemCount();
}

void CharacterWindow::ItemEditButtonClick()
{
    if (ItemEditorWindow *editor = ItemEditor()) {
        BringChildWindowToFront(editor);
        return;
    }
    mItemEditor = new ItemEditorWindow(mOwner, mDocument.get());
}

void CharacterWindow::FormClose()
{
    mClosing = true;
    mExits->Detach();
    // The item editor closes first, as the document tells it. It shows and draws these items,
    // so they go only once it has let go of them.
    mDocument->Close();
    mItemEditor = nullptr;
    Data().Items.clear();
}

void CharacterWindow::closeEvent(QCloseEvent *event)
{
    if (!mClosing && !ConfirmClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
