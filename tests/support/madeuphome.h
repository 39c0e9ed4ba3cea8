#pragma once

// Test support: a made-up home, or any folder tree, for the save folder finder: folders,
// saves with the time they were written, links, Wine prefixes and their registry files, all
// in a temporary folder.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

class MadeUpHome {
public:
    [[nodiscard]] bool IsValid() const { return mFolder.isValid(); }
    // The home with its links resolved, as the finder reports the folders in it.
    [[nodiscard]] QString Path() const { return QFileInfo(mFolder.path()).canonicalFilePath(); }
    [[nodiscard]] QString Path(const QString &relative) const
    {
        return Path() + QLatin1Char('/') + relative;
    }

    // Makes the folder and every folder above it; returns its path.
    QString Folder(const QString &relative) const
    {
        QDir().mkpath(Path(relative));
        return Path(relative);
    }
    bool Write(const QString &relative, const QByteArray &bytes) const
    {
        Folder(QFileInfo(relative).path());
        QFile file(Path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // A file of a few bytes written `minutesAgo` minutes ago.
    bool Save(const QString &relative, int minutesAgo = 0) const
    {
        if (!Write(relative, QByteArrayLiteral("\x55\xAA\x55\xAA")))
            return false;
        QFile file(Path(relative));
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo),
                                QFileDevice::FileModificationTime);
    }
    // A symbolic link at `relative` to `target` (a path, or relative to the link's folder).
    bool Link(const QString &relative, const QString &target) const
    {
        Folder(QFileInfo(relative).path());
        return QFile::link(target, Path(relative));
    }
    // A registry file of a Wine prefix (relative to the home) holding the value of the key
    // among keys of other programs, as Wine writes them.
    bool Registry(const QString &file, const QString &key, const QString &name,
                  const QString &value) const
    {
        const auto doubled = [](QString text) {
            return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).toUtf8();
        };
        QByteArray text =
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n"
            "#arch=win64\n\n"
            "[Software\\\\Wine\\\\Fonts] 1798934105\n#time=1dd9b14b5a0a0a0\n"
            "\"Save Path\"=\"C:\\\\elsewhere\"\n\n";
        text += '[' + doubled(key) + "] 1798934118\n#time=1dd9b14b88999d6\n";
        text += "\"Version\"=dword:00000001\n";
        text += '"' + doubled(name) + "\"=\"" + doubled(value) + "\"\n\n";
        text += "[Software\\\\Wow6432Node\\\\Zebra] 1798934105\n\"InstallPath\"=\"C:\\\\no\"\n";
        return Write(file, text);
    }

private:
    QTemporaryDir mFolder;
};

// Sets an environment variable for as long as it lives, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QString &value)
        : mName(name), mHad(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (mHad)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *mName;
    bool mHad;
    QByteArray mOld;
};

// The home of a whole window test program: empty, so that the windows find no saves of the
// user who runs the tests. A test that wants some points HOME at a MadeUpHome of its own.
inline void UseEmptyHome()
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
}
