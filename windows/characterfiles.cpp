#include "characterfiles.h"

#include "backups.h"
#include "characterwindow.h"
#include "errors.h"
#include "exitevents.h"
#include "recentfiles.h"
#include "savepolicy.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <exception>
#include <optional>

namespace {

const QString SaveErrorCaption = QStringLiteral("Error saving the character");
// A new character's name in the question before it closes, and the file name its first save
// offers.
const QString NewCharacterName = QStringLiteral("JohnDoe");
const QString UnknownSaveError = QStringLiteral("An unknown error has occured");

class OpenQuestionsAsked final : public OpenQuestions {
public:
    explicit OpenQuestionsAsked(QWidget *parent) : mParent(parent) {}

    // Under the text, the file the question is about: two files of the same name, or two on
    // one command line, are told apart by their paths.
    [[nodiscard]] bool OpenGamesCopy(const QString &question, const QString &path) override
    {
        return AskYesNoYesFirst(mParent, question, ApplicationTitle, FileInformativeText(path, {}));
    }
    [[nodiscard]] bool OpenOtherFormat(const QString &question, const QString &path) override
    {
        return AskYesNo(mParent, question, OtherFormatCaption, FileInformativeText(path, {}));
    }

private:
    QWidget *mParent;
};

class SaveQuestionsAsked final : public SaveQuestions {
public:
    explicit SaveQuestionsAsked(QWidget *parent) : mParent(parent) {}

