/*
 * Checks how character files become open documents: when a question is asked, which file is read,
 * and that a file is open only once. Tests write real files into a temporary folder and pass a
 * FakeOpenQuestions that records each question and gives a preset answer. OpenDocuments::Open
 * returns an ending with the document, path or reason, and the list of open documents is compared
 * with it. ReadAgain and ReadInstead go through the same questions but read into a document that
 * is already open, so there the tests compare its bytes before and after.
 */
#include "support/characterfixture.h"

#include "opendocuments.h"
#include "virtualstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// Says yes unless a test sets an answer to false. Both lists grow together, so the entries at one
// index belong to the same question.
class FakeOpenQuestions final : public OpenQuestions {
public:
    bool gamesCopy = true;
    bool otherFormat = true;
    QStringList asked;
    // The file each question was about.
    QStringList about;

    [[nodiscard]] bool OpenGamesCopy(const QString &question, const QString &path) override
    {
        asked << question;
        about << path;
        return gamesCopy;
    }
    [[nodiscard]] bool OpenOtherFormat(const QString &question, const QString &path) override
    {
        asked << question;
        about << path;
        return otherFormat;
    }
};

// Attaches itself to a document and ignores its notices, which is enough to test how a document is
// found by its view and how the view is let go.
class NoView final : public CharacterDocumentView {
public:
    explicit NoView(CharacterDocument *document) { View(document); }

private:
    void DocumentChanged(const DocumentNotice &) override {}
};

struct Folder {
    QTemporaryDir temporary;
    // The temporary folder may itself be reached through a link, and the tests compare returned
    // paths letter by letter, so the path is resolved first. It is made from the member above it,
    // which therefore has to be declared earlier.
    QString path = QFileInfo(temporary.path()).canonicalFilePath();

    QString character(const QString &name, const QByteArray &bytes) const
    {
        const QString file = QDir(path).filePath(name);
        // A name may hold folders, as Program Files/Diablo II/save/Hero.d2s does; they have to
        // exist before the file can be written.
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(WriteBytes(file, bytes));
        return file;
    }
};

// Overwrites the four version bytes at offset 4, so the bytes given must number at least 8. The
// array is taken by value, and the caller's own bytes keep their version.
QByteArray withVersion(QByteArray bytes, std::uint32_t version)
{
    std::memcpy(bytes.data() + 4, &version, sizeof version);
    return bytes;
}

// An early-format hero.d2s, open.
struct OpenHero {
    Folder folder;
    QByteArray early = CharacterFileBytes(SampleCharacter(1, 1));
    QString hero = folder.character(QStringLiteral("hero.d2s"), early);
    OpenDocuments documents;
    FakeOpenQuestions questions;
    // Members are made in the order they are declared, so the file is written before this opens
    // it. The document is null if the open failed, which is why tests assert it before they use
    // it.
    DocumentPtr document = documents.Open(hero, questions).document;
};

} // namespace

TEST(OpenDocuments, AFileIsOpenOnceHoweverItsPathIsWritten)
{
    Folder folder;
    const QString hero =
        folder.character(QStringLiteral("hero.d2s"), CharacterFileBytes(SampleCharacter(2, 2)));
    // The first spelling is the path already used, the second has an extra step through the same
    // folder; both have to lead to the one document.
    QStringList spellings{hero, folder.path + QStringLiteral("/./hero.d2s")};
#ifndef Q_OS_WIN
    // Windows makes a shortcut of a link, which is a file of its own.
    spellings << QDir(folder.path).filePath(QStringLiteral("link.d2s"));
    ASSERT_TRUE(QFile::link(hero, spellings.constLast()));
#endif
    OpenDocuments documents;
    FakeOpenQuestions questions;

    const OpenResult first = documents.Open(hero, questions);
    ASSERT_EQ(first.ending, OpenResult::Ending::Opened);
    EXPECT_EQ(first.document->FileName(), hero);
    EXPECT_EQ(first.path, hero);
    // Without as_const, a range loop over a Qt list that is not const may detach it, that is, copy
    // its contents.
    for (const QString &again : std::as_const(spellings)) {
        SCOPED_TRACE(again.toStdString());
        const OpenResult result = documents.Open(again, questions);
        EXPECT_EQ(result.ending, OpenResult::Ending::AlreadyOpen);
        EXPECT_EQ(result.document, first.document);
        // The result gives the path the file was first opened by, not the spelling asked for this
        // time.
        EXPECT_EQ(result.path, hero);
    }
    EXPECT_EQ(documents.Documents().size(), 1u);
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_EQ(documents.Find(hero), first.document);
}

