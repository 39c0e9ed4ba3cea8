/*
 * Holds one character in memory and keeps three things in step with it: the undo history, what is
 * known of its file on disk, and the views that show it. Edits change the data first, then become
 * a history step through RecordStep or Change, and Tell passes the outcome to the attached views.
 * Digests of the bytes last read or written decide whether the file changed on disk and whether a
 * save must keep the file it replaces. Closing is final: editing, undo and reload refuse
 * afterwards, and the views are let go.
 */
#include "characterdocument.h"

#include "characterdifference.h"
#include "characterhistory.h"
#include "savepolicy.h"

#include <QCoreApplication>

#include <algorithm>

CharacterDocumentView::~CharacterDocumentView()
{
    View(nullptr);
}

void CharacterDocumentView::View(CharacterDocument *document)
{
    // A closed document has let go of its views for good.
    if (document && document->IsClosed())
        document = nullptr;
    if (mDocument == document)
        return;
    if (mDocument)
        mDocument->Detach(this);
    mDocument = document;
    if (mDocument)
        mDocument->Attach(this);
}

DocumentHandler::DocumentHandler(CharacterDocumentView &view)
    : mView(view), mDocument(view.ViewedDocument())
{
    // Handlers can nest, for example when one view's handler sets off another's. The count makes
    // only the outermost one record, so everything done inside becomes a single step.
    if (mDocument)
        ++mDocument->mHandlers;
}

DocumentHandler::~DocumentHandler()
{
    // A document that closed meanwhile has let go of the view, and may be gone.
    if (!mDocument || mView.ViewedDocument() != mDocument)
        return;
    if (--mDocument->mHandlers == 0)
        mDocument->RecordStep(mView.TakeTypingKey(), &mView);
}

CharacterDocument::CharacterDocument() : mData(NewCharacter())
{
    // The history has to exist before CurrentFacts, which asks it for the undo count and the saved
    // state.
    StartHistory();
    mToldFacts = CurrentFacts();
}

CharacterDocument::~CharacterDocument()
{
    // Closing clears the document pointer of each view still attached, so none is left pointing at
    // a destroyed document.
    Close();
}

void CharacterDocument::StartHistory()
{
    // What the writer would write right now is the unmodified state.
    mHistory = std::make_unique<CharacterHistory>(mData);
}

bool CharacterDocument::Read(const QString &path, std::unique_ptr<CharacterReadAhead> ahead)
{
    CharacterData read;
    FileReadFacts facts;
    // The read-ahead counts only if it was made for this very path; otherwise the file is read
    // here. Both fill locals, so a failed read leaves the document as it was.
    const bool done = ahead && ahead->Path() == path ? ahead->Take(read, facts)
                                                     : ReadCharacterFile(path, read, &facts);
    if (!done)
        return false;
    mData = std::move(read);
    mFileName = path;
    // The bytes on disk are no longer ones this document wrote, so the next save to this file has
    // to keep them.
    mOwnDigest.reset();
    RememberRead(facts);
    StartHistory();
    Tell({DocumentChange::Values | DocumentChange::Items, true});
    return true;
}

void CharacterDocument::RememberRead(const FileReadFacts &facts)
{
    RememberDisk(facts.stamp, facts.digest);
    // Sizes only: the writer's bytes begin with every byte that was read.
    mMissingBytes = std::max<std::int64_t>(0, CharacterFileSize(mData) - facts.bytes);
}

void CharacterDocument::RememberDisk(const FileStamp &stamp, std::uint64_t digest)
{
    mDiskStamp = stamp;
    mDiskDigest = digest;
    mSeen.reset();
    mAsked.reset();
}

bool CharacterDocument::ChangedOnDisk()
{
    // The stamp is compared first, so the file is digested only when its stamp has moved.
    if (mFileName.isEmpty() || StampOf(mFileName) == mDiskStamp)
        return false;
    return BytesChangedOnDisk();
}

