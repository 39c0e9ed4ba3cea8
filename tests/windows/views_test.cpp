// What every view of a character keeps to: it lets go when its character closes, shows the data
// again when they are replaced from elsewhere, and its typed text counts as a change; and the
// windows of two characters keep to their own.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/itemeditfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "charactercheckdialog.h"
#include "characterdocument.h"
#include "characterhistory.h"
#include "characterwindow.h"
#include "childwindows.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "shape.h"
#include "sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <vector>

using namespace itemeditortest;

class ViewsTest : public QObject, private ItemEditFixture {
    Q_OBJECT

private slots:
    void init() { StartFrame({1300, 1000}); }
    void cleanup() { FinishWindows(); }

    void everyViewFollowsItsCharacter();
    void twoCharactersKeepTheirOwnHistoryAndModifiedMark();

private:
    // A view as the test drives it: what it shows of the character, and a field to type into
    // (none for a view without one).
    struct View {
        const char *name;
        QPointer<QWidget> widget;
        CharacterDocumentView *view;
        std::function<QString()> shown;
        QLineEdit *typed;
    };
};

void ViewsTest::everyViewFollowsItsCharacter()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    QVERIFY(editor);
    CharacterDocument &document = character->Document();
    QTest::mouseClick(editor->SlotShape(3), Qt::LeftButton);
    QCOMPARE(editor->SelectedItem(), document.Data().Items[GemmedChest]);
    mFrame->ClientArea->setActiveSubWindow(ChildWindowFrame(character));
    mFrame->ToolsCheckItem->trigger();
    auto *check = mFrame->findChild<CharacterCheckDialog *>(QStringLiteral("CharacterCheckDialog"));
    QVERIFY(check && check->isVisible());
    const auto listed = [check] {
        QStringList lines;
        for (int i = 0; i < check->CheckList->count(); ++i)
            lines << check->CheckList->item(i)->text();
        return lines.join(QLatin1Char('\n'));
    };
    const std::vector<View> views{
        {"character window", character, character,
         [character] { return character->StrengthEdit->text(); }, character->StrengthEdit},
        {"item editor", editor, editor, [editor] { return editor->RawDataLabel->text(); },
         editor->QuantityEdit},
        {"check window", check, check, listed, nullptr},
    };

    // Typed text, not stored yet, is a change of the character.
    for (const View &v : views) {
        if (!v.typed)
            continue;
        QVERIFY2(!document.IsModified(), v.name);
        QVERIFY(FocusInActiveWindow(v.typed));
        QTest::keyClicks(v.typed, QStringLiteral("7"));
        QVERIFY2(document.IsModified(), v.name);
        QTest::keyClick(v.typed, Qt::Key_Backspace);
        QVERIFY2(!document.IsModified(), v.name);
    }

    // Data replaced from elsewhere (an undo, a redo) show in every view at once. The change
    // is made as a view makes one, which shows it itself.
    std::vector<QString> before;
    for (const View &v : views)
        before.push_back(v.shown());
    CharacterData &data = document.Data();
    SetCharName(data, QStringLiteral("x"));
    QVERIFY(CommitValue(data, SheetValue::Strength, QStringLiteral("99")).ok());
    DiabloItem &item = *data.Items[GemmedChest];
    document.NoteItemChange({ItemListEvent::Kind::Changing, 0, item});
    item.RawBytes[6] ^= 0x40;
    QVERIFY(document.RecordStep());
    QVERIFY(document.Undo());
    for (std::size_t i = 0; i < views.size(); ++i)
        QVERIFY2(views[i].shown() == before[i], views[i].name);
    QVERIFY(document.Redo());
    for (std::size_t i = 0; i < views.size(); ++i)
        QVERIFY2(views[i].shown() != before[i], views[i].name);
    mFrame->ClientArea->setActiveSubWindow(ChildWindowFrame(character));
    mFrame->EditUndoItem->trigger();
    for (std::size_t i = 0; i < views.size(); ++i)
        QVERIFY2(views[i].shown() == before[i], views[i].name);

    // The character closes with its last window: every view lets go of it.
    ChildWindowFrame(character)->close();
    for (const View &v : views) {
        QTRY_VERIFY2(!v.widget || !v.widget->isVisible(), v.name);
        QVERIFY2(!v.widget || !v.view->ViewedDocument(), v.name);
    }
}

void ViewsTest::twoCharactersKeepTheirOwnHistoryAndModifiedMark()
{
    CharacterWindow *other =
        openCharacter(mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1));
    QVERIFY(other);
    // The other character has a step of its own to keep.
    QVERIFY(FocusInActiveWindow(other->GoldStashEdit));
    other->GoldStashEdit->selectAll();
    QTest::keyClicks(other->GoldStashEdit, QStringLiteral("12"));
    QTest::keyClick(other->GoldStashEdit, Qt::Key_Tab);
    const CharacterDocument &theirs = other->Document();
    QCOMPARE(theirs.History().UndoCount(), 1u);
    const QByteArray theirBytes = CharacterFileBytes(theirs.Data());
    const QString theirCaption = other->windowTitle();
    QVERIFY(other->isWindowModified());

    CharacterWindow *mine = openCharacter(mSandbox->WriteSample(QStringLiteral("mine.d2s"), 1, 1));
    QVERIFY(mine && CurrentCharacterWindow(*mFrame) == mine);
    QVERIFY(FocusInActiveWindow(mine->StrengthEdit));
    mine->StrengthEdit->selectAll();
    QTest::keyClicks(mine->StrengthEdit, QStringLiteral("55"));
    QTest::keyClick(mine->StrengthEdit, Qt::Key_Tab);
    QCOMPARE(mine->Document().History().UndoCount(), 1u);
    QVERIFY(mine->isWindowModified());
    mFrame->EditUndoItem->trigger();
    QCOMPARE(mine->Document().History().UndoCount(), 0u);
    QVERIFY(!mine->isWindowModified());

    QCOMPARE(theirs.History().UndoCount(), 1u);
    QVERIFY(!theirs.CanRedo());
    QCOMPARE(CharacterFileBytes(theirs.Data()), theirBytes);
    QVERIFY(other->isWindowModified());
    QCOMPARE(other->windowTitle(), theirCaption);
}

QUILLMARK_TEST_MAIN(ViewsTest)
#include "views_test.moc"
