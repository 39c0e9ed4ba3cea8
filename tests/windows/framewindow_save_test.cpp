// Saving from the frame: File > Save, Save As and the Save button, what they store and where
// the focus stays.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "recentfiles.h"

#include "exitevents.h"
#include "sheet.h"

#include <QLineEdit>
#include <QtTest>

#include <filesystem>
#include <system_error>

class FrameWindowSaveTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveWritesTheCurrentWindow();
    void saveAsAsksForAPathAndAdoptsIt();
    void saveAsReachesTheRealFile_data();
    void saveAsReachesTheRealFile();
    void saveAsStartsAtTheWindowsOwnFile();
    void cancelledSaveAsSavesNothing();
    void saveCommandsWithoutWindowDoNothing();
    void saveOfNeverSavedCharacterAsksForAPath();
    void newCharacterSavesTheEarlyFormatAndTheNameItShows();
    void saveCommitsTheFieldBeingEdited_data();
    void saveCommitsTheFieldBeingEdited();
    void tabAfterSaveStaysInTheSavedWindow_data();
    void tabAfterSaveStaysInTheSavedWindow();
    void saveStoppedByARejectedTextSaysWhy();

private:
    QString saveWith(const QString &command, const QString &file);
};

void FrameWindowSaveTest::init()
{
    StartFrame();
}

void FrameWindowSaveTest::cleanup()
{
    FinishWindows();
}

void FrameWindowSaveTest::saveWritesTheCurrentWindow()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QString other = mSandbox->WriteSample(QStringLiteral("other.d2s"), 2, 2);
    CharacterWindow *first = OpenCharacter(other);
    CharacterWindow *window = OpenCharacter(file);
    first->Document().Data().ItemCount = 11;
    window->Document().Data().ItemCount = 12;
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(other), CharacterFileBytes(SampleCharacter(2, 2)));
    window->Document().Data().ItemCount = 13;
    QTest::mouseClick(mFrame->SaveBtn, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(window->windowTitle(), Shown(file));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
}

void FrameWindowSaveTest::saveAsAsksForAPathAndAdoptsIt()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QByteArray original = ReadBytes(file);
    CharacterWindow *window = OpenCharacter(file);
    window->Document().Data().ItemCount = 5;
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{mFrame->SaveCharacterDialog});
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(window->windowTitle(), Shown(copy));
    QCOMPARE(window->Document().FileName(), copy);
    // Save now goes to the new path.
    window->Document().Data().ItemCount = 6;
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(file), original);
}

void FrameWindowSaveTest::saveAsReachesTheRealFile_data()
{
    QTest::addColumn<QString>("chosen");   // the path the Save As dialog answers, in the folder
    QTest::addColumn<QString>("real");     // the file that must get the character
    QTest::addColumn<QStringList>("same"); // other names that must show the same bytes
    // On Windows QFile::link makes shortcuts, not symbolic links: no link rows there.
#ifndef Q_OS_WIN
    QTest::newRow("through a linked folder and a link to ../")
        << QStringLiteral("alias/c.d2s") << QStringLiteral("real/data/c.d2s") << QStringList();
#endif
    QTest::newRow("a 255-byte name")
        << QString(251, u'n') + QStringLiteral(".d2s")
        << QString(251, u'n') + QStringLiteral(".d2s") << QStringList();
    QTest::newRow("a file with a second name")
        << QStringLiteral("real/data/c.d2s") << QStringLiteral("real/data/c.d2s")
        << QStringList{QStringLiteral("second.d2s")};
}

// Save As through the window: a link is followed as the system follows it, a name as long as
// the system allows is saved, and a file with a second name shows the new bytes under both;
// nothing else appears.
void FrameWindowSaveTest::saveAsReachesTheRealFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, real);
    QFETCH(QStringList, same);
    const QDir folder(mSandbox->Folder.path());
    QVERIFY(folder.mkpath(QStringLiteral("real/sub")) &&
            folder.mkpath(QStringLiteral("real/data")));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("real/data/c.d2s")), "old"));
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(QStringLiteral("real/sub"), folder.filePath(QStringLiteral("alias"))));
    QVERIFY(QFile::link(QStringLiteral("../data/c.d2s"),
                        folder.filePath(QStringLiteral("real/sub/c.d2s"))));
