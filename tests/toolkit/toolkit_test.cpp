/*
 * Drives the program's dialogs, guarded handlers, field exits, typing limits, control bindings,
 * hints and child windows through real Qt widgets and compares what a user would get. Tests of
 * messages and errors put recording dialogs in place with ScopedFakeDialogs, while those named
 * production run the real boxes. A real box blocks its caller, so a ModalWatchdog or a
 * FileDialogUser has to exist before the call and works inside the box's own event loop. What it
 * sees is copied into locals, which are compared once the call has returned. QtTest pairs each
 * function with the one of the same name ending in _data, which supplies its rows.
 */
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"

#include "bindings.h"
#include "childwindows.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "formscroll.h"
#include "hints.h"
#include "typedlength.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A form with two edit fields and a button, the first field's exit counted.
struct Form {
    // Stands first because members are made in the order of their declaration: the controls and
    // the exit events below take its address as their parent. It deletes the controls in turn, so
    // they are plain pointers without a delete.
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
    QPushButton *button = new QPushButton(QStringLiteral("Go"), &window);
    ExitEvents *exits = new ExitEvents(&window);
    int firstExits = 0;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        // Setting a handler for the first field again replaces this one:
        // focusMovedByAnExitHandlerFiresNothing sets its own, which also counts, and ends with 1
        // and not 2. The lambda keeps the address of the Form, so the Form has to stay where it
        // was made.
        exits->OnExit(first, [this] { ++firstExits; });
        window.resize(200, 120);
        window.show();
    }
};

// Answers the next modal file dialog step by step, one step a tick of the event loop, as a
// user does; a step that returns false is tried again at the next tick. Closes the dialog
// when the steps run out while it is still up.
class FileDialogUser {
public:
    using Step = std::function<bool(QFileDialog *)>;

    // Has to be made before the dialog is run, since the run blocks the test. The timer then ticks
    // in the dialog's event loop, every 20 ms, and needs no help from the test until the run
    // returns.
    explicit FileDialogUser(std::vector<Step> steps) : mSteps(std::move(steps))
    {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { tick(); });
        mTimer.start();
    }

    // Types the text into the file name box and presses Enter.
    static Step Type(const QString &text)
    {
        // The text is captured by value because the step runs long after Type has returned. A
        // dialog without its file name box yet gives false, so tick tries the step again.
        return [text](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setFocus();
            name->setText(text);
            // From the event loop, so that a box the dialog opens in answer is seen to.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            return true;
        };
    }

    // One entry for each finished step: the folder the dialog is in when the step returns. The
    // Enter of a Type step is still waiting in the event loop then, so a folder opened by it shows
    // up in the entry of the step after.
    QStringList Folders;
    // The titles of the boxes the dialog showed itself, such as its "file not found"; a
    // question is answered No.
    QStringList Boxes;
    // True when the dialog had to be rejected here, either because a step ran out of tries or
    // because the dialog was still up after the last step. Tests that only look into a dialog
    // expect true, those that choose a file expect false.
    bool ClosedUnanswered = false;

private:
    // One tick does one thing: it answers a box standing above the dialog, tries the current step,
    // or counts an idle tick. With no modal window up it does nothing, so the timer may run before
    // the dialog appears and after it is gone.
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (modal && !dialog) {
            // A modal window that is no file dialog is a box the dialog opened. It is dealt with
            // before the busy check below, so that a box opened from within a step is answered too
            // and cannot hold that step up for ever.
            Boxes.append(modal->windowTitle());
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box && box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else
                modal->close();
            return;
        }
        if (!dialog || mBusy)
            return;
        // A step can run an event loop of its own, in which the timer ticks again. The flag keeps
        // the same step from being started a second time inside itself.
        mBusy = true;
        if (mNext < mSteps.size()) {
            if (mSteps[mNext](dialog)) {
                // Only a step that returned true moves on, and the next one starts with a full
                // count of tries. The folder is noted here, before the next tick.
                ++mNext;
                mTries = 0;
                Folders.append(dialog->directory().absolutePath());
            } else if (++mTries > PatientTicks) {
                // A step that never comes true fails the test instead of keeping it waiting.
                ClosedUnanswered = true;
                dialog->reject();
            }
        } else if (++mIdleTicks > 5) {
            // Reached on the sixth tick after the last step, about 120 ms at 20 ms a tick. The
            // wait leaves an Enter sent by the last step time to close the dialog by itself, which
            // then counts as answered.
            ClosedUnanswered = true;
            dialog->reject();
        }
        mBusy = false;
    }

    static constexpr int PatientTicks = 500; // ten seconds
    std::vector<Step> mSteps;
    std::size_t mNext = 0;
    // Failed tries of the current step in a row; a step that succeeds sets it back to 0. The 501st
    // failure rejects the dialog.
    int mTries = 0;
    int mIdleTicks = 0;
    bool mBusy = false;
    QTimer mTimer;
};

// The dialog's detail view once it is shown and lists the file, or null until then.
QTreeView *treeListing(QFileDialog *dialog, const QString &file)
{
    // The view and the model are found inside Qt's own dialog, by object name and by type. A null
    // result is no failure: the calling step returns false and asks again at the next tick, as Qt
    // reads a folder in the background.
    auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog->findChild<QFileSystemModel *>();
    if (!files || !model || !files->isVisible())
        return nullptr;
    const QModelIndex entry = model->index(file);
    // An entry can be found by its path while the folder's rows are still missing from the model.
    // Without the row count a step could measure columns of an empty list.
    if (!entry.isValid() || model->rowCount(entry.parent()) == 0)
        return nullptr;
    return files;
}

void touch(const QString &path)
{
    // Opening for writing creates an empty file, or empties one that is there. QVERIFY returns
    // from this helper alone: the test is marked as failed but its function goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void nameFilters_data();
    void nameFilters();
    void messagesGoThroughTheSeam();
    void errorBoxAddsFullStopAndTitle();
    void laterErrorBoxWaitsForTheEventLoop();
    void productionMessageBoxHasNoIconAndOneButton();
    void productionErrorBoxHasErrorIcon();
    void productionBoxesAreWideEnoughForTheirTitle_data();
    void productionBoxesAreWideEnoughForTheirTitle();
    void productionSaveChangesQuestion_data();
    void productionSaveChangesQuestion();
    void productionQuestionDefaultsToNo_data();
    void productionQuestionDefaultsToNo();
    void productionQuestionsShowTheirDetails_data();
    void productionQuestionsShowTheirDetails();
    void productionListChoiceShowsTheSelectedLinesDetails();
    void productionFileDialogsFollowTheirDesignAndRememberTheFolder();
    void productionOpenDialogTakesTypedNamesAsTheyAre_data();
    void productionOpenDialogTakesTypedNamesAsTheyAre();
    void productionDialogsMatchEveryFileWithStarDotStar();
    void productionOpenDialogListsThePlacesUnderTheirNames();
    void productionSaveDialogShowsLongNamesWholeAndKeepsTheNameAfterNo();
    void productionFileDialogIsAsWideAtEveryOpening();
    void productionSaveDialogStartsWithTheNameGiven();

    void guardedHandlerErrorGoesToErrorBox_data();
    void guardedHandlerErrorGoesToErrorBox();
    void handlersRunInsideTheHostOfTheirWindow();
    void applicationCatchesEscapedErrors();

    void exitFiresWhenFocusMovesInsideTheForm();
    void exitWaitsWhileFocusIsInAnotherWindow();
    void commitRunsTheExitAndLeavesNoActiveControl();
    void commitPassesAnErrorOn();
    void errorInExitDuringFocusMoveShowsErrorBox();
    void focusMovedByAnExitHandlerFiresNothing();
    void messageInExitDropsTheClickThatCausedIt();
    void clickAfterQuietExitStillClicks();
    void detachedFormFiresNoExit();

    void programTextIsNeverCut();
    void typingStopsAtTheLimit();
    void overlongTextCanShrinkButNotGrow();
    void pasteIsCutToTheRoomLeft();
    void selectionCanBeReplaced();

    void checkBoxClickFollowsEveryStateChange();
    void comboChangeOnlyOnUserPick();
    void editChangeOnEveryTextChange();

    void hintParts_data();
    void hintParts();
    void hintFollowsThePointer();

    void childWindowKeepsItsClientSize();
    void formScrollsWhereItIsSmallerThanItsDesign_data();
    void formScrollsWhereItIsSmallerThanItsDesign();
    void focusAndWheelScrollTheForm();
    void formTextTakesThePalettesColours();
};