bool CharacterDocument::BytesChangedOnDisk()
{
    if (mFileName.isEmpty())
        return false;
    const FileStamp now = StampOf(mFileName);
    if (!now.exists)
        return false;
    const std::optional<std::uint64_t> digest = DigestOfFile(mFileName, MaxCharacterFileSize);
    // A file that cannot be digested gives an empty optional, which never equals the stored digest
    // and so counts as changed. When only the stamp differs, the new one is remembered and the
    // next check stops at the stamp.
    if (digest == mDiskDigest) {
        mDiskStamp = now;
        return false;
    }
    // Another change of a file that cannot be digested shows as another stamp.
    mSeen = SeenChange{digest, digest ? FileStamp{} : now};
    return true;
}

bool CharacterDocument::DiskChangeAsked() const
{
    // Two empty optionals compare equal, so without the first test a document with no change seen
    // would count as asked about.
    return mSeen && mAsked == mSeen;
}

void CharacterDocument::NoteDiskChangeAsked()
{
    mAsked = mSeen;
}

bool CharacterDocument::TakeDiskChangeToAsk()
{
    // The order matters: ChangedOnDisk refreshes the seen change that DiskChangeAsked then
    // compares with the one already asked about. A further change of the file is therefore asked
    // about anew.
    if (mClosed || !ChangedOnDisk() || DiskChangeAsked())
        return false;
    NoteDiskChangeAsked();
    return true;
}

void CharacterDocument::ReplaceData(CharacterData &&read, const char *stepName)
{
    // Edits not yet recorded become their own step first, so undoing the replacement brings them
    // back.
    RecordStep();
    ItemList &items = mData.Items;
    const std::size_t common = std::min(items.size(), read.Items.size());
    for (std::size_t i = 0; i < common; ++i) {
        DiabloItem &item = *items[i];
        const ItemRecord &record = read.Items[i]->RawBytes;
        if (item.RawBytes == record)
            continue;
        // The old record is copied before it is overwritten, because the history is given both.
        const ItemRecord before = item.RawBytes;
        item.RawBytes = record;
        mHistory->ItemReplaced(mData, i, before, record);
    }
    // Surplus items go from the end, so the indexes given to the history stay right. With 5 items
    // here and 3 read, index 4 goes and then 3. The history is told before the erase, while the
    // item still exists.
    while (items.size() > common) {
        const std::size_t last = items.size() - 1;
        mHistory->ItemRemoving(mData, last, *items[last]);
        items.erase(last);
    }
    for (std::size_t i = common; i < read.Items.size(); ++i) {
        const DiabloItem *added = items.push_back(DiabloItem(read.Items[i]->RawBytes));
        mHistory->ItemAdded(mData, i, *added);
    }
    mData.Fixed() = read.Fixed();
    mHistory->Record(mData, 0, stepName);
}

bool CharacterDocument::Reload()
{
    if (mClosed || mFileName.isEmpty())
        return false;
    CharacterData read;
    FileReadFacts facts;
    if (!ReadCharacterFile(mFileName, read, &facts))
        return false;
    ReplaceData(std::move(read), QT_TRANSLATE_NOOP("CharacterHistory", "Reload"));
    // The step stays undoable, but the state just read is now the saved one, so undoing a reload
    // that changed something leaves the document modified.
    mHistory->MarkSaved(mData);
    mOwnDigest.reset();
    RememberRead(facts);
    Tell({ChangedParts(), true});
    return true;
}

bool CharacterDocument::ReadInstead(const QString &path)
{
    if (mClosed)
        return false;
    CharacterData read;
    FileReadFacts facts;
    if (!ReadCharacterFile(path, read, &facts))
        return false;
    // The file name, the disk digest and the saved state stay as they are: the contents come from
    // another file, but the document still belongs to its own.
    ReplaceData(std::move(read), QT_TRANSLATE_NOOP("CharacterHistory", "Restore Backup"));
    // A copy that ends early is told as a file that does (and saved with zeros), as an open.
    mMissingBytes = std::max<std::int64_t>(0, CharacterFileSize(mData) - facts.bytes);
    Tell({ChangedParts(), true});
    return true;
}

