#pragma once

#include "characterfile.h"

#include <QString>

#include <functional>
#include <optional>

class CharacterDocument;

class CharacterBackups;
class ReplacedFile;

// What a save needs of the copies Quillmark keeps of what it replaces (see CharacterBackups,
// whose program-wide copies ProgramBackups() keeps).
class BackupKeeper {
public:
    // Whether the save can keep the file it replaces itself, moving it among the copies, so that
    // no copy is made first.
    [[nodiscard]] virtual bool CanKeepReplaced(const QString &file) = 0;
    // Copies the file as it is now; the reason when no copy could be kept.
    virtual std::optional<QString> KeepCopy(const QString &file) = 0;
    // Keeps the file a save replaced (see ReplacedFile); the reason when it could not.
    virtual std::optional<QString> KeepReplaced(const QString &file, ReplacedFile &replaced) = 0;

protected:
    ~BackupKeeper() = default;
};

// The copies of a CharacterBackups, as a save keeps them.
class CharacterBackupKeeper final : public BackupKeeper {
public:
    explicit CharacterBackupKeeper(CharacterBackups &backups) : mBackups(backups) {}
    [[nodiscard]] bool CanKeepReplaced(const QString &file) override;
    std::optional<QString> KeepCopy(const QString &file) override;
    std::optional<QString> KeepReplaced(const QString &file, ReplacedFile &replaced) override;

private:
    CharacterBackups &mBackups;
};

[[nodiscard]] BackupKeeper &ProgramBackups();

// The questions a save asks; the window that saves answers them. Each gets the question's
// text, naming the file.
class SaveQuestions {
public:
    // Another program changed the file after Quillmark read it (the game saves a character
    // when a game is left): replace it? The answers are "&Replace" and "Cancel", the default.
    // The details say what the other program changed, one change to a line (see
    // CharacterDocument::DifferenceFrom).
    [[nodiscard]] virtual bool ReplaceChangedFile(const QString &question,
                                                  const QString &details) = 0;
    // No backup of the file could be kept: save anyway? Yes or No, the default.
    [[nodiscard]] virtual bool SaveWithoutBackup(const QString &question) = 0;

protected:
    ~SaveQuestions() = default;
};

// How a save ended, with the texts the window shows.
struct SaveReport {
    enum class Ending {
        Saved,    // the file is the new one (confirmed or not)
        Declined, // a question was answered No: nothing was written
        Failed,   // nothing or not all was written
    };
    Ending ending = Ending::Saved;
    // The file saved to.
    QString target;
    // Failed: the text of the box that says so; what the system said of it; and what the save
    // left on the disk (the parts of the box's informative text).
    QString failure;
    QString reason;
    QString detail;
    // Saved: what the box says when the system could not confirm the save, or nothing.
    std::optional<QString> unconfirmedNotice;
    // Saved: what the box says of the file the save replaced (another program wrote it while
    // Quillmark saved, or it could not be kept as a backup), or nothing.
    std::optional<QString> replacedNotice;
};

namespace SaveFailure {
inline const QString AdministratorRightsNeeded =
    QStringLiteral("Windows does not let programs write here without administrator rights. "
                   "Save the character where the game keeps its own copy (its VirtualStore "
                   "folder), or run Quillmark as administrator.");
} // namespace SaveFailure

// Saves the document to path, or to its own file when path is empty, as File > Save does:
// - when the path is its own file and another program changed that file since it was read (its
//   bytes are looked at), asks first whether to replace it;
// - keeps a backup of what the save replaces whenever Quillmark did not write those bytes
//   itself (see CharacterDocument::Save): the file replaced, got back by the save, where the
//   system allows; otherwise a copy made first, and when no copy can be kept, asks whether to
//   save anyway; a version another program wrote during the save is kept all the same;
// - writes, and reports how it ended.
// beforeWrite runs once the questions are answered, just before the write (the window stores
// the text being typed there); what it throws reaches the caller, with nothing written.
[[nodiscard]] SaveReport SaveDocument(CharacterDocument &document, const QString &path,
                                      SaveQuestions &questions,
                                      const std::function<void()> &beforeWrite = {},
                                      BackupKeeper &backups = ProgramBackups());

// The report of a write to target that ended with the outcome: a save refused under a
// Program Files folder says that only an administrator may write there.
[[nodiscard]] SaveReport ReportOfWrite(const QString &target, const CharacterSaveOutcome &outcome);
