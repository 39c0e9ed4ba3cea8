#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class ReplacedFile;

// The copies of character files that Quillmark keeps before it replaces them: one folder per
// character file (its name, cut so that the folder's name always fits, and a short digest of
// its full path, so that two files of one name in two folders stay apart), one file per copy
// named by its local date and time. A copy is always a new file: never made over another one
// or through a link; a name that is taken gives way to the next.
class CharacterBackups {
public:
    // How many copies of one file are kept; older ones are removed.
    static constexpr int KeptPerFile = 20;

    struct Entry {
        QString path;
        QDateTime time; // local time, from the copy's name
        std::int64_t size = 0;
    };

    // The copies go under root, which is made when the first copy is kept; an empty root is
    // `backups` in the user's application data folder, as it is when asked for.
    explicit CharacterBackups(QString root);
    // The program's own, in the user's application data folder.
    static CharacterBackups &Program();

    [[nodiscard]] QString Root() const;
    [[nodiscard]] QString FolderOf(const QString &file) const;

    // Keeps the file's bytes as they are on the disk, written and flushed as a save is; a
    // file that does not exist has nothing to keep. The reason when it could not be kept.
    std::optional<QString> Keep(const QString &file,
                                const QDateTime &now = QDateTime::currentDateTime());
    // Whether a save can keep the file it replaces by moving it into the file's folder of
    // copies, with no copy made beforehand: the file is a plain file with one name on the same
    // file system as that folder, which is made for it (Linux). False when there is nothing to
    // keep (no file, or paused).
    [[nodiscard]] bool CanKeepReplaced(const QString &file);
    // Keeps the file a save replaced (see ReplacedFile) as a copy made now; copies beyond the
    // newest KeptPerFile go. The reason when it could
    // not be kept.
    std::optional<QString> KeepReplaced(const QString &file, ReplacedFile &replaced,
                                        const QDateTime &now = QDateTime::currentDateTime());
    // The file's copies, newest first.
    [[nodiscard]] std::vector<Entry> List(const QString &file) const;

    // Test seam: while paused, Keep keeps nothing and succeeds, so that the faults a test
    // injects into saves reach the save it aims at and no copy before it.
    void SetPaused(bool paused) { mPaused = paused; }

private:
    [[nodiscard]] static QString KeyOf(const QString &file);
    // The name of a copy made now: the n-th try, after n - 1 names that were taken.
    [[nodiscard]] static QString NameOfCopy(const QString &folder, const QDateTime &now, int n);
    void Prune(const QString &folder) const;

    QString mRoot;
    bool mPaused = false;
};
