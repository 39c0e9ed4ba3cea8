#include "support/characterfixture.h"
#include "support/randomcharacter.h"

#include "characterdocument.h"
#include "characterhistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// A view as the windows are one: it records what it is told and may hold typed text.
class RecordingView : public CharacterDocumentView {
public:
    explicit RecordingView(CharacterDocument &document) { View(&document); }

    [[nodiscard]] bool HoldsTypedText() const override { return typed; }
    [[nodiscard]] std::uintptr_t TakeTypingKey() override { return std::exchange(typingKey, 0); }

    bool typed = false;
    std::uintptr_t typingKey = 0;
    std::vector<DocumentNotice> told;

    // Whether a notice since the last clear named the change, and was of data replaced.
    [[nodiscard]] bool WasTold(DocumentChange change, bool replaced = false) const
    {
        return std::any_of(told.begin(), told.end(), [&](const DocumentNotice &notice) {
            return notice.Has(change) && notice.replaced == replaced;
        });
    }

private:
    void DocumentChanged(const DocumentNotice &notice) override { told.push_back(notice); }
};

struct SavedCharacter {
    QTemporaryDir folder;
    QString path;

    SavedCharacter()
    {
        path = QDir(folder.path()).filePath(QStringLiteral("hero.d2s"));
        EXPECT_TRUE(WriteBytes(path, CharacterFileBytes(SampleCharacter(3, 3))));
    }
};

} // namespace

TEST(CharacterDocument, ANewCharacterHasNoFileAndNothingToUndo)
{
    const CharacterDocument document;
    EXPECT_TRUE(document.FileName().isEmpty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), NewCharacterFileBytes());
}

TEST(CharacterDocument, AReadThatFailsLeavesEverythingAsItWas)
{
    CharacterDocument document;
    document.Data().Gold = 7;
    document.RecordStep();
    EXPECT_FALSE(document.Read(QStringLiteral("/nonexistent/hero.d2s")));
    EXPECT_EQ(document.Data().Gold, 7);
    EXPECT_TRUE(document.CanUndo());
    EXPECT_TRUE(document.FileName().isEmpty());
}

TEST(CharacterDocument, AStepIsRecordedOnlyWhenAskedAndTheQueriesChangeNothing)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    document.Data().Gold = 1234;
    document.Data().HasGold = true;
    // The data differ from the file at once, but a step is only made by RecordStep.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(document.IsModified());
        EXPECT_FALSE(document.CanUndo());
        EXPECT_FALSE(document.CanRedo());
    }
    EXPECT_EQ(document.History().UndoCount(), 0u);
    EXPECT_TRUE(document.RecordStep());
    EXPECT_FALSE(document.RecordStep());
    EXPECT_EQ(document.History().UndoCount(), 1u);
}

TEST(CharacterDocument, UndoAndRedoTellTheViewsAndFollowTheSavedState)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    RecordingView view(document);
    const QByteArray original = CharacterFileBytes(document.Data());

    document.Data().Experience = 500;
    document.Data().HasExperience = true;
    document.RecordStep();
    const QByteArray changed = CharacterFileBytes(document.Data());
    ASSERT_NE(changed, original);

    view.told.clear();
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), original);
    EXPECT_FALSE(document.IsModified());
    // One notice: the values came back, and with them the saved state and what can be undone.
    ASSERT_EQ(view.told.size(), 1u);
    EXPECT_TRUE(view.told[0].replaced);
    EXPECT_EQ(view.told[0].changes,
              DocumentChange::Values | DocumentChange::File | DocumentChange::History);
    EXPECT_FALSE(document.Undo());

    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), changed);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.Redo());
}

TEST(CharacterDocument, ASaveWritesMakesTheFileItsOwnAndKeepsTheHistory)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    RecordingView view(document);
    const QString copy = QDir(file.folder.path()).filePath(QStringLiteral("copy.d2s"));

    // A change not yet recorded is a step of its own before the save.
    document.Data().StashGold = 99;
    document.Data().HasStashGold = true;
    ASSERT_EQ(document.Save(copy).failure, std::nullopt);
    EXPECT_EQ(document.FileName(), copy);
    EXPECT_EQ(ReadBytes(copy), CharacterFileBytes(document.Data()));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.History().UndoCount(), 1u);
    EXPECT_TRUE(view.WasTold(DocumentChange::HeaderWritten));
    EXPECT_TRUE(view.WasTold(DocumentChange::File));

    // Undo after the save is a change against the file as saved.
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(document.Save().failure, std::nullopt);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(file.path));
}

