// The game's own copies under Program Files (Windows' VirtualStore): the question before a
// file whose copy exists, on every way a character is opened; the message of a save there that
// the system refuses; paths shown as the system writes them.

#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterfile.h"
#include "recentfiles.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcessEnvironment>
#include <QUrl>
#include <QtTest>

namespace {

// Relative to the sandbox. Its first folder has to match the one that madeUpWindows() gives as
// ProgramFiles(x86), or files written here would not count as lying under Program Files.
const QString SaveFolder = QStringLiteral("Program Files (x86)/Diablo II/save");

// Compared as a whole with the message shown, so a change of wording in the program has to be made
// here too.
const QString AdministratorRights =
    QStringLiteral("Windows does not let programs write here without administrator rights. Save "
                   "the character where the game keeps its own copy (its VirtualStore folder), "
                   "or run Quillmark as administrator.");

// Takes the path by value because replace() changes the string in place; the caller's own path
// keeps its forward slashes.
QString withBackslashes(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The copy's path goes in exactly as given, so the caller passes it in the form shown to the user,
// not in Qt's form.
QString question(const QString &copy)
{
    return QStringLiteral("Windows keeps the game's own copy of this file:\n") + copy +
           QStringLiteral("\nThe game reads and writes that copy, not this one.\n\nOpen that "
                          "copy instead?");
}

// The ways a character is opened; open() has one case for each.
enum class Way { Dialog, Recent, CommandLine, Drop };
// What lies where the game's copy of a file would be.
enum class Copy { None, File, Folder };

} // namespace

// addColumn, QFETCH and the rows' << need both enums known to Qt's meta-type system. The macro
// specialises a Qt template and so has to stand at global scope, after the unnamed namespace has
// closed.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Copy)

class VirtualStoreTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingAsksForTheGamesCopy_data();
    void openingAsksForTheGamesCopy();
    void noQuestionWithoutACopy_data();
    void noQuestionWithoutACopy();
    void refusedSaveUnderProgramFilesNamesTheRights_data();
    void refusedSaveUnderProgramFilesNamesTheRights();
    void pathsAreShownAsTheSystemWritesThem();

private:
    // A character of that many items at the path inside the sandbox, its folders made.
    QString writeSample(const QString &relative, int items);
    // Opens the file in the way given; the frame's current character window then.
    CharacterWindow *open(Way way, const QString &file);
    // The sandbox's folder as Windows would see it: Program Files (x86) and %LOCALAPPDATA%
    // ("Local") inside it.
    [[nodiscard]] QProcessEnvironment madeUpWindows() const;
    // Where Windows keeps the copy of a file of the sandbox: under the made-up %LOCALAPPDATA%,
    // VirtualStore, then the path without its drive.
    [[nodiscard]] QString copyOf(const QString &file) const;
};

void VirtualStoreTest::init()
{
    StartFrame();
}

void VirtualStoreTest::cleanup()
{
    FinishWindows();
}

QProcessEnvironment VirtualStoreTest::madeUpWindows() const
{
    // Starts empty rather than from the system's environment, so the two variables below are the
    // only ones in it.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ProgramFiles(x86)"),
                       withBackslashes(mSandbox->Path(QStringLiteral("Program Files (x86)"))));
    environment.insert(QStringLiteral("LOCALAPPDATA"),
                       withBackslashes(mSandbox->Path(QStringLiteral("Local"))));
    return environment;
}

// With a drive, C:/T/Hero.d2s becomes /T/Hero.d2s and is then appended to the sandbox's
// Local/VirtualStore. A path without a drive already begins with a slash and is appended whole, so
// either way one slash joins the two parts.
QString VirtualStoreTest::copyOf(const QString &file) const
{
    QString path = file;
    // The size is tested first because path[1] needs at least two characters.
    if (path.size() > 1 && path[1] == QLatin1Char(':'))
        path.remove(0, 2);
    return mSandbox->Path(QStringLiteral("Local/VirtualStore")) + path;
}

QString VirtualStoreTest::writeSample(const QString &relative, int items)
{
    // QVERIFY returns without a value when it fails, which a function returning QString cannot do,
    // hence the lambda around it. A failure leaves only the lambda: the test is marked as failed,
    // but the line below still runs.
    [&] { QVERIFY(QDir().mkpath(QFileInfo(mSandbox->Path(relative)).path())); }();
    return mSandbox->WriteSample(relative, std::uint16_t(items), items);
}

