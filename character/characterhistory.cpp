#include "characterhistory.h"

#include "characterdifference.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The object bytes of the fixed part. Its padding is copied along and so stays what it was;
// whether anything changed is decided by comparing the values.
using FixedBytes = std::array<std::uint8_t, sizeof(CharacterFixedPart)>;

FixedBytes bytesOf(const CharacterFixedPart &fixed)
{
    FixedBytes bytes;
    std::memcpy(bytes.data(), &fixed, sizeof fixed);
    return bytes;
}

KeptItem keep(const DiabloItem &item)
{
    return {item.RawBytes, item.Rows(), item.Columns(), item.Description()};
}

KeptItem recordOnly(const ItemRecord &record)
{
    KeptItem kept;
    kept.record = record;
    return kept;
}

// The two places that change the item list's length.
void insertItem(CharacterData &model, std::size_t index, const KeptItem &kept)
{
    // An index past the end appends.
    index = std::min(index, model.Items.size());
    // The editor-only fields are kept by the item's address: set them once it is in place.
    DiabloItem *item = model.Items.insert(index, DiabloItem(kept.record));
    item->SetRows(kept.rows);
    item->SetColumns(kept.columns);
    if (!kept.description.isEmpty())
        item->SetDescription(kept.description);
}

void eraseItem(CharacterData &model, std::size_t index)
{
    if (index < model.Items.size())
        model.Items.erase(index);
}

void setRecord(CharacterData &model, std::size_t index, const ItemRecord &record)
{
    // Writes into the existing item, so pointers to it stay valid.
    if (index < model.Items.size())
        model.Items[index]->RawBytes = record;
}

// One item's share of the digest: its record mixed with its place in the list. The record's
// words are spread by odd multipliers and mixed once, so that a million records cost a few
// milliseconds: the digest is built whole at the first change of an item and after every
// change of the list's length. It lives only in memory, so the words are read in the
// machine's own byte order.
std::uint64_t digestTerm(std::size_t index, const std::uint8_t *record)
{
    static_assert(ItemRecordSize == 27);
    std::uint64_t words[3];
    std::memcpy(words, record, sizeof words);
    const std::uint64_t tail = std::uint64_t(record[24]) | std::uint64_t(record[25]) << 8 |
                               std::uint64_t(record[26]) << 16;
    const auto rotl = [](std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); };
    std::uint64_t x = (words[0] * 0x9E3779B97F4A7C15ull) ^
                      rotl(words[1] * 0xC2B2AE3D27D4EB4Full, 21) ^
                      rotl(words[2] * 0x165667B19E3779F9ull, 42) ^ (tail * 0x85EBCA77C2B2AE63ull) ^
                      ((std::uint64_t(index) + 1) * 0x27D4EB2F165667C5ull);
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 32;
    return x;
}

std::uint64_t digestTerm(std::size_t index, const ItemRecord &record)
{
    return digestTerm(index, record.data());
}

// Adding or removing an item shifts the index of those behind it, and so their digest terms; such
// steps need the digest made anew.
bool isStructural(const std::vector<ItemStep> &steps)
{
    return std::any_of(steps.begin(), steps.end(),
                       [](const ItemStep &s) { return s.kind != ItemStep::Kind::Changed; });
}

// The run of bytes from the first to the last that differ, before and after.
HistoryStep sheetStep(const CharacterFixedPart &beforeFixed, const CharacterFixedPart &afterFixed)
{
    HistoryStep step;
    if (beforeFixed == afterFixed)
        return step;
    const FixedBytes before = bytesOf(beforeFixed);
    const FixedBytes after = bytesOf(afterFixed);
    const auto first = std::mismatch(before.begin(), before.end(), after.begin());
    const auto last = std::mismatch(before.rbegin(), before.rend(), after.rbegin());
    const auto from = std::size_t(first.first - before.begin());
    const auto to = before.size() - std::size_t(last.first - before.rbegin());
    step.sheetOffset = static_cast<std::uint16_t>(from);
    step.sheetBefore.assign(before.begin() + std::ptrdiff_t(from),
                            before.begin() + std::ptrdiff_t(to));
    step.sheetAfter.assign(after.begin() + std::ptrdiff_t(from),
                           after.begin() + std::ptrdiff_t(to));
    return step;
}

// Puts a run of bytes a step kept back into the fixed part.
void restoreRun(CharacterFixedPart &fixed, std::size_t offset, const std::vector<std::uint8_t> &run)
{
    FixedBytes bytes = bytesOf(fixed);
    std::copy(run.begin(), run.end(), bytes.begin() + std::ptrdiff_t(offset));
    std::memcpy(&fixed, bytes.data(), sizeof fixed);
}

// What a step changed, as its name says it: the fixed parts before and after it, and the
// records of the items it changed, took out and added.
QString stepName(const CharacterFixedPart &before, const CharacterFixedPart &after,
                 const std::vector<ItemStep> &items)
{
    std::vector<const std::uint8_t *> was;
    std::vector<const std::uint8_t *> is;
    for (const ItemStep &s : items) {
        if (s.kind != ItemStep::Kind::Added)
            was.push_back(s.before.record.data());
        if (s.kind != ItemStep::Kind::Removed)
            is.push_back(s.after.record.data());
    }
    return CharacterDifference::Between(before, was, after, is).StepName();
}

} // namespace