TEST(CharacterDocument, AFailedSaveChangesNeitherTheFileNameNorTheSavedState)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    document.Data().Gold = 5;
    document.Data().HasGold = true;
    const auto failure = document.Save(QStringLiteral("/nonexistent/folder/hero.d2s")).failure;
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, WriteFailure::CouldNotWrite);
    EXPECT_EQ(document.FileName(), file.path);
    EXPECT_TRUE(document.IsModified());
    // The change was recorded at the save's start and can still be taken back.
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(CharacterFileBytes(document.Data()), ReadBytes(file.path));
}

TEST(CharacterDocument, TypedTextOfAViewCountsAsModified)
{
    CharacterDocument document;
    RecordingView view(document);
    EXPECT_FALSE(document.IsModified());
    view.typed = true;
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.DiffersFromFile());
}

TEST(CharacterDocument, ClosingTellsTheViewsAndLetsGoOfThem)
{
    CharacterDocument document;
    RecordingView first(document);
    {
        RecordingView gone(document);
    }
    RecordingView second(document);
    document.Close();
    for (const RecordingView *view : {&first, &second}) {
        ASSERT_EQ(view->told.size(), 1u);
        EXPECT_EQ(view->told[0].changes, DocumentChange::Closing);
    }
    EXPECT_EQ(first.ViewedDocument(), nullptr);
    EXPECT_EQ(second.ViewedDocument(), nullptr);
    EXPECT_FALSE(document.RecordStep());
    // A view that comes after the close stays without a document, and may outlive it.
    auto closed = std::make_unique<CharacterDocument>();
    closed->Close();
    RecordingView late(*closed);
    EXPECT_EQ(late.ViewedDocument(), nullptr);
    closed.reset();
}

// Every byte of the part outside the item list is under undo, whatever member holds it: the
// history keeps that part whole. Bytes are set to 0 or 1 so that the flags stay true or false.
TEST(CharacterDocument, UndoBringsBackEveryByteOfTheFixedPart)
{
    std::mt19937 random(2027);
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        CharacterDocument document;
        document.Data() = RandomCharacter(seed);
        document.RecordStep();
        CharacterFixedPart &fixed = document.Data().Fixed();
        const CharacterFixedPart before = fixed;

        std::array<std::uint8_t, sizeof(CharacterFixedPart)> bytes;
        std::memcpy(bytes.data(), &fixed, sizeof fixed);
        for (int n = 0; n < 40; ++n)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random() % 2);
        std::memcpy(&fixed, bytes.data(), sizeof fixed);
        if (fixed == before)
            continue;

        ASSERT_TRUE(document.RecordStep());
        ASSERT_TRUE(document.Undo());
        EXPECT_TRUE(document.Data().Fixed() == before);
        EXPECT_EQ(std::memcmp(&document.Data().Fixed(), &before, sizeof before), 0);
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(std::memcmp(&document.Data().Fixed(), bytes.data(), sizeof before), 0);
    }
}

namespace {

// Another program's write: new bytes, and a time that differs from the one the document saw.
void writeAsAnotherProgram(const QString &path, const QByteArray &bytes, int secondsLater = 5)
{
    ASSERT_TRUE(WriteBytes(path, bytes));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater),
                                 QFileDevice::FileModificationTime));
}

QByteArray withLevel(QByteArray bytes, std::uint8_t level)
{
    bytes[Header::Size + Vitals::CharLevel] = char(level);
    return bytes;
}

} // namespace

