#include "support/characterfixture.h"
#include "support/randomcharacter.h"

#include "characterdocument.h"
#include "characterhistory.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// A view as the windows are one: it records what it is told and may hold typed text.
class RecordingView : public CharacterDocumentView {
public:
    explicit RecordingView(CharacterDocument &document) { View(&document); }

    [[nodiscard]] bool HoldsTypedText() const override { return typed; }

    bool typed = false;
    std::vector<DocumentChange> told;

private:
    void DocumentChanged(DocumentChange change) override { told.push_back(change); }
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
    EXPECT_EQ(view.told, (std::vector{DocumentChange::Restored, DocumentChange::State}));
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
    EXPECT_NE(std::find(view.told.begin(), view.told.end(), DocumentChange::HeaderWritten),
              view.told.end());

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
    EXPECT_EQ(first.told, std::vector{DocumentChange::Closing});
    EXPECT_EQ(second.told, std::vector{DocumentChange::Closing});
    EXPECT_EQ(first.ViewedDocument(), nullptr);
    EXPECT_EQ(second.ViewedDocument(), nullptr);
    EXPECT_FALSE(document.RecordStep());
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
