#pragma once

// Test support: the user's settings (the program's and Qt's own, such as the file dialog's
// history) in temporary folders, never in the user's home.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// The folder of the whole test program, removed when it ends.
inline QString ProgramSettingsFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

inline void UseSettingsFolder(const QString &path)
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, path);
    // For programs the test starts, and for Qt's own look-ups of the configuration folder.
    qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
}

// An empty settings folder of its own for as long as it lives (one test), then the program's
// folder again.
class ScopedSettingsFolder {
public:
    ScopedSettingsFolder() { UseSettingsFolder(mFolder.path()); }
    ~ScopedSettingsFolder() { UseSettingsFolder(ProgramSettingsFolder()); }
    ScopedSettingsFolder(const ScopedSettingsFolder &) = delete;
    ScopedSettingsFolder &operator=(const ScopedSettingsFolder &) = delete;

    [[nodiscard]] QString Path() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
};
