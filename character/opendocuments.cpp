/*
 * Turns a path into a shared character document and keeps the list of those that are open. An open
 * first looks for the file in that list, then puts its questions to the caller's OpenQuestions,
 * and adds a document once its read has succeeded. Reading again or reading another file into an
 * existing document goes through the same format question and failure reasons, but leaves the list
 * alone. Closed documents are dropped lazily: the list's lookups prune it before they search.
 */
#include "opendocuments.h"

#include "characterreadahead.h"
#include "samefile.h"
#include "virtualstore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// %1: the game's own copy, in the system's form.
const QString GamesCopyQuestion =
    QStringLiteral("Windows keeps the game's own copy of this file:\n%1\nThe game reads and "
                   "writes that copy, not this one.\n\nOpen that copy instead?");

} // namespace

std::optional<QString> OtherFormatQuestion(const SaveFormat &format)
{
    switch (format.kind) {
    case SaveFormat::Kind::LaterVersion:
        return QStringLiteral("This file was saved by a later version of the game (file version "
                              "%1). Quillmark edits only the early format (file version 71): the "
                              "values shown will be wrong, and saving will damage the file.\n\n"
                              "Open it anyway?")
            .arg(format.version);
    case SaveFormat::Kind::NoSignature:
        return QStringLiteral("This file does not begin like a character save. Quillmark reads it "
                              "by the early layout: the values shown may be wrong, and saving may "
                              "damage it.\n\nOpen it anyway?");
    // No question here does not mean the file will open: the callers turn Unreadable into a
    // failure themselves, while Short and Early go on to the read.
    case SaveFormat::Kind::Unreadable:
    case SaveFormat::Kind::Short:
    case SaveFormat::Kind::Early:
        break;
    }
    return std::nullopt;
}

QString OpenFailureReason(const QString &path)
{
    if (QString detail = OpenFailureDetail(path); !detail.isEmpty())
        return detail;
    const QFileInfo file(path);
    // The order of the checks matters: a missing path or a folder also fails isFile(), so testing
    // that earlier would give the vaguer reason.
    if (!file.exists())
        return QStringLiteral("There is no such file.");
    if (file.isDir())
        return QStringLiteral("It is a folder, not a file.");
    if (!file.isFile())
        return QStringLiteral("It is not a regular file.");
    if (!file.isReadable())
        return QStringLiteral("You have no right to read it.");
    return {};
}

OpenResult OpenDocuments::Open(const QString &path, OpenQuestions &questions)
{
    OpenResult result;
    result.path = path;
    if (DocumentPtr open = Find(path)) {
        result.ending = OpenResult::Ending::AlreadyOpen;
        // The document's own name may be spelled differently from path, since IsSameFile matched
        // them. It is taken before the move below empties open.
        result.path = open->FileName();
        result.document = std::move(open);
        return result;
    }
    // The file may have been read already while the frame started up; a read of another file
    // than the one opened in the end goes unused.
    std::unique_ptr<CharacterReadAhead> ahead = CharacterReadAhead::Started(path);
    // Under Program Files the game may read and write its VirtualStore copy instead; the copy
    // may be open already, then its document is the one.
    if (const auto copy = GamesCopyOf(path, ProgramFilesEnvironment())) {
        // Answering No does not end the open: result.path keeps the chosen file, which then goes
        // through the format question and the read.
        if (questions.OpenGamesCopy(GamesCopyQuestion.arg(QDir::toNativeSeparators(*copy)), path))
            result.path = *copy;
        // An unchanged path was already searched for above without a match, so the list is
        // searched again just for the copy.
        if (DocumentPtr open = result.path == path ? nullptr : Find(result.path)) {
            result.ending = OpenResult::Ending::AlreadyOpen;
            result.path = open->FileName();
            result.document = std::move(open);
            return result;
        }
    }
    // A save of a later version is recognised before any window shows it.
    const SaveFormat format = CharacterFileFormat(result.path);
    if (const auto question = OtherFormatQuestion(format);
        question && !questions.OpenOtherFormat(*question, result.path)) {
        result.ending = OpenResult::Ending::Declined;
        return result;
    }
    auto document = std::make_shared<CharacterDocument>();
    // An unreadable file fails here without Read being called, and the new document is dropped
    // with the list untouched.
    if (format.kind == SaveFormat::Kind::Unreadable ||
        !document->Read(result.path, std::move(ahead))) {
        result.ending = OpenResult::Ending::Failed;
        result.reason = OpenFailureReason(result.path);
        return result;
    }
    // The list takes its share before the move below. The other way round it would store a null
    // pointer, which Prune would dereference.
    mDocuments.push_back(document);
    result.ending = OpenResult::Ending::Opened;
    result.document = std::move(document);
    return result;
}