void ToolkitTest::nameFilters_data()
{
    // The filter is a row of descriptions and patterns divided by bars; Qt wants one text for each
    // pair, with the patterns in brackets.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("described with pattern")
        << "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*"
        << QStringList{"Diablo II save files (*.d2s)", "All files (*.*)"};
    QTest::newRow("pattern added") << "Item files|*.item" << QStringList{"Item files (*.item)"};
    // A description without its pattern gets it added, and the semicolon between patterns becomes
    // the blank Qt uses: \"Both|*.a;*.b\" gives \"Both (*.a *.b)\".
    QTest::newRow("several patterns") << "Both|*.a;*.b" << QStringList{"Both (*.a *.b)"};
    // Three parts make one pair and a rest: Orphan has no pattern to go with it and gives no
    // filter.
    QTest::newRow("trailing description dropped")
        << "Text (*.txt)|*.txt|Orphan" << QStringList{"Text (*.txt)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void ToolkitTest::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter), expected);
}

void ToolkitTest::messagesGoThroughTheSeam()
{
    ScopedFakeDialogs dialogs;
    dialogs->OpenAnswers.push_back(QStringLiteral("/tmp/a.d2s"));
    // The count runs through the whole program, so the test compares with where it stood and not
    // with a fixed number. Recorded dialogs count like real ones: open, save and message make the
    // 3 expected below.
    const std::uint64_t before = ModalRunCount();
    const FileDialogSpec design{QStringLiteral("OpenDialog"),
                                QStringLiteral("Title"),
                                QStringLiteral("A|*.a"),
                                QStringLiteral("a"),
                                true,
                                false,
                                QString(),
                                {}};
    QCOMPARE(RunOpenDialog(nullptr, design), std::optional<QString>(QStringLiteral("/tmp/a.d2s")));
    // No answer was queued for saving, so the recording dialog behaves as a cancelled one. The
    // request is recorded all the same and has to equal the design in each field.
    QCOMPARE(RunSaveDialog(nullptr, design), std::nullopt);
    ShowMessage(nullptr, QStringLiteral("Failed to open file"), QStringLiteral("Error"));
    QCOMPARE(ModalRunCount(), before + 3);
    QCOMPARE(dialogs->OpenRequests, QList<FileDialogSpec>{design});
    QCOMPARE(dialogs->SaveRequests, QList<FileDialogSpec>{design});
    QCOMPARE(dialogs->Messages, (QList<RecordedMessage>{{QStringLiteral("Failed to open file"),
                                                         QStringLiteral("Error")}}));
}

void ToolkitTest::errorBoxAddsFullStopAndTitle()
{
    ScopedFakeDialogs dialogs;
    ShowErrorBox(nullptr, QStringLiteral("'abc' is not a valid integer value"));
    // The caller gives neither full stop nor title; both are added on the way to the box, which is
    // why the recorded text differs from the one passed in.
    QCOMPARE(dialogs->ErrorBoxes,
             (QList<RecordedMessage>{{QStringLiteral("'abc' is not a valid integer value."),
                                      QStringLiteral("Quillmark")}}));
}

void ToolkitTest::laterErrorBoxWaitsForTheEventLoop()
{
    ScopedFakeDialogs dialogs;
    const std::uint64_t before = ModalRunCount();
    ShowErrorBoxLater(QStringLiteral("Invalid floating point operation"));
    // The count rises at the call, while the box itself comes from the event loop later. Code that
    // compares counts around a handler therefore notices a message that is not on the screen yet.
    QVERIFY(ModalRunCount() != before);
    QVERIFY(dialogs->ErrorBoxes.isEmpty());
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("Invalid floating point operation."));
}

void ToolkitTest::productionMessageBoxHasNoIconAndOneButton()
{
    ModalWatchdog watchdog;
    // The locals start with values other than the expected ones, here Warning against NoIcon and
    // below AutoText against PlainText. If the inspection did not run, the comparisons would fail
    // instead of passing by chance.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString text;
    qsizetype buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Inside the lambda a failed QVERIFY leaves only the lambda. The test function goes on to
        // its own comparisons, which then see the starting values.
        QVERIFY(box);
        icon = box->icon();
        text = box->text();
        buttons = box->buttons().size();
        format = box->textFormat();
    };
    // The tags are there on purpose: with Qt's automatic format the text could be taken for rich
    // text and lose them, so the box has to be set to plain text for a message to show as written.
    ShowMessage(nullptr, QStringLiteral("<b>Failed</b> to open file"), QStringLiteral("Error"));
    QCOMPARE(watchdog.Closed, QStringList{QStringLiteral("Error")});
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(text, QStringLiteral("<b>Failed</b> to open file"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, 1);
}

void ToolkitTest::productionBoxesAreWideEnoughForTheirTitle_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << QStringLiteral("message");
    QTest::newRow("message with informative text") << QStringLiteral("informative");
    QTest::newRow("question") << QStringLiteral("question");
    QTest::newRow("save question") << QStringLiteral("save");
}

// Qt sizes a box by its text: a short text under a long caption cut the caption ("Error
// savin... e character"). The box leaves room for the whole caption and three title buttons.
void ToolkitTest::productionBoxesAreWideEnoughForTheirTitle()
{
    QFETCH(QString, kind);
    ModalWatchdog watchdog;
    int width = 0;
    watchdog.Inspect = [&](QWidget *modal) { width = modal->width(); };
    const QString caption = QStringLiteral("Error saving the character, with a longer caption");
    if (kind == QStringLiteral("message"))
        ShowMessage(nullptr, QStringLiteral("Ok"), caption);
    else if (kind == QStringLiteral("informative"))
        ShowMessage(nullptr, QStringLiteral("Ok"), caption, QStringLiteral("/tmp/a.d2s"));
    else if (kind == QStringLiteral("question"))
        static_cast<void>(AskYesNo(nullptr, QStringLiteral("Ok?"), caption));
    // The save question takes other arguments and is asked separately below, so in its row no box
    // has been up at this point.
    QCOMPARE(watchdog.Closed.size(), kind == QStringLiteral("save") ? 0 : 1);
    if (kind == QStringLiteral("save")) {
        // The long text goes in as the name of the character's file here, not as the caption; the
        // box chooses its own title. The width is therefore compared with the title the watchdog
        // saw.
        static_cast<void>(AskSaveChanges(nullptr, caption, QString()));
        QCOMPARE(watchdog.Closed.size(), 1);
    }
    // The font of Qt's child window title bars stands in for the caption's font, and the height of
    // a title bar for the width of one title button. The box needs the caption's width plus three
    // such heights.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int buttons = 3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(width >= title.horizontalAdvance(watchdog.Closed[0]) + buttons,
             qPrintable(QString::number(width)));
}

void ToolkitTest::productionErrorBoxHasErrorIcon()
{
    ModalWatchdog watchdog;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        icon = box->icon();
        text = box->text();
    };
    ShowErrorBox(nullptr, QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(watchdog.Closed, QStringList{QStringLiteral("Quillmark")});
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, QStringLiteral("'x' is not a valid integer value."));
}

namespace {

// A button's letter is a shortcut of the box's window: the box must be the active window. The
// button is then pressed for a moment before it clicks.
void pressAltLetter(QWidget *box, QChar letter)
{
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    // Qt's codes for letter keys equal the capital letters' character codes, so the letter can be
    // cast, but only as a capital: the S at the end of \"Alt+S\" is Qt::Key_S.
    QTest::keyClick(box, Qt::Key(letter.unicode()), Qt::AltModifier);
    // Waits for the delayed click to close the box. Returning earlier would leave the box to the
    // watchdog, whose closing could give another answer than the letter.
    QTRY_VERIFY(!box->isVisible());
}

} // namespace

void ToolkitTest::productionSaveChangesQuestion_data()
{
    // The value of press is read by the inspection in productionSaveChangesQuestion: a button's
    // name, Escape, Enter, or \"Alt+\" with the capital letter last.
    QTest::addColumn<QString>("press");
    QTest::addColumn<SaveChangesAnswer>("answer");
    QTest::newRow("Save") << "Save" << SaveChangesAnswer::Save;
    QTest::newRow("Discard") << "Discard" << SaveChangesAnswer::Discard;
    QTest::newRow("Cancel") << "Cancel" << SaveChangesAnswer::Cancel;
    QTest::newRow("Escape") << "Escape" << SaveChangesAnswer::Cancel;
    QTest::newRow("Enter") << "Enter" << SaveChangesAnswer::Save;
    QTest::newRow("Alt+S") << "Alt+S" << SaveChangesAnswer::Save;
    QTest::newRow("Alt+D") << "Alt+D" << SaveChangesAnswer::Discard;
}