TEST(OpenDocuments, AFileOfAnotherFormatIsOpenedOnlyWhenTheUserSaysSo)
{
    Folder folder;
    const QByteArray early = CharacterFileBytes(SampleCharacter(1, 1));
    struct Case {
        const char *name;
        QByteArray bytes;
        bool asks;
    };
    const Case cases[] = {
        {"an early-format save", early, false},
        {"a later version's save", withVersion(early, 96), true},
        {"no character save at all", QByteArray(early.size(), 'x'), true},
    };
    // Each file is opened once with Yes and once with No. The list of documents is new each time,
    // so the file written again under the same name is not already open.
    for (const Case &c : cases) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (yes ? ", Yes" : ", No"));
            const QString file = folder.character(QStringLiteral("file.d2s"), c.bytes);
            OpenDocuments documents;
            FakeOpenQuestions questions;
            questions.otherFormat = yes;
            const OpenResult result = documents.Open(file, questions);
            EXPECT_EQ(questions.asked.size(), c.asks ? 1 : 0);
            EXPECT_EQ(questions.about, c.asks ? QStringList{file} : QStringList());
            // The answer counts only where a question is asked: the early-format save opens with
            // No as well, because nobody is asked.
            const bool opens = yes || !c.asks;
            EXPECT_EQ(result.ending,
                      opens ? OpenResult::Ending::Opened : OpenResult::Ending::Declined);
            EXPECT_EQ(result.document != nullptr, opens);
            EXPECT_EQ(documents.Documents().size(), opens ? 1u : 0u);
        }
    }
    // A missing question becomes an empty string, so the comparison fails in the usual way instead
    // of reading an optional without a value.
    EXPECT_EQ(OtherFormatQuestion({SaveFormat::Kind::LaterVersion, 96}).value_or(QString()),
              QStringLiteral("This file was saved by a later version of the game (file version "
                             "96). Quillmark edits only the early format (file version 71): the "
                             "values shown will be wrong, and saving will damage the file.\n\n"
                             "Open it anyway?"));
}

TEST(OpenDocuments, AFileThatCannotBeReadOpensNothingAndSaysWhy)
{
    Folder folder;
    OpenDocuments documents;
    FakeOpenQuestions questions;
    const QString missing = QDir(folder.path).filePath(QStringLiteral("missing.d2s"));
    // A failed open still returns the path asked for, so the caller can name the file beside the
    // reason.
    const OpenResult result = documents.Open(missing, questions);
    EXPECT_EQ(result.ending, OpenResult::Ending::Failed);
    EXPECT_EQ(result.document, nullptr);
    EXPECT_EQ(result.path, missing);
    EXPECT_EQ(result.reason, QStringLiteral("There is no such file."));
    EXPECT_EQ(documents.Open(folder.path, questions).reason,
              QStringLiteral("It is a folder, not a file."));
    EXPECT_TRUE(documents.Documents().empty());
}

