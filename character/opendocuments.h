#pragma once

#include "characterdocument.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The questions an open asks before any window shows the character; the frame answers them.
// Each gets the question's text and the path of the file it is about.
class OpenQuestions {
public:
    // Under a Program Files folder Windows keeps the game's own copy of the file, which the
    // game reads and writes instead: open that copy? Yes is the default. The path is the file
    // chosen; the text names the copy.
    [[nodiscard]] virtual bool OpenGamesCopy(const QString &question, const QString &path) = 0;
    // The file is no early-format save (a later version's, or no character save at all): open
    // it anyway? No is the default.
    [[nodiscard]] virtual bool OpenOtherFormat(const QString &question, const QString &path) = 0;

protected:
    ~OpenQuestions() = default;
};

// The caption of the question before a file of another format.
inline const QString OtherFormatCaption = QStringLiteral("Not an early-format save");

// The question to ask before a file of the format is opened, or nothing for one that opens
// without a question.
[[nodiscard]] std::optional<QString> OtherFormatQuestion(const SaveFormat &format);

// Why the character file at path could not be opened: the reader's own reason where it has
// one, otherwise what the file system tells of the path (it is not opened again: a pipe would
// wait for a writer); empty for a file that opened and then failed to read.
[[nodiscard]] QString OpenFailureReason(const QString &path);

using DocumentPtr = std::shared_ptr<CharacterDocument>;

// How an open ended.
struct OpenResult {
    enum class Ending {
        Opened,      // a new document of the file
        AlreadyOpen, // the file was open: its document
        Declined,    // a question was answered No: nothing is open
        Failed,      // the file could not be read: nothing is open
    };
    Ending ending = Ending::Failed;
    DocumentPtr document;
    // The file opened, or that could not be: the game's own copy when the user chose it.
    QString path;
    // Failed: why, where known (see OpenFailureReason).
    QString reason;
};

// Reads the document's file again as an open reads it: after the question for a file of
// another format, as one undo step (see CharacterDocument::Reload). Opened when it was read.
[[nodiscard]] OpenResult ReadAgain(CharacterDocument &document, OpenQuestions &questions);

// Reads another file (a backup) into the document instead of its own, as an open reads it:
// after the question for a file of another format, as one undo step, a copy that ends early
// told as such (see CharacterDocument::ReadInstead). Opened when it was read.
[[nodiscard]] OpenResult ReadInstead(CharacterDocument &document, const QString &path,
                                     OpenQuestions &questions);

// The characters open in the program, each once, owned by the frame. A window takes the
// document it shows from here and keeps it while it shows it; a document that closes leaves
// the list.
class OpenDocuments {
public:
    // Opens the character file at path: an open file (by IsSameFile) gives its document;
    // otherwise the questions are asked (the game's copy under Program Files, then the
    // format) and the file read, taking a read ahead of it that the program started. The
    // game's copy chosen is looked for among the open files too.
    [[nodiscard]] OpenResult Open(const QString &path, OpenQuestions &questions);
    // A new character that has no file.
    [[nodiscard]] DocumentPtr New();
    // The open document of the file, or null.
    [[nodiscard]] DocumentPtr Find(const QString &path);
    // The open document the view shows, or null.
    [[nodiscard]] DocumentPtr DocumentOf(const CharacterDocumentView *view);
    // The open documents, oldest first.
    [[nodiscard]] const std::vector<DocumentPtr> &Documents();
    // Closes the document (its views let go) and drops it from the list.
    void Close(CharacterDocument *document);

private:
    // Drops the documents that were closed.
    void Prune();

    std::vector<DocumentPtr> mDocuments;
};