void ToolkitTest::productionSaveChangesQuestion()
{
    QFETCH(QString, press);
    QFETCH(SaveChangesAnswer, answer);
    ModalWatchdog watchdog;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text, informative;
    QMessageBox::StandardButtons buttons;
    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *escapeButton = nullptr;
    QAbstractButton *save = nullptr;
    QAbstractButton *cancel = nullptr;
    QStringList captions;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // A button that is missing gives an empty caption, so the test ends in a failed comparison
        // instead of calling into a null pointer. The list keeps the order Save, Discard, Cancel,
        // on which captions[0] and captions[1] rest.
        for (QMessageBox::StandardButton b :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            captions.append(box->button(b) ? box->button(b)->text() : QString());
        icon = box->icon();
        text = box->text();
        informative = box->informativeText();
        buttons = box->standardButtons();
        // These pointers are kept to be compared with each other after the question is over. They
        // must not be followed then, since the box and its buttons belong to the call that has
        // returned.
        defaultButton = box->defaultButton();
        escapeButton = box->escapeButton();
        save = box->button(QMessageBox::Save);
        cancel = box->button(QMessageBox::Cancel);
        // The answer comes last in the inspection because it closes the box: everything to be
        // compared has to be read before it.
        if (press == QStringLiteral("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == QStringLiteral("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (press.startsWith(QStringLiteral("Alt+")))
            pressAltLetter(box, press.back());
        else if (press == QStringLiteral("Save"))
            box->button(QMessageBox::Save)->click();
        else if (press == QStringLiteral("Discard"))
            box->button(QMessageBox::Discard)->click();
        else
            box->button(QMessageBox::Cancel)->click();
    };
    const QString path = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/saves/hero.d2s"));
    QCOMPARE(AskSaveChanges(nullptr, QStringLiteral("hero.d2s"), path), answer);
    QCOMPARE(watchdog.Closed, QStringList{QStringLiteral("Quillmark")});
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, QStringLiteral("Save changes to hero.d2s?"));
    QCOMPARE(informative, QDir::toNativeSeparators(path));
    QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The pointer itself is tested as well: two null pointers are equal, so a box with neither a
    // Save button nor a default button would pass the comparison alone.
    QVERIFY(save && defaultButton == save);
    QVERIFY(cancel && escapeButton == cancel);
    QCOMPARE(captions[0], QStringLiteral("&Save"));
    QCOMPARE(captions[1], QStringLiteral("&Discard"));
}

void ToolkitTest::productionQuestionsShowTheirDetails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("details");
    QTest::newRow("Yes or No, with details") << "yes no"
                                             << "Level: 7 → 8\nGold on person: 0 → 10";
    QTest::newRow("Yes or No, without") << "yes no"
                                        << "";
    QTest::newRow("own buttons, with details") << "buttons"
                                               << "Level: 7 → 8";
    QTest::newRow("own buttons, without") << "buttons"
                                          << "";
}

// The details are Qt's "Show Details...": a box without them has no such button.
void ToolkitTest::productionQuestionsShowTheirDetails()
{
    QFETCH(QString, kind);
    QFETCH(QString, details);
    ModalWatchdog watchdog;
    // Two rows expect empty details, so the start value must be something else: with an empty
    // start those rows would pass although no box was ever seen.
    QString shown = QStringLiteral("not asked");
    int buttons = 0;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        shown = box->detailedText();
        buttons = int(box->buttons().size());
    };
    const QString caption = QStringLiteral("Quillmark");
    if (kind == QStringLiteral("yes no")) {
        // Nobody presses a button here. The watchdog closes the box, which answers as Escape does,
        // so the result is No.
        QVERIFY(!AskYesNo(nullptr, QStringLiteral("Read it again?"), caption, {}, details));
    } else {
        const QuestionSpec question{
            .text = QStringLiteral("Replace it?"),
            .caption = caption,
            .buttons = {QStringLiteral("&Replace"), QStringLiteral("Cancel")},
            .defaultButton = 1,
            .escapeButton = 1,
            .detailed = details};
        // The answer is the position in the list of buttons. Closing the box gives the escape
        // button, number 1, which is Cancel.
        QCOMPARE(AskQuestion(nullptr, question), 1);
    }
    QCOMPARE(watchdog.Closed.size(), 1);
    QCOMPARE(shown, details);
    // Two buttons are the question's own in both kinds. Details add Qt's button for showing them
    // as a third, so 3 with details and 2 without.
    QCOMPARE(buttons, details.isEmpty() ? 2 : 3);
}

// The list beside the lines shows what the selected line gives, and follows the selection.
void ToolkitTest::productionListChoiceShowsTheSelectedLinesDetails()
{
    ListChoiceSpec choice;
    choice.objectName = QStringLiteral("BackupDialog");
    choice.title = QStringLiteral("Restore backup");
    choice.listName = QStringLiteral("BackupList");
    choice.lines = {QStringLiteral("first"), QStringLiteral("second")};
    choice.chooseName = QStringLiteral("RestoreButton");
    choice.chooseCaption = QStringLiteral("&Restore");
    choice.detailName = QStringLiteral("BackupDifferenceList");
    QList<int> asked;
    // Called with the number of the selected line, counted from 0. Each call is noted in asked, so
    // the test sees when the dialog asks and not just what it shows.
    choice.detailOf = [&asked](int line) {
        asked << line;
        return line == 0 ? QStringList{QStringLiteral("Level: 7 → 8")}
                         : QStringList{QStringLiteral("a"), QStringLiteral("b")};
    };
    ModalWatchdog watchdog;
    QList<QStringList> seen;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("BackupList"));
        auto *detail = modal->findChild<QListWidget *>(QStringLiteral("BackupDifferenceList"));
        QVERIFY(list && detail);
        QVERIFY(detail->geometry().left() >= list->geometry().right());
        // Reads the detail list afresh at each call, since its rows are replaced whenever the
        // selection changes.
        const auto lines = [detail] {
            QStringList texts;
            for (int row = 0; row < detail->count(); ++row)
                texts << detail->item(row)->text();
            return texts;
        };
        // Read before anything is selected by the test: the first line is already selected when
        // the dialog opens and its details are there.
        seen << lines();
        list->setCurrentRow(1);
        seen << lines();
        list->setCurrentRow(0);
        seen << lines();
        // Row 0 was selected again just before, so the choice returned is 0. The click also ends
        // the dialog, which is why it comes last.
        modal->findChild<QPushButton *>(QStringLiteral("RestoreButton"))->click();
    };
    QCOMPARE(RunListChoice(nullptr, choice), std::optional<int>(0));
    QCOMPARE(seen, (QList<QStringList>{{QStringLiteral("Level: 7 → 8")},
                                       {QStringLiteral("a"), QStringLiteral("b")},
                                       {QStringLiteral("Level: 7 → 8")}}));
    QCOMPARE(asked, (QList<int>{0, 1, 0}));
}

void ToolkitTest::productionQuestionDefaultsToNo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << QStringLiteral("yes") << true;
    QTest::newRow("No") << QStringLiteral("no") << false;
    QTest::newRow("Escape") << QStringLiteral("escape") << false;
    // Enter presses the default button, which is No: a user who hits the key without reading does
    // not agree to anything.
    QTest::newRow("Enter") << QStringLiteral("enter") << false;
    QTest::newRow("Alt+Y") << QStringLiteral("Alt+Y") << true;
    QTest::newRow("Alt+N") << QStringLiteral("Alt+N") << false;
}

