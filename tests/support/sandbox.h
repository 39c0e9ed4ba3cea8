#pragma once

// What a window test gets afresh for each test function: the recording dialogs in place of
// the real ones, an empty folder for the files it writes and the windows save, and empty
// settings.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/settings.h"

#include "characterfile.h"

#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

struct TestSandbox {
    ScopedFakeDialogs Dialogs;
    ScopedSettingsFolder Settings;
    QTemporaryDir Folder;

    [[nodiscard]] QString Path(const QString &name) const { return Folder.filePath(name); }

    // Writes the character into the folder and returns its path; a failed write fails the test.
    QString WriteCharacter(const QString &name, const CharacterData &data)
    {
        const QString file = Path(name);
        [&] { QVERIFY(WriteBytes(file, CharacterFileBytes(data))); }();
        return file;
    }
    QString WriteSample(const QString &name, std::uint16_t itemCount, int records)
    {
        return WriteCharacter(name, SampleCharacter(itemCount, records));
    }
};
