#pragma once

// What a window test starts every test function with: a sandbox (the recording dialogs, an
// empty folder, empty settings; see sandbox.h) and the window it works in, either a bare
// client area that holds character windows alone or the whole frame. A test class derives
// from it after QObject, calls one of the Start functions in init() and FinishWindows() in
// cleanup().

#include "support/sandbox.h"

#include "backups.h"
#include "characterfiles.h"
#include "characterwindow.h"
#include "framewindow.h"
#include "savefile.h"
#include "virtualstore.h"

#include <QAction>
#include <QDir>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QtTest>

#include <memory>

// A path as the windows show it (captions, menus, messages), in the system's own form; the
// program keeps working with Qt's form inside.
inline QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The character window of the file in the owner (a client area without a frame), opened as
// the frame opens one, with the open's questions and messages going to the recording dialogs;
// null when nothing was opened. The characters open without a frame are in one list of their
// own.
inline CharacterWindow *OpenWindow(QWidget *owner, const QString &path)
{
    static OpenDocuments documents;
    return OpenCharacterWindow(owner, documents, path).window;
}

// Every child window of the frame, in the client area's order, as a character window: null for
// a window of another kind, so that one counts too.
inline QList<CharacterWindow *> CharacterWindows(const FrameWindow &frame)
{
    QList<CharacterWindow *> windows;
    for (QMdiSubWindow *child : frame.ClientArea->subWindowList())
        windows.append(qobject_cast<CharacterWindow *>(child->widget()));
    return windows;
}

// The frame's active child window as a character window; null when there is none or it is of
// another kind.
inline CharacterWindow *CurrentCharacterWindow(const FrameWindow &frame)
{
    QMdiSubWindow *current = frame.ClientArea->currentSubWindow();
    return current ? qobject_cast<CharacterWindow *>(current->widget()) : nullptr;
}

// Whether the frame's menu item or tool button of that name is enabled.
inline bool CommandEnabled(const FrameWindow &frame, const QString &name)
{
    if (auto *item = frame.findChild<QAction *>(name))
        return item->isEnabled();
    if (auto *button = frame.findChild<QToolButton *>(name))
        return button->isEnabled();
    qFatal("no command %s", qPrintable(name));
}

// Keeps the program's backups from writing for as long as it lives: the fault a test injects
// reaches the save it aims at.
class ScopedBackupsPaused {
public:
    ScopedBackupsPaused() { CharacterBackups::Program().SetPaused(true); }
    ~ScopedBackupsPaused() { CharacterBackups::Program().SetPaused(false); }
    ScopedBackupsPaused(const ScopedBackupsPaused &) = delete;
    ScopedBackupsPaused &operator=(const ScopedBackupsPaused &) = delete;
};

class WindowFixture {
protected:
    // The sandbox alone, for a test that makes its frames itself.
    void StartSandbox()
    {
        mSandbox = std::make_unique<TestSandbox>();
        QVERIFY(mSandbox->Folder.isValid());
    }

    // The sandbox and a shown client area without a frame.
    void StartClientArea(QSize size = {1000, 700})
    {
        StartSandbox();
        if (QTest::currentTestFailed())
            return;
        mArea = std::make_unique<QMdiArea>();
        mArea->resize(size);
        mArea->show();
    }

    // The sandbox and the frame, shown and exposed; without a size it keeps its design's.
    void StartFrame(QSize size = QSize())
    {
        StartSandbox();
        if (QTest::currentTestFailed())
            return;
        mFrame = std::make_unique<FrameWindow>();
        if (size.isValid())
            mFrame->resize(size);
        mFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(mFrame.get()));
    }

    // Opens the file with File > Open of the frame, its dialog answered with the path; the
    // character window that is active then (null when none opened).
    CharacterWindow *OpenCharacter(const QString &file)
    {
        mSandbox->Dialogs->OpenAnswers.push_back(file);
        mFrame->FileOpenItem->trigger();
        return CurrentCharacterWindow(*mFrame);
    }

    // Closes the windows while the sandbox is still there: closing may still ask or tell
    // something through its dialogs.
    void CloseWindows()
    {
        mFrame.reset();
        mArea.reset();
    }

    // Takes back a write or step fault the test left in place, closes the windows and removes the
    // sandbox, so that nothing of one test reaches the next.
    void FinishWindows()
    {
        SetWriteFaultHook(nullptr);
        SetStepFaultHook(nullptr);
        SetRefusalHook(nullptr);
        SetProgramFilesEnvironment(std::nullopt);
        CloseWindows();
        mSandbox.reset();
    }

    std::unique_ptr<TestSandbox> mSandbox;
    // The bare client area of StartClientArea; null with a frame (its own is ClientArea).
    std::unique_ptr<QMdiArea> mArea;
    std::unique_ptr<FrameWindow> mFrame;
};