#endif
    std::error_code linked;
    std::filesystem::create_hard_link(
        QFile::encodeName(folder.filePath(QStringLiteral("real/data/c.d2s"))).toStdString(),
        QFile::encodeName(folder.filePath(QStringLiteral("second.d2s"))).toStdString(), linked);
    QVERIFY(!linked);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    CharacterWindow *window = OpenCharacter(file);
    QVERIFY(window);
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    mSandbox->Dialogs->SaveAnswers.push_back(folder.filePath(chosen));
    mFrame->FileSaveAsItem->trigger();
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(window->Document().FileName(), folder.filePath(chosen));
    const QByteArray bytes = CharacterFileBytes(window->Document().Data());
    QCOMPARE(ReadBytes(folder.filePath(real)), bytes);
    for (const QString &name : same)
        QCOMPARE(ReadBytes(folder.filePath(name)), bytes);
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("alias"))).isSymLink());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("real/sub/c.d2s"))).isSymLink());
#endif
    QStringList after = before;
    if (!after.contains(chosen) && !chosen.contains(u'/')) {
        after.append(chosen);
        after.sort();
    }
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), after);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("real/data")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("c.d2s")});
}

void FrameWindowSaveTest::saveAsStartsAtTheWindowsOwnFile()
{
    // A new character: the folder the dialogs were last left in, and the new character's name.
    mFrame->FileNewItem->trigger();
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 1);
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startFolder, DialogStartFolder());
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startName, QStringLiteral("JohnDoe.d2s"));

    // A character of a file: that file's folder and its name, whichever folder was last used.
    QVERIFY(QDir(mSandbox->Folder.path()).mkdir(QStringLiteral("saves")));
    const QString file = mSandbox->WriteSample(QStringLiteral("saves/Hero.d2s"), 2, 2);
    QVERIFY(OpenCharacter(file));
    StoreLastFolder(mSandbox->Folder.path());
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 2);
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startFolder,
             QFileInfo(file).absolutePath());
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startName, QStringLiteral("Hero.d2s"));
}

void FrameWindowSaveTest::cancelledSaveAsSavesNothing()
{
    mFrame->FileNewItem->trigger();
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(QDir(mSandbox->Folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), QStringLiteral("JohnDoe"));
}

void FrameWindowSaveTest::saveCommandsWithoutWindowDoNothing()
{
    mFrame->FileSaveItemClick();
    mFrame->FileSaveAsItemClick();
    mFrame->FileCloseItemClick();
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowSaveTest::saveOfNeverSavedCharacterAsksForAPath()
{
    // Save of a character without a path runs the Save As dialog; cancelled, nothing is saved
    // and nothing reported.
    mFrame->FileNewItem->trigger();
    mFrame->FileSaveItem->trigger();
    FileDialogSpec saveDialog = mFrame->SaveCharacterDialog;
    saveDialog.startFolder = DialogStartFolder();
    saveDialog.startName = QStringLiteral("JohnDoe.d2s");
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{saveDialog});
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), QStringLiteral("JohnDoe"));

    // Answered, from the tool button too: the untouched new character is written as made.
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    QTest::mouseClick(mFrame->SaveBtn, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), NewCharacterFileBytes());
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), Shown(file));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());

    // From then on Save writes to that path without asking.
    mFrame->FileSaveItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 2);
}

void FrameWindowSaveTest::newCharacterSavesTheEarlyFormatAndTheNameItShows()
{
    // A new character once saved as 645 zero bytes, which the program's own format question
    // then greeted; it begins like a save of the early format and holds the name it showed.
    mFrame->FileNewItem->trigger();
    CharacterWindow *made = CurrentCharacterWindow(*mFrame);
    QVERIFY(made);
    QVERIFY(!made->IsModified());
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    mFrame->FileSaveItem->trigger();
    const QByteArray bytes = ReadBytes(file);
    QCOMPARE(bytes, NewCharacterFileBytes());
    QCOMPARE(CharacterFileFormat(file), (SaveFormat{SaveFormat::Kind::Early, 71}));

    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    CharacterWindow *reopened = OpenCharacter(file);
    QVERIFY(reopened);
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
    QCOMPARE(reopened->CharNameEdit->text(), QStringLiteral("JohnDoe"));
    QCOMPARE(CharacterFileBytes(reopened->Document().Data()), bytes);
}

void FrameWindowSaveTest::saveCommitsTheFieldBeingEdited_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu") << QStringLiteral("FileSaveItem");
    QTest::newRow("button") << QStringLiteral("SaveBtn");
    QTest::newRow("save as") << QStringLiteral("FileSaveAsItem");
}