TEST(OpenDocuments, UnderProgramFilesTheGamesOwnCopyIsOfferedFirst)
{
    Folder folder;
    const QByteArray bytes = CharacterFileBytes(SampleCharacter(1, 1));
    const QString file =
        folder.character(QStringLiteral("Program Files/Diablo II/save/Hero.d2s"), bytes);
    // Windows' twin of a path: under %LOCALAPPDATA%/VirtualStore, without its drive.
    QString twin = file;
    // On Windows C:/t/Program Files/x becomes /t/Program Files/x, which is then joined to
    // Local/VirtualStore. A path without a drive letter is left whole.
    if (twin.size() > 1 && twin[1] == QLatin1Char(':'))
        twin.remove(0, 2);
    const QString copy = folder.character(QStringLiteral("Local/VirtualStore") + twin,
                                          CharacterFileBytes(SampleCharacter(2, 2)));
    // The made-up variables point into the temporary folder, so the test needs neither a real
    // Program Files folder nor rights to write there.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ProgramFiles"),
                       QDir::toNativeSeparators(folder.path + QStringLiteral("/Program Files")));
    environment.insert(QStringLiteral("LOCALAPPDATA"),
                       QDir::toNativeSeparators(folder.path + QStringLiteral("/Local")));
    SetProgramFilesEnvironment(environment);
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        OpenDocuments documents;
        FakeOpenQuestions questions;
        questions.gamesCopy = yes;
        const OpenResult result = documents.Open(file, questions);
        ASSERT_EQ(result.ending, OpenResult::Ending::Opened);
        // An assertion, because the next line reads the first question and there has to be one.
        ASSERT_EQ(questions.asked.size(), 1);
        EXPECT_TRUE(questions.asked[0].contains(QDir::toNativeSeparators(copy)));
        // The question is about the file chosen; its text names the copy.
        EXPECT_EQ(questions.about, QStringList{file});
        // Yes opens the twin under VirtualStore and No the file chosen, and both the result and
        // the document have to name the file that was read.
        EXPECT_EQ(result.path, yes ? copy : file);
        EXPECT_EQ(result.document->FileName(), yes ? copy : file);

        // The file the open would read is looked for among the open ones: with the copy open,
        // choosing it again gives that document, not a second one.
        const OpenResult again = documents.Open(file, questions);
        EXPECT_EQ(again.ending, OpenResult::Ending::AlreadyOpen);
        EXPECT_EQ(again.document, result.document);
        EXPECT_EQ(documents.Documents().size(), 1u);
        if (yes) {
            // Opened by its own path first, the copy is the same document too.
            OpenDocuments others;
            // A second list, opened by the copy's own path. Choosing the Program Files path then
            // leads through the question, answered with Yes, to the same copy.
            const DocumentPtr direct = others.Open(copy, questions).document;
            ASSERT_TRUE(direct);
            EXPECT_EQ(others.Open(file, questions).document, direct);
            EXPECT_EQ(others.Documents().size(), 1u);
        }
    }
    // The environment is set outside the OpenDocuments objects and would outlast them, so it is
    // taken back for the tests that follow.
    SetProgramFilesEnvironment(std::nullopt);
}

TEST(OpenDocuments, ADocumentIsFoundByItsViewsAndLeavesTheListWhenItCloses)
{
    Folder folder;
    const QString hero =
        folder.character(QStringLiteral("hero.d2s"), CharacterFileBytes(SampleCharacter(1, 1)));
    OpenDocuments documents;
    FakeOpenQuestions questions;
    const DocumentPtr opened = documents.Open(hero, questions).document;
    const DocumentPtr fresh = documents.New();
    // Both pointers are read just below, so a failed open has to stop the test here.
    ASSERT_TRUE(opened && fresh);
    NoView view(opened.get());
    NoView other(fresh.get());
    EXPECT_EQ(documents.DocumentOf(&view), opened);
    EXPECT_EQ(documents.DocumentOf(&other), fresh);
    EXPECT_EQ(documents.DocumentOf(nullptr), nullptr);
    // The extra parentheses keep the macro from taking the comma in the braces as the start of
    // another argument.
    EXPECT_EQ(documents.Documents(), (std::vector{opened, fresh}));

    // Closed by its window or by the list, a document is no longer open; one that a window
    // still holds lives on, without its views.
    opened->Close();
    EXPECT_EQ(documents.Documents(), std::vector{fresh});
    // Closing lets the views go at once, although this test still holds the document.
    EXPECT_EQ(view.ViewedDocument(), nullptr);
    EXPECT_EQ(documents.DocumentOf(&view), nullptr);
    EXPECT_EQ(documents.Find(hero), nullptr);
    // The other way to close, through the list. The pointer held here keeps the document alive, so
    // it can still be asked whether it is closed.
    documents.Close(fresh.get());
    EXPECT_TRUE(documents.Documents().empty());
    EXPECT_TRUE(fresh->IsClosed());

    // Opened again, it is a new document.
    const OpenResult again = documents.Open(hero, questions);
    EXPECT_EQ(again.ending, OpenResult::Ending::Opened);
    // The first document is still held, so its address cannot have been used again and two
    // different pointers mean two documents.
    EXPECT_NE(again.document, opened);
}

