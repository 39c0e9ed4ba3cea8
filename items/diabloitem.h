#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int ItemRecordSize = 27;
using ItemRecord = std::array<std::uint8_t, ItemRecordSize>;

// Where an item lies. The numbers are also the item editor's selection kinds.
enum class ItemLocation : int {
    None = 0,
    Stash = 1,
    Inventory = 2,
    Belt = 3,
    Cube = 4,
    Equipped = 5,
};

// A container and a place in it: row and column for the four grids, a slot number
// (1 head ... 10 hand) for Equipped. Unused members are 0.
struct ItemPosition {
    ItemLocation location = ItemLocation::None;
    int row = 0;
    int column = 0;
    int slot = 0;

    friend bool operator==(const ItemPosition &, const ItemPosition &) = default;
};

// One bit field of the record: a byte offset, whether it is read as a single byte or as the
// little-endian 32-bit word starting there, and a mask on that byte or word.
struct ItemField {
    int offset;
    bool word;
    std::uint32_t mask;
};

namespace ItemFields {
inline constexpr ItemField Identified{2, false, 0x10};
inline constexpr ItemField Socketed{3, false, 0x08};
inline constexpr ItemField EquipSlot{6, false, 0x0F};
inline constexpr ItemField GemBits{6, false, 0x60};
inline constexpr ItemField ItemType{8, true, 0x00001FF0};
inline constexpr ItemField Quantity{8, true, 0x1FE00000};
inline constexpr ItemField CurrentDurability{12, true, 0x0001FE00};
inline constexpr ItemField MaxDurability{12, true, 0x01FE0000};
inline constexpr ItemField GridColumn{15, false, 0x3E};
inline constexpr ItemField GridRow{15, false, 0xC0};
inline constexpr ItemField BeltColumn{15, false, 0x06};
inline constexpr ItemField BeltRow{15, false, 0x18};
} // namespace ItemFields

class ItemList;

// The in-memory form of one item: the 27-byte record exactly as it lies in the character
// file, plus three fields that only item files carry. Every bit that no field names is kept.
//
// A character may hold a great many items and nearly none has any of those three fields, so
// they are kept apart, by the item's address: an item is its 27 bytes and nothing else, and
// items side by side in memory lie there as their records lie in the file.
class DiabloItem {
public:
    DiabloItem() : RawBytes{} {}
    explicit DiabloItem(const std::uint8_t *record);
    explicit DiabloItem(const ItemRecord &record) : DiabloItem(record.data()) {}
    DiabloItem(const DiabloItem &other);
    DiabloItem(DiabloItem &&other) noexcept;
    DiabloItem &operator=(const DiabloItem &other);
    DiabloItem &operator=(DiabloItem &&other) noexcept;
    ~DiabloItem();

    ItemRecord RawBytes;

    [[nodiscard]] std::int32_t Rows() const;
    void SetRows(std::int32_t rows);
    [[nodiscard]] std::int32_t Columns() const;
    void SetColumns(std::int32_t columns);
    // 8-bit text; empty by default.
    [[nodiscard]] QByteArray Description() const;
    void SetDescription(const QByteArray &text);

    [[nodiscard]] std::uint32_t Get(const ItemField &field) const;
    // Stores the low bits of value that fit the field; every other bit stays as it was.
    void Set(const ItemField &field, std::uint32_t value);

    [[nodiscard]] std::uint32_t Identified() const { return Get(ItemFields::Identified); }
    void SetIdentified(std::uint32_t v) { Set(ItemFields::Identified, v); }
    [[nodiscard]] std::uint32_t Socketed() const { return Get(ItemFields::Socketed); }
    void SetSocketed(std::uint32_t v) { Set(ItemFields::Socketed, v); }
    [[nodiscard]] std::uint32_t EquipSlot() const { return Get(ItemFields::EquipSlot); }
    void SetEquipSlot(std::uint32_t v) { Set(ItemFields::EquipSlot, v); }
    [[nodiscard]] std::uint32_t GemBits() const { return Get(ItemFields::GemBits); }
    void SetGemBits(std::uint32_t v) { Set(ItemFields::GemBits, v); }
    [[nodiscard]] std::uint32_t ItemType() const { return Get(ItemFields::ItemType); }
    void SetItemType(std::uint32_t v) { Set(ItemFields::ItemType, v); }
    [[nodiscard]] std::uint32_t Quantity() const { return Get(ItemFields::Quantity); }
    void SetQuantity(std::uint32_t v) { Set(ItemFields::Quantity, v); }
    [[nodiscard]] std::uint32_t CurrentDurability() const
    {
        return Get(ItemFields::CurrentDurability);
    }
    void SetCurrentDurability(std::uint32_t v) { Set(ItemFields::CurrentDurability, v); }
    [[nodiscard]] std::uint32_t MaxDurability() const { return Get(ItemFields::MaxDurability); }
    void SetMaxDurability(std::uint32_t v) { Set(ItemFields::MaxDurability, v); }
    [[nodiscard]] std::uint32_t GridColumn() const { return Get(ItemFields::GridColumn); }
    void SetGridColumn(std::uint32_t v) { Set(ItemFields::GridColumn, v); }
    [[nodiscard]] std::uint32_t GridRow() const { return Get(ItemFields::GridRow); }
    void SetGridRow(std::uint32_t v) { Set(ItemFields::GridRow, v); }
    [[nodiscard]] std::uint32_t BeltColumn() const { return Get(ItemFields::BeltColumn); }
    void SetBeltColumn(std::uint32_t v) { Set(ItemFields::BeltColumn, v); }
    [[nodiscard]] std::uint32_t BeltRow() const { return Get(ItemFields::BeltRow); }
    void SetBeltRow(std::uint32_t v) { Set(ItemFields::BeltRow, v); }

    [[nodiscard]] bool IsGemmed() const { return GemBits() != 0; }
    // Used when an item file is loaded: its gems are not part of the record.
    void ClearGemBits() { RawBytes[6] &= 0x9F; }

    [[nodiscard]] ItemPosition DecodeLocation() const;
    // Rewrites only the location bits; byte 15 bit 0 (top bit of MaxDurability) is kept.
    void SetLocation(const ItemPosition &position);

    // The 27 bytes as two upper-case hex digits and a blank each: always 81 characters.
    [[nodiscard]] QString RawDataText() const;

private:
    friend class ItemList;
    // For the item list's readers: the item takes the bytes that its storage is about to be
    // given, and none are written here.
    struct InPlace {};
    explicit DiabloItem(InPlace) {}
};

static_assert(sizeof(DiabloItem) == ItemRecordSize && alignof(DiabloItem) == 1);

// Bits that say where an item lies, per byte of the record (0 where none).
[[nodiscard]] std::uint8_t LocationBitsMask(int byteIndex);
