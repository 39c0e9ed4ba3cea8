/*
 * Tests the helpers the program's windows share: dialogs and error boxes, the routing of thrown
 * errors, field exits on focus moves, typing limits, change bindings, hints and child windows.
 * Where only the request matters, ScopedFakeDialogs stands in for the dialogs, records what was
 * asked and plays back queued answers. The tests named production leave it out, so a real modal
 * dialog opens and blocks, and ModalWatchdog's Inspect callback reads and answers it from inside
 * that wait. Errors can reach their box only once the event loop runs, which is why such checks
 * use the QTRY macros. Each data slot fills the table that the test slot of the same name then
 * fetches row by row.
 */
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"

#include "bindings.h"
#include "childwindows.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "hints.h"
#include "typedlength.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// A form with two edit fields and a button, the first field's exit counted.
struct Form {
    // The window is declared first because the later members are built with its address. As the
    // parent of the fields and the button it also deletes them, so nothing here does.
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
        // Only the first field gets a handler, so a test can tell leaving a field with one from
        // leaving a field without. The lambda keeps this, so the form must stay where it was
        // built.
        exits->OnExit(first, [this] { ++firstExits; });
        window.resize(200, 120);
        // A widget takes the keyboard focus only in a shown window, so the form is visible from
        // the start.
        window.show();
    }
};

} // namespace

// Qt Test runs the private slots in the order declared and gives each test without a data slot a
// single run. A slot ending in _data is not a test of its own, and its name must match its test's
// exactly for the rows to be found.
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
    void productionQuestionDefaultsToNo_data();
    void productionQuestionDefaultsToNo();
    void productionFileDialogsFollowTheirDesignAndRememberTheFolder();

    void guardedHandlerErrorGoesToErrorBox_data();
    void guardedHandlerErrorGoesToErrorBox();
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
};

// A filter is a flat list of description and pattern pairs with bars between them; the expected
// list has one Qt name filter for each pair.
void ToolkitTest::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // The descriptions already hold their pattern in brackets, so they come out unchanged and the
    // pattern is not added twice.
    QTest::newRow("described with pattern")
        << "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*"
        << QStringList{"Diablo II save files (*.d2s)", "All files (*.*)"};
    QTest::newRow("pattern added") << "Item files|*.item" << QStringList{"Item files (*.item)"};
    // Qt separates the patterns inside the brackets by spaces, so the semicolon has to be turned
    // into one.
    QTest::newRow("several patterns") << "Both|*.a;*.b" << QStringList{"Both (*.a *.b)"};
    // Three parts make one pair and a rest: Orphan has no pattern after it and gives no filter.
    QTest::newRow("trailing description dropped")
        << "Text (*.txt)|*.txt|Orphan" << QStringList{"Text (*.txt)"};
    // An empty filter gives an empty list, not a list holding one empty entry.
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
    // Only the open dialog has an answer queued. The save dialog below has none and is expected to
    // come back without a path, as if cancelled.
    dialogs->OpenAnswers.push_back(QStringLiteral("/tmp/a.d2s"));
    // The count is read first and compared by difference, so runs from earlier tests do not
    // matter. The three runs added are the open dialog, the save dialog and the message.
    const std::uint64_t before = ModalRunCount();
    const FileDialogSpec design{QStringLiteral("OpenDialog"),
                                QStringLiteral("Title"),
                                QStringLiteral("A|*.a"),
                                QStringLiteral("a"),
                                true,
                                false};
    QCOMPARE(RunOpenDialog(nullptr, design), std::optional<QString>(QStringLiteral("/tmp/a.d2s")));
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
    // The text goes in without a full stop and the call names no title; both are expected in the
    // recorded box.
    ShowErrorBox(nullptr, QStringLiteral("'abc' is not a valid integer value"));
    QCOMPARE(dialogs->ErrorBoxes,
             (QList<RecordedMessage>{{QStringLiteral("'abc' is not a valid integer value."),
                                      QStringLiteral("Quillmark")}}));
}

void ToolkitTest::laterErrorBoxWaitsForTheEventLoop()
{
    ScopedFakeDialogs dialogs;
    const std::uint64_t before = ModalRunCount();
    ShowErrorBoxLater(QStringLiteral("Invalid floating point operation"));
    // The count has to move at the moment of posting, while no box has been shown yet. Code that
    // compares counts around a call can then see at once that an error came up.
    QVERIFY(ModalRunCount() != before);
    QVERIFY(dialogs->ErrorBoxes.isEmpty());
    // The comparison is retried while events are processed, which is what lets the posted box
    // appear.
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("Invalid floating point operation."));
}