// The Yes/No question: the warning icon, the caption as title, Yes and No with No the default
// and the answer to Escape, the text shown as it is.
void ToolkitTest::productionQuestionDefaultsToNo()
{
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    ModalWatchdog watchdog;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList captions;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        captions = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        icon = box->icon();
        buttons = box->standardButtons();
        // The box hands out its buttons as widgets; turning them into their standard codes here,
        // while the box lives, leaves plain values to compare afterwards.
        defaultButton = box->standardButton(box->defaultButton());
        escapeButton = box->standardButton(qobject_cast<QAbstractButton *>(box->escapeButton()));
        text = box->text();
        format = box->textFormat();
        if (answer.startsWith(QStringLiteral("Alt+")))
            pressAltLetter(box, answer.back());
        else if (answer == QStringLiteral("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (answer == QStringLiteral("no"))
            box->button(QMessageBox::No)->click();
        else
            QTest::keyClick(box,
                            answer == QStringLiteral("escape") ? Qt::Key_Escape : Qt::Key_Return);
    };
    const QString question = QStringLiteral("<b>Open</b> it anyway?\n\nReally?");
    QCOMPARE(AskYesNo(nullptr, question, QStringLiteral("Not an early-format save")), yes);
    QCOMPARE(watchdog.Closed, QStringList{QStringLiteral("Not an early-format save")});
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(escapeButton, QMessageBox::No);
    QCOMPARE(text, question);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(captions, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

void ToolkitTest::productionFileDialogsFollowTheirDesignAndRememberTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("hero.d2s"));
    {
        // The inner block ends the life of the file object, so the file exists and is closed
        // before a dialog lists it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const FileDialogSpec open{QStringLiteral("OpenDialog"),
                              QStringLiteral("Open it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s|All files (*.*)|*.*"),
                              QStringLiteral("d2s"),
                              true,
                              false,
                              QString(),
                              {}};
    const FileDialogSpec save{QStringLiteral("SaveDialog1"),
                              QStringLiteral("Save it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s"),
                              QStringLiteral("d2s"),
                              false,
                              true,
                              QString(),
                              {}};

    ModalWatchdog watchdog;
    QString seenName, seenTitle, seenSuffix, seenFolder;
    QStringList seenFilters;
    QFileDialog::FileMode seenMode = QFileDialog::Directory;
    QFileDialog::AcceptMode seenAccept = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
    QString choose;
    // Serves the four dialogs below. With a name in choose it types the name and accepts; with
    // choose empty it only looks, and the watchdog closes the dialog, which gives no path.
    watchdog.Inspect = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        seenName = dialog->objectName();
        seenTitle = dialog->windowTitle();
        seenFilters = dialog->nameFilters();
        seenSuffix = dialog->defaultSuffix();
        seenMode = dialog->fileMode();
        seenAccept = dialog->acceptMode();
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seenFolder = dialog->directory().absolutePath();
        if (!choose.isEmpty()) {
            // Typed into the file name box, as a user does.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(choose);
            // QFileDialog hides accept from outside callers while QDialog offers it. The call is
            // virtual, so the file dialog's own handling of the typed name still runs, with its
            // check of the name and the added extension.
            static_cast<QDialog *>(dialog)->accept();
        }
    };

    choose = existing;
    QCOMPARE(RunOpenDialog(nullptr, open), std::optional<QString>(existing));
    QCOMPARE(seenName, QStringLiteral("OpenDialog"));
    QCOMPARE(seenTitle, QStringLiteral("Open it"));
    QCOMPARE(seenFilters, (QStringList{"Saves (*.d2s)", "All files (*.*)"}));
    QCOMPARE(seenSuffix, QStringLiteral("d2s"));
    QCOMPARE(seenMode, QFileDialog::ExistingFile);
    QCOMPARE(seenAccept, QFileDialog::AcceptOpen);

    // The next run starts where the last one was left; cancelling gives no path.
    choose.clear();
    QCOMPARE(RunOpenDialog(nullptr, open), std::nullopt);
    // The design names no start folder, so this folder can come only from the previous run, where
    // the chosen file's full path led to it.
    QCOMPARE(seenFolder, QFileInfo(folder.path()).absoluteFilePath());

    choose = folder.filePath(QStringLiteral("copy"));
    // The typed name has no extension and gets the design's: \"copy\" comes back as \"copy.d2s\".
    // No file of that name exists, so no question about replacing it comes up.
    QCOMPARE(RunSaveDialog(nullptr, save),
             std::optional<QString>(folder.filePath(QStringLiteral("copy.d2s"))));
    QCOMPARE(seenName, QStringLiteral("SaveDialog1"));
    QCOMPARE(seenAccept, QFileDialog::AcceptSave);
    QVERIFY(confirmsOverwrite);

    // A start folder, as the frame keeps one across runs, wins over where the dialog was left.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // A copy of the design that differs in the start folder alone. The earlier runs left their
    // dialogs in the other folder, so seeing this one shows which of the two counts.
    FileDialogSpec started = open;
    started.startFolder = elsewhere.path();
    choose.clear();
    QCOMPARE(RunOpenDialog(nullptr, started), std::nullopt);
    QCOMPARE(seenFolder, QFileInfo(elsewhere.path()).absoluteFilePath());
}

void ToolkitTest::productionSaveDialogShowsLongNamesWholeAndKeepsTheNameAfterNo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString longName = QStringLiteral("Necromancer of the long winter, kept.d2s");
    // The file has to exist before the dialog opens: the first step waits for it in the list, and
    // saving under its name is what raises the question.
    touch(folder.filePath(longName));
    const FileDialogSpec save{QStringLiteral("SaveDialog1"),
                              QStringLiteral("Save it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s"),
                              QStringLiteral("d2s"),
                              false,
                              true,
                              folder.path(),
                              {}};
    int nameColumn = 0;
    int nameText = 0;
    QStringList cutHeaders;
    QString focusAfterNo;
    // Four steps in a row, each starting on a tick after the one before has succeeded. None of
    // them closes the dialog, so the user rejects it in the end and the run gives no path.
    FileDialogUser user({
        // Once the folder is listed: the column shows the long name whole, beside its icon, and
        // every column its caption.
        [&](QFileDialog *dialog) {
            QTreeView *files = treeListing(dialog, folder.filePath(longName));
            auto *model = dialog->findChild<QFileSystemModel *>();
            if (!files)
                return false;
            QHeaderView *header = files->header();
            nameColumn = header->sectionSize(0);
            // The name needs the width of its letters in the view's font and that of the small
            // icon in front of it.
            nameText = files->fontMetrics().horizontalAdvance(longName) +
                       files->style()->pixelMetric(QStyle::PM_SmallIconSize);
            // Columns the dialog hides have no caption to cut. For the rest, a width below the
            // header's own size hint means the caption does not fit, and the caption is noted so
            // that a failure names the column.
            for (int column = 0; column < header->count(); ++column)
                if (!header->isSectionHidden(column) &&
                    header->sectionSize(column) < header->sectionSizeHint(column))
                    cutHeaders.append(model->headerData(column, Qt::Horizontal).toString());
            return true;
        },
        // The existing file picked in the list, then Save: the question before it is replaced,
        // answered No.
        [&](QFileDialog *dialog) {
            auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            auto *model = dialog->findChild<QFileSystemModel *>();
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *saveButton = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (!files || !model || !saveButton)
                return false;
            files->setFocus();
            // A real click in the view, in the middle of the file's entry, so that the dialog
            // takes the name over from the list as it does for a user.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualRect(model->index(folder.filePath(longName))).center());
            // The click returns only when the question it raises has been answered. Sent from the
            // event loop, it lets this step finish first; a later tick then finds the question and
            // answers No.
            QTimer::singleShot(0, saveButton, [saveButton] { saveButton->click(); });
            return true;
        },
        // Back in the dialog, as the window system activates it when the question goes.
        [](QFileDialog *dialog) {
            if (QApplication::activeModalWidget() != dialog)
                return false;
            dialog->activateWindow();
            return true;
        },
        [&](QFileDialog *) {
            // A step of its own and not part of the one before: the tick between them lets the
            // dialog take in its activation before the focus is read.
            const QWidget *focus = QApplication::focusWidget();
            focusAfterNo = focus ? focus->objectName() : QStringLiteral("nothing");
            return true;
        },
    });
    QCOMPARE(RunSaveDialog(nullptr, save), std::nullopt);
    QVERIFY(user.ClosedUnanswered);
    // Exactly one box, under the dialog's own title: the question was asked once, and answering No
    // led back to the dialog and not to another question.
    QCOMPARE(user.Boxes, QStringList{QStringLiteral("Save it")});
    QVERIFY2(nameColumn >= nameText, qPrintable(QStringLiteral("the name column is %1 pixels, "
                                                               "the name and its icon %2")
                                                    .arg(nameColumn)
                                                    .arg(nameText)));
    QCOMPARE(cutHeaders, QStringList());
    QCOMPARE(focusAfterNo, QStringLiteral("fileNameEdit"));
}

void ToolkitTest::productionFileDialogIsAsWideAtEveryOpening()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Forty letters and the extension make 44 characters, so the name column has to be wider than
    // usual and the dialog with it.
    const QString longName = QString(40, QLatin1Char('n')) + QStringLiteral(".d2s");
    touch(folder.filePath(longName));
    const FileDialogSpec open{QStringLiteral("OpenDialog"),
                              QStringLiteral("Open it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s"),
                              QStringLiteral("d2s"),
                              true,
                              false,
                              folder.path(),
                              {}};
    // Qt keeps the columns it was left with in its own settings and gives them back at the
    // next opening, in this run and in later ones: every opening is as wide as the first.
    QList<int> widths;
    QList<bool> columnsShown;
    for (int opening = 0; opening < 3; ++opening) {
        // Each opening gets a user of its own, since a FileDialogUser goes through its steps once
        // and remembers that it closed the dialog.
        FileDialogUser user({[&](QFileDialog *dialog) {
            QTreeView *files = treeListing(dialog, folder.filePath(longName));
            if (!files)
                return false;
            QHeaderView *header = files->header();
            int columns = 0;
            // Adds up the columns in view. If the sum is no larger than the view's inner width, no
            // column lies beyond its edge.
            for (int column = 0; column < header->count(); ++column)
                if (!header->isSectionHidden(column))
                    columns += header->sectionSize(column);
            widths.append(dialog->width());
            // A screen too narrow for every column takes a dialog as wide as it is.
            columnsShown.append(columns <= files->viewport()->width() ||
                                dialog->width() == dialog->screen()->availableGeometry().width());
            return true;
        }});
        QCOMPARE(RunOpenDialog(nullptr, open), std::nullopt);
        QVERIFY(user.ClosedUnanswered);
    }
    // Comes before the next line, which reads the first width: on an empty list that read would
    // not be allowed.
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths, QList<int>(3, widths.constFirst()));
    QCOMPARE(columnsShown, QList<bool>(3, true));
}

