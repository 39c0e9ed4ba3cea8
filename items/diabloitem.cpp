/*
 * Holds an item as its raw record and works out fields and location from the bits at each call, so
 * there is no decoded copy to keep in step. Rows, columns and description live in one table shared
 * by the whole process and keyed by the item's address. That is why copying, moving, assigning and
 * destroying an item each have to update the table too. DecodeLocation and SetLocation use the
 * same bits and must be changed together.
 */
#include "diabloitem.h"

#include "byteorder.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <unordered_map>

namespace {

// The three fields that only item files carry, for the few items that have any of them.
struct Extras {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    QByteArray description;

    // An entry in this state reads the same as no entry, so change() can drop it.
    [[nodiscard]] bool isDefault() const
    {
        return rows == 0 && columns == 0 && description.isEmpty();
    }
};

// The extras of every item that has any, by the item's address. An item without extras has
// no entry, so that an item costs nothing here until one of them is set; while no item has
// any, no item needs a look-up or the lock.
class ExtrasTable {
public:
    // Reads the count without the lock, so whatever alters mTable must store the new size before
    // it unlocks.
    [[nodiscard]] bool empty() const { return mCount.load(std::memory_order_relaxed) == 0; }

    // Returns a copy, so the caller holds no reference into the table once the lock is released.
    [[nodiscard]] Extras find(const DiabloItem *item) const
    {
        if (empty())
            return {};
        const std::lock_guard lock(mMutex);
        const auto found = mTable.find(item);
        return found == mTable.end() ? Extras{} : found->second;
    }

    // The callback runs with the lock held and must not touch any item's extras: the mutex is not
    // recursive.
    template <typename Change> void change(const DiabloItem *item, Change change)
    {
        const std::lock_guard lock(mMutex);
        // Finds the entry or makes a default one. SetRows(0) on an item without extras makes an
        // entry here and drops it again below.
        auto found = mTable.try_emplace(item).first;
        change(found->second);
        if (found->second.isDefault())
            mTable.erase(found);
        mCount.store(mTable.size(), std::memory_order_relaxed);
    }

    // `to` takes the extras of `from` (none when `from` has none); `from` keeps its own
    // unless `move`.
    void copy(const DiabloItem *from, const DiabloItem *to, bool move)
    {
        if (empty())
            return;
        const std::lock_guard lock(mMutex);
        const auto found = mTable.find(from);
        if (found == mTable.end()) {
            // Without this, an item assigned from one without extras would keep its old rows,
            // columns and description.
            mTable.erase(to);
        } else if (move) {
            // Taken out before the erase, which destroys the entry.
            Extras taken = std::move(found->second);
            mTable.erase(found);
            mTable.insert_or_assign(to, std::move(taken));
        } else {
            Extras copied = found->second;
            mTable.insert_or_assign(to, std::move(copied));
        }
        mCount.store(mTable.size(), std::memory_order_relaxed);
    }

    // Must run before the address is used again, or a later item there would inherit these extras.
    void erase(const DiabloItem *item)
    {
        if (empty())
            return;
        const std::lock_guard lock(mMutex);
        mTable.erase(item);
        mCount.store(mTable.size(), std::memory_order_relaxed);
    }

private:
    mutable std::mutex mMutex;
    std::unordered_map<const DiabloItem *, Extras> mTable;
    std::atomic<std::size_t> mCount = 0;
};

ExtrasTable &extras()
{
    static ExtrasTable table;
    return table;
}

} // namespace

// Reads 27 bytes from record, which must have that many.
DiabloItem::DiabloItem(const std::uint8_t *record)
{
    std::copy(record, record + ItemRecordSize, RawBytes.begin());
}

DiabloItem::DiabloItem(const DiabloItem &other) : RawBytes(other.RawBytes)
{
    extras().copy(&other, this, false);
}

// The source keeps its bytes but loses its extras: its Rows() is 0 afterwards.
DiabloItem::DiabloItem(DiabloItem &&other) noexcept : RawBytes(other.RawBytes)
{
    extras().copy(&other, this, true);
}

DiabloItem &DiabloItem::operator=(const DiabloItem &other)
{
    if (this != &other) {
        RawBytes = other.RawBytes;
        extras().copy(&other, this, false);
    }
    return *this;
}

DiabloItem &DiabloItem::operator=(DiabloItem &&other) noexcept
{
    if (this != &other) {
        RawBytes = other.RawBytes;
        extras().copy(&other, this, true);
    }
    return *this;
}

DiabloItem::~DiabloItem()
{
    extras().erase(this);
}

std::int32_t DiabloItem::Rows() const
{
    return extras().find(this).rows;
}

void DiabloItem::SetRows(std::int32_t rows)
{
    extras().change(this, [rows](Extras &e) { e.rows = rows; });
}

std::int32_t DiabloItem::Columns() const
{
    return extras().find(this).columns;
}

void DiabloItem::SetColumns(std::int32_t columns)
{
    extras().change(this, [columns](Extras &e) { e.columns = columns; });
}

QByteArray DiabloItem::Description() const
{
    return extras().find(this).description;
}

void DiabloItem::SetDescription(const QByteArray &text)
{
    extras().change(this, [&text](Extras &e) { e.description = text; });
}