TEST(CharacterDocumentDisk, ChangedBytesAreAChangeATouchOrAGoneFileIsNot)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    const QByteArray original = ReadBytes(file.path);
    EXPECT_FALSE(document.ChangedOnDisk());

    // Touched, the same bytes: no change, also when the bytes come from another file.
    writeAsAnotherProgram(file.path, original);
    EXPECT_FALSE(document.ChangedOnDisk());
    const QString other = QDir(file.folder.path()).filePath(QStringLiteral("other.d2s"));
    ASSERT_TRUE(WriteBytes(other, original));
    ASSERT_TRUE(QFile::remove(file.path));
    EXPECT_FALSE(document.ChangedOnDisk()); // gone
    ASSERT_TRUE(QFile::rename(other, file.path));
    EXPECT_FALSE(document.ChangedOnDisk());

    EXPECT_FALSE(document.TakeDiskChangeToAsk());
    writeAsAnotherProgram(file.path, withLevel(original, 12), 9);
    EXPECT_TRUE(document.ChangedOnDisk());
    EXPECT_FALSE(document.DiskChangeAsked());
    // Asked about once.
    EXPECT_TRUE(document.TakeDiskChangeToAsk());
    EXPECT_TRUE(document.ChangedOnDisk());
    EXPECT_TRUE(document.DiskChangeAsked());
    EXPECT_FALSE(document.TakeDiskChangeToAsk());
    // A further change is one not asked about yet.
    writeAsAnotherProgram(file.path, withLevel(original, 13), 12);
    EXPECT_TRUE(document.ChangedOnDisk());
    EXPECT_FALSE(document.DiskChangeAsked());
    EXPECT_TRUE(document.TakeDiskChangeToAsk());

    // A save makes the file the document's own again.
    ASSERT_EQ(document.Save().failure, std::nullopt);
    EXPECT_FALSE(document.ChangedOnDisk());
}

TEST(CharacterDocumentDisk, ReloadIsOneStepAndTheNewSavedState)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    RecordingView view(document);
    document.Data().Gold = 77;
    document.Data().HasGold = true;
    document.RecordStep();
    const QByteArray mine = CharacterFileBytes(document.Data());

    CharacterData theirs = SampleCharacter(4, 4);
    theirs.Items[1]->RawBytes[5] = 0x55;
    writeAsAnotherProgram(file.path, CharacterFileBytes(theirs));
    ASSERT_TRUE(document.ChangedOnDisk());

    view.told.clear();
    ASSERT_TRUE(document.Reload());
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(theirs));
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.ChangedOnDisk());
    EXPECT_TRUE(view.WasTold(DocumentChange::Items, true));

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), mine);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(theirs));
    EXPECT_FALSE(document.IsModified());

    // A file that cannot be read changes nothing.
    ASSERT_TRUE(QFile::remove(file.path));
    EXPECT_FALSE(document.Reload());
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(theirs));
}

TEST(CharacterDocumentDisk, ReadingABackupInsteadIsOneStepAndLeavesTheFileAlone)
{
    SavedCharacter file;
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path));
    const QByteArray original = ReadBytes(file.path);
    const QString backup = QDir(file.folder.path()).filePath(QStringLiteral("backup.d2s"));
    const CharacterData older = SampleCharacter(1, 1);
    ASSERT_TRUE(WriteBytes(backup, CharacterFileBytes(older)));

    ASSERT_TRUE(document.ReadInstead(backup));
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(older));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.FileName(), file.path);
    EXPECT_EQ(ReadBytes(file.path), original);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(CharacterFileBytes(document.Data()), original);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.ReadInstead(QDir(file.folder.path()).filePath(QStringLiteral("no"))));
}

namespace {

struct ShortFileCase {
    const char *name;
    qsizetype length;     // of the file: the first bytes of what the writer writes
    std::uint32_t flags;  // presence bits of the character the bytes come from
    std::int64_t missing; // what a save adds as zeros
};

// A character whose writer's bytes are 645 without optional values (the 581-byte header,
// the 28 vitals, the skills and items tags, 30 skill levels and the item count), four more
// per optional value.
class ShortFile : public ::testing::TestWithParam<ShortFileCase> {};

} // namespace

