#pragma once

#include "characterfile.h"
#include "characterreadahead.h"
#include "filestamp.h"

#include <QFlags>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackupKeeper;
class CharacterDocument;
class CharacterDocumentView;
class CharacterHistory;
struct ItemListEvent;

// What a document tells its views has changed; one notice may name several.
enum class DocumentChange : unsigned {
    // The character's values apart from its items: the sheet, the skills, the acts and quests.
    Values = 1U << 0,
    Items = 1U << 1,
    // The file: its name, whether the document differs from it (the modified mark), what is
    // said about it.
    File = 1U << 2,
    // What can be undone and redone.
    History = 1U << 3,
    // A save put the header on the disk (it succeeded, or failed only after the header).
    HeaderWritten = 1U << 4,
    // The document is closing: its views let go of its data now.
    Closing = 1U << 5,
};
Q_DECLARE_FLAGS(DocumentChanges, DocumentChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DocumentChanges)

struct DocumentNotice {
    DocumentChanges changes;
    // The data were replaced from elsewhere (undo, redo, a read, a fix): every view shows the
    // parts that changed again. Otherwise a view's handler changed them and shows them already;
    // a view shows what follows from them (a count, a check).
    bool replaced = false;
    // The view whose handler made the change, where known.
    const CharacterDocumentView *by = nullptr;

    [[nodiscard]] bool Has(DocumentChange change) const { return changes.testFlag(change); }
};

// A window that shows a document and sends it changes. It is attached for as long as it
// holds the document; a document that closes first detaches it, and ViewedDocument() is null
// then.
class CharacterDocumentView {
public:
    CharacterDocumentView() = default;
    CharacterDocumentView(const CharacterDocumentView &) = delete;
    CharacterDocumentView &operator=(const CharacterDocumentView &) = delete;
    virtual ~CharacterDocumentView();

    [[nodiscard]] CharacterDocument *ViewedDocument() const { return mDocument; }

    // Whether a field of the view holds typed text that is not stored yet: the document counts
    // as modified then.
    [[nodiscard]] virtual bool HoldsTypedText() const { return false; }
    // At the end of the view's outermost handler: the field the user typed into during it, as
    // a key, so that one run of typing in one field is one step (see RecordStep); 0 for none.
    [[nodiscard]] virtual std::uintptr_t TakeTypingKey() { return 0; }

protected:
    // Attaches the view to the document (or to none); a closed document takes no views.
    void View(CharacterDocument *document);
    virtual void DocumentChanged(const DocumentNotice &notice) = 0;

private:
    friend class CharacterDocument;
    CharacterDocument *mDocument = nullptr;
};

// A handler of a view at work, for as long as it lives. What the handler changes in the
// view's document becomes one step once the outermost handler at work on that document is
// done: a handler run inside another (a field's exit inside a click, in any view of the same
// character) adds to the outer one's step. Other documents are left alone.
class DocumentHandler {
public:
    explicit DocumentHandler(CharacterDocumentView &view);
    DocumentHandler(const DocumentHandler &) = delete;
    DocumentHandler &operator=(const DocumentHandler &) = delete;
    ~DocumentHandler();

private:
    CharacterDocumentView &mView;
    CharacterDocument *mDocument;
};

// One character file: its name, its data, the history of its changes and the state last read
// or written. The windows of a character are views of it; it knows none of them by kind.
//
// A change is made to Data() by a view and becomes one undo step when RecordStep is called:
// at the end of the outermost handler at work on the document (DocumentHandler), and by Save
// before it writes, so that a change made just before a save is a step of its own. Each
// change is told to the views once, naming what changed.
class CharacterDocument {
public:
    // A new character that has no file (see NewCharacter).
    CharacterDocument();
    CharacterDocument(const CharacterDocument &) = delete;
    CharacterDocument &operator=(const CharacterDocument &) = delete;
    // Closes the document first if it was not closed.
    ~CharacterDocument();

    // Reads the file at path as the document's data, with no history: false, with everything
    // left as it was, when it cannot be read (see ReadCharacterFile). A read ahead of the same
    // path is taken instead of reading again.
    [[nodiscard]] bool Read(const QString &path,
                            std::unique_ptr<CharacterReadAhead> ahead = nullptr);

    // Empty for a new character that was never saved.
    [[nodiscard]] const QString &FileName() const { return mFileName; }
    [[nodiscard]] CharacterData &Data() { return mData; }
    [[nodiscard]] const CharacterData &Data() const { return mData; }

    // The item changes a view makes, told before (or, for an addition, after) each one.
    void NoteItemChange(const ItemListEvent &event);
    // Makes one step of what the data changed since the last step; true when there was a
    // change. A step with the same non-zero typing key as the one before it joins that step
    // (one run of typing in one field) until EndTyping. `by` is the view that made the change.
    bool RecordStep(std::uintptr_t typing = 0, const CharacterDocumentView *by = nullptr);
    void EndTyping();
    // A view's typed text changed: the modified state may have changed with it.
    void TypedTextChanged();

    // A change of the data made apart from the controls of the views (a fix, a match): it is
    // one step of its own, and every view shows the data again. `edit` returns whether it
    // changed anything.
    bool Change(const std::function<bool(CharacterData &)> &edit);