void ToolkitTest::productionMessageBoxHasNoIconAndOneButton()
{
    ModalWatchdog watchdog;
    // The start values of icon, buttons and format all differ from the expected ones, so the test
    // cannot pass if Inspect never ran.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString text;
    qsizetype buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // QVERIFY returns from the lambda only. The failure is recorded, and the test function
        // itself goes on after the box has closed.
        QVERIFY(box);
        icon = box->icon();
        text = box->text();
        buttons = box->buttons().size();
        format = box->textFormat();
    };
    // The call blocks until the box is gone. Inspect presses nothing here, so it is the watchdog
    // that ends the box and notes its title in Closed. The tags in the text show that it is
    // displayed literally and not read as rich text.
    ShowMessage(nullptr, QStringLiteral("<b>Failed</b> to open file"), QStringLiteral("Error"));
    QCOMPARE(watchdog.Closed, QStringList{QStringLiteral("Error")});
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(text, QStringLiteral("<b>Failed</b> to open file"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, 1);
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

// Each row names what the user does and the answer AskYesNo must return for it. Escape and Enter
// both have to mean No.
void ToolkitTest::productionQuestionDefaultsToNo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << QStringLiteral("yes") << true;
    QTest::newRow("No") << QStringLiteral("no") << false;
    QTest::newRow("Escape") << QStringLiteral("escape") << false;
    // Enter presses the default button, so this row proves by behaviour what the defaultButton
    // check below reads from the box.
    QTest::newRow("Enter") << QStringLiteral("enter") << false;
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
    watchdog.Inspect = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        escapeButton = box->standardButton(qobject_cast<QAbstractButton *>(box->escapeButton()));
        text = box->text();
        format = box->textFormat();
        // AskYesNo is still waiting while this runs, so the click or key ends the box and decides
        // the return value. Any answer other than yes, no or escape sends Return.
        if (answer == QStringLiteral("yes"))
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
}

void ToolkitTest::productionFileDialogsFollowTheirDesignAndRememberTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("hero.d2s"));
    {
        // An open dialog for existing files accepts only a file that is there, so an empty one is
        // made. The inner block closes it before the dialog runs.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const FileDialogSpec open{QStringLiteral("OpenDialog"),
                              QStringLiteral("Open it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s|All files (*.*)|*.*"),
                              QStringLiteral("d2s"),
                              true,
                              false};
    const FileDialogSpec save{QStringLiteral("SaveDialog1"),
                              QStringLiteral("Save it"),
                              QStringLiteral("Saves (*.d2s)|*.d2s"),
                              QStringLiteral("d2s"),
                              false,
                              true};

    ModalWatchdog watchdog;
    QString seenName, seenTitle, seenSuffix, seenFolder;
    QStringList seenFilters;
    // Directory is not the mode expected later, so the check fails if Inspect never filled it in.
    QFileDialog::FileMode seenMode = QFileDialog::Directory;
    QFileDialog::AcceptMode seenAccept = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
    // Steers Inspect and is read afresh for each dialog. With a path, that path is typed and
    // accepted; when empty, the dialog is left to the watchdog, which closes it without a choice.
    QString choose;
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
        // Read before any name is typed, so it is the folder the dialog started in and not the one
        // chosen in it.
        seenFolder = dialog->directory().absolutePath();
        if (!choose.isEmpty()) {
            // Typed into the file name box, as a user does.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The name box is a child only of Qt's own file dialog. A native dialog would have no
            // such child, and the test would fail here.
            QVERIFY(name);
            name->setText(choose);
            // QFileDialog makes its accept protected while QDialog has it public. The call through
            // the base is virtual, so the file dialog's own checks and suffix handling still run.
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
    QCOMPARE(seenFolder, QFileInfo(folder.path()).absoluteFilePath());

    // The name has no suffix, so the result shows the default one added: copy becomes copy.d2s. No
    // such file exists, so no question about overwriting gets in the way.
    choose = folder.filePath(QStringLiteral("copy"));
    QCOMPARE(RunSaveDialog(nullptr, save),
             std::optional<QString>(folder.filePath(QStringLiteral("copy.d2s"))));
    QCOMPARE(seenName, QStringLiteral("SaveDialog1"));
    QCOMPARE(seenAccept, QFileDialog::AcceptSave);
    QVERIFY(confirmsOverwrite);
}

