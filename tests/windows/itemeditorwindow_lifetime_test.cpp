// The item editor's life with its character window: one editor per character window, brought
// to the front, and closed in either order.

#include "support/itemeditfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "childwindows.h"
#include "shape.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace itemeditortest;

// Opens a character window and its item editor in one frame and closes them in different orders,
// to prove that neither is left holding the other. Before each test a new frame is started, and
// the sample character is written to a sandbox file that the windows open. Windows that may vanish
// are held in QPointers, which turn null when the object is destroyed. A check that may have to
// wait for that destruction uses QTRY_VERIFY, which keeps the event loop running, while plain
// QVERIFY and QCOMPARE demand the result at once.
class ItemEditorWindowLifetimeTest : public QObject, private ItemEditFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editItemsOpensOneEditorAndBringsItToTheFront();
    void closingTheEditorClearsTheCharacterWindowsReference();
    void closingTheCharacterWindowClosesTheEditorFirst();
    void editorLifetimeWithItsCharacterWindow();
};

void ItemEditorWindowLifetimeTest::init()
{
    StartFrame({1100, 800});
}

void ItemEditorWindowLifetimeTest::cleanup()
{
    FinishWindows();
}

void ItemEditorWindowLifetimeTest::editItemsOpensOneEditorAndBringsItToTheFront()
{
    CharacterWindow *character =
        openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    ItemEditorWindow *editor = openEditor(character);
    QVERIFY(editor);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
    // With the character window in front first, the second openEditor has something to change;
    // otherwise the last check would pass even if the editor were not raised.
    BringChildWindowToFront(character);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(character));
    QCOMPARE(openEditor(character), editor);
    // One frame for the character window and one for its editor; a second editor would make it 3.
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 2);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
}

void ItemEditorWindowLifetimeTest::closingTheEditorClearsTheCharacterWindowsReference()
{
    CharacterWindow *character =
        openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    QPointer<ItemEditorWindow> editor = openEditor(character);
    CloseChildWindow(editor);
    // The character window must drop its reference during the close itself, while the editor
    // object may be destroyed later, so only the next check waits.
    QCOMPARE(character->ItemEditor(), nullptr);
    QTRY_VERIFY(!editor);
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    // A new click opens a new editor with the tables built again.
    ItemEditorWindow *again = openEditor(character);
    QVERIFY(again);
    QCOMPARE(again->Model()->EquippedItem(7), character->Document().Data().Items[RingItem]);
}

void ItemEditorWindowLifetimeTest::closingTheCharacterWindowClosesTheEditorFirst()
{
    CharacterWindow *character =
        openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    QPointer<ItemEditorWindow> editor = openEditor(character);
    QPointer<CharacterWindow> guard(character);
    clickCell(editor->StashGrid, 5, 3);

    // When the editor's close event arrives, the items are all still there.
    std::size_t itemsAtEditorClose = 0;
    bool editorClosed = false;
    struct CloseWatch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                seen();
            // Returning false passes the close event on to the editor; true would swallow it and
            // the editor would not close.
            return false;
        }
    } watch;
    watch.seen = [&] {
        editorClosed = true;
        // Read during the editor's close event, so the character's data must still be whole at
        // that moment.
        itemsAtEditorClose = character->Document().Data().Items.size();
    };
    editor->installEventFilter(&watch);
    CloseChildWindow(character);
    QVERIFY(editorClosed);
    QCOMPARE(itemsAtEditorClose, std::size_t(SampleCount));
    // Either the editor is already destroyed, or it is still waiting for that and has let go of
    // its model.
    QCOMPARE(editor ? editor->Model() : nullptr, nullptr);
    QTRY_VERIFY(!editor);
    QTRY_VERIFY(!guard);
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());
}

void ItemEditorWindowLifetimeTest::editorLifetimeWithItsCharacterWindow()
{
    const QString file = mSandbox->WriteCharacter("a.d2s", sampleCharacter());
    // Twelve rounds go three times through the four ways of closing, always with the same file.
    for (int round = 0; round < 12; ++round) {
        CharacterWindow *character = openCharacter(file);
        QPointer<CharacterWindow> characterGuard(character);
        QPointer<ItemEditorWindow> editor = openEditor(character);
        clickCell(editor->InventoryGrid, 2, 1);
        QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
        switch (round % 4) {
        case 0: // the editor first, then the character window
            CloseChildWindow(editor);
            QTRY_VERIFY(!editor);
            CloseChildWindow(character);
            break;
        case 1: // the character window with its editor open
            CloseChildWindow(character);
            break;
        case 2: // the editor reopened, then both by the frame's Close
            CloseChildWindow(editor);
            QTRY_VERIFY(!editor);
            // The guard now watches the second editor, so the checks after the switch are about
            // that one.
            editor = openEditor(character);
            mFrame->FileCloseItem->trigger();
            QTRY_VERIFY(!editor);
            // The frame's Close has just taken the editor, so the character window is brought to
            // the front for the second Close.
            BringChildWindowToFront(character);
            mFrame->FileCloseItem->trigger();
            break;
        case 3: // both open while the window paints them, then the character window
            editor->repaint();
            CloseChildWindow(character);
            QVERIFY(!editor || !editor->Model());
            break;
        }
        QTRY_VERIFY(!editor);
        QTRY_VERIFY(!characterGuard);
    }
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());

    // The program ends with both windows open: they go without being closed.
    CharacterWindow *character = openCharacter(file);
    QPointer<ItemEditorWindow> editor = openEditor(character);
    clickCell(editor->StashGrid, 5, 3);
    // Destroying the frame deletes its child windows with it, so the check does not wait.
    mFrame.reset();
    QVERIFY(!editor);
    // A new frame takes its place, so that cleanup finds one as after the other tests.
    mFrame = std::make_unique<FrameWindow>();
}

QUILLMARK_TEST_MAIN(ItemEditorWindowLifetimeTest)
#include "itemeditorwindow_lifetime_test.moc"