void ToolkitTest::productionSaveDialogStartsWithTheNameGiven()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FileDialogSpec save{QStringLiteral("SaveDialog1"),
                        QStringLiteral("Save it"),
                        QStringLiteral("Saves (*.d2s)|*.d2s"),
                        QStringLiteral("d2s"),
                        false,
                        true,
                        folder.path(),
                        {}};
    // A bare name, for which no file exists in the folder. It is put into the file name box as it
    // is, while the folder comes from startFolder.
    save.startName = QStringLiteral("Hero.d2s");
    QString typed, shownFolder;
    FileDialogUser user({[&](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The box can exist before the dialog is shown; its text is read once it is visible, as a
        // user would first see it.
        if (!name || !name->isVisible())
            return false;
        typed = name->text();
        shownFolder = dialog->directory().absolutePath();
        return true;
    }});
    QCOMPARE(RunSaveDialog(nullptr, save), std::nullopt);
    QCOMPARE(typed, QStringLiteral("Hero.d2s"));
    QCOMPARE(shownFolder, QFileInfo(folder.path()).absoluteFilePath());
}

void ToolkitTest::productionOpenDialogListsThePlacesUnderTheirNames()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The links in the temporary folder's path are resolved first, so that these paths stay the
    // same wherever the system keeps its temporary files behind a link.
    const QString newer = QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/a/save");
    const QString older = QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/b/save");
    QVERIFY(QDir().mkpath(newer) && QDir().mkpath(older));
    QFile save(newer + QStringLiteral("/Hero.d2s"));
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.close();
    const QList<FileDialogPlace> places{
        {newer, QStringLiteral("Diablo II saves (Wine: ~/Games/diablo)")},
        {older, QStringLiteral("Diablo II saves (Wine: ~/.wine)")}};
    FileDialogSpec open{QStringLiteral("OpenDialog"),
                        QStringLiteral("Select character save file to open"),
                        QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*"),
                        QStringLiteral("d2s"),
                        true,
                        false,
                        newer,
                        places};
    // Taken before the run, because the same list is needed twice: as the part of the sidebar that
    // comes before the given places, and as the state Qt has to be back in afterwards.
    const QList<QUrl> qtPlaces = QFileDialog().sidebarUrls();
    const QList<QUrl> placeUrls{QUrl::fromLocalFile(newer), QUrl::fromLocalFile(older)};

    ModalWatchdog watchdog;
    QList<QUrl> seenUrls;
    QStringList seenNames, seenTips;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // The folders' entries are named again by Qt while it reads them.
        QTest::qWait(300);
        seenUrls = dialog->sidebarUrls();
        auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        QVERIFY(sidebar && sidebar->model());
        // The names are read from the sidebar's model, row by row, because the list of URLs says
        // nothing about the text shown for each.
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            const QModelIndex entry = sidebar->model()->index(row, 0);
            seenNames.append(entry.data(Qt::DisplayRole).toString());
            seenTips.append(entry.data(Qt::ToolTipRole).toString());
        }
        // When the variable names a folder, a picture of the dialog is stored there. Without it
        // nothing is written, and the checks are the same either way.
        const QString shots = qEnvironmentVariable("QUILLMARK_SHOTS");
        if (!shots.isEmpty())
            dialog->grab().save(shots + QStringLiteral("/open-dialog-places.png"));
    };
    QCOMPARE(RunOpenDialog(nullptr, open), std::nullopt);
    QCOMPARE(seenUrls, qtPlaces + placeUrls);
    QCOMPARE(seenNames.size(), seenUrls.size());
    // Skips Qt's own places, whose names depend on the system, and compares the two that were
    // given.
    QCOMPARE(seenNames.mid(qtPlaces.size()), (QStringList{places[0].name, places[1].name}));
    QCOMPARE(seenTips.mid(qtPlaces.size()),
             (QStringList{QDir::toNativeSeparators(newer), QDir::toNativeSeparators(older)}));
    // Qt keeps its own places for the next dialog, not these.
    QCOMPARE(QFileDialog().sidebarUrls(), qtPlaces);
}

void ToolkitTest::productionOpenDialogTakesTypedNamesAsTheyAre_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("lastFolder");
    QTest::newRow("a sub-folder opens, then a file in it")
        << "d2s" << QStringList{"sub", "inner"} << "sub/inner.d2s"
        << "sub";
    // The typed name is a file as it stands, so it must come back without an added extension,
    // although the design names one.
    QTest::newRow("an existing file without extension") << "d2s" << QStringList{"hero"} << "hero"
                                                        << ".";
    // Nothing is called \"other\", so the name is completed to \"other.d2s\", which exists.
    QTest::newRow("a name that does not exist gets the extension")
        << "d2s" << QStringList{"other"} << "other.d2s"
        << ".";
    QTest::newRow("an item file without extension") << "item" << QStringList{"hero"} << "hero"
                                                    << ".";
    QTest::newRow("an item file by its name alone")
        << "item" << QStringList{"sword"} << "sword.item"
        << ".";
}

void ToolkitTest::productionOpenDialogTakesTypedNamesAsTheyAre()
{
    QFETCH(QString, extension);
    QFETCH(QStringList, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, lastFolder);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir root(folder.path());
    QVERIFY(root.mkdir(QStringLiteral("sub")));
    // The set makes the rows differ: \"hero\" exists without an extension and \"hero.d2s\" does
    // not, while \"other\" and \"sword\" exist only with one.
    for (const char *name : {"sub/inner.d2s", "hero", "hero.d2s.bak", "other.d2s", "sword.item"})
        touch(root.filePath(QLatin1String(name)));
    const FileDialogSpec open{
        QStringLiteral("TypedNamesDialog") + extension,
        QStringLiteral("Open it"),
        QStringLiteral("Files (*.%1)|*.%1|All files (*.*)|*.*").arg(extension),
        extension,
        true,
        false,
        QString(),
        {}};
    // The first run only sets the folder the next one starts in.
    {
        FileDialogUser user({FileDialogUser::Type(root.filePath(QStringLiteral("other.d2s")))});
        QCOMPARE(RunOpenDialog(nullptr, open), std::optional<QString>(root.filePath("other.d2s")));
    }
    std::vector<FileDialogUser::Step> steps;
    // One step for each text. The Enter of one step is handled before the next tick, so the second
    // text is typed in the folder the first has opened.
    for (const QString &text : typed)
        steps.push_back(FileDialogUser::Type(text));
    FileDialogUser user(steps);
    const std::optional<QString> path = RunOpenDialog(nullptr, open);
    QCOMPARE(user.Boxes, QStringList());
    QVERIFY(!user.ClosedUnanswered);
    // A cancelled dialog gives no path; the empty text put in its place fails the comparison and
    // shows both values.
    QCOMPARE(path.value_or(QString()), QDir::cleanPath(root.filePath(chosen)));
    // For \"sub\" and then \"inner\" the entries are the root, noted before the first Enter took
    // effect, and then \"sub\". A row with one text has only the folder the dialog started in,
    // left there by the first run.
    QCOMPARE(user.Folders.constLast(), QDir::cleanPath(root.filePath(lastFolder)));
}

void ToolkitTest::productionDialogsMatchEveryFileWithStarDotStar()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir root(folder.path());
    // A name without a dot: read literally, the pattern *.* would leave it out, and this file
    // shows that it does not.
    touch(root.filePath(QStringLiteral("README")));
    touch(root.filePath(QStringLiteral("hero.d2s")));
    touch(root.filePath(QStringLiteral("notes.txt")));
    const QString filter = QStringLiteral("Saves (*.d2s)|*.d2s|All files (*.*)|*.*");
    for (const bool save : {false, true}) {
        const FileDialogSpec spec{QStringLiteral("StarDotStar%1").arg(save),
                                  QStringLiteral("Pick"),
                                  filter,
                                  QStringLiteral("d2s"),
                                  !save,
                                  save,
                                  QString(),
                                  {}};
        // Shown as designed, "All files (*.*)" offers every file, also one without a dot;
        // the save files' type offers the save files alone.
        const auto offered = [](QFileDialog *dialog) {
            QStringList names;
            auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
            if (!list)
                return names;
            const QAbstractItemModel *model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                // A file the filter rules out may keep its row and be greyed out instead. Only
                // rows that can be picked count as offered.
                if (model->flags(index).testFlag(Qt::ItemIsEnabled))
                    names.append(index.data().toString());
            }
            // Sorted by character code, so the result does not depend on the view's order:
            // capitals come first, which puts README before hero.d2s.
            names.sort();
            return names;
        };
        QList<QStringList> shown;
        QStringList shownFilters;
        // The dialog lists a folder in pieces, and filters it afresh in pieces: each step
        // waits until the list is whole.
        const auto showsAfter = [&](const QStringList &whole, const QString &next) {
            // The expected list and the next filter are captured by value, as the step outlives
            // the call that makes it. The rest refers to locals of the loop, which last until the
            // dialog is closed.
            return [&, whole, next](QFileDialog *dialog) {
                const QStringList names = offered(dialog);
                if (names != whole)
                    return false;
                shown.append(names);
                // An empty text marks the last step: it rejects the dialog itself, which gives no
                // path and spares the wait for the idle ticks.
                if (next.isEmpty())
                    dialog->reject();
                else
                    dialog->selectNameFilter(next);
                return true;
            };
        };
        FileDialogUser user({
            [&](QFileDialog *dialog) {
                // The design has no start folder, so the first step goes to the test's own. The
                // steps after it repeat until the listing matches, which also covers the time the
                // change of folder takes.
                dialog->setDirectory(root.path());
                dialog->selectNameFilter(QStringLiteral("All files (*.*)"));
                shownFilters = dialog->nameFilters();
                return true;
            },
            showsAfter({"README", "hero.d2s", "notes.txt"}, QStringLiteral("Saves (*.d2s)")),
            showsAfter({"hero.d2s"}, QString()),
        });
        if (save)
            QCOMPARE(RunSaveDialog(nullptr, spec), std::nullopt);
        else
            QCOMPARE(RunOpenDialog(nullptr, spec), std::nullopt);
        QCOMPARE(shownFilters, (QStringList{"Saves (*.d2s)", "All files (*.*)"}));
        QCOMPARE(shown, (QList<QStringList>{{"README", "hero.d2s", "notes.txt"}, {"hero.d2s"}}));
    }
}

