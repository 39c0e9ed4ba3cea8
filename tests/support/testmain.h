#pragma once

// The main function of a window test: the program's own application object, with the title
// it has in the program, instead of the plain QApplication that QTEST_MAIN makes, the
// settings in a temporary folder and an empty home. Under Wine the offscreen platform has
// only the fonts of one folder (Liberation and Nanum, tests/windowsbuild.cmake) and no
// fontconfig to say which of them stands for a family it lacks: the windows' Arial and MS Sans
// Serif are given Liberation Sans, which has Arial's widths (fontconfig gives it to Arial on
// Linux).

#include "support/madeuphome.h"
#include "support/settings.h"

#include "dialogs.h"
#include "errors.h"

#include <QFont>
#include <QStandardPaths>
#include <QtTest>

inline void UseTestFonts()
{
#ifdef Q_OS_WIN
    for (const char *family : {"Arial", "MS Sans Serif"})
        QFont::insertSubstitution(QLatin1String(family), QStringLiteral("Liberation Sans"));
#endif
}

#define QUILLMARK_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        UseSettingsFolder(ProgramSettingsFolder());                                                \
        UseEmptyHome();                                                                            \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        GuardedApplication application(argc, argv);                                                \
        application.setApplicationName(ApplicationTitle);                                          \
        UseTestFonts();                                                                            \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