QStringList CharacterDocument::DifferenceLinesFrom(const QString &path) const
{
    CharacterData other;
    if (!ReadCharacterFile(path.isEmpty() ? mFileName : path, other))
        return {QCoreApplication::translate("CharacterDocument", "The file cannot be read.")};
    // The window's character is the old side, so "+" marks an item that only the file has.
    return CharacterDifference::Between(mData, other).Texts();
}

QString CharacterDocument::DifferenceFrom(const QString &path) const
{
    return DifferenceLinesFrom(path).join(QLatin1Char('\n'));
}

void CharacterDocument::NoteItemChange(const ItemListEvent &event)
{
    mHistory->Observe(mData, event);
}

bool CharacterDocument::RecordStep(std::uintptr_t typing, const CharacterDocumentView *by)
{
    if (mClosed)
        return false;
    const bool recorded = mHistory->Record(mData, typing);
    // Told even when nothing was recorded, since the modified state may have changed; Tell drops a
    // notice that has nothing in it.
    Tell({recorded ? ChangedParts() : DocumentChanges(), false, by});
    return recorded;
}

bool CharacterDocument::Change(const std::function<bool(CharacterData &)> &edit)
{
    if (mClosed)
        return false;
    // Pending edits are recorded before the callback runs, so they do not merge into its step.
    RecordStep();
    if (!edit(mData) || !mHistory->Record(mData))
        return false;
    Tell({ChangedParts(), true});
    return true;
}

void CharacterDocument::EndTyping()
{
    mHistory->EndTyping();
}

void CharacterDocument::TypedTextChanged()
{
    // An empty notice still reaches the views if the modified state flipped, as when the first
    // typed character makes the document modified.
    Tell({});
}

bool CharacterDocument::DiffersFromFile() const
{
    return mMissingBytes > 0 || mHistory->DiffersFromSaved(mData);
}

QString CharacterDocument::FileNotice() const
{
    if (mMissingBytes == 0)
        return {};
    return QStringLiteral("This file ends early: saving adds the missing %1 bytes as zeros.")
        .arg(mMissingBytes);
}

bool CharacterDocument::IsModified() const
{
    return DiffersFromFile() || std::any_of(mViews.begin(), mViews.end(), [](const auto *view) {
               return view->HoldsTypedText();
           });
}

bool CharacterDocument::CanUndo() const
{
    return mHistory->CanUndo();
}

bool CharacterDocument::CanRedo() const
{
    return mHistory->CanRedo();
}

QString CharacterDocument::UndoName() const
{
    return mHistory->UndoName();
}

QString CharacterDocument::RedoName() const
{
    return mHistory->RedoName();
}

bool CharacterDocument::Undo()
{
    if (mClosed)
        return false;
    const bool undone = mHistory->Undo(mData);
    Tell({undone ? ChangedParts() : DocumentChanges(), undone});
    return undone;
}

bool CharacterDocument::Redo()
{
    if (mClosed)
        return false;
    const bool redone = mHistory->Redo(mData);
    Tell({redone ? ChangedParts() : DocumentChanges(), redone});
    return redone;
}

bool CharacterDocument::SaveKeepsReplaced(const QString &path) const
{
    const bool ownFile = path.isEmpty() || path == mFileName;
    // False only when the document's own file still holds, as far as is known, the bytes this
    // document last wrote. After a read there is no own digest, so the first save keeps the file.
    return !ownFile || !mOwnDigest || mOwnDigest != mDiskDigest || mSeen.has_value();
}

