/*
 * Drives the frame through its menu actions with prepared dialog answers, to show that failed
 * saves harm neither file nor window and that windows can go away in a random order. The save test
 * wraps Save As in a callback that turns the recorded messages into a result, and hands it to the
 * fault runner together with the expected texts. The closing test picks its actions from a seeded
 * generator and finds the open windows anew before each one. Deletions that Qt has put off are
 * carried out by settle(), so a window pointer must not be used after it unless the window is
 * known to be open. Each test gets fresh dialogs, a fresh folder and a fresh watchdog.
 */
#include "support/faultfolders.h"
#include "support/faultmatrix.h"
#include "toolkit/characterfixture.h"
#include "toolkit/fakedialogs.h"
#include "toolkit/testmain.h"

#include "ChildWin.h"
#include "Main.h"
#include "childwindows.h"
#include "itemedit.h"
#include "itemfile.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>
#include <string>

namespace {

// Made before the application starts any thread, so that the small disks of the fault tests
// can be mounted where only this process sees them.
const bool PrivateMounts = faultfolders::privateMounts();

// Compared with the caption of the message box; the text inside it differs with the step that
// failed.
const QString SaveError = QStringLiteral("Error saving the character");

// The client area holds item editors too; the cast leaves them out. The list is a snapshot, and
// its pointers are good only until a window is deleted.
QList<TMDIChild *> characterWindows(const TMainForm &form)
{
    QList<TMDIChild *> windows;
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        if (auto *character = qobject_cast<TMDIChild *>(child->widget()))
            windows.append(character);
    return windows;
}

QList<TItemEditForm *> itemEditors(const TMainForm &form)
{
    QList<TItemEditForm *> editors;
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        if (auto *editor = qobject_cast<TItemEditForm *>(child->widget()))
            editors.append(editor);
    return editors;
}

// processEvents() alone leaves objects passed to deleteLater() alive when no event loop runs, so
// their deletion events are sent explicitly afterwards.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers every dialog at once from the test's choices and, while a dialog or a message
// would be up, may run something more: the stress test closes windows there.
class StressDialogs final : public DialogSeam {
public:
    std::function<std::optional<QString>()> OpenAnswer;
    std::function<std::optional<QString>()> SaveAnswer;
    std::function<void()> WhileUp;
    int Shown = 0;

    std::optional<QString> OpenPath(QWidget *, const FileDialogSpec &) override
    {
        up();
        return OpenAnswer();
    }
    std::optional<QString> SavePath(QWidget *, const FileDialogSpec &) override
    {
        up();
        return SaveAnswer();
    }
    void Message(QWidget *, const QString &, const QString &) override { up(); }
    void ErrorBox(QWidget *, const QString &, const QString &) override { up(); }

private:
    void up()
    {
        ++Shown;
        if (WhileUp)
            WhileUp();
    }
};

} // namespace

class ReliabilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedSavesShowTheirMessageAndKeepTheFile();
    void windowsCloseInAnyOrder();

private:
    std::unique_ptr<ScopedFakeDialogs> mDialogs;
    std::unique_ptr<QTemporaryDir> mFolder;
    std::unique_ptr<ModalWatchdog> mWatchdog;

    QString path(const QString &name) const { return mFolder->filePath(name); }
};

void ReliabilityTest::init()
{
    mDialogs = std::make_unique<ScopedFakeDialogs>();
    mFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(mFolder->isValid());
    mWatchdog = std::make_unique<ModalWatchdog>();
}

void ReliabilityTest::cleanup()
{
    // The hook is shared by the whole process and would make later saves fail. It is cleared first
    // because a failing check below leaves the function at once.
    SetWriteFaultHook({});
    QVERIFY2(mWatchdog->Closed.isEmpty(), qPrintable(mWatchdog->Closed.join(u',')));
    mWatchdog.reset();
    mFolder.reset();
    mDialogs.reset();
}