namespace {

// Reads path with `read` as an open reads a file: after the question for a file of another
// format, and with the open's reason when it cannot be read.
OpenResult readAsAnOpen(const QString &path, OpenQuestions &questions,
                        const std::function<bool()> &read)
{
    OpenResult result;
    result.path = path;
    const SaveFormat format = CharacterFileFormat(path);
    if (const auto question = OtherFormatQuestion(format);
        question && !questions.OpenOtherFormat(*question, path)) {
        result.ending = OpenResult::Ending::Declined;
        return result;
    }
    // The callback runs last, so a declined question or an unreadable file leaves the caller's
    // document as it was.
    if (format.kind == SaveFormat::Kind::Unreadable || !read()) {
        result.ending = OpenResult::Ending::Failed;
        result.reason = OpenFailureReason(path);
        return result;
    }
    // The caller already holds the document, so result.document stays null even when the ending is
    // Opened.
    result.ending = OpenResult::Ending::Opened;
    return result;
}

} // namespace

OpenResult ReadAgain(CharacterDocument &document, OpenQuestions &questions)
{
    return readAsAnOpen(document.FileName(), questions, [&document] { return document.Reload(); });
}

OpenResult ReadInstead(CharacterDocument &document, const QString &path, OpenQuestions &questions)
{
    return readAsAnOpen(path, questions, [&document, &path] { return document.ReadInstead(path); });
}

DocumentPtr OpenDocuments::New()
{
    Prune();
    mDocuments.push_back(std::make_shared<CharacterDocument>());
    return mDocuments.back();
}

DocumentPtr OpenDocuments::Find(const QString &path)
{
    Prune();
    const auto found =
        std::find_if(mDocuments.begin(), mDocuments.end(), [&path](const DocumentPtr &document) {
            // A new character has no file name, so it is passed over before the files are
            // compared.
            return !document->FileName().isEmpty() && IsSameFile(document->FileName(), path);
        });
    return found == mDocuments.end() ? nullptr : *found;
}

DocumentPtr OpenDocuments::DocumentOf(const CharacterDocumentView *view)
{
    Prune();
    const CharacterDocument *shown = view ? view->ViewedDocument() : nullptr;
    const auto found =
        std::find_if(mDocuments.begin(), mDocuments.end(),
                     [shown](const DocumentPtr &document) { return document.get() == shown; });
    // A null view, or a view without a document, gives null here.
    return shown && found != mDocuments.end() ? *found : nullptr;
}

// The reference is to the list itself, so calling Open, New, Find or Close while iterating over it
// can invalidate the iterators.
const std::vector<DocumentPtr> &OpenDocuments::Documents()
{
    Prune();
    return mDocuments;
}

// Pruning may release the last share of the document, so the caller's raw pointer must not be used
// afterwards unless a DocumentPtr is still held. Null just prunes.
void OpenDocuments::Close(CharacterDocument *document)
{
    if (document)
        document->Close();
    Prune();
}

void OpenDocuments::Prune()
{
    std::erase_if(mDocuments, [](const DocumentPtr &document) { return document->IsClosed(); });
}