CharacterHistory::CharacterHistory(const CharacterData &model) : mSheet(model.Fixed())
{
    MarkSaved(model);
}

std::uint64_t CharacterHistory::digestOf(const CharacterData &model, std::size_t skipped)
{
    std::uint64_t digest = 0;
    std::size_t index = 0;
    std::size_t place = 0;
    model.Items.ForEachRecordRun([&](const std::uint8_t *records, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, ++index) {
            if (index != skipped)
                digest += digestTerm(place++, records + i * ItemRecordSize);
        }
    });
    return digest;
}

void CharacterHistory::KnowDigest(std::uint64_t start)
{
    // Until now no item had changed: the digest and the saved one were both that of the
    // items the history began with, counted from zero.
    mDigest += start;
    mSavedDigest += start;
    mDigestKnown = true;
}

void CharacterHistory::KnowDigestBeforeChange(const CharacterData &model)
{
    if (!mDigestKnown)
        KnowDigest(digestOf(model));
}

void CharacterHistory::ItemChanging(const CharacterData &model, const DiabloItem &item)
{
    KnowDigestBeforeChange(model);
    const bool known = std::any_of(mChanging.begin(), mChanging.end(),
                                   [&item](const Changing &c) { return c.item == &item; });
    if (!known)
        mChanging.push_back({&item, item.RawBytes});
}

void CharacterHistory::ItemRemoving(const CharacterData &model, std::size_t index,
                                    const DiabloItem &item)
{
    KnowDigestBeforeChange(model);
    // An item changed and then taken out: its change comes first, at the index it had.
    const auto changed = std::find_if(mChanging.begin(), mChanging.end(),
                                      [&item](const Changing &c) { return c.item == &item; });
    if (changed != mChanging.end()) {
        if (changed->before != item.RawBytes)
            mPending.push_back({ItemStep::Kind::Changed, index, recordOnly(changed->before),
                                recordOnly(item.RawBytes)});
        mChanging.erase(changed);
    }
    mPending.push_back({ItemStep::Kind::Removed, index, keep(item), {}});
}

void CharacterHistory::ItemAdded(const CharacterData &model, std::size_t index,
                                 const DiabloItem &item)
{
    // Told once the item is in the list: the items before it came without it.
    if (!mDigestKnown)
        KnowDigest(digestOf(model, index));
    mPending.push_back({ItemStep::Kind::Added, index, {}, keep(item)});
}

void CharacterHistory::ItemReplaced(const CharacterData &model, std::size_t index,
                                    const ItemRecord &before, const ItemRecord &after)
{
    // Told after the change: the items before it held the old record there.
    if (!mDigestKnown)
        KnowDigest(digestOf(model) - digestTerm(index, after) + digestTerm(index, before));
    mPending.push_back({ItemStep::Kind::Changed, index, recordOnly(before), recordOnly(after)});
}

void CharacterHistory::Observe(const CharacterData &model, const ItemListEvent &event)
{
    switch (event.kind) {
    case ItemListEvent::Kind::Changing:
        ItemChanging(model, event.item);
        break;
    case ItemListEvent::Kind::Removing:
        ItemRemoving(model, event.index, event.item);
        break;
    case ItemListEvent::Kind::Added:
        ItemAdded(model, event.index, event.item);
        break;
    }
}

void CharacterHistory::FinishChanging(const CharacterData &model, std::vector<ItemStep> &steps)
{
    // Every item told as changing is still in the list: one taken out was dropped from
    // mChanging when it was told. Only a changed one is looked up for its index.
    for (const Changing &c : mChanging) {
        if (c.item->RawBytes == c.before)
            continue;
        const std::ptrdiff_t index = model.Items.indexOf(c.item);
        if (index < 0)
            continue;
        steps.push_back({ItemStep::Kind::Changed, std::size_t(index), recordOnly(c.before),
                         recordOnly(c.item->RawBytes)});
    }
    mChanging.clear();
}

