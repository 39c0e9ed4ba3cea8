#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Folders in which saving fails the way a real disk fails: a small file system of its own
// that can be filled up or made read-only. Mounting needs root; the tests fall back to the
// write seam where it cannot be had.
namespace faultfolders {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Everything in the folder, hidden entries included.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The mounts are made in a mount namespace of this test process alone, so that they vanish
// with it however it ends and nobody else ever sees them.
inline bool privateMounts()
{
    static const bool done = [] {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
            return false;
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return done;
}

// A tmpfs of the given size on a fresh folder, unmounted when it goes.
class SmallDisk {
public:
    explicit SmallDisk(std::int64_t kib) : mKib(kib)
    {
        if (!mBase.isValid() || !privateMounts())
            return;
        mPath = mBase.filePath(QStringLiteral("disk"));
        QDir().mkpath(mPath);
        mMounted = ::mount("tmpfs", QFile::encodeName(mPath).constData(), "tmpfs", 0,
                           options().constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mMounted)
            ::umount2(QFile::encodeName(mPath).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    [[nodiscard]] bool mounted() const { return mMounted; }
    [[nodiscard]] QString path() const { return mPath; }
    [[nodiscard]] QString filePath(const QString &name) const { return mPath + u'/' + name; }

    [[nodiscard]] bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        const QByteArray size = "size=" + QByteArray::number(mKib) + "k";
        return ::mount(nullptr, QFile::encodeName(mPath).constData(), nullptr, flags,
                       size.constData()) == 0;
    }

    [[nodiscard]] std::int64_t freeBytes() const
    {
        struct statvfs s {};
        if (::statvfs(QFile::encodeName(mPath).constData(), &s) != 0)
            return -1;
        return std::int64_t(s.f_bavail) * std::int64_t(s.f_frsize);
    }

    // Fills the disk with a file named `filler` until exactly `bytes` (a multiple of the page
    // size) are left free.
    [[nodiscard]] bool leaveFree(const QString &filler, std::int64_t bytes)
    {
        const QByteArray name = QFile::encodeName(filePath(filler));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, 'f');
        std::int64_t size = 0;
        for (;;) {
            const ssize_t w = ::write(fd, block.constData(), std::size_t(block.size()));
            if (w <= 0)
                break;
            size += w;
        }
        const bool ok =
            errno == ENOSPC && ::ftruncate(fd, std::max<std::int64_t>(0, size - bytes)) == 0;
        ::close(fd);
        return ok && freeBytes() == bytes;
    }

private:
    [[nodiscard]] QByteArray options() const
    {
        return "size=" + QByteArray::number(mKib) + "k,mode=0755";
    }

    QTemporaryDir mBase;
    std::int64_t mKib;
    QString mPath;
    bool mMounted = false;
};

} // namespace faultfolders
