#pragma once

// The main function of a window test: the program's own application object, with the title
// it has in the program, instead of the plain QApplication that QTEST_MAIN makes, the
// settings in a temporary folder and an empty home.

#include "support/madeuphome.h"
#include "support/settings.h"

#include "dialogs.h"
#include "errors.h"

#include <QStandardPaths>
#include <QtTest>

#define QUILLMARK_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        UseSettingsFolder(ProgramSettingsFolder());                                                \
        UseEmptyHome();                                                                            \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        GuardedApplication application(argc, argv);                                                \
        application.setApplicationName(ApplicationTitle);                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