void ToolkitTest::guardedHandlerErrorGoesToErrorBox_data()
{
    // Chooses the kind of error the handler throws: the program's HandlerError or a standard
    // exception. Both are expected to end in the same box, each text with a full stop added.
    QTest::addColumn<bool>("raised");
    QTest::addColumn<QString>("shown");
    QTest::newRow("handler error") << true << QStringLiteral("'12a' is not a valid integer value.");
    QTest::newRow("standard exception") << false << QStringLiteral("plain failure.");
}

void ToolkitTest::guardedHandlerErrorGoesToErrorBox()
{
    QFETCH(bool, raised);
    QFETCH(QString, shown);
    ScopedFakeDialogs dialogs;
    bool after = false;
    RunGuarded([raised, &after] {
        if (raised)
            throw HandlerError(QStringLiteral("'12a' is not a valid integer value"));
        throw std::runtime_error("plain failure");
        after = true;
    });
    QVERIFY(!after);
    // Waits, because the box may be shown from the event loop after RunGuarded has returned.
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0], (RecordedMessage{shown, QStringLiteral("Quillmark")}));
}

namespace {

// A window that counts the handlers it runs, as the views of a character do to make their
// steps.
class CountingHost : public QWidget, public HandlerHost {
public:
    int ran = 0;
    int depth = 0;
    int outermostDone = 0;

    // Handlers can run inside one another, and depth falls back to 0 only when the outermost is
    // done, so a click with a handler inside it counts as one finished piece of work. Nothing here
    // catches an error: a handler that threw through this method would leave depth too high, so
    // the guard has to lie inside the handler passed in.
    void RunHandler(const std::function<void()> &handler) override
    {
        ++ran;
        ++depth;
        handler();
        if (--depth == 0)
            ++outermostDone;
    }
};

} // namespace

void ToolkitTest::handlersRunInsideTheHostOfTheirWindow()
{
    ScopedFakeDialogs dialogs;
    CountingHost host;
    // The button sits in a group inside the host, so the host has to be looked for up through the
    // parents, not just at the widget itself.
    auto *group = new QWidget(&host);
    auto *button = new QPushButton(group);
    QWidget elsewhere;
    int clicks = 0;
    BindButtonClick(button, [&] {
        ++clicks;
        // A handler run inside it, of the same window and of none.
        RunGuarded(group, [] {});
        // This widget is a window of its own without a host. Its handler still runs, but the host
        // must not count it.
        RunGuarded(&elsewhere, [] {});
    });
    button->click();
    QCOMPARE(clicks, 1);
    // The click and the handler run for the group make 2. They are nested, so depth goes 1, 2, 1,
    // 0 and the outermost is done once.
    QCOMPARE(host.ran, 2);
    QCOMPARE(host.outermostDone, 1);
    // An error ends the handler, not the host's work.
    RunGuarded(button, [] { throw std::runtime_error("plain failure"); });
    QCOMPARE(host.outermostDone, 2);
    QCOMPARE(host.depth, 0);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
}

void ToolkitTest::applicationCatchesEscapedErrors()
{
    ScopedFakeDialogs dialogs;
    bool ranAfter = false;
    // Thrown from a timer, with no RunGuarded around it. What is left to catch it is the
    // application object that QUILLMARK_TEST_MAIN makes.
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("escaped"); });
    // Runs after the error, so its flag shows that the event loop is still going.
    QTimer::singleShot(5, qApp, [&ranAfter] { ranAfter = true; });
    QTRY_VERIFY(ranAfter);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("escaped."));
}

void ToolkitTest::exitFiresWhenFocusMovesInsideTheForm()
{
    Form form;
    // The exit events follow the focus, so it has to be in the first field, in an active window,
    // before a move away can count as leaving it.
    QVERIFY(FocusInActiveWindow(form.first));
    form.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(form.exits->ActiveControl(), form.second);
    // Leaving a field without a handler fires nothing; the next exit of the first does.
    form.first->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 1);
    // The handler is not used up by its first run. The count goes from 1, for leaving to the
    // second field, over 1, for coming back, to 2 for leaving to the button.
    form.button->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 2);
}

void ToolkitTest::exitWaitsWhileFocusIsInAnotherWindow()
{
    Form form;
    QWidget other;
    auto *elsewhere = new QLineEdit(&other);
    other.show();
    QVERIFY(FocusInActiveWindow(form.first));
    QVERIFY(FocusInActiveWindow(elsewhere));
    // Going to another window is not leaving the field: the exit stays pending until it is known
    // where the focus comes back to in this form.
    QCOMPARE(form.firstExits, 0);
    // Back to the same field: still no exit.
    QVERIFY(FocusInActiveWindow(form.first));
    QCOMPARE(form.firstExits, 0);
    QVERIFY(FocusInActiveWindow(elsewhere));
    // Back to another field of the form: the pending exit runs now.
    QVERIFY(FocusInActiveWindow(form.second));
    QCOMPARE(form.firstExits, 1);
}

void ToolkitTest::commitRunsTheExitAndLeavesNoActiveControl()
{
    Form form;
    QVERIFY(FocusInActiveWindow(form.first));
    // Runs the pending exit without a focus move, for work that needs the field's value taken over
    // first. Afterwards the form has no active control, so a second call finds nothing to do.
    form.exits->CommitPending();
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(form.exits->ActiveControl(), nullptr);
    QVERIFY(!form.first->hasFocus());
    // Nothing is pending any more.
    form.exits->CommitPending();
    QCOMPARE(form.firstExits, 1);
    // Clicking into a field later starts afresh: no exit for the committed field.
    form.second->setFocus(Qt::MouseFocusReason);
    QCOMPARE(form.firstExits, 1);
}

void ToolkitTest::commitPassesAnErrorOn()
{
    ScopedFakeDialogs dialogs;
    Form form;
    // Takes the place of the counting handler set by Form, so the error is all that leaving the
    // field brings about.
    form.exits->OnExit(
        form.first, [] { throw HandlerError(QStringLiteral("'x' is not a valid integer value")); });
    QVERIFY(FocusInActiveWindow(form.first));
    // The caller of CommitPending gets the error itself and can stop what it was about to do. In a
    // focus move there is no such caller, and the error goes to a box, as
    // errorInExitDuringFocusMoveShowsErrorBox shows.
    QVERIFY_THROWS_EXCEPTION(HandlerError, form.exits->CommitPending());
    // A failed commit leaves the field as the active control, unlike a successful one, which
    // leaves none.
    QCOMPARE(form.exits->ActiveControl(), form.first);
    // An error box could still come from the event loop, so the loop is given a moment before the
    // list is found empty.
    QTest::qWait(10);
    QVERIFY(dialogs->ErrorBoxes.isEmpty());
}

void ToolkitTest::errorInExitDuringFocusMoveShowsErrorBox()
{
    ScopedFakeDialogs dialogs;
    Form form;
    form.exits->OnExit(
        form.first, [] { throw HandlerError(QStringLiteral("'x' is not a valid integer value")); });
    QVERIFY(FocusInActiveWindow(form.first));
    form.second->setFocus(Qt::TabFocusReason);
    // The error does not take the move back: the focus is in the second field although the exit of
    // the first failed.
    QCOMPARE(QApplication::focusWidget(), form.second);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("'x' is not a valid integer value."));
}