bool CharacterHistory::Record(const CharacterData &model, std::uintptr_t typing, const char *name)
{
    std::vector<ItemStep> items = std::move(mPending);
    mPending.clear();
    FinishChanging(model, items);
    if (isStructural(items)) {
        // Only an item's change makes an item step, and the first one made the digest known.
        Q_ASSERT(mDigestKnown);
        mDigest = digestOf(model);
    } else {
        for (const ItemStep &s : items)
            mDigest += digestTerm(s.index, s.after.record) - digestTerm(s.index, s.before.record);
    }

    const CharacterFixedPart &now = model.Fixed();
    mLastParts = {now != mSheet, !items.empty()};
    if (now == mSheet && items.empty())
        return false;

    const bool joins = typing != 0 && mTypingOpen && mDone > 0 && mDone == mSteps.size() &&
                       mSteps.back().typing == typing && mSteps.back().items.empty() &&
                       items.empty();
    if (joins) {
        CharacterFixedPart before = mSheet;
        const HistoryStep &top = mSteps.back();
        restoreRun(before, top.sheetOffset, top.sheetBefore);
        mSteps.pop_back();
        --mDone;
        HistoryStep joined = sheetStep(before, now);
        if (!joined.sheetBefore.empty()) {
            joined.typing = typing;
            joined.name = name;
            mSteps.push_back(std::move(joined));
            ++mDone;
        }
        mSheet = now;
        return true;
    }

    HistoryStep step = sheetStep(mSheet, now);
    step.items = std::move(items);
    step.typing = typing;
    step.name = name;
    mSteps.erase(mSteps.begin() + std::ptrdiff_t(mDone), mSteps.end());
    mSteps.push_back(std::move(step));
    ++mDone;
    mTypingOpen = typing != 0;
    mSheet = now;
    return true;
}

void CharacterHistory::EndTyping()
{
    mTypingOpen = false;
}

void CharacterHistory::Apply(CharacterData &model, const HistoryStep &step, bool forward)
{
    const auto one = [&model, forward](const ItemStep &s) {
        switch (s.kind) {
        case ItemStep::Kind::Changed:
            setRecord(model, s.index, forward ? s.after.record : s.before.record);
            break;
        case ItemStep::Kind::Removed:
            if (forward)
                eraseItem(model, s.index);
            else
                insertItem(model, s.index, s.before);
            break;
        case ItemStep::Kind::Added:
            if (forward)
                insertItem(model, s.index, s.after);
            else
                eraseItem(model, s.index);
            break;
        }
    };
    if (forward)
        std::for_each(step.items.begin(), step.items.end(), one);
    else
        std::for_each(step.items.rbegin(), step.items.rend(), one);

    if (isStructural(step.items)) {
        mDigest = digestOf(model);
    } else {
        for (const ItemStep &s : step.items) {
            const std::uint64_t before = digestTerm(s.index, s.before.record);
            const std::uint64_t after = digestTerm(s.index, s.after.record);
            mDigest += forward ? after - before : before - after;
        }
    }

    restoreRun(mSheet, step.sheetOffset, forward ? step.sheetAfter : step.sheetBefore);
    model.Fixed() = mSheet;
    mLastParts = {!step.sheetBefore.empty(), !step.items.empty()};
}

QString CharacterHistory::NameOf(const HistoryStep &step, bool done) const
{
    if (step.name)
        return QCoreApplication::translate("CharacterHistory", step.name);
    // The recorded state is the one after the step Undo would take and before the one Redo
    // would make.
    CharacterFixedPart before = mSheet;
    CharacterFixedPart after = mSheet;
    if (done)
        restoreRun(before, step.sheetOffset, step.sheetBefore);
    else
        restoreRun(after, step.sheetOffset, step.sheetAfter);
    return stepName(before, after, step.items);
}

QString CharacterHistory::UndoName() const
{
    return CanUndo() ? NameOf(mSteps[mDone - 1], true) : QString();
}

QString CharacterHistory::RedoName() const
{
    return CanRedo() ? NameOf(mSteps[mDone], false) : QString();
}

bool CharacterHistory::Undo(CharacterData &model)
{
    Record(model);
    mTypingOpen = false;
    if (!CanUndo())
        return false;
    --mDone;
    Apply(model, mSteps[mDone], false);
    return true;
}

bool CharacterHistory::Redo(CharacterData &model)
{
    Record(model);
    mTypingOpen = false;
    if (!CanRedo())
        return false;
    Apply(model, mSteps[mDone], true);
    ++mDone;
    return true;
}

void CharacterHistory::MarkSaved(const CharacterData &model)
{
    mSavedBytes = CharacterBytesAroundItems(model);
    // The digest is that of the last Record, so item changes must be recorded before this is
    // called.
    mSavedDigest = mDigest;
    mSavedRecords = model.Items.size();
}

bool CharacterHistory::DiffersFromSaved(const CharacterData &model) const
{
    // Contents are compared, not step numbers, so undoing back to the saved state counts as no
    // difference. The bytes around the items are built only when count and digest agree.
    return model.Items.size() != mSavedRecords || mDigest != mSavedDigest ||
           CharacterBytesAroundItems(model) != mSavedBytes;
}

std::size_t CharacterHistory::MemoryUse() const
{
    // Capacities are counted because vectors hold memory beyond their elements. Description bytes
    // lie outside ItemStep and are added on their own; changes still waiting for Record are not
    // included.
    std::size_t bytes = mSteps.capacity() * sizeof(HistoryStep);
    for (const HistoryStep &step : mSteps) {
        bytes += step.sheetBefore.capacity() + step.sheetAfter.capacity();
        bytes += step.items.capacity() * sizeof(ItemStep);
        for (const ItemStep &s : step.items)
            bytes += std::size_t(s.before.description.capacity() + s.after.description.capacity());
    }
    return bytes;
}