CharacterSaveOutcome CharacterDocument::Save(const QString &path, BackupKeeper *backups,
                                             bool copiedBefore)
{
    const QString target = path.isEmpty() ? mFileName : path;
    const bool ownFile = !mFileName.isEmpty() && target == mFileName;
    // A change not yet a step becomes one of its own, apart from the save.
    RecordStep();
    // What the file there holds unless another program wrote it meanwhile: the bytes last read
    // or written, or those of the change the user was asked about (and chose to replace).
    std::optional<std::uint64_t> expected;
    if (ownFile)
        expected = DiskChangeAsked() ? mSeen->digest : std::optional(mDiskDigest);
    const std::optional<std::uint64_t> own = ownFile ? mOwnDigest : std::nullopt;
    bool changed = false;
    QString notKept;
    ReplaceOptions options;
    if (backups) {
        options.replaced = [&](ReplacedFile &replaced) {
            const std::optional<std::uint64_t> digest = replaced.Digest();
            changed = expected && digest != expected;
            // Say this document last wrote A. If the disk still holds A, nothing is kept; if it
            // holds B, it is kept. With a copy made before, only a change beyond the expected
            // bytes is kept: B counts as expected once the user was asked about it.
            const bool keep = copiedBefore ? changed : (!own || digest != own || changed);
            if (!keep)
                return;
            if (const auto reason = backups->KeepReplaced(target, replaced))
                notKept = *reason;
        };
    }
    CharacterSaveOutcome outcome = SaveCharacterFile(target, mData, options);
    const std::optional<QString> &failure = outcome.failure;
    if (!failure || *failure == WriteFailure::ErrorWriting)
        Tell({DocumentChange::HeaderWritten});
    // A failed save leaves the name, the saved state and the digests untouched, so the document
    // still counts as modified against its old file.
    if (failure)
        return outcome;
    outcome.changedWhileSaving = changed;
    outcome.replacedNotKept = notKept;
    mFileName = target;
    mMissingBytes = 0;
    mHistory->MarkSaved(mData);
    RememberDisk(outcome.stamp, outcome.digest);
    mOwnDigest = outcome.digest;
    Tell({});
    return outcome;
}

void CharacterDocument::Close()
{
    if (mClosed)
        return;
    // Set before the views are told, so a view that calls back into Undo, Save's RecordStep or
    // Close during the notice changes nothing.
    mClosed = true;
    Tell({DocumentChange::Closing});
    // The pointers are cleared directly, since View(nullptr) would call Detach and alter the list.
    // DocumentHandler relies on this to notice that its document has closed.
    for (CharacterDocumentView *view : std::vector(mViews))
        view->mDocument = nullptr;
    mViews.clear();
}

void CharacterDocument::Attach(CharacterDocumentView *view)
{
    mViews.push_back(view);
}

void CharacterDocument::Detach(CharacterDocumentView *view)
{
    mViews.erase(std::remove(mViews.begin(), mViews.end(), view), mViews.end());
}

CharacterDocument::MenuFacts CharacterDocument::CurrentFacts() const
{
    // The count is used rather than CanUndo because a second step leaves CanUndo true, yet the
    // undo name may be a different one.
    return {mFileName, IsModified(), mMissingBytes, mHistory->UndoCount(), mHistory->CanRedo()};
}

DocumentChanges CharacterDocument::ChangedParts() const
{
    const StepParts parts = mHistory->LastParts();
    DocumentChanges changes;
    changes.setFlag(DocumentChange::Values, parts.sheet);
    changes.setFlag(DocumentChange::Items, parts.items);
    return changes;
}

void CharacterDocument::Tell(DocumentNotice notice)
{
    const MenuFacts now = CurrentFacts();
    const MenuFacts &before = mToldFacts;
    if (now.fileName != before.fileName || now.modified != before.modified ||
        now.missingBytes != before.missingBytes)
        notice.changes |= DocumentChange::File;
    if (now.undoCount != before.undoCount || now.canRedo != before.canRedo)
        notice.changes |= DocumentChange::History;
    // This comes after the comparisons, as "before" refers to the same object, and ahead of the
    // calls to the views, so a Tell made from inside one does not report the same facts again.
    mToldFacts = now;
    if (!notice.changes)
        return;
    // A view may detach itself while it is told (an editor closing on Closing).
    for (CharacterDocumentView *view : std::vector(mViews)) {
        // The loop runs over a copy, so a view detached by an earlier one is still in it and may
        // already be destroyed; only those still attached are called.
        if (std::find(mViews.begin(), mViews.end(), view) != mViews.end())
            view->DocumentChanged(notice);
    }
}