    // Whether the bytes the writer would write differ from those last read or written, or a
    // view holds typed text that is not stored yet.
    [[nodiscard]] bool IsModified() const;
    // Whether the bytes the writer would write differ from the file as last read or written,
    // views left aside: the data changed, or the file ends early.
    [[nodiscard]] bool DiffersFromFile() const;
    // How many bytes the file as last read lacks of its character's fixed blocks (a file that
    // ends early): a save adds them as zeros. 0 for a whole file and once saved.
    [[nodiscard]] std::int64_t MissingBytes() const { return mMissingBytes; }
    // What the windows say about the file as it is on the disk, or nothing.
    [[nodiscard]] QString FileNotice() const;
    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    // What Undo and Redo would take back or make again ("Level", "Move Buckler", "Reload",
    // "Restore Backup"); empty where there is no step or it has no name.
    [[nodiscard]] QString UndoName() const;
    [[nodiscard]] QString RedoName() const;
    // Take back or make again one step; the views show the data again.
    bool Undo();
    bool Redo();
    [[nodiscard]] const CharacterHistory &History() const { return *mHistory; }

    // Writes the data to path, or to FileName() when path is empty, and on success (also one
    // the system could not confirm) makes that the file name and the saved state. On a failure
    // nothing else changes.
    //
    // With backups, the save gets back the file it replaced, as it was at that instant (see
    // ReplacedFile), and keeps it there unless it holds the very bytes this document last wrote
    // to it: a file another program wrote, one read, one of another name. One that differs from
    // what the document last read or wrote (or was asked about) is told as changed while it was
    // saved. With copiedBefore a copy of the file was kept just before the save: only such a
    // change is kept then.
    [[nodiscard]] CharacterSaveOutcome Save(const QString &path = QString(),
                                            BackupKeeper *backups = nullptr,
                                            bool copiedBefore = false);
    // Whether a save to path (empty: FileName()) keeps the file it replaces even when nobody
    // changed it since: the document did not write those bytes itself.
    [[nodiscard]] bool SaveKeepsReplaced(const QString &path = QString()) const;

    // The file on the disk. The document remembers it as it last read or wrote it: the digest
    // of its bytes, with its stamp as a quick first look.
    //
    // Whether another program changed the file since: its stamp differs and so do its bytes
    // (or they cannot be digested). A file touched but unchanged is no change (its new stamp is
    // remembered), nor is a file that is gone, nor a character that has no file yet.
    [[nodiscard]] bool ChangedOnDisk();
    // The same, looking at the bytes whatever the stamp says, as before every save: a file
    // that cannot be digested (unreadable, larger than any character) counts as changed.
    [[nodiscard]] bool BytesChangedOnDisk();
    // Whether the user was asked about the change ChangedOnDisk last saw, and that he was.
    [[nodiscard]] bool DiskChangeAsked() const;
    void NoteDiskChangeAsked();
    // Whether the user is to be asked about a change of the file: another program changed it,
    // and he was not asked about that change yet. It counts as asked from then on; a closed
    // document asks nothing.
    [[nodiscard]] bool TakeDiskChangeToAsk();
    // Reads the file again as the document's data, as one step (undo brings back what the
    // document held), and makes it the saved state: false, with nothing changed, when it
    // cannot be read.
    [[nodiscard]] bool Reload();
    // Reads the character of another file (a backup) as the document's data, as one step; the
    // document is then modified and keeps its own file. A copy that ends early shows in
    // MissingBytes and FileNotice as a file read that does. False, with nothing changed, when
    // it cannot be read.
    [[nodiscard]] bool ReadInstead(const QString &path);

    // How another character file differs from the document's data, read from the data to the
    // file: what reading it would change. With no path, the document's own file on the disk
    // (what another program changed). The lines of the difference, one to a line, or a line
    // that says the file cannot be read.
    [[nodiscard]] QString DifferenceFrom(const QString &path = QString()) const;
    // The same as lines.
    [[nodiscard]] QStringList DifferenceLinesFrom(const QString &path = QString()) const;

    // Tells the views to let go and detaches them; the data stay until the document goes.
    void Close();
    [[nodiscard]] bool IsClosed() const { return mClosed; }

private:
    friend class CharacterDocumentView;
    friend class DocumentHandler;
    // What the menus of a document follow: told as File and History when it changes.
    struct MenuFacts {
        QString fileName;
        bool modified = false;
        std::int64_t missingBytes = 0;
        std::size_t undoCount = 0;
        bool canRedo = false;
    };
    [[nodiscard]] MenuFacts CurrentFacts() const;
    void Attach(CharacterDocumentView *view);
    void Detach(CharacterDocumentView *view);
    // Tells the views what changed: the parts given, and File and History where they moved.
    void Tell(DocumentNotice notice);
    // The parts of the data the last step, undo or redo changed.
    [[nodiscard]] DocumentChanges ChangedParts() const;
    void StartHistory();
    // Replaces the data by those read, as one step: records that differ are replaced in
    // place, so that the items keep their addresses and the step keeps only what changed.
    void ReplaceData(CharacterData &&read, const char *stepName);
    // The file as just read: its digest and stamp, and how many bytes it lacks.
    void RememberRead(const FileReadFacts &facts);
    void RememberDisk(const FileStamp &stamp, std::uint64_t digest);

    QString mFileName;
    CharacterData mData;
    std::unique_ptr<CharacterHistory> mHistory;
    std::vector<CharacterDocumentView *> mViews;
    std::int64_t mMissingBytes = 0;
    bool mClosed = false;
    // Handlers at work on the document (DocumentHandler).
    int mHandlers = 0;
    MenuFacts mToldFacts;
    FileStamp mDiskStamp;
    std::uint64_t mDiskDigest = 0;
    // The digest of the bytes this document last wrote to its file; none once it read them.
    std::optional<std::uint64_t> mOwnDigest;
    // The changed file ChangedOnDisk last saw, and the one asked about: its digest, or for one
    // that cannot be digested its stamp.
    struct SeenChange {
        std::optional<std::uint64_t> digest;
        FileStamp stamp;
        friend bool operator==(const SeenChange &, const SeenChange &) = default;
    };
    std::optional<SeenChange> mSeen;
    std::optional<SeenChange> mAsked;
};
