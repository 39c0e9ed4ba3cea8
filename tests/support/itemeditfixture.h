#pragma once

// What the item editor's window tests share: a sample character with items in every container
// and some that have no place in the editor, the colours the editor paints, and opening the
// sample's character window and its item editor in the frame.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/windowfixture.h"

#include "characterfile.h"
#include "characterwindow.h"
#include "diabloitem.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "itemfile.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <optional>

namespace itemeditortest {

// Offsets in a character file without optional values.
inline constexpr int ItemCountOffset = Header::Size + Vitals::Size + 2 + SkillCount + 2;
inline constexpr int FirstItemOffset = ItemCountOffset + 2;

inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Silver(192, 192, 192);
inline const QColor Grey(128, 128, 128);
inline const QColor Yellow(255, 255, 0);

inline const RecordedMessage GemmedRefusal{
    QStringLiteral("The selected item is gemmed.  Gemmed items cannot currently be moved/removed."),
    QStringLiteral("Sorry, can't do that yet")};

inline QList<RecordedMessage> one(const QString &text, const QString &caption,
                                  const QString &informative = QString())
{
    return {{text, caption, informative}};
}

inline ItemPosition cell(ItemLocation kind, int column, int row)
{
    return {kind, row, column, 0};
}

inline ItemPosition slot(int number)
{
    return {ItemLocation::Equipped, 0, 0, number};
}

// An item whose record starts with "JM" and its tag, placed by the item's own writer.
inline std::unique_ptr<DiabloItem> placedItem(const ItemPosition &pos, std::uint8_t tag)
{
    ItemRecord record{};
    record[0] = 'J';
    record[1] = 'M';
    record[4] = tag;
    record[25] = 0x01;
    auto item = std::make_unique<DiabloItem>(record);
    item->SetQuantity(tag);
    item->SetCurrentDurability(100u + tag);
    item->SetMaxDurability(200u + tag);
    item->SetItemType(tag);
    item->SetLocation(pos);
    return item;
}

// Items in every container; two share an inventory cell; some have no place in the editor.
enum Sample {
    StashItem,
    HiddenByLater,
    InventoryItem,
    BeltItem,
    CubeItem,
    HeadItem,
    RingItem,
    GemmedChest,
    PastTheInventory,
    SlotTwelve,
    NowhereItem,
    SampleCount
};

inline CharacterData sampleCharacter()
{
    CharacterData data;
    MarkEarlyFormat(data);
    data.CharacterHeader[Header::CharName] = 'Q';
    data.ItemCount = SampleCount;
    data.Items.push_back(*placedItem(cell(ItemLocation::Stash, 5, 3), 1));
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 2, 1), 2));
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 2, 1), 3));
    data.Items.push_back(*placedItem(cell(ItemLocation::Belt, 1, 0), 4));
    data.Items.push_back(*placedItem(cell(ItemLocation::Cube, 2, 3), 5));
    data.Items.push_back(*placedItem(slot(1), 6));
    data.Items.push_back(*placedItem(slot(7), 7));
    data.Items.push_back(*placedItem(slot(3), 8));
    data.Items.back()->SetGemBits(2);
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 12, 0), 9));
    data.Items.push_back(*placedItem(slot(12), 10));
    data.Items.push_back(*placedItem(cell(ItemLocation::Belt, 0, 0), 11));
    data.Items.back()->RawBytes[10] |= 0x01;
    data.Items.back()->SetDescription("nowhere");
    return data;
}

inline QColor pixel(QWidget *widget, const QPoint &at)
{
    return widget->grab().toImage().pixelColor(at);
}

inline QColor cellCentre(DrawGrid *grid, int column, int row)
{
    return pixel(grid, grid->CellRect(column, row).center());
}

inline QColor cellEdge(DrawGrid *grid, int column, int row)
{
    return pixel(grid, grid->CellRect(column, row).topLeft() + QPoint(2, 2));
}

inline void clickCell(DrawGrid *grid, int column, int row)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(column, row).center());
}

inline QByteArray itemBytes(const DiabloItem &item)
{
    return QByteArray(reinterpret_cast<const char *>(item.RawBytes.data()), ItemRecordSize);
}

} // namespace itemeditortest

class ItemEditFixture : public WindowFixture {
protected:
    FakeDialogs &dialogs() { return mSandbox->Dialogs.Fake; }
    CharacterWindow *openCharacter(const QString &file)
    {
        return mFrame->CreateCharacterWindow(file);
    }
    ItemEditorWindow *openEditor(CharacterWindow *character)
    {
        QTest::mouseClick(character->ItemEditButton, Qt::LeftButton);
        return character->ItemEditor();
    }
    // The sample character in a file, its window and its item editor.
    ItemEditorWindow *openSample(QString *file = nullptr, CharacterWindow **window = nullptr)
    {
        const QString name = mSandbox->WriteCharacter(QStringLiteral("sample.d2s"),
                                                      itemeditortest::sampleCharacter());
        CharacterWindow *character = openCharacter(name);
        if (file)
            *file = name;
        if (window)
            *window = character;
        return character ? openEditor(character) : nullptr;
    }
    // Types text into the field and leaves it for another field of the editor.
    void typeAndLeave(QLineEdit *field, const QString &text, QWidget *next)
    {
        QVERIFY(FocusInActiveWindow(field));
        field->selectAll();
        QTest::keyClicks(field, text);
        next->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QString writeItemFile(const QString &name, const DiabloItem &item)
    {
        const QString file = mSandbox->Path(name);
        [&] { QCOMPARE(WriteItemFile(file, item), std::nullopt); }();
        return file;
    }
};