void ToolkitTest::focusMovedByAnExitHandlerFiresNothing()
{
    Form form;
    int secondExits = 0;
    // The focus goes to the button, the first field's handler runs and sends it on to the second.
    // That second move is part of the handler and sets off no further exits, yet the active
    // control has to follow it.
    form.exits->OnExit(form.first, [&form] {
        ++form.firstExits;
        form.second->setFocus(Qt::OtherFocusReason);
    });
    form.exits->OnExit(form.second, [&secondExits] { ++secondExits; });
    QVERIFY(FocusInActiveWindow(form.first));
    form.button->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(secondExits, 0);
    QCOMPARE(form.exits->ActiveControl(), form.second);
}

void ToolkitTest::messageInExitDropsTheClickThatCausedIt()
{
    ScopedFakeDialogs dialogs;
    Form form;
    form.exits->OnExit(form.first, [] {
        ShowMessage(nullptr, QStringLiteral("Max gold is 10000"), QStringLiteral("Number too big"));
    });
    int clicks = 0;
    connect(form.button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QVERIFY(FocusInActiveWindow(form.first));
    // Pressing the mouse moves the focus to the button, which runs the exit and so the message,
    // all before the button is released. The click that began it is then dropped, and the button
    // must not stay pressed.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(dialogs->Messages.size(), 1);
    QCOMPARE(clicks, 0);
    QVERIFY(!form.button->isDown());
    // The next click is an ordinary one.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void ToolkitTest::clickAfterQuietExitStillClicks()
{
    Form form;
    int clicks = 0;
    connect(form.button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QVERIFY(FocusInActiveWindow(form.first));
    // The counterpart to the test above: the same press runs an exit too, but no message comes up,
    // so the click goes through.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(clicks, 1);
}

void ToolkitTest::detachedFormFiresNoExit()
{
    Form form;
    QVERIFY(FocusInActiveWindow(form.first));
    // After this neither a focus move nor a commit runs the handler, so a form can be taken apart
    // without its exits reaching for things already gone.
    form.exits->Detach();
    form.second->setFocus(Qt::TabFocusReason);
    form.exits->CommitPending();
    QCOMPARE(form.firstExits, 0);
}

void ToolkitTest::programTextIsNeverCut()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    // QLineEdit's own maximum length would cut this to \"655\". The limit here applies to what a
    // user types, so values set by the program are shown whole.
    edit.setText(QStringLiteral("65535"));
    QCOMPARE(edit.text(), QStringLiteral("65535"));
    edit.setText(QStringLiteral("-2147483648"));
    QCOMPARE(edit.text(), QStringLiteral("-2147483648"));
}

void ToolkitTest::typingStopsAtTheLimit()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    int changes = 0;
    connect(&edit, &QLineEdit::textChanged, [&changes] { ++changes; });
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    QCOMPARE(edit.text(), QStringLiteral("123"));
    // Three changes for five keys: a refused key must not show up as a change that is then taken
    // back, or handlers bound to the text would run for nothing.
    QCOMPARE(changes, 3);
}

void ToolkitTest::overlongTextCanShrinkButNotGrow()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    edit.setText(QStringLiteral("65535"));
    // With a limit of 3 the five digits are already too many. 1 is refused, Backspace gives 6553,
    // 9 is refused because four are still too many, two more give 65, and 7 fits as the third.
    QTest::keyClick(&edit, Qt::Key_1);
    QCOMPARE(edit.text(), QStringLiteral("65535"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("6553"));
    QTest::keyClick(&edit, Qt::Key_9);
    QCOMPARE(edit.text(), QStringLiteral("6553"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_7);
    QCOMPARE(edit.text(), QStringLiteral("657"));
}

void ToolkitTest::pasteIsCutToTheRoomLeft()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 5);
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("WXYZ"));
    // Two of five places are taken, so three letters of the paste fit: WXY goes in at position 1
    // and the cursor ends at 1 + 3 = 4. The text already there is kept whole.
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), QStringLiteral("aWXYb"));
    QCOMPARE(edit.cursorPosition(), 4);
}

void ToolkitTest::selectionCanBeReplaced()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    edit.selectAll();
    // The field is full, but the selected letters are about to go and count as room. The key is
    // sent without Shift, so it types a small x.
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("x"));
}

void ToolkitTest::checkBoxClickFollowsEveryStateChange()
{
    QCheckBox box(QStringLiteral("Act enabled"));
    int clicks = 0;
    BindCheckBoxClick(&box, [&clicks] { ++clicks; });
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    // Setting the state the box already has is no change and runs nothing; the handler follows the
    // state and not the calls.
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    box.setChecked(false);
    QCOMPARE(clicks, 2);
    box.show();
    // Six pixels from the left edge, halfway down, lies on the box to be ticked. The user's click
    // takes the same way as setChecked and counts once.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    QCOMPARE(clicks, 3);
    QVERIFY(box.isChecked());
}

void ToolkitTest::comboChangeOnlyOnUserPick()
{
    QComboBox box;
    int changes = 0;
    BindComboBoxChange(&box, [&changes] { ++changes; });
    // Filling an empty combo box selects its first entry, and clearing it takes the selection
    // away. The handler must ignore both, or loading a form would look like the user's change.
    box.addItems({QStringLiteral("Normal"), QStringLiteral("Nightmare"), QStringLiteral("Hell")});
    box.setCurrentIndex(1);
    box.clear();
    box.addItems({QStringLiteral("Normal"), QStringLiteral("Nightmare")});
    QCOMPARE(changes, 0);
    // After the refilling the first entry is current, so Down moves to index 1, the one change a
    // user has made.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(changes, 1);
    QCOMPARE(box.currentIndex(), 1);
}

void ToolkitTest::editChangeOnEveryTextChange()
{
    ScopedFakeDialogs dialogs;
    QLineEdit edit;
    QStringList seen;
    BindEditChange(&edit, [&] {
        // The text is noted before the throw, so seen holds the refused one as well. The error
        // ends in a box and does not come out of the typing.
        seen.append(edit.text());
        if (edit.text() == QStringLiteral("JohnDoeX"))
            throw HandlerError(QStringLiteral("too long"));
    });
    edit.setText(QStringLiteral("JohnDoe"));
    QTest::keyClicks(&edit, QStringLiteral("X"));
    QCOMPARE(seen, (QStringList{"JohnDoe", "JohnDoeX"}));
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
}

void ToolkitTest::hintParts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");
    // A bar with nothing behind it gives an empty long part, while a hint without any bar serves
    // as both parts.
    QTest::newRow("button") << "Open|"
                            << "Open"
                            << "";
    QTest::newRow("no bar") << "Stash slots"
                            << "Stash slots"
                            << "Stash slots";
    QTest::newRow("both") << "Save|Save current file"
                          << "Save"
                          << "Save current file";
    // Only the first bar divides the hint; the rest of the text is the long part, with its bars.
    QTest::newRow("second bar kept") << "a|b|c"
                                     << "a"
                                     << "b|c";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void ToolkitTest::hintParts()
{
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);
    QCOMPARE(ShortHint(hint), shortPart);
    QCOMPARE(LongHint(hint), longPart);
}

void ToolkitTest::hintFollowsThePointer()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *button = new QPushButton(panel);
    auto *plain = new QLabel(QStringLiteral("no hint"), panel);
    auto *grid = new QLabel(QStringLiteral("grid"), &window);
    // The last argument decides about a tool tip: with true the widget gets the short part as its
    // tip, with false it gets none, though the tracker still finds its hint.
    SetHint(panel, QStringLiteral("Panel|The panel"), false);
    SetHint(button, QStringLiteral("Open|"), true);
    SetHint(grid, QStringLiteral("Stash slots"), false);
    QCOMPARE(button->toolTip(), QStringLiteral("Open"));
    QCOMPARE(grid->toolTip(), QString());

    QStringList shown;
    HintTracker tracker([&shown](const QString &hint) { shown.append(hint); }, nullptr);
    // The events are sent by hand, so the test does not depend on where the real pointer is. Each
    // goes to one widget, as Qt sends them when the pointer crosses an edge.
    const auto enter = [](QWidget *w) {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(w, &event);
    };
    const auto leave = [](QWidget *w) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    };
    enter(grid);
    QTRY_COMPARE(tracker.CurrentHint(), QStringLiteral("Stash slots"));
    enter(plain); // inherits the panel's hint
    QTRY_COMPARE(tracker.CurrentHint(), QStringLiteral("The panel"));
    enter(panel);
    // The button's hint has an empty long part. It counts as a hint of its own, so the panel's
    // text gives way to nothing instead of staying.
    enter(button);
    QTRY_COMPARE(tracker.CurrentHint(), QString());
    // Text set by the program goes through the same callback and stays until the pointer moves on.
    tracker.SetCurrentHint(QStringLiteral("Open an existing file"));
    leave(button);
    leave(panel);
    leave(&window);
    QTRY_COMPARE(tracker.CurrentHint(), QString());
    // The callback hears of changes alone: going from the label to the panel keeps \"The panel\"
    // and adds no entry, and the three leaves at the end add a single empty one.
    QCOMPARE(shown, (QStringList{"Stash slots", "The panel", "", "Open an existing file", ""}));
}