TEST_P(ShortFile, OpensModifiedAndSavesWithTheMissingBytesAsZeros)
{
    const ShortFileCase &c = GetParam();
    CharacterData whole;
    MarkEarlyFormat(whole);
    whole.SetStatPresenceFlags(c.flags);
    whole.HasGold = (c.flags & Presence::Gold) != 0;
    const QByteArray bytes = CharacterFileBytes(whole).left(c.length);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("short.d2s"));
    ASSERT_TRUE(WriteBytes(path, bytes));

    CharacterDocument document;
    ASSERT_TRUE(document.Read(path));
    EXPECT_EQ(document.MissingBytes(), c.missing);
    EXPECT_EQ(document.IsModified(), c.missing > 0);
    EXPECT_EQ(document.DiffersFromFile(), c.missing > 0);
    EXPECT_EQ(CharacterFileSize(document.Data()), bytes.size() + c.missing);
    EXPECT_EQ(CharacterFileSize(document.Data()), CharacterFileBytes(document.Data()).size());
    EXPECT_EQ(document.FileNotice(),
              c.missing > 0 ? QStringLiteral("This file ends early: saving adds the missing %1 "
                                             "bytes as zeros.")
                                  .arg(c.missing)
                            : QString());
    // Nothing to undo: the file's end is no step.
    EXPECT_FALSE(document.CanUndo());

    ASSERT_FALSE(document.Save().failure);
    const QByteArray saved = ReadBytes(path);
    EXPECT_EQ(saved.size(), bytes.size() + c.missing);
    EXPECT_EQ(saved.left(bytes.size()), bytes);
    EXPECT_EQ(saved.mid(bytes.size()), QByteArray(qsizetype(c.missing), '\0'));
    EXPECT_EQ(document.MissingBytes(), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.FileNotice().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CharacterDocument, ShortFile,
    ::testing::Values(ShortFileCase{"Empty", 0, 0, 645}, ShortFileCase{"SignatureOnly", 8, 0, 637},
                      ShortFileCase{"InsideTheHeader", 300, 0, 345},
                      ShortFileCase{"WithoutTheItemCount", 643, 0, 2},
                      ShortFileCase{"OneByteShort", 644, 0, 1}, ShortFileCase{"Whole", 645, 0, 0},
                      ShortFileCase{"ShortOfTheGoldItAnnounces", 645, Presence::Gold, 4},
                      ShortFileCase{"InsideTheVitalsWithGold", 603, Presence::Gold, 46},
                      ShortFileCase{"InsideThePresenceBits", 562, Presence::Gold, 83},
                      ShortFileCase{"WholeWithTheGold", 649, Presence::Gold, 0}),
    [](const testing::TestParamInfo<ShortFileCase> &row) { return std::string(row.param.name); });

TEST(CharacterDocument, AFileThatEndsEarlyStaysModifiedUntilSaved)
{
    CharacterData whole;
    MarkEarlyFormat(whole);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("short.d2s"));
    ASSERT_TRUE(WriteBytes(path, CharacterFileBytes(whole).left(600)));
    CharacterDocument document;
    ASSERT_TRUE(document.Read(path));

    // A change taken back leaves the file's end missing still.
    document.Data().Gold = 5;
    document.Data().HasGold = true;
    document.RecordStep();
    ASSERT_TRUE(document.Undo());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.MissingBytes(), 45);

    // A failed save changes nothing; a save under another name makes that whole file the
    // document's.
    EXPECT_TRUE(document.Save(QDir(folder.path()).filePath(QStringLiteral("gone/x.d2s"))).failure);
    EXPECT_EQ(document.MissingBytes(), 45);
    const QString other = QDir(folder.path()).filePath(QStringLiteral("whole.d2s"));
    ASSERT_FALSE(document.Save(other).failure);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(ReadBytes(other).size(), 645);

    // Read again, the short file is short again; a whole one is not.
    ASSERT_TRUE(document.Read(path));
    EXPECT_EQ(document.MissingBytes(), 45);
    ASSERT_TRUE(document.Read(other));
    EXPECT_EQ(document.MissingBytes(), 0);
    EXPECT_FALSE(document.IsModified());
}

// A file read ahead, on a thread of its own, is what the document would have read itself: the
// same bytes, the same saved state and the same look at the disk afterwards.
TEST(CharacterReadAhead, AFileReadAheadIsTheOneTheDocumentWouldRead)
{
    SavedCharacter file;
    CharacterDocument itself;
    ASSERT_TRUE(itself.Read(file.path));

    CharacterReadAhead::Start(file.path);
    CharacterReadAhead::Start(file.path); // once per path
    std::unique_ptr<CharacterReadAhead> ahead = CharacterReadAhead::Started(file.path);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(CharacterReadAhead::Started(file.path), nullptr);
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path, std::move(ahead)));
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(itself.Data()));
    EXPECT_EQ(document.FileName(), file.path);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.MissingBytes(), itself.MissingBytes());
    EXPECT_FALSE(document.ChangedOnDisk());

    // The game's save after the read is a change.
    CharacterData changed = SampleCharacter(3, 3);
    changed.Gold = 7;
    changed.HasGold = true;
    ASSERT_TRUE(WriteBytes(file.path, CharacterFileBytes(changed)));
    QFile touched(file.path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(30),
                                    QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_TRUE(document.ChangedOnDisk());
}