// A true row throws the program's HandlerError, a false row a plain std::runtime_error. Both must
// reach the box with their own text and the added full stop.
void ToolkitTest::guardedHandlerErrorGoesToErrorBox_data()
{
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
    // The throw must not get past RunGuarded; if it did, the test function would be left by the
    // exception before its checks.
    RunGuarded([raised, &after] {
        if (raised)
            throw HandlerError(QStringLiteral("'12a' is not a valid integer value"));
        throw std::runtime_error("plain failure");
        after = true;
    });
    QVERIFY(!after);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0], (RecordedMessage{shown, QStringLiteral("Quillmark")}));
}

void ToolkitTest::applicationCatchesEscapedErrors()
{
    ScopedFakeDialogs dialogs;
    bool ranAfter = false;
    // This error leaves a timer handler with no guard around it, so only the application object is
    // left to catch it. That is the GuardedApplication made by QUILLMARK_TEST_MAIN.
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("escaped"); });
    // Due a little after the throw, so it runs only if the event loop survived the error.
    QTimer::singleShot(5, qApp, [&ranAfter] { ranAfter = true; });
    QTRY_VERIFY(ranAfter);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("escaped."));
}

void ToolkitTest::exitFiresWhenFocusMovesInsideTheForm()
{
    Form form;
    QVERIFY(FocusInActiveWindow(form.first));
    // Inside the active window setFocus moves the focus before it returns, so the counts can be
    // compared without waiting.
    form.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(form.exits->ActiveControl(), form.second);
    // Leaving a field without a handler fires nothing; the next exit of the first does.
    form.first->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 1);
    form.button->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.firstExits, 2);
}

void ToolkitTest::exitWaitsWhileFocusIsInAnotherWindow()
{
    Form form;
    QWidget other;
    // A field in a second top-level window, so that going to it takes the focus out of the form
    // altogether.
    auto *elsewhere = new QLineEdit(&other);
    other.show();
    QVERIFY(FocusInActiveWindow(form.first));
    QVERIFY(FocusInActiveWindow(elsewhere));
    // Leaving the whole window only puts the exit off, since the user may come back to the same
    // field and go on editing.
    QCOMPARE(form.firstExits, 0);
    // Back to the same field: still no exit.
    QVERIFY(FocusInActiveWindow(form.first));
    QCOMPARE(form.firstExits, 0);
    QVERIFY(FocusInActiveWindow(elsewhere));
    // Back to another field of the form: the pending exit runs now.
    QVERIFY(FocusInActiveWindow(form.second));
    // Two trips to the other window give one exit: the trip that ended in the same field left
    // nothing behind.
    QCOMPARE(form.firstExits, 1);
}

void ToolkitTest::commitRunsTheExitAndLeavesNoActiveControl()
{
    Form form;
    QVERIFY(FocusInActiveWindow(form.first));
    form.exits->CommitPending();
    QCOMPARE(form.firstExits, 1);
    // Having no active control is what makes the commit final. The second commit and the later
    // move to another field both find no field to leave.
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
    form.exits->OnExit(
        form.first, [] { throw HandlerError(QStringLiteral("'x' is not a valid integer value")); });
    QVERIFY(FocusInActiveWindow(form.first));
    // A commit has a caller who can stop what it was about to do, so the error is thrown to that
    // caller instead of being shown.
    QVERIFY_THROWS_EXCEPTION(HandlerError, form.exits->CommitPending());
    // The failed field stays the active control, so its exit is still due and a later commit would
    // meet it again.
    QCOMPARE(form.exits->ActiveControl(), form.first);
    // Gives a posted box the time to appear. Without the wait the list would be empty even if one
    // were on its way.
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
    // Here the exit runs inside a focus change, where no caller could catch the error, so it goes
    // to the error box. The move itself stands: the focus is not put back into the first field.
    form.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form.second);
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
    QCOMPARE(dialogs->ErrorBoxes[0].text, QStringLiteral("'x' is not a valid integer value."));
}

void ToolkitTest::focusMovedByAnExitHandlerFiresNothing()
{
    Form form;
    int secondExits = 0;
    // The handler moves the focus again while the move to the button is still being dealt with.
    // The path is first, button, second, and the form must end up with second as its active
    // control.
    form.exits->OnExit(form.first, [&form] {
        ++form.firstExits;
        form.second->setFocus(Qt::OtherFocusReason);
    });
    form.exits->OnExit(form.second, [&secondExits] { ++secondExits; });
    QVERIFY(FocusInActiveWindow(form.first));
    form.button->setFocus(Qt::TabFocusReason);
    // A count of 1 also shows that this handler took the place of the one from Form; with both
    // running it would be 2.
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
    // The press gives the button the focus, which runs the first field's exit and its message
    // before the click is complete. The release that follows must not count as a click.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(dialogs->Messages.size(), 1);
    QCOMPARE(clicks, 0);
    // The button must not be left looking pressed after its click was dropped.
    QVERIFY(!form.button->isDown());
    // The next click is an ordinary one.
    QTest::mouseClick(form.button, Qt::LeftButton);
    // By now the first field has already been left, so no exit and no message come between press
    // and release.
    QCOMPARE(clicks, 1);
}