TEST(OpenDocuments, ReadingAgainAsksAsTheOpenDoesAndReadsAsOneStep)
{
    OpenHero scene;
    ASSERT_TRUE(scene.document);

    // The game wrote a later version meanwhile: No keeps what the scene.document holds.
    const QByteArray later = withVersion(CharacterFileBytes(SampleCharacter(2, 2)), 96);
    ASSERT_TRUE(WriteBytes(scene.hero, later));
    scene.questions.otherFormat = false;
    EXPECT_EQ(ReadAgain(*scene.document, scene.questions).ending, OpenResult::Ending::Declined);
    EXPECT_EQ(scene.questions.asked.size(), 1);
    // After No the document still has the early bytes, though the file on disk has changed
    // already.
    EXPECT_EQ(CharacterFileBytes(scene.document->Data()), scene.early);
    scene.questions.otherFormat = true;
    EXPECT_EQ(ReadAgain(*scene.document, scene.questions).ending, OpenResult::Ending::Opened);
    EXPECT_EQ(CharacterFileBytes(scene.document->Data()), later);
    // What was read is what the file holds, so the document counts as unmodified; the values from
    // before can still be brought back by an undo.
    EXPECT_FALSE(scene.document->IsModified());
    EXPECT_TRUE(scene.document->CanUndo());

    ASSERT_TRUE(QFile::remove(scene.hero));
    const OpenResult gone = ReadAgain(*scene.document, scene.questions);
    EXPECT_EQ(gone.ending, OpenResult::Ending::Failed);
    EXPECT_EQ(gone.reason, QStringLiteral("There is no such file."));
    // A read that fails has to leave the document with the values it had.
    EXPECT_EQ(CharacterFileBytes(scene.document->Data()), later);
}

// A backup read instead of the file is read as an open reads one: the question for a file of
// another format first, a copy that cannot be read says why, one that ends early says so.
TEST(OpenDocuments, ReadingABackupInsteadAsksAsTheOpenDoes)
{
    OpenHero scene;
    ASSERT_TRUE(scene.document);
    struct Case {
        const char *name;
        QByteArray bytes;
        bool asks;
        OpenResult::Ending ending; // with No to the question
    };
    // The copy cut to 100 bytes still holds its version at offset 4 and is known as an early save,
    // so it opens without a question. The empty copy has no version at all and is not asked about
    // either; both are then reported as ending early.
    const Case cases[] = {
        {"a later version's copy", withVersion(scene.early, 96), true,
         OpenResult::Ending::Declined},
        {"random bytes", QByteArray(700, 'r'), true, OpenResult::Ending::Declined},
        {"an empty copy", QByteArray(), false, OpenResult::Ending::Opened},
        {"a copy cut to 100 bytes", scene.early.left(100), false, OpenResult::Ending::Opened},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString backup = scene.folder.character(QStringLiteral("backup.d2s"), c.bytes);
        // One scene serves all the cases, so the questions of the case before are cleared to keep
        // the count at 0 or 1.
        scene.questions.asked.clear();
        scene.questions.otherFormat = false;
        // Taken anew for each case, because a case that opens its copy changes what the document
        // holds.
        const QByteArray before = CharacterFileBytes(scene.document->Data());
        EXPECT_EQ(ReadInstead(*scene.document, backup, scene.questions).ending, c.ending);
        EXPECT_EQ(scene.questions.asked.size(), c.asks ? 1 : 0);
        if (c.ending == OpenResult::Ending::Declined) {
            EXPECT_EQ(CharacterFileBytes(scene.document->Data()), before);
        } else {
            // A short copy is read as far as it goes: the document counts the bytes that were
            // missing and has a notice for the user.
            EXPECT_GT(scene.document->MissingBytes(), 0);
            EXPECT_FALSE(scene.document->FileNotice().isEmpty());
        }
    }
    const OpenResult gone =
        ReadInstead(*scene.document, QDir(scene.folder.path).filePath(QStringLiteral("gone.d2s")),
                    scene.questions);
    EXPECT_EQ(gone.ending, OpenResult::Ending::Failed);
    EXPECT_EQ(gone.reason, QStringLiteral("There is no such file."));
}