// Dialog hands back the window that the fixture's OpenCharacter returns. The other ways yield no
// window themselves, so the frame is asked for its current one after the switch. A drop that opens
// nothing within the waiting time gives a null pointer, which the caller has to check.
CharacterWindow *VirtualStoreTest::open(Way way, const QString &file)
{
    switch (way) {
    case Way::Dialog:
        return OpenCharacter(file);
    case Way::Recent:
        StoreRecentFiles({file});
        // The menu is never really shown here, so its signal is raised by hand before the first
        // entry is taken. That entry is the file just stored, the only one in the list.
        emit mFrame->FileRecentMenu->aboutToShow();
        mFrame->FileRecentMenu->actions().constFirst()->trigger();
        break;
    case Way::CommandLine:
        mFrame->OpenFiles({file});
        break;
    case Way::Drop: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint where = mFrame->ClientArea->geometry().center();
        // A drop is made as Qt delivers one: the enter event first, then the drop, both with the
        // same data and at the same point. sendEvent returns only after the event is handled, so
        // the data on the stack outlive both calls.
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mFrame.get(), &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mFrame.get(), &drop);
        // The drop's files open once the drop is over.
        if (!QTest::qWaitFor([this] { return !CharacterWindows(*mFrame).isEmpty(); }))
            return nullptr;
        break;
    }
    }
    return CurrentCharacterWindow(*mFrame);
}

// Crosses the four ways with both answers, eight rows in all, such as "drop, No: the file chosen".
void VirtualStoreTest::openingAsksForTheGamesCopy_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("yes");
    const std::pair<const char *, Way> ways[] = {{"File > Open", Way::Dialog},
                                                 {"Open Recent", Way::Recent},
                                                 {"command line", Way::CommandLine},
                                                 {"drop", Way::Drop}};
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s, Yes: the copy", name) << way << true;
        QTest::addRow("%s, No: the file chosen", name) << way << false;
    }
}

// The differing item counts tell which file was really read: 4 after Yes, 1 after No, whatever
// path the window claims.
void VirtualStoreTest::openingAsksForTheGamesCopy()
{
    QFETCH(Way, way);
    QFETCH(bool, yes);
    // The file under Program Files holds 1 item, the game's own copy 4.
    const QString file = writeSample(SaveFolder + QStringLiteral("/Hero.d2s"), 1);
    const QString copy = copyOf(file);
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    QVERIFY(WriteBytes(copy, CharacterFileBytes(SampleCharacter(4, 4))));
    SetProgramFilesEnvironment(madeUpWindows());
    // The answer is the button's index in the list checked below, 0 for Yes and 1 for No. It has
    // to be queued before open(), since the question comes up while the file is opening.
    mSandbox->Dialogs->ButtonAnswers.push_back(yes ? 0 : 1);

    CharacterWindow *window = open(way, file);
    QVERIFY(window);
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 1);
    const QuestionSpec asked = mSandbox->Dialogs->ButtonQuestions.constFirst();
    QCOMPARE(asked.text, question(Shown(copy)));
    // Under it, the file chosen.
    QCOMPARE(asked.informative, QDir::toNativeSeparators(file));
    QCOMPARE(asked.caption, QStringLiteral("Quillmark"));
    QCOMPARE(asked.buttons, (QStringList{"&Yes", "&No"}));
    QCOMPARE(asked.defaultButton, 0);
    QCOMPARE(asked.escapeButton, 1);

    const QString opened = yes ? copy : file;
    QCOMPARE(CharacterWindows(*mFrame).size(), 1);
    QCOMPARE(window->Document().FileName(), opened);
    QCOMPARE(window->windowTitle(), Shown(opened));
    QCOMPARE(int(window->Document().Data().ItemCount), yes ? 4 : 1);
    // The file really opened heads the recent list. For the Open Recent way with Yes, the copy has
    // to come before the entry that was clicked.
    QCOMPARE(LoadRecentFiles().constFirst(), opened);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

// Each row lacks one thing the question needs: a copy, a copy that is a file, a place under
// Program Files, or an environment that names the sandbox's folder as such.
void VirtualStoreTest::noQuestionWithoutACopy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Copy>("copy");
    QTest::addColumn<bool>("madeUpWindows");
    const QString underProgramFiles = SaveFolder + QStringLiteral("/Hero.d2s");
    QTest::newRow("under Program Files, no copy") << underProgramFiles << Copy::None << true;
    QTest::newRow("a folder where the copy would be") << underProgramFiles << Copy::Folder << true;
    QTest::newRow("outside Program Files, a copy all the same")
        << QStringLiteral("Games/Hero.d2s") << Copy::File << true;
    // On Linux no folder is a Program Files folder; on Windows the sandbox lies outside them.
    QTest::newRow("the system's own folders") << underProgramFiles << Copy::File << false;
}