TEST(CharacterReadAhead, AReadOfAnotherFileOrOneThatFailsGoesUnused)
{
    SavedCharacter file;
    const QString missing = QDir(file.folder.path()).filePath(QStringLiteral("gone.d2s"));
    // Another path: the document reads its own file.
    CharacterDocument document;
    ASSERT_TRUE(document.Read(file.path, std::make_unique<CharacterReadAhead>(missing)));
    EXPECT_EQ(CharacterFileBytes(document.Data()), CharacterFileBytes(SampleCharacter(3, 3)));
    // A file that cannot be read fails the read as it would have failed it.
    CharacterDocument failed;
    EXPECT_FALSE(failed.Read(missing, std::make_unique<CharacterReadAhead>(missing)));
    EXPECT_TRUE(failed.FileName().isEmpty());
    // Nothing started for a path: nothing to take.
    EXPECT_EQ(CharacterReadAhead::Started(missing), nullptr);
}

namespace {

void ChangeGold(CharacterData &data, std::uint32_t gold)
{
    data.Gold = gold;
    data.HasGold = true;
}

// An item's change as the item editor makes it: told first, then made.
void ChangeFirstItem(CharacterDocument &document)
{
    DiabloItem &item = *document.Data().Items[0];
    document.NoteItemChange({ItemListEvent::Kind::Changing, 0, item});
    item.RawBytes[5] ^= 0x11;
}

// All that the views were told since the notices were last cleared, and whether each notice
// was of data replaced.
struct Told {
    DocumentChanges changes;
    bool replaced = false;
    bool byView = false;
};

Told toldOf(const RecordingView &view)
{
    Told told;
    for (const DocumentNotice &notice : view.told) {
        told.changes |= notice.changes;
        told.replaced = told.replaced || notice.replaced;
        told.byView = told.byView || notice.by == &view;
    }
    return told;
}

struct NoticeCase {
    const char *name;
    // What comes before the notices are cleared, and the change they tell of.
    std::function<void(CharacterDocument &, RecordingView &)> before;
    std::function<void(CharacterDocument &, RecordingView &)> change;
    DocumentChanges told;
    bool replaced;
    bool byView;
};

const std::vector<NoticeCase> &noticeCases()
{
    using C = DocumentChange;
    static const std::vector<NoticeCase> cases{
        {"a value a view changed",
         {},
         [](CharacterDocument &d, RecordingView &v) {
             ChangeGold(d.Data(), 5);
             d.RecordStep(0, &v);
         },
         C::Values | C::File | C::History,
         false,
         true},
        {"an item a view changed",
         {},
         [](CharacterDocument &d, RecordingView &v) {
             ChangeFirstItem(d);
             d.RecordStep(0, &v);
         },
         C::Items | C::File | C::History,
         false,
         true},
        {"a step with no change",
         {},
         [](CharacterDocument &d, RecordingView &v) { d.RecordStep(0, &v); },
         {},
         false,
         false},
        {"a second change of a modified character",
         [](CharacterDocument &d, RecordingView &v) {
             ChangeGold(d.Data(), 5);
             d.RecordStep(0, &v);
         },
         [](CharacterDocument &d, RecordingView &v) {
             ChangeGold(d.Data(), 6);
             d.RecordStep(0, &v);
         },
         C::Values | C::History, false, true},
        {"undo of a value",
         [](CharacterDocument &d, RecordingView &v) {
             ChangeGold(d.Data(), 5);
             d.RecordStep(0, &v);
         },
         [](CharacterDocument &d, RecordingView &) { d.Undo(); }, C::Values | C::File | C::History,
         true, false},
        {"redo of an item",
         [](CharacterDocument &d, RecordingView &v) {
             ChangeFirstItem(d);
             d.RecordStep(0, &v);
             d.Undo();
         },
         [](CharacterDocument &d, RecordingView &) { d.Redo(); }, C::Items | C::File | C::History,
         true, false},
        {"undo with nothing to undo",
         {},
         [](CharacterDocument &d, RecordingView &) { d.Undo(); },
         {},
         false,
         false},
        {"a fix",
         {},
         [](CharacterDocument &d, RecordingView &) {
             d.Change([](CharacterData &data) {
                 ChangeGold(data, 9);
                 return true;
             });
         },
         C::Values | C::File | C::History,
         true,
         false},
        {"typed text",
         {},
         [](CharacterDocument &d, RecordingView &v) {
             v.typed = true;
             d.TypedTextChanged();
         },
         C::File,
         false,
         false},
        {"a save of a change",
         [](CharacterDocument &d, RecordingView &v) {
             ChangeGold(d.Data(), 5);
             d.RecordStep(0, &v);
         },
         [](CharacterDocument &d, RecordingView &) { ASSERT_FALSE(d.Save().failure); },
         C::HeaderWritten | C::File, false, false},
        {"a reload of a changed character",
         [](CharacterDocument &d, RecordingView &v) {
             ChangeFirstItem(d);
             d.RecordStep(0, &v);
         },
         [](CharacterDocument &d, RecordingView &) { ASSERT_TRUE(d.Reload()); },
         C::Items | C::File | C::History, true, false},
    };
    return cases;
}

} // namespace