// Save As from the frame into every kind of failing place: the character window shows the
// failure under its caption, keeps its file name and caption, and the file already there
// stays as it was, with nothing left beside it.
void ReliabilityTest::failedSavesShowTheirMessageAndKeepTheFile()
{
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString file = path(QStringLiteral("hero.d2s"));
    const CharacterData sample = SampleCharacter(12000, 12000); // many writes per save
    QVERIFY(WriteBytes(file, CharacterFileBytes(sample)));
    mDialogs->Fake.OpenAnswers.push_back(file);
    form.FileOpenItem->trigger();
    QCOMPARE(characterWindows(form).size(), 1);
    // The pointer is kept for the whole run of saves, which is sound because nothing in this test
    // closes the window.
    TMDIChild *child = characterWindows(form).constFirst();

    // The callback must return a value, so the test macros, which return without one, cannot be
    // used in it. Problems are gathered here and checked after the run.
    std::vector<std::string> windowProblems;
    // Returns nothing when no message was shown, which counts as a successful save, and the
    // message text otherwise. Earlier messages are cleared first so that only those of this save
    // are counted.
    const faultmatrix::Save save = [&](const QString &target) -> std::optional<QString> {
        mDialogs->Fake.Messages.clear();
        mDialogs->Fake.SaveAnswers.push_back(target);
        form.FileSaveAsItem->trigger();
        if (child->FileName != file || child->windowTitle() != file)
            windowProblems.push_back("saving to " + target.toStdString() +
                                     " changed the window's file name or caption");
        const QList<RecordedMessage> shown = mDialogs->Fake.Messages;
        if (shown.isEmpty())
            return std::nullopt;
        // Two messages or a wrong caption become a text that matches none of the expected ones, so
        // the runner sees a mismatch.
        if (shown.size() != 1 || shown.constFirst().caption != SaveError)
            return QStringLiteral("%1 messages, the first under \"%2\"")
                .arg(shown.size())
                .arg(shown.constFirst().caption);
        return shown.constFirst().text;
    };
    // The text depends on where writing stops: an offset from 0 up to Header::Size - 1 is blamed
    // on the header, Header::Size and beyond on the rest of the file.
    const faultmatrix::Expected expected{
        QStringLiteral("Could not write to the specified path"), [](std::int64_t offset) {
            return offset < Header::Size
                       ? QStringLiteral("Failed to write character header.  File may be corrupted")
                       : QStringLiteral("Error writing to file");
        }};
    faultmatrix::Runner runner(save, CharacterFileBytes(child->Data), Header::Size, expected);
    const faultmatrix::Tally tally = runner.run();
    // Reported before the checks, since the first failing check ends the test and would hide the
    // details.
    faultmatrix::report("character window save", tally);
    for (const std::string &p : windowProblems)
        qWarning("%s", p.c_str());
    QVERIFY(tally.problems.empty());
    QVERIFY(windowProblems.empty());
    QCOMPARE(tally.intact, tally.injected);
    // Keeps the test from passing merely because hardly a fault was injected.
    QVERIFY(tally.injected >= 10);
    QCOMPARE(ReadBytes(file), CharacterFileBytes(sample));
}

// Character windows opened, saved and closed in random orders, one by one, through the
// frame, by their own close and with the frame closing while they are open. Under the
// sanitizer build a window or item that is touched after it was freed stops the test.
void ReliabilityTest::windowsCloseInAnyOrder()
{
    const QString small = path(QStringLiteral("small.d2s"));
    const QString large = path(QStringLiteral("large.d2s"));
    QVERIFY(WriteBytes(small, CharacterFileBytes(SampleCharacter(3, 5))));
    QVERIFY(WriteBytes(large, CharacterFileBytes(SampleCharacter(2000, 2000))));
    // The third file is never created, so choosing it tests an open that fails while other windows
    // are up.
    const QStringList files{small, large, path(QStringLiteral("missing.d2s"))};

    // A fixed seed, so that a failing run can be repeated. pick(n) gives 0 to n - 1 and needs n
    // above zero, which is why the window list is tested for empty before it is used.
    std::mt19937 rng(20261222);
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    // These count requests, not results: opening the missing file raises opened, and a save into a
    // missing folder raises saves.
    int opened = 0;
    int closed = 0;
    int saves = 0;
    int framesClosedWithWindows = 0;
    for (int round = 0; round < 6; ++round) {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        for (int step = 0; step < 60; ++step) {
            // Fetched again at each step, because the step before may have deleted windows.
            const QList<TMDIChild *> windows = characterWindows(*form);
            TMDIChild *some = windows.isEmpty() ? nullptr : windows[pick(windows.size())];
            switch (pick(8)) {
            case 0:
                form->FileNewItem->trigger();
                ++opened;
                break;
            case 1:
                mDialogs->Fake.OpenAnswers.push_back(files[pick(files.size())]);
                form->FileOpenItem->trigger();
                ++opened;
                break;
            case 2:
                if (some) {
                    // The menu action names no window, so the chosen one is brought to the front
                    // first; case 3 closes it directly instead.
                    BringChildWindowToFront(some);
                    form->FileCloseItem->trigger();
                    ++closed;
                }
                break;
            case 3:
                if (some) {
                    CloseChildWindow(some);
                    ++closed;
                }
                break;
            case 4:
                if (some) {
                    // About one save in three goes to a folder that does not exist. The others
                    // share saved0.d2s to saved3.d2s, so they often replace a file saved before.
                    const bool fails = pick(3) == 0;
                    some->SaveCharacterData(path(fails
                                                     ? QStringLiteral("no/folder/x.d2s")
                                                     : QStringLiteral("saved%1.d2s").arg(pick(4))));
                    ++saves;
                }
                break;
            case 5:
                if (some) {
                    BringChildWindowToFront(some);
                    form->FileSaveItem->trigger();
                    ++saves;
                }
                break;
            case 6:
                if (pick(2))
                    form->WindowCascadeItem->trigger();
                else
                    form->WindowTileItem->trigger();
                break;
            case 7:
                settle();
                break;
            }
            // In about half the steps closed windows are left waiting for deletion, so the next
            // action meets the frame in that state as well.
            if (pick(2))
                settle();
        }
        // Counted before the exit action, which may close the windows itself.
        framesClosedWithWindows += !characterWindows(*form).isEmpty();
        if (pick(2)) {
            form->FileExitItem->trigger();
            settle();
        }
        // Destroys the frame either after its exit action or directly, with whatever windows are
        // still open. Settling afterwards finishes put-off deletions before the next round.
        form.reset();
        settle();
    }
    qInfo("figures: %d character windows opened, %d closed one by one, %d saves, %d frames "
          "closed with windows open",
          opened, closed, saves, framesClosedWithWindows);
    // Makes sure the seed really led to the case of a frame going away with windows open.
    QVERIFY(framesClosedWithWindows > 0);
}

QUILLMARK_TEST_MAIN(ReliabilityTest)
#include "reliability_test.moc"