void ToolkitTest::clickAfterQuietExitStillClicks()
{
    Form form;
    int clicks = 0;
    connect(form.button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QVERIFY(FocusInActiveWindow(form.first));
    // The same path as in the test above, but the exit shows no message. The exit and the click
    // both take effect, so it is the message and not the exit that drops a click.
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(form.firstExits, 1);
    QCOMPARE(clicks, 1);
}

void ToolkitTest::detachedFormFiresNoExit()
{
    Form form;
    QVERIFY(FocusInActiveWindow(form.first));
    form.exits->Detach();
    // Both ways to an exit are tried after the detach, a focus move and a commit, and neither may
    // run the handler.
    form.second->setFocus(Qt::TabFocusReason);
    form.exits->CommitPending();
    QCOMPARE(form.firstExits, 0);
}

void ToolkitTest::programTextIsNeverCut()
{
    QLineEdit edit;
    // The limit is for the user's input only. QLineEdit's own maximum length would cut text set by
    // the program as well, and values longer than the limit have to be shown whole.
    LimitTypedLength(&edit, 3);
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
    // Three changes for five keys: a refused key is never inserted, so no handler sees a text that
    // is too long or one taken back.
    QCOMPARE(changes, 3);
}

void ToolkitTest::overlongTextCanShrinkButNotGrow()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    edit.setText(QStringLiteral("65535"));
    // Five characters are already over the limit of 3, so the key is refused and the text stays
    // whole instead of being cut to size.
    QTest::keyClick(&edit, Qt::Key_1);
    QCOMPARE(edit.text(), QStringLiteral("65535"));
    // Deleting is allowed even though the four characters left are still too many.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("6553"));
    QTest::keyClick(&edit, Qt::Key_9);
    QCOMPARE(edit.text(), QStringLiteral("6553"));
    // Two more deletions bring 6553 to 65, which leaves room for one character: the 7 goes in and
    // the text is 657.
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
    // The cursor stands between a and b. The limit of 5 less the 2 characters present leaves room
    // for 3, so WXYZ goes in as WXY and the cursor moves from 1 to 4.
    edit.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("WXYZ"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), QStringLiteral("aWXYb"));
    QCOMPARE(edit.cursorPosition(), 4);
}

void ToolkitTest::selectionCanBeReplaced()
{
    QLineEdit edit;
    LimitTypedLength(&edit, 3);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    // The field is full, but the selected characters are about to go and so count as room. Key_X
    // without Shift types a small x.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("x"));
}

void ToolkitTest::checkBoxClickFollowsEveryStateChange()
{
    QCheckBox box(QStringLiteral("Act enabled"));
    int clicks = 0;
    BindCheckBoxClick(&box, [&clicks] { ++clicks; });
    // A change made by the program calls the handler just as a user's click does. Setting the
    // state it already has changes nothing and calls nothing.
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    box.setChecked(true);
    QCOMPARE(clicks, 1);
    box.setChecked(false);
    QCOMPARE(clicks, 2);
    box.show();
    // The point lies near the left edge, on the check mark's side. A check box reacts only over
    // its mark and label, so the middle of a wide box could miss.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    QCOMPARE(clicks, 3);
    QVERIFY(box.isChecked());
}

void ToolkitTest::comboChangeOnlyOnUserPick()
{
    QComboBox box;
    int changes = 0;
    // Bound before the items are added, so that the program's index changes would be counted if
    // they reached the handler: from -1 to 0 on the first fill, to 1, to -1 on clear and to 0 on
    // the refill.
    BindComboBoxChange(&box, [&changes] { ++changes; });
    box.addItems({QStringLiteral("Normal"), QStringLiteral("Nightmare"), QStringLiteral("Hell")});
    box.setCurrentIndex(1);
    box.clear();
    box.addItems({QStringLiteral("Normal"), QStringLiteral("Nightmare")});
    QCOMPARE(changes, 0);
    // The key moves the selection from Normal to Nightmare as a user's pick, the only change that
    // counts.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(changes, 1);
    QCOMPARE(box.currentIndex(), 1);
}