// ItemType has mask 0x1FF0, so a word of 0x1230 is shifted down by 4 and gives 0x123. The mask
// must not be 0, and a word field must start at byte 23 or lower to stay inside the record.
std::uint32_t DiabloItem::Get(const ItemField &field) const
{
    const std::uint8_t *p = RawBytes.data() + field.offset;
    const std::uint32_t raw = field.word ? le::read32(p) : *p;
    return (raw & field.mask) >> std::countr_zero(field.mask);
}

void DiabloItem::Set(const ItemField &field, std::uint32_t value)
{
    std::uint8_t *p = RawBytes.data() + field.offset;
    // Bits too high for the field are cut off: Quantity has 8 bits, so 300 is stored as 44.
    const std::uint32_t bits = (value << std::countr_zero(field.mask)) & field.mask;
    if (field.word)
        le::write32(p, (le::read32(p) & ~field.mask) | bits);
    else
        *p = static_cast<std::uint8_t>((*p & ~field.mask) | bits);
}

// The order of the tests matters. A cube item has byte 9 bit 7 clear, so it would pass for an
// equipped one if byte 26 were not looked at first.
ItemPosition DiabloItem::DecodeLocation() const
{
    const auto &b = RawBytes;
    ItemPosition pos;
    if ((b[25] & 0x08) == 0) {
        pos.location = (b[25] & 0x20) ? ItemLocation::Stash : ItemLocation::Inventory;
        pos.row = static_cast<int>(GridRow());
        // The column has five bits and can be as high as 31, more than a container may have.
        pos.column = static_cast<int>(GridColumn());
    } else if (b[26] == 0) {
        pos.location = ItemLocation::Cube;
        pos.row = static_cast<int>(GridRow());
        pos.column = static_cast<int>(GridColumn());
    } else if (b[9] & 0x80) {
        if (b[10] & 0x01) {
            pos.location = ItemLocation::None;
        } else {
            pos.location = ItemLocation::Belt;
            pos.row = static_cast<int>(BeltRow());
            pos.column = static_cast<int>(BeltColumn());
        }
    } else {
        pos.location = ItemLocation::Equipped;
        pos.slot = static_cast<int>(EquipSlot());
    }
    return pos;
}

void DiabloItem::SetLocation(const ItemPosition &position)
{
    auto &b = RawBytes;
    const auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
    // The place is worked out in 8 bits, so any row and column give a byte, never an overflow.
    const auto place = [](int row, unsigned rowFactor, int column) {
        // Row 2, column 9 in a grid gives 128 + 18 = 0x92, which decodes to 2 and 9 again. The
        // result is even, so OR-ing it in leaves bit 0 of byte 15 alone. Column 32 would spill
        // over into the row.
        return static_cast<std::uint8_t>(unsigned(row) * rowFactor + unsigned(column) * 2u);
    };
    const std::uint8_t gridPlace = place(position.row, 64, position.column);
    switch (position.location) {
    case ItemLocation::Stash:
        b[25] = u8((b[25] & 0x27) | 0x20);
        b[15] = u8((b[15] & 0x01) | gridPlace);
        b[9] &= 0x3F;
        b[26] &= 0xF8;
        b[6] &= 0xF0;
        break;
    case ItemLocation::Inventory:
        // Bit 3 clear means stash or inventory, and bit 5 clear tells the inventory from the
        // stash.
        b[25] &= 0x07;
        b[15] = u8((b[15] & 0x01) | gridPlace);
        b[9] &= 0x3F;
        b[26] &= 0xF8;
        b[6] &= 0xF0;
        break;
    case ItemLocation::Belt:
        b[25] |= 0xF8;
        b[15] = u8((b[15] & 0x01) | place(position.row, 8, position.column));
        b[9] = u8((b[9] & 0xBF) | 0x80);
        // Keeps byte 26 from being zero, which would decode as the cube.
        b[26] |= 0x07;
        b[6] &= 0xF0;
        break;
    case ItemLocation::Cube:
        b[25] = u8((b[25] & 0x1F) | 0x18);
        b[15] = u8((b[15] & 0x01) | gridPlace);
        b[9] &= 0x3F;
        // The whole byte has to be zero here, so its upper five bits are lost and a later move
        // does not bring them back.
        b[26] = 0x00;
        b[6] &= 0xF0;
        break;
    case ItemLocation::Equipped:
        b[25] |= 0xF8;
        b[15] &= 0x01;
        b[9] = u8((b[9] & 0x7F) | 0x40);
        b[26] |= 0x07;
        // Only four bits are kept, so slot 17 would become 1.
        b[6] = u8((b[6] & 0xF0) | (position.slot & 0x0F));
        break;
    // The record stays as it is and still decodes to its former place.
    case ItemLocation::None:
        break;
    }
}

QString DiabloItem::RawDataText() const
{
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(ItemRecordSize * 3);
    for (std::uint8_t byte : RawBytes) {
        // High half first: 0x4A becomes "4A" and a blank.
        text += QLatin1Char(digits[byte >> 4]);
        text += QLatin1Char(digits[byte & 0x0F]);
        text += QLatin1Char(' ');
    }
    return text;
}

// Covers the bits SetLocation can change, and also byte 10 bit 0, which only DecodeLocation reads.
// An index outside the record gives 0.
std::uint8_t LocationBitsMask(int byteIndex)
{
    switch (byteIndex) {
    case 6:
        return 0x0F;
    case 9:
        return 0xC0;
    case 10:
        return 0x01;
    case 15:
        return 0xFE;
    case 25:
        return 0xF8;
    case 26:
        return 0xFF;
    default:
        return 0;
    }
}