TEST(DocumentNotices, EachChangeTellsWhatChangedAndWhoMadeIt)
{
    for (const NoticeCase &c : noticeCases()) {
        SCOPED_TRACE(c.name);
        SavedCharacter file;
        CharacterDocument document;
        ASSERT_TRUE(document.Read(file.path));
        RecordingView view(document);
        if (c.before)
            c.before(document, view);
        view.told.clear();
        c.change(document, view);
        const Told told = toldOf(view);
        EXPECT_EQ(told.changes, c.told);
        EXPECT_EQ(told.replaced, c.replaced);
        EXPECT_EQ(told.byView, c.byView);
    }
}

TEST(DocumentHandlers, TheOutermostHandlerOfADocumentMakesOneStepOfIt)
{
    CharacterDocument document;
    RecordingView view(document);
    RecordingView other(document);
    {
        const DocumentHandler outer(view);
        ChangeGold(document.Data(), 5);
        {
            // A handler of another view of the same character inside it: one step for both.
            const DocumentHandler inner(other);
            document.Data().StashGold = 7;
            document.Data().HasStashGold = true;
        }
        EXPECT_FALSE(document.CanUndo());
    }
    EXPECT_EQ(document.History().UndoCount(), 1u);
    EXPECT_TRUE(toldOf(view).byView);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Data().Gold, 0u);
    EXPECT_EQ(document.Data().StashGold, 0u);
}

TEST(DocumentHandlers, AHandlerLeavesOtherCharactersAlone)
{
    CharacterDocument mine;
    CharacterDocument theirs;
    RecordingView myView(mine);
    RecordingView theirView(theirs);
    {
        const DocumentHandler handler(myView);
        ChangeGold(mine.Data(), 5);
        // A change of the other character not made by a handler of its own stays pending.
        ChangeGold(theirs.Data(), 6);
    }
    EXPECT_EQ(mine.History().UndoCount(), 1u);
    EXPECT_EQ(theirs.History().UndoCount(), 0u);
    EXPECT_TRUE(theirView.told.empty());
}

TEST(DocumentHandlers, OneRunOfTypingIsOneStepUntilTypingEnds)
{
    CharacterDocument document;
    RecordingView view(document);
    for (std::uint32_t gold : {1U, 12U, 123U}) {
        const DocumentHandler handler(view);
        view.typingKey = 42;
        ChangeGold(document.Data(), gold);
    }
    EXPECT_EQ(document.History().UndoCount(), 1u);
    document.EndTyping();
    {
        const DocumentHandler handler(view);
        view.typingKey = 42;
        ChangeGold(document.Data(), 1234);
    }
    EXPECT_EQ(document.History().UndoCount(), 2u);
}

TEST(DocumentHandlers, ADocumentThatGoesDuringAHandlerTakesNoStep)
{
    auto document = std::make_unique<CharacterDocument>();
    RecordingView view(*document);
    {
        const DocumentHandler handler(view);
        ChangeGold(document->Data(), 5);
        document.reset();
    }
    EXPECT_EQ(view.ViewedDocument(), nullptr);
}