void FrameWindowSaveTest::saveCommitsTheFieldBeingEdited()
{
    QFETCH(QString, command);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    CharacterWindow *window = OpenCharacter(file);
    QVERIFY(window);
    QVERIFY(FocusInActiveWindow(window->StrengthEdit));
    window->StrengthEdit->selectAll();
    QTest::keyClicks(window->StrengthEdit, QStringLiteral("321"));
    QVERIFY(ShownText(window->Document().Data(), SheetValue::Strength) != QStringLiteral("321"));

    const QString target = saveWith(command, file);
    CharacterData saved;
    QVERIFY(ReadCharacterFile(target, saved));
    QCOMPARE(ShownText(saved, SheetValue::Strength), QStringLiteral("321"));
    // The committed field has the focus again, as the window's active control, with no exit
    // pending.
    QCOMPARE(window->Exits().ActiveControl(), window->StrengthEdit);
    QTRY_COMPARE(QApplication::focusWidget(), window->StrengthEdit);
    QVERIFY(!window->IsModified());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

// Saves the current character with the command named (File > Save, the Save button, or File >
// Save As to "as.d2s"); the path it was saved to.
QString FrameWindowSaveTest::saveWith(const QString &command, const QString &file)
{
    if (command == QStringLiteral("FileSaveAsItem")) {
        const QString target = mSandbox->Path(QStringLiteral("as.d2s"));
        mSandbox->Dialogs->SaveAnswers.push_back(target);
        mFrame->FileSaveAsItem->trigger();
        return target;
    }
    if (command == QStringLiteral("SaveBtn"))
        QTest::mouseClick(mFrame->SaveBtn, Qt::LeftButton);
    else
        mFrame->FileSaveItem->trigger();
    return file;
}

void FrameWindowSaveTest::tabAfterSaveStaysInTheSavedWindow_data()
{
    saveCommitsTheFieldBeingEdited_data();
}

void FrameWindowSaveTest::tabAfterSaveStaysInTheSavedWindow()
{
    QFETCH(QString, command);
    CharacterWindow *other =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("other.d2s"), 0, 0));
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    CharacterWindow *window = OpenCharacter(file);
    QVERIFY(other && window);
    QVERIFY(FocusInActiveWindow(window->StrengthEdit));
    window->StrengthEdit->selectAll();
    QTest::keyClicks(window->StrengthEdit, QStringLiteral("77"));

    const QString target = saveWith(command, file);
    // The committed field has the focus again; Tab goes on to the next field of this window.
    QTRY_COMPARE(QApplication::focusWidget(), window->StrengthEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->EnergyEdit);
    QCOMPARE(CurrentCharacterWindow(*mFrame), window);

    // Save As now saves this character, not the other one.
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    CharacterData saved;
    QVERIFY(ReadCharacterFile(copy, saved));
    QCOMPARE(saved.CharacterHeader[Header::Strength], 77);
    QCOMPARE(window->windowTitle(), Shown(copy));
    QCOMPARE(other->windowTitle(), Shown(mSandbox->Path(QStringLiteral("other.d2s"))));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowSaveTest::saveStoppedByARejectedTextSaysWhy()
{
    // A new character: the ten-field commit stores Strength and stops at the empty Energy.
    mFrame->FileNewItem->trigger();
    CharacterWindow *window = CurrentCharacterWindow(*mFrame);
    QVERIFY(FocusInActiveWindow(window->StrengthEdit));
    QTest::keyClicks(window->StrengthEdit, QStringLiteral("10"));
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    mFrame->FileSaveAsItem->trigger();

    QCOMPARE(mSandbox->Dialogs->Messages,
             (QList<RecordedMessage>{{QStringLiteral("'' is not a valid integer value."),
                                      QStringLiteral("Error saving the character")}}));
    QVERIFY(!QFileInfo::exists(file));
    // The caption stays, with the marker of the Strength that was stored.
    QCOMPARE(window->windowTitle(), QStringLiteral("JohnDoe[*]"));
    QVERIFY(window->Document().FileName().isEmpty());
    QCOMPARE(window->Document().Data().CharacterHeader[Header::Strength], 10);
    QTRY_COMPARE(QApplication::focusWidget(), window->EnergyEdit);
    // The rejected text is the save's message, not an error box as well.
    QTest::qWait(10);
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());
}

QUILLMARK_TEST_MAIN(FrameWindowSaveTest)
#include "framewindow_save_test.moc"
