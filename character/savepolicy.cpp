#include "savepolicy.h"

#include "backups.h"
#include "characterdocument.h"
#include "samefile.h"
#include "virtualstore.h"

#include <QDir>

namespace {

QString changedFileQuestion(const QString &file)
{
    return QStringLiteral("%1 was changed by another program after Quillmark read it. The game "
                          "saves a character when a game is left.\n\nReplace it with the "
                          "character in this window?")
        .arg(QDir::toNativeSeparators(file));
}

// Copies what the save replaces; when that fails, asks whether to save anyway.
bool keepCopy(const QString &target, SaveQuestions &questions, BackupKeeper &backups)
{
    const auto reason = backups.KeepCopy(target);
    return !reason ||
           questions.SaveWithoutBackup(
               QStringLiteral("Quillmark could not keep a backup of %1: %2\n\nSave anyway?")
                   .arg(QDir::toNativeSeparators(target), *reason));
}

// The checks before a save to target: the question when another program changed the
// document's file, and the copy of what the save replaces where the save cannot keep it itself
// (copiedBefore). False when nothing may be written.
bool prepare(CharacterDocument &document, const QString &target, SaveQuestions &questions,
             BackupKeeper &backups, bool &copiedBefore)
{
    const QString &own = document.FileName();
    if (!own.isEmpty() && IsSameFile(target, own) && document.BytesChangedOnDisk()) {
        if (!questions.ReplaceChangedFile(changedFileQuestion(own), document.DifferenceFrom()))
            return false;
        document.NoteDiskChangeAsked();
    }
    // Where the file system allows, the save itself keeps the file it replaces, with no copy,
    // however large the character.
    if (!document.SaveKeepsReplaced(target == own ? QString() : target) ||
        backups.CanKeepReplaced(target))
        return true;
    copiedBefore = true;
    return keepCopy(target, questions, backups);
}

// What the box after a save says of the file it replaced, or nothing.
std::optional<QString> replacedNotice(const QString &target, const CharacterSaveOutcome &outcome)
{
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

bool CharacterBackupKeeper::CanKeepReplaced(const QString &file)
{
    return mBackups.CanKeepReplaced(file);
}

std::optional<QString> CharacterBackupKeeper::KeepCopy(const QString &file)
{
    return mBackups.Keep(file);
}

std::optional<QString> CharacterBackupKeeper::KeepReplaced(const QString &file,
                                                           ReplacedFile &replaced)
{
    return mBackups.KeepReplaced(file, replaced);
}

BackupKeeper &ProgramBackups()
{
    static CharacterBackupKeeper keeper(CharacterBackups::Program());
    return keeper;
}

SaveReport ReportOfWrite(const QString &target, const CharacterSaveOutcome &outcome)
{
    SaveReport report;
    report.target = target;
    if (!outcome.failure) {
        report.unconfirmedNotice = outcome.UnconfirmedNotice();
        report.replacedNotice = replacedNotice(target, outcome);
        return report;
    }
    report.ending = SaveReport::Ending::Failed;
    // Under Program Files only an administrator may write: the bare error would not say why,
    // nor where the game's own copy is.
    report.failure = NeedsAdministratorRights(target, outcome.refused, ProgramFilesEnvironment())
                         ? SaveFailure::AdministratorRightsNeeded
                         : *outcome.failure;
    report.reason = outcome.reason;
    report.detail = outcome.FailureDetail();
    return report;
}

SaveReport SaveDocument(CharacterDocument &document, const QString &path, SaveQuestions &questions,
                        const std::function<void()> &beforeWrite, BackupKeeper &backups)
{
    const QString target = path.isEmpty() ? document.FileName() : path;
    bool copiedBefore = false;
    if (!prepare(document, target, questions, backups, copiedBefore)) {
        SaveReport declined;
        declined.ending = SaveReport::Ending::Declined;
        declined.target = target;
        return declined;
    }
    if (beforeWrite)
        beforeWrite();
    const CharacterSaveOutcome outcome = document.Save(path, &backups, copiedBefore);
    return ReportOfWrite(target, outcome);
}
