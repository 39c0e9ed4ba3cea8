#pragma once

#include "savefile.h"
#include "support/faultfolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every way a save can fail, run against one save operation: a missing folder, a read-only
// folder, a directory in the file's place, a disk that fills up at several points of the
// stream, and the n-th write failing for every n; the last two also for a file with a second
// name, which is rewritten in place and must get its old bytes back. In each case the
// operation must name the failure, the file already there must stay byte for byte what it
// was, and nothing else may be left in the folder. What goes wrong is collected as text, for
// GoogleTest and QtTest alike.
namespace faultmatrix {

// Writes the new content to path; returns the failure text, or nothing on success.
using Save = std::function<std::optional<QString>(const QString &path)>;

struct Expected {
    QString openFailed; // the folder or the path cannot take a file
    // The text for a write that fails once the file has taken this many bytes of the new
    // content.
    std::function<QString(std::int64_t offset)> writeFailed;
};

struct Tally {
    int injected = 0;
    int intact = 0;
    int skipped = 0; // cases that need a mount this process cannot make
    std::vector<std::string> problems;
};

constexpr std::int64_t Page = 4096;
constexpr std::int64_t Chunk = SaveBufferSize; // the pieces ReplaceFileContents writes

class Runner {
public:
    Runner(Save save, QByteArray content, Expected expected)
        : mSave(std::move(save)), mContent(std::move(content)), mExpected(std::move(expected))
    {
    }

    Tally run()
    {
        missingFolder();
        directoryInThePlace();
        readOnlyFolder();
        fullDisk(false);
        fullDisk(true);
        failingWrites(false);
        failingWrites(true);
        return mTally;
    }

private:
    static QByteArray oldContent() { return QByteArray("the file as it was before the save\n"); }

    // One injected fault: the save must fail with `expected`, the old file must be as it was
    // (under its second name too, when it has one), and the folder must hold exactly
    // `folderAfter`.
    void check(const std::string &what, const QString &path, const QString &expected,
               const QString &folder, const QStringList &folderAfter,
               const QString &secondName = QString())
    {
        ++mTally.injected;
        const QByteArray before = QFileInfo(path).isFile() ? faultfolders::readAll(path) : "";
        const std::optional<QString> failure = mSave(path);
        const bool named = failure == expected;
        const bool same = (!QFileInfo(path).isFile() || faultfolders::readAll(path) == before) &&
                          (secondName.isEmpty() || faultfolders::readAll(secondName) == before);
        const QStringList after = faultfolders::entries(folder);
        if (!named)
            problem(what, "said \"" + failure.value_or(QStringLiteral("<saved>")).toStdString() +
                              "\" instead of \"" + expected.toStdString() + "\"");
        if (!same)
            problem(what, "the file already there changed");
        if (after != folderAfter)
            problem(what, "the folder holds " + after.join(u' ').toStdString());
        if (named && same && after == folderAfter)
            ++mTally.intact;
    }

    void problem(const std::string &what, const std::string &text)
    {
        mTally.problems.push_back(what + ": " + text);
    }

    // Preparing a case failed: the case cannot be judged.
    bool require(bool ok, const std::string &what)
    {
        if (!ok)
            problem(what, "could not be set up");
        return ok;
    }

    void missingFolder()
    {
        QTemporaryDir dir;
        check("missing folder", dir.filePath("no/such/folder/file"), mExpected.openFailed,
              dir.path(), {});
    }

    void directoryInThePlace()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("taken");
        faultfolders::writeAll(dir.filePath("taken/inside"), oldContent());
        check("a directory in the file's place", dir.filePath("taken"), mExpected.openFailed,
              dir.path(), {"taken"});
        if (faultfolders::entries(dir.filePath("taken")) != QStringList{"inside"} ||
            faultfolders::readAll(dir.filePath("taken/inside")) != oldContent())
            problem("a directory in the file's place", "the directory changed");
    }