void VirtualStoreTest::noQuestionWithoutACopy()
{
    QFETCH(QString, file);
    QFETCH(Copy, copy);
    QFETCH(bool, madeUpWindows);
    const QString path = writeSample(file, 1);
    const QString twin = copyOf(path);
    // Makes a folder named Hero.d2s itself, so something exists at the copy's path but it is no
    // file.
    if (copy == Copy::Folder)
        QVERIFY(QDir().mkpath(twin));
    if (copy == Copy::File) {
        QVERIFY(QDir().mkpath(QFileInfo(twin).path()));
        QVERIFY(WriteBytes(twin, CharacterFileBytes(SampleCharacter(4, 4))));
    }
    // The fetched bool hides the method of the same name, so the call needs this->.
    if (madeUpWindows)
        SetProgramFilesEnvironment(this->madeUpWindows());
    CharacterWindow *window = OpenCharacter(path);
    QVERIFY(window);
    QVERIFY(mSandbox->Dialogs->ButtonQuestions.isEmpty());
    QCOMPARE(window->Document().FileName(), path);
}

// The first and last rows share a path but expect different texts: the folder alone does not bring
// up the message about rights, the kind of failure counts too.
void VirtualStoreTest::refusedSaveUnderProgramFilesNamesTheRights_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused under Program Files")
        << SaveFolder + "/Hero.d2s" << true << AdministratorRights;
    QTest::newRow("refused elsewhere") << QStringLiteral("Games/Hero.d2s") << true
                                       << QStringLiteral("Could not write to the specified path");
    // A full disk is no want of rights.
    QTest::newRow("a failed write under Program Files")
        << SaveFolder + "/Hero.d2s" << false
        << QStringLiteral("Failed to write character header.  File may be corrupted");
}

void VirtualStoreTest::refusedSaveUnderProgramFilesNamesTheRights()
{
    QFETCH(QString, file);
    QFETCH(bool, refused);
    QFETCH(QString, text);
    const QString path = writeSample(file, 1);
    const QByteArray before = ReadBytes(path);
    SetProgramFilesEnvironment(madeUpWindows());
    CharacterWindow *window = OpenCharacter(path);
    QVERIFY(window);
    // The backup beside the file is not what this test refuses.
    const ScopedBackupsPaused paused;
    // The hooks are set only after the character is open, so that only the save meets them. One
    // stands for a system that refuses the file, the other for a write that fails.
    if (refused)
        SetRefusalHook([](const QString &) { return false; });
    else
        SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    mFrame->FileSaveItem->trigger();

    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages[0].text, text);
    QCOMPARE(mSandbox->Dialogs->Messages[0].caption, QStringLiteral("Error saving the character"));
    // Under the text: the file, then what is on the disk.
    VerifyFileInformative(mSandbox->Dialogs->Messages[0].informative, path,
                          QStringLiteral("The file on the disk was not changed."));
    // Compares the bytes read before the save, which bears out the sentence about the unchanged
    // disk in the message.
    QCOMPARE(ReadBytes(path), before);
}

void VirtualStoreTest::pathsAreShownAsTheSystemWritesThem()
{
    const QString file = writeSample(QStringLiteral("saves/hero.d2s"), 1);
#ifdef Q_OS_WIN
    const QString shown = withBackslashes(file);
    QVERIFY(shown.contains(QLatin1Char('\\')) && !shown.contains(QLatin1Char('/')));
#else
    const QString shown = file;
#endif
    CharacterWindow *window = OpenCharacter(file);
    QVERIFY(window);
    // Inside, the program keeps Qt's form.
    QCOMPARE(window->Document().FileName(), file);
    QCOMPARE(window->windowTitle(), shown);
    emit mFrame->WindowMenu->aboutToShow();
    // The window's entry comes last in the menu, numbered 1 as the only child window, and carries
    // the full path.
    QCOMPARE(mFrame->WindowMenu->actions().constLast()->text(), QStringLiteral("&1 ") + shown);
    emit mFrame->FileRecentMenu->aboutToShow();
    QAction *recent = mFrame->FileRecentMenu->actions().constFirst();
    // The entry itself shows the bare file name; the full path goes to the status tip.
    QCOMPARE(recent->text(), QStringLiteral("&1 hero.d2s"));
    QCOMPARE(recent->statusTip(), shown);

    // Saved under a new name: the caption follows.
    const QString copy = mSandbox->Path(QStringLiteral("saves/copy.d2s"));
    // Queued before the trigger, as the save dialog takes its answer while the action runs.
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(window->Document().FileName(), copy);
#ifdef Q_OS_WIN
    QCOMPARE(window->windowTitle(), withBackslashes(copy));
#else
    QCOMPARE(window->windowTitle(), copy);
#endif
    QCOMPARE(LoadRecentFiles().constFirst(), copy);
}

QUILLMARK_TEST_MAIN(VirtualStoreTest)
#include "virtualstore_test.moc"