    [[nodiscard]] bool ReplaceChangedFile(const QString &question, const QString &details) override
    {
        return AskQuestion(mParent,
                           {.text = question,
                            .caption = ApplicationTitle,
                            .buttons = {QStringLiteral("&Replace"), QStringLiteral("Cancel")},
                            .defaultButton = 1,
                            .escapeButton = 1,
                            .detailed = details}) == 0;
    }
    [[nodiscard]] bool SaveWithoutBackup(const QString &question) override
    {
        return AskYesNo(mParent, question, ApplicationTitle);
    }

private:
    QWidget *mParent;
};

// The open's box for a file that could not be read: the file and, where known, why.
void showOpenFailure(QWidget *parent, const OpenResult &result)
{
    ShowMessage(parent, QStringLiteral("Failed to open file"), QStringLiteral("Error"),
                FileInformativeText(result.path, result.reason));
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

void StartSaveDialogAtFile(FileDialogSpec &dialog, const CharacterDocument &document)
{
    const QString &file = document.FileName();
    if (file.isEmpty()) {
        dialog.startFolder = DialogStartFolder();
        dialog.startName = NewCharacterName + QStringLiteral(".d2s");
        return;
    }
    const QFileInfo info(file);
    dialog.startFolder = info.absolutePath();
    dialog.startName = info.fileName();
}

OpenedWindow OpenCharacterWindow(QWidget *owner, OpenDocuments &documents, const QString &path)
{
    QWidget *frame = owner ? owner->window() : nullptr;
    OpenQuestionsAsked questions(frame);
    OpenedWindow opened{documents.Open(path, questions)};
    switch (opened.result.ending) {
    case OpenResult::Ending::Opened:
        opened.window = new CharacterWindow(owner, opened.result.document);
        break;
    case OpenResult::Ending::Failed:
        showOpenFailure(frame, opened.result);
        break;
    case OpenResult::Ending::AlreadyOpen:
    case OpenResult::Ending::Declined:
        break;
    }
    return opened;
}

bool SaveCharacter(QWidget *parent, CharacterDocument &document, const QString &path,
                   ExitEvents *exits)
{
    SaveQuestionsAsked questions(parent);
    const QPointer<ExitEvents> commits(exits);
    // The field that was committed gets the focus back once the save is done, so that the
    // next key goes on in its window.
    QPointer<QWidget> focusAfter;
    SaveReport report;
    try {
        // A value still being typed is stored once the questions are answered, before
        // anything is written.
        report = SaveDocument(document, path, questions, [&] {
            if (!commits)
                return;
            focusAfter = commits->ActiveControl();
            commits->CommitPending();
        });
    } catch (const HandlerError &error) {
        // A text the conversion rejects stops the save before anything is written; the box
        // says why, and the focus goes to the field that holds that text.
        report.ending = SaveReport::Ending::Failed;
        report.failure = error.Message() + QLatin1Char('.');
        if (error.Field())
            focusAfter = error.Field();
    } catch (const std::exception &) {
        report.ending = SaveReport::Ending::Failed;
        report.failure = UnknownSaveError;
    }
    if (report.ending == SaveReport::Ending::Declined)
        return false;
    const bool failed = report.ending == SaveReport::Ending::Failed;
    if (failed) {
        ShowMessage(parent, report.failure, SaveErrorCaption,
                    report.target.isEmpty()
                        ? QString()
                        : FileInformativeText(report.target, report.reason, report.detail));
        // What a commit stored before the save stopped is a step of its own.
        document.RecordStep();
    }
    if (focusAfter && commits)
        commits->FocusControl(focusAfter);
    if (failed)
        return false;
    // The file on the disk is the new one: the save counts as done, and the box says what
    // the system could not confirm.
    if (report.unconfirmedNotice)
        ShowMessage(parent, *report.unconfirmedNotice, ApplicationTitle);
    if (report.replacedNotice)
        ShowMessage(parent, *report.replacedNotice, ApplicationTitle);
    return true;
}

bool SaveCharacterOrAskForPath(QWidget *parent, CharacterDocument &document, ExitEvents *exits)
{
    if (!document.FileName().isEmpty())
        return SaveCharacter(parent, document, QString(), exits);
    FileDialogSpec dialog = CharacterSaveDialog();
    StartSaveDialogAtFile(dialog, document);
    const auto path = RunSaveDialog(parent, dialog);
    if (!path)
        return false;
    StoreLastFolder(QFileInfo(*path).absolutePath());
    return SaveCharacter(parent, document, *path, exits);
}

bool ConfirmCloseCharacter(QWidget *parent, CharacterDocument &document, ExitEvents *exits)
{
    if (!document.IsModified())
        return true;
    const QString &file = document.FileName();
    const QString name = file.isEmpty() ? NewCharacterName : QFileInfo(file).fileName();
    switch (AskSaveChanges(parent, name, file)) {
    case SaveChangesAnswer::Save:
        return SaveCharacterOrAskForPath(parent, document, exits);
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

namespace {

// Reads the file again, with the open's format question and failure message.
void readAgain(QWidget *parent, CharacterDocument &document)
{
    OpenQuestionsAsked questions(parent);
    const OpenResult result = ReadAgain(document, questions);
    if (result.ending == OpenResult::Ending::Failed)
        showOpenFailure(parent, result);
}

} // namespace

void ReloadCharacter(QWidget *parent, CharacterDocument &document)
{
    const QString &file = document.FileName();
    if (file.isEmpty())
        return;
    if (document.IsModified() &&
        !AskYesNo(parent,
                  QStringLiteral("Drop the changes in this window and read %1 again?")
                      .arg(QDir::toNativeSeparators(file)),
                  ApplicationTitle))
        return;
    readAgain(parent, document);
}

void NoticeDiskChange(QWidget *parent, CharacterDocument &document)
{
    if (!document.TakeDiskChangeToAsk())
        return;
    const QString &file = document.FileName();
    // What the other program changed, for "Show Details...".
    const QString changes = document.DifferenceFrom();
    const bool readIt =
        document.IsModified()
            ? AskYesNo(parent,
                       QStringLiteral("%1 was changed by another program, and this window has "
                                      "changes that are not saved. Read it again and drop them?")
                           .arg(QDir::toNativeSeparators(file)),
                       ApplicationTitle, {}, changes)
            : AskYesNoYesFirst(parent,
                               QStringLiteral("%1 was changed by another program. Read it again?")
                                   .arg(QDir::toNativeSeparators(file)),
                               ApplicationTitle, {}, changes);
    if (readIt && !document.IsClosed())
        readAgain(parent, document);
}

bool HasBackups(const CharacterDocument &document)
{
    const QString &file = document.FileName();
    return !file.isEmpty() && !CharacterBackups::Program().List(file).empty();
}

void RestoreBackup(QWidget *parent, CharacterDocument &document)
{
    const QString &file = document.FileName();
    if (file.isEmpty())
        return;
    const std::vector<CharacterBackups::Entry> backups = CharacterBackups::Program().List(file);
    ListChoiceSpec choice;
    choice.objectName = QStringLiteral("BackupDialog");
    choice.title = QStringLiteral("Restore backup");
    choice.listName = QStringLiteral("BackupList");
    choice.chooseName = QStringLiteral("RestoreButton");
    choice.chooseCaption = QStringLiteral("&Restore");
    // Beside the list, what restoring the selected backup would change in the character.
    choice.detailName = QStringLiteral("BackupDifferenceList");
    choice.detailOf = [&document, backups](int line) {
        return line >= 0 && std::size_t(line) < backups.size()
                   ? document.DifferenceLinesFrom(backups[std::size_t(line)].path)
                   : QStringList();
    };
    for (const CharacterBackups::Entry &backup : backups) {
        choice.lines << QStringLiteral("%1  %2 bytes")
                            .arg(backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                            .arg(backup.size);
    }
    const std::optional<int> chosen = RunListChoice(parent, choice);
    if (!chosen || *chosen < 0 || std::size_t(*chosen) >= backups.size())
        return;
    // As an open reads a file: the format's question, the failure's box, the early end's note.
    OpenQuestionsAsked questions(parent);
    const OpenResult result = ReadInstead(document, backups[std::size_t(*chosen)].path, questions);
    if (result.ending == OpenResult::Ending::Failed)
        showOpenFailure(parent, result);
}

std::optional<QStringList> DifferenceFromFile(QWidget *parent, const CharacterDocument &document,
                                              const QString &path)
{
    if (CharacterFileFormat(path).kind == SaveFormat::Kind::Unreadable) {
        OpenResult failed;
        failed.path = path;
        failed.reason = OpenFailureReason(path);
        showOpenFailure(parent, failed);
        return std::nullopt;
    }
    return document.DifferenceLinesFrom(path);
}
