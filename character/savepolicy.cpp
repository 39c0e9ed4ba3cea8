#include "savepolicy.h"

#include "backups.h"
#include "characterdocument.h"
#include "samefile.h"
#include "virtualstore.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class ProgramBackupKeeper final : public BackupKeeper {
public:
    [[nodiscard]] bool KeptThisRun(const QString &file) const override
    {
        return CharacterBackups::Program().KeptThisRun(file);
    }
    [[nodiscard]] std::optional<QString> NameToKeepOld(const QString &file) override
    {
        return CharacterBackups::Program().NameToKeepOld(file);
    }
    std::optional<QString> KeepCopy(const QString &file) override
    {
        return CharacterBackups::Program().Keep(file);
    }
    void NoteKeptOld(const QString &file) override
    {
        CharacterBackups::Program().NoteKeptOld(file);
    }
};

QString changedFileQuestion(const QString &file)
{
    return QCoreApplication::translate(
               "SavePolicy", "%1 was changed by another program after Quillmark read it. The game "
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
               QCoreApplication::translate(
                   "SavePolicy", "Quillmark could not keep a backup of %1: %2\n\nSave anyway?")
                   .arg(QDir::toNativeSeparators(target), *reason));
}

// The checks before a save to target: the question when another program changed the
// document's file, and the copy of what the save replaces, made now or (keepOldAs) by the
// save as it replaces the file. False when nothing may be written.
bool prepare(CharacterDocument &document, const QString &target, SaveQuestions &questions,
             BackupKeeper &backups, QString &keepOldAs)
{
    const QString &own = document.FileName();
    bool replacing = false;
    if (!own.isEmpty() && IsSameFile(target, own) && document.ChangedOnDisk()) {
        if (!questions.ReplaceChangedFile(changedFileQuestion(own), document.DifferenceFrom()))
            return false;
        replacing = true;
    }
    if (!replacing && backups.KeptThisRun(target))
        return true;
    // Where the file system allows, the save itself keeps the old file as it replaces it, with
    // no copy, however large the character.
    if (const auto name = backups.NameToKeepOld(target)) {
        keepOldAs = *name;
        return true;
    }
    return keepCopy(target, questions, backups);
}

} // namespace

BackupKeeper &ProgramBackups()
{
    static ProgramBackupKeeper keeper;
    return keeper;
}

SaveReport ReportOfWrite(const QString &target, const CharacterSaveOutcome &outcome)
{
    SaveReport report;
    report.target = target;
    if (!outcome.failure) {
        report.unconfirmedNotice = outcome.UnconfirmedNotice();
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
    QString keepOldAs;
    if (!prepare(document, target, questions, backups, keepOldAs)) {
        SaveReport declined;
        declined.ending = SaveReport::Ending::Declined;
        declined.target = target;
        return declined;
    }
    if (beforeWrite)
        beforeWrite();
    CharacterSaveOutcome outcome = document.Save(path, keepOldAs);
    if (outcome.oldNotKept) {
        // The system would not give the old file a second name after all: it is copied first,
        // as on another file system.
        if (!keepCopy(target, questions, backups)) {
            SaveReport declined;
            declined.ending = SaveReport::Ending::Declined;
            declined.target = target;
            return declined;
        }
        outcome = document.Save(path);
    } else if (!outcome.failure && !keepOldAs.isEmpty()) {
        backups.NoteKeptOld(target);
    }
    return ReportOfWrite(target, outcome);
}
