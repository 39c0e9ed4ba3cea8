#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QLockFile;
class QTimer;

// One program, one frame: the first start in a session holds the session's lock and takes
// the files of later starts from its inbox; a later start hands its files over and ends.
//
// The lock (a QLockFile) and the inbox lie in a folder of the user's session, used only when it
// is the user's own and private (else every start is separate); a lock left by a program that
// was killed or crashed is taken over by the next start. A request is a small
// file in the inbox, written beside it first and renamed into it whole; the running program
// takes it by reading and removing it: only a regular file of the user's own, of at most 1 MiB,
// and no path in it longer than the system allows. The last program of the session to end
// removes the folder.

enum class InstanceRole {
    First,    // holds the lock: the files of later starts come to this program
    Second,   // another program holds the lock: hand the files over to it
    Separate, // a program of its own, neither handing over nor taking files
};

// The folder of the session's running program, for a program that shows on the given Qt
// platform (empty: the default one): on Linux in the user's runtime folder, one per X and
// Wayland display; on Windows in the user's temporary folder, one per log-on session. Empty
// for a platform that shows on no display of the session (offscreen, minimal): every start
// there is separate.
[[nodiscard]] QString SessionInstanceFolder(const QString &platform);

class ProgramInstance : public QObject {
    Q_OBJECT

public:
    // Takes the lock of the folder unless the program is to be separate (or the folder is
    // empty).
    ProgramInstance(const QString &folder, bool separate);
    ~ProgramInstance() override;

    [[nodiscard]] InstanceRole Role() const { return mRole; }

    // A second program: hands the absolute paths (none: only raise the running frame) to the
    // running program and waits until it took them. False when it did not within the
    // patience: the request is withdrawn and this program is then separate.
    [[nodiscard]] bool HandOver(const QStringList &paths, std::chrono::milliseconds patience);

    // The first program: takes the requests of the inbox from now on, those already there
    // when the event loop runs first; Requested follows for each, in the order they came.
    // Requests left by programs before this one are dropped.
    void Listen();
    // Requests are taken only while this says so (a frame that is closing takes none); those
    // left wait until it does, or until their senders withdraw them. Always, when unset.
    void SetReady(std::function<bool()> ready) { mReady = std::move(ready); }

signals:
    void Requested(const QStringList &paths);

private:
    void TakeRequests();

    QString mFolder;
    InstanceRole mRole = InstanceRole::Separate;
    std::unique_ptr<QLockFile> mLock;
    // When this program took the lock; older requests were meant for another.
    qint64 mClaimed = 0;
    QFileSystemWatcher *mWatcher = nullptr;
    QTimer *mPoll = nullptr;
    bool mTaking = false;
    std::function<bool()> mReady;
};