    // Root may write into any folder whatever its mode, so as root the folder is made
    // read-only by mounting it so; otherwise its mode is enough for a new file. (A file the
    // user may write in a folder he may not is saved in place: no fault.)
    void readOnlyFolder()
    {
        if (::geteuid() == 0) {
            faultfolders::SmallDisk disk(1024);
            if (!disk.mounted()) {
                ++mTally.skipped;
                return;
            }
            const QString target = disk.filePath("file");
            if (!require(faultfolders::writeAll(target, oldContent()) && disk.setReadOnly(true),
                         "read-only file system"))
                return;
            check("read-only file system", target, mExpected.openFailed, disk.path(), {"file"});
            check("new file on a read-only file system", disk.filePath("new"), mExpected.openFailed,
                  disk.path(), {"file"});
            return;
        }
        QTemporaryDir dir;
        const QString folder = dir.filePath("locked");
        QDir().mkpath(folder);
        if (!require(faultfolders::writeAll(folder + "/file", oldContent()) &&
                         ::chmod(QFile::encodeName(folder).constData(), 0555) == 0,
                     "read-only folder"))
            return;
        check("new file in a read-only folder", folder + "/new", mExpected.openFailed, folder,
              {"file"});
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    static bool secondName(const QString &path, const QString &link)
    {
        return ::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) ==
               0;
    }

    // The disk fills up after `room` bytes of the new content, for several points from the
    // very first byte to the last page. Written in place, the file's own page takes the first
    // bytes before the disk is full.
    void fullDisk(bool inPlace)
    {
        std::vector<std::int64_t> rooms = {0, Page, Chunk, Chunk + 3 * Page};
        const std::int64_t lastPage = (mContent.size() - 1) / Page * Page;
        rooms.push_back(lastPage / 2 / Page * Page);
        rooms.push_back(lastPage);
        std::sort(rooms.begin(), rooms.end());
        rooms.erase(std::unique(rooms.begin(), rooms.end()), rooms.end());
        const std::int64_t kib = (4 * mContent.size() + 1024 * 1024) / 1024;
        for (std::int64_t room : rooms) {
            const std::int64_t taken = inPlace ? room + Page : room;
            if (taken >= mContent.size())
                continue;
            faultfolders::SmallDisk disk(kib);
            if (!disk.mounted()) {
                ++mTally.skipped;
                continue;
            }
            const QString target = disk.filePath("file");
            const QString link = disk.filePath("link");
            const std::string what = "disk full after " + std::to_string(room) + " bytes" +
                                     (inPlace ? ", in place" : "");
            if (!require(faultfolders::writeAll(target, oldContent()) &&
                             (!inPlace || secondName(target, link)) &&
                             disk.leaveFree("filler", room),
                         what))
                continue;
            if (inPlace)
                check(what, target, mExpected.writeFailed(taken), disk.path(),
                      {"file", "filler", "link"}, link);
            else
                check(what, target, mExpected.writeFailed(taken), disk.path(), {"file", "filler"});
            // The space the temporary or the longer file took is free again: nothing of it is
            // left anywhere.
            if (disk.freeBytes() != room)
                problem(what, "the new content still takes room");
        }
    }

    // The n-th write fails, for every write the save makes.
    void failingWrites(bool inPlace)
    {
        std::vector<std::int64_t> pieces;
        for (std::int64_t at = 0; at < mContent.size(); at += Chunk)
            pieces.push_back(at);
        QTemporaryDir dir;
        const QString target = dir.filePath("file");
        const QString link = dir.filePath("link");
        for (std::size_t n = 0; n < pieces.size(); ++n) {
            const std::string what = "write " + std::to_string(n + 1) + " of " +
                                     std::to_string(pieces.size()) + " fails" +
                                     (inPlace ? ", in place" : "");
            QFile::remove(link);
            if (!require(faultfolders::writeAll(target, oldContent()) &&
                             (!inPlace || secondName(target, link)),
                         what))
                continue;
            std::size_t calls = 0;
            SetWriteFaultHook([&](std::int64_t, std::int64_t) { return calls++ != n; });
            if (inPlace)
                check(what, target, mExpected.writeFailed(pieces[n]), dir.path(), {"file", "link"},
                      link);
            else
                check(what, target, mExpected.writeFailed(pieces[n]), dir.path(), {"file"});
            SetWriteFaultHook({});
        }
    }

    Save mSave;
    QByteArray mContent;
    Expected mExpected;
    Tally mTally;
};

inline void report(const char *what, const Tally &t)
{
    for (const std::string &p : t.problems)
        std::printf("%s: %s\n", what, p.c_str());
    std::printf("[ figures  ] %s: %d faults injected, %d left the old file intact and nothing "
                "else behind; %d cases skipped (no mount)\n",
                what, t.injected, t.intact, t.skipped);
}

} // namespace faultmatrix