void ToolkitTest::editChangeOnEveryTextChange()
{
    ScopedFakeDialogs dialogs;
    QLineEdit edit;
    QStringList seen;
    // Unlike the combo box binding, this one also follows text set by the program. The text is
    // noted before the throw, so the failing change is in the list too.
    BindEditChange(&edit, [&] {
        seen.append(edit.text());
        if (edit.text() == QStringLiteral("JohnDoeX"))
            throw HandlerError(QStringLiteral("too long"));
    });
    edit.setText(QStringLiteral("JohnDoe"));
    QTest::keyClicks(&edit, QStringLiteral("X"));
    QCOMPARE(seen, (QStringList{"JohnDoe", "JohnDoeX"}));
    // The handler's error does not come out of the typing call but reaches the error box.
    QTRY_COMPARE(dialogs->ErrorBoxes.size(), 1);
}

// The part before the first bar is the short hint and the part after it the long one.
void ToolkitTest::hintParts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");
    // A bar with nothing after it makes the long hint empty. That differs from the next row, where
    // no bar at all makes the whole text serve as both.
    QTest::newRow("button") << "Open|"
                            << "Open"
                            << "";
    QTest::newRow("no bar") << "Stash slots"
                            << "Stash slots"
                            << "Stash slots";
    QTest::newRow("both") << "Save|Save current file"
                          << "Save"
                          << "Save current file";
    // Only the first bar divides, so a later one belongs to the long hint.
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
    SetHint(panel, QStringLiteral("Panel|The panel"), false);
    SetHint(button, QStringLiteral("Open|"), true);
    SetHint(grid, QStringLiteral("Stash slots"), false);
    // Only the button was given true as the last argument, and only it gets a tool tip, made from
    // the short part. The grid has a hint but no tool tip.
    QCOMPARE(button->toolTip(), QStringLiteral("Open"));
    QCOMPARE(grid->toolTip(), QString());

    QStringList shown;
    HintTracker tracker([&shown](const QString &hint) { shown.append(hint); }, nullptr);
    // Sends the events a moving pointer would cause, so the test does not depend on where the real
    // one is.
    const auto enter = [](QWidget *w) {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(w, &event);
    };
    const auto leave = [](QWidget *w) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    };
    enter(grid);
    // Waiting after each move keeps the hints apart, as a hint may settle only after several
    // events have been handled.
    QTRY_COMPARE(tracker.CurrentHint(), QStringLiteral("Stash slots"));
    enter(plain); // inherits the panel's hint
    QTRY_COMPARE(tracker.CurrentHint(), QStringLiteral("The panel"));
    // No wait in between: the panel is entered on the way to the button, and the button's empty
    // long part must win over the panel's hint.
    enter(panel);
    enter(button);
    QTRY_COMPARE(tracker.CurrentHint(), QString());
    // The program can set a hint itself, and it is reported like the others. Leaving the window
    // must then clear it.
    tracker.SetCurrentHint(QStringLiteral("Open an existing file"));
    leave(button);
    leave(panel);
    leave(&window);
    QTRY_COMPARE(tracker.CurrentHint(), QString());
    // Only changes are reported. Entering the panel after the plain label adds no second entry for
    // it, and three leave events add one empty hint.
    QCOMPARE(shown, (QStringList{"Stash slots", "The panel", "", "Open an existing file", ""}));
}

void ToolkitTest::childWindowKeepsItsClientSize()
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Made without a parent, since ShowChildWindow puts it into a frame of the area. The frame
    // then owns it, so the test does not delete it.
    auto *form = new QWidget;
    form->resize(300, 200);
    ShowChildWindow(form, &area);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(ChildWindowFrame(form), area.subWindowList().constFirst());
    // The size asked for is the form's own, so the frame has to be larger by its border and title
    // bar.
    QTRY_COMPARE(form->size(), QSize(300, 200));
    // Cascading lays the frames out anew, which must not stretch or shrink the form inside.
    area.cascadeSubWindows();
    QCOMPARE(form->size(), QSize(300, 200));
    CloseChildWindow(form);
    // The frame may go only when the event loop runs, hence the wait. The form is not used after
    // it has been closed.
    QTRY_VERIFY(area.subWindowList().isEmpty());

    QWidget alone;
    // Without an area the form becomes an ordinary top-level window and has no frame to ask for.
    ShowChildWindow(&alone, nullptr);
    QVERIFY(alone.isWindow());
    QVERIFY(alone.isVisible());
    QCOMPARE(ChildWindowFrame(&alone), nullptr);
}

// Stands after the class because the main function creates a ToolkitTest. The moc file included
// next holds the meta-object code for the Q_OBJECT class, which needs that include because the
// class is defined in a source file and not in a header.
QUILLMARK_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
