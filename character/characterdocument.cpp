#include "characterdocument.h"

#include "characterhistory.h"

#include <algorithm>

CharacterDocumentView::~CharacterDocumentView()
{
    View(nullptr);
}

void CharacterDocumentView::View(CharacterDocument *document)
{
    if (mDocument == document)
        return;
    if (mDocument)
        mDocument->detach(this);
    mDocument = document;
    if (mDocument)
        mDocument->attach(this);
}

CharacterDocument::CharacterDocument() : mData(NewCharacter())
{
    startHistory();
}

CharacterDocument::~CharacterDocument()
{
    Close();
}

void CharacterDocument::startHistory()
{
    // What the writer would write right now is the unmodified state.
    mHistory = std::make_unique<CharacterHistory>(mData);
}

bool CharacterDocument::Read(const QString &path)
{
    CharacterData read;
    if (!ReadCharacterFile(path, read))
        return false;
    mData = std::move(read);
    mFileName = path;
    startHistory();
    tell(DocumentChange::State);
    return true;
}

void CharacterDocument::NoteItemChange(const ItemListEvent &event)
{
    mHistory->Observe(event);
}

bool CharacterDocument::RecordStep(std::uintptr_t typing)
{
    if (mClosed)
        return false;
    const bool recorded = mHistory->Record(mData, typing);
    tell(DocumentChange::State);
    return recorded;
}

bool CharacterDocument::Change(const std::function<bool(CharacterData &)> &edit)
{
    if (mClosed)
        return false;
    RecordStep();
    if (!edit(mData) || !mHistory->Record(mData))
        return false;
    tell(DocumentChange::Restored);
    tell(DocumentChange::State);
    return true;
}

void CharacterDocument::EndTyping()
{
    mHistory->EndTyping();
}

void CharacterDocument::TypedTextChanged()
{
    tell(DocumentChange::State);
}

bool CharacterDocument::DiffersFromFile() const
{
    return mHistory->DiffersFromSaved(mData);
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

bool CharacterDocument::Undo()
{
    if (mClosed || !mHistory->Undo(mData))
        return false;
    tell(DocumentChange::Restored);
    tell(DocumentChange::State);
    return true;
}

bool CharacterDocument::Redo()
{
    if (mClosed || !mHistory->Redo(mData))
        return false;
    tell(DocumentChange::Restored);
    tell(DocumentChange::State);
    return true;
}

CharacterSaveOutcome CharacterDocument::Save(const QString &path)
{
    const QString target = path.isEmpty() ? mFileName : path;
    // A change not yet a step becomes one of its own, apart from the save.
    RecordStep();
    CharacterSaveOutcome outcome = SaveCharacterFile(target, mData);
    const std::optional<QString> &failure = outcome.failure;
    if (!failure || *failure == WriteFailure::ErrorWriting)
        tell(DocumentChange::HeaderWritten);
    if (failure)
        return outcome;
    mFileName = target;
    mHistory->MarkSaved(mData);
    tell(DocumentChange::State);
    return outcome;
}

void CharacterDocument::Close()
{
    if (mClosed)
        return;
    mClosed = true;
    tell(DocumentChange::Closing);
    for (CharacterDocumentView *view : std::vector(mViews))
        view->mDocument = nullptr;
    mViews.clear();
}

void CharacterDocument::attach(CharacterDocumentView *view)
{
    mViews.push_back(view);
}

void CharacterDocument::detach(CharacterDocumentView *view)
{
    mViews.erase(std::remove(mViews.begin(), mViews.end(), view), mViews.end());
}

void CharacterDocument::tell(DocumentChange change)
{
    // A view may detach itself while it is told (an editor closing on Closing).
    for (CharacterDocumentView *view : std::vector(mViews)) {
        if (std::find(mViews.begin(), mViews.end(), view) != mViews.end())
            view->DocumentChanged(change);
    }
}