void ToolkitTest::childWindowKeepsItsClientSize()
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto *form = new QWidget;
    form->resize(300, 200);
    ShowChildWindow(form, &area);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(ChildWindowFrame(form), area.subWindowList().constFirst());
    // The size set on the form is that of its contents; the frame around it has to be larger by
    // its borders and title.
    QTRY_COMPARE(form->size(), QSize(300, 200));
    area.cascadeSubWindows();
    QCOMPARE(form->size(), QSize(300, 200));
    CloseChildWindow(form);
    // Waits, because a closed child window is removed from the area through the event loop.
    QTRY_VERIFY(area.subWindowList().isEmpty());

    QWidget alone;
    ShowChildWindow(&alone, nullptr);
    QVERIFY(alone.isWindow());
    QVERIFY(alone.isVisible());
    // Without an area the form is a window by itself, so there is no frame to return and callers
    // have to expect null.
    QCOMPARE(ChildWindowFrame(&alone), nullptr);

    // A form put into its window before its controls are made is shown there later; one
    // closed before it was shown leaves no window behind.
    auto *hosted = new QWidget;
    hosted->resize(300, 200);
    HostChildWindow(hosted, &area);
    QMdiSubWindow *frame = ChildWindowFrame(hosted);
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());
    auto *control = new QLineEdit(hosted);
    // The control is made when the form already lies in the area, so it belongs to the main window
    // from the start and does not have to change windows when the form is shown.
    QCOMPARE(control->window(), area.window());
    ShowChildWindow(hosted, &area);
    // Showing a form that already has its frame uses that frame; a second one would leave the
    // first behind empty.
    QCOMPARE(ChildWindowFrame(hosted), frame);
    QVERIFY(frame->isVisible());
    QTRY_COMPARE(hosted->size(), QSize(300, 200));
    auto *dropped = new QWidget;
    HostChildWindow(dropped, &area);
    // The shown form and the dropped one. A frame counts from the moment it is made, visible or
    // not, so closing has to remove it too.
    QCOMPARE(area.subWindowList().size(), 2);
    CloseChildWindow(dropped);
    QTRY_COMPARE(area.subWindowList().size(), 1);
}

void ToolkitTest::formScrollsWhereItIsSmallerThanItsDesign_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // The form of the test is designed at 400 x 300.
    QTest::newRow("the design size") << QSize(400, 300) << false << false;
    QTest::newRow("larger") << QSize(700, 500) << false << false;
    // The 60 pixels above the design's width leave room for the upright bar, so no second bar is
    // needed.
    QTest::newRow("lower, wide enough for the bar") << QSize(460, 150) << false << true;
    // The upright bar, needed for the height, takes its width out of the 400. Less than the
    // design's width is left, so the other bar comes up too.
    QTest::newRow("lower, as wide as designed") << QSize(400, 150) << true << true;
    QTest::newRow("narrower, high enough for the bar") << QSize(200, 360) << true << false;
    QTest::newRow("narrower, as high as designed") << QSize(200, 300) << true << true;
    QTest::newRow("smaller") << QSize(120, 90) << true << true;
}

void ToolkitTest::formScrollsWhereItIsSmallerThanItsDesign()
{
    QFETCH(QSize, size);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto *form = new QWidget;
    form->resize(400, 300);
    auto *topLeft = new QPushButton(QStringLiteral("First"), form);
    topLeft->setGeometry(8, 8, 75, 25);
    auto *bottomRight = new QPushButton(QStringLiteral("Last"), form);
    // Ends at 317 + 75 = 392 and 267 + 25 = 292, so 8 pixels are left to the design's right and
    // lower edges. The checks below look for the same 8.
    bottomRight->setGeometry(317, 267, 75, 25);
    ShowChildWindow(form, &area);
    QMdiSubWindow *frame = ChildWindowFrame(form);
    QCOMPARE(frame->widget(), form);
    QCOMPARE(bottomRight->parentWidget(), form);

    // The form is resized through its frame, by the difference between the wanted and the present
    // size: for 120 x 90 from 400 x 300 the frame shrinks by 280 and 210, and its borders need not
    // be known.
    frame->resize(frame->size() + size - form->size());
    QCOMPARE(form->size(), size);
    QScrollBar *horz = FormHorzScrollBar(form);
    QScrollBar *vert = FormVertScrollBar(form);
    QVERIFY(horz && vert);
    QCOMPARE(horz->isVisible(), horizontal);
    QCOMPARE(vert->isVisible(), vertical);
    // Scrolled to the end, the last control stands fully in view at the corner the bars leave.
    horz->setValue(horz->maximum());
    vert->setValue(vert->maximum());
    // The part of the form the bars leave free: up to the upright bar's left edge and the lower
    // bar's top, or the whole size where a bar is hidden.
    const QRect shown(0, 0, vertical ? vert->x() : size.width(),
                      horizontal ? horz->y() : size.height());
    const QRect last = bottomRight->geometry();
    QVERIFY(shown.contains(last));
    // The right edge of a QRect is its last pixel. At the design size that is 391 for the control
    // and 399 for the form, 8 apart, and a form scrolled to its end has to show the same margin.
    if (horizontal)
        QCOMPARE(last.right() + 8, shown.right());
    if (vertical)
        QCOMPARE(last.bottom() + 8, shown.bottom());
    // Made as large as designed again, the form shows its controls where it put them.
    frame->resize(frame->size() + QSize(400, 300) - form->size());
    QVERIFY(!horz->isVisible());
    QVERIFY(!vert->isVisible());
    // Scrolling moves the controls themselves, so their positions have to return exactly, with
    // nothing left of the last scroll value.
    QCOMPARE(topLeft->geometry(), QRect(8, 8, 75, 25));
    QCOMPARE(bottomRight->geometry(), QRect(317, 267, 75, 25));
}

void ToolkitTest::focusAndWheelScrollTheForm()
{
    QWidget form;
    form.resize(300, 600);
    auto *top = new QLineEdit(&form);
    top->setGeometry(10, 10, 100, 21);
    auto *bottom = new QLineEdit(&form);
    bottom->setGeometry(10, 560, 100, 21);
    // Has to come before the form is made smaller, since the size passed in is the one taken as
    // its design.
    ScrollWhenSmaller(&form, form.size());
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QScrollBar *vert = FormVertScrollBar(&form);
    QVERIFY(vert->isVisible());
    // A control is in view when all of it lies left of the bar and within the form's height; one
    // cut at an edge does not count.
    const auto inView = [&form, vert](const QWidget *w) {
        return QRect(0, 0, vert->x(), form.height()).contains(w->geometry());
    };
    QVERIFY(FocusInActiveWindow(top));
    QVERIFY(!inView(bottom));

    // Tab moves the focus to a field at 560, far below the 200 pixels shown. The form has to
    // scroll after it, which takes the top field out of view.
    QTest::keyClick(top, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bottom);
    QVERIFY(inView(bottom));
    QVERIFY(!inView(top));
    QTest::keyClick(bottom, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), top);
    QVERIFY(inView(top));

    // The wheel turned towards the user, over a part of the form without a control.
    const QPoint over(200, 100);
    // One notch of the wheel, 120 units, with the minus sign for turning towards the user. The
    // point at 200 lies right of both fields, which end before 110, and the event goes to the form
    // directly.
    QWheelEvent down(over, form.mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &down);
    QVERIFY(vert->value() > 0);
    // A control stands at its designed position less the scroll value, which holds after scrolling
    // by wheel as well as by focus.
    QCOMPARE(top->y(), 10 - vert->value());
}

void ToolkitTest::formTextTakesThePalettesColours()
{
    // Sets the roles the test compares and the backgrounds they stand on; other roles keep their
    // defaults.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    // Kept as the first of the two palettes to try and to be put back at the end.
    const QPalette light = QApplication::palette();
    // The design's black on the light palette; the dark palette's own light text on it.
    QCOMPARE(light.color(QPalette::WindowText), QColor(Qt::black));
    for (const QPalette &palette : {light, dark}) {
        // Set before the form is made, so that its controls start from this palette as they would
        // in a program started with it.
        QApplication::setPalette(palette);
        QWidget form;
        auto *label = new QLabel(QStringLiteral("Strength:"), &form);
        auto *field = new QLineEdit(QStringLiteral("85"), &form);
        auto *button = new QPushButton(QStringLiteral("Edit Items"), &form);
        // Run after the controls exist, so that anything it does to the form's colours would reach
        // them and show in the comparisons.
        SetFormFont(&form, QStringLiteral("Arial"), false);
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(label->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
        QCOMPARE(field->palette().color(QPalette::Text), palette.color(QPalette::Text));
        QCOMPARE(button->palette().color(QPalette::ButtonText),
                 palette.color(QPalette::ButtonText));
    }
    // The palette belongs to the application and outlives this function, so the light one is put
    // back.
    QApplication::setPalette(light);
}

QUILLMARK_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
