#include "savebuffer.h"
#include "savefile.h"
#include "saveseams.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <windows.h>

// Windows has no unnamed temporaries: the new content goes to a named temporary in the
// target's folder, is flushed to the disk (FlushFileBuffers), and then replaces the target in
// one step. ReplaceFileW keeps what the old file had besides its bytes: attributes, security,
// creation time, alternate streams. A new file takes its name with MoveFileExW, written
// through. Every failure removes the temporary; one that a killed save left (hidden, named
// after the file) goes at the next save or open of any file in that folder. Paths go to the system
// as wide characters, in their long form.

namespace {

QString systemError(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                                 : QStringLiteral("Error %1").arg(error);
    ::LocalFree(text);
    return message;
}

// "\\?\C:\folder\name" or "\\?\UNC\server\share\name": no MAX_PATH limit, no reinterpretation
// of the name by the system (trailing dots and blanks stay).
std::wstring systemPath(const QString &absolute)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(absolute));
    if (native.startsWith(QLatin1String("\\\\?\\")))
        return native.toStdWString();
    if (native.startsWith(QLatin1String("\\\\")))
        native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    else
        native = QStringLiteral("\\\\?\\") + native;
    return native.toStdWString();
}

// A link stays a link: the file it points to is the one replaced.
QString resolveLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymbolicLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymbolicLink() ? path : info.absoluteFilePath();
}

// Temporaries of saves of one file: "~quillmark-HHHHHHHH-" with a hash of the file's name,
// then a random part and ".tmp". Short whatever the target's length, so that it fits wherever
// the target's name fits, and stable, so that a leftover of the same file is found again.
QString temporaryPrefix(const QFileInfo &target)
{
    std::uint32_t hash = 2166136261u; // FNV-1a over the name as the file system compares it
    for (const QChar c : target.fileName().toLower()) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    return QStringLiteral("~quillmark-%1-").arg(hash, 8, 16, QLatin1Char('0'));
}

QString temporaryName(const QFileInfo &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 rng(std::random_device{}());
    QString suffix(8, u'x');
    for (QChar &c : suffix)
        c = QLatin1Char(letters[rng() % (sizeof letters - 1)]);
    return target.absolutePath() + u'/' + temporaryPrefix(target) + suffix + QStringLiteral(".tmp");
}

// Whether a name is one temporaryName makes, for any file.
bool isTemporaryName(const QString &name)
{
    static const QString start = QStringLiteral("~quillmark-");
    static const QString end = QStringLiteral(".tmp");
    if (name.size() != start.size() + 8 + 1 + 8 + end.size() || !name.startsWith(start) ||
        !name.endsWith(end) || name[start.size() + 8] != u'-')
        return false;
    for (qsizetype i = start.size(); i < name.size() - end.size(); ++i) {
        const QChar c = name[i];
        const bool letter = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
        if (i != start.size() + 8 && !letter)
            return false;
    }
    return true;
}

// Removes the temporaries that killed saves left in the target's folder, of any file (a
// killed save to a new name leaves one of a file that never came to exist). One that a
// running save holds open cannot be removed (it is open without sharing) and stays.
void removeLeftovers(const QFileInfo &target)
{
    const QString pattern = target.absolutePath() + QStringLiteral("/~quillmark-*.tmp");
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(systemPath(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && isTemporaryName(name))
            ::DeleteFileW(systemPath(target.absolutePath() + u'/' + name).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

class Temporary {
public:
    ~Temporary()
    {
        close();
        if (!mPath.empty())
            ::DeleteFileW(mPath.c_str());
    }

    // The error code when no temporary could be made.
    DWORD open(const QFileInfo &target)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::wstring path = systemPath(temporaryName(target));
            mHandle = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
            if (mHandle != INVALID_HANDLE_VALUE) {
                mPath = path;
                return ERROR_SUCCESS;
            }
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return error;
        }
        return ERROR_FILE_EXISTS;
    }

    [[nodiscard]] HANDLE handle() const { return mHandle; }

    // Gives the content the name where nothing has it yet; the error code or 0.
    DWORD link(const std::wstring &target)
    {
        close();
        if (!saveseams::StepAllowed(SaveStep::Rename))
            return ERROR_WRITE_FAULT;
        if (!::SetFileAttributesW(mPath.c_str(), FILE_ATTRIBUTE_NORMAL) ||
            !::MoveFileExW(mPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
            return ::GetLastError();
        mPath.clear();
        return ERROR_SUCCESS;
    }

    // Puts the written content in the target's place in one step; the error code or 0.
    // `kept` are the old file's attributes that the new one takes over (the temporary itself
    // is hidden).
    // With a backup name, the replaced file takes that name in the same step.
    DWORD replace(const std::wstring &target, bool exists, DWORD kept,
                  const std::wstring &backup = {})
    {
        close();
        if (!saveseams::StepAllowed(SaveStep::Rename))
            return ERROR_WRITE_FAULT;
        if (!::SetFileAttributesW(mPath.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL))
            return ::GetLastError();
        if (exists) {
            if (::ReplaceFileW(target.c_str(), mPath.c_str(),
                               backup.empty() ? nullptr : backup.c_str(),
                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
                mPath.clear();
                return ERROR_SUCCESS;
            }
            const DWORD error = ::GetLastError();
            // The old file went away meanwhile: the content takes its name as a new file.
            if (error != ERROR_FILE_NOT_FOUND)
                return error;
        }
        if (!::MoveFileExW(mPath.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ::GetLastError();
        mPath.clear();
        return ERROR_SUCCESS;
    }

private:
    void close()
    {
        if (mHandle != INVALID_HANDLE_VALUE)
            ::CloseHandle(std::exchange(mHandle, INVALID_HANDLE_VALUE));
    }

    HANDLE mHandle = INVALID_HANDLE_VALUE;
    std::wstring mPath; // set while the temporary exists
};

// The bytes, written in a loop: a short count is not an error by itself, but no progress is.
bool writeRaw(HANDLE file, const char *data, std::int64_t length, std::int64_t &done, DWORD &error)
{
    done = 0;
    while (done < length) {
        const DWORD piece = DWORD(std::min<std::int64_t>(length - done, 1 << 30));
        DWORD w = 0;
        if (!::WriteFile(file, data + done, piece, &w, nullptr)) {
            error = ::GetLastError();
            return false;
        }
        if (w == 0) {
            error = ERROR_DISK_FULL;
            return false;
        }
        done += w;
    }
    return true;
}

// Every write of the content is checked, after the test seam has had its say. `done` is how
// many of the bytes the file took.
bool writeAll(HANDLE file, const char *data, std::int64_t length, std::int64_t offset,
              std::int64_t &done, DWORD &error)
{
    done = 0;
    if (saveseams::WriteFault() && !saveseams::WriteFault()(offset, length)) {
        error = ERROR_DISK_FULL;
        return false;
    }
    return writeRaw(file, data, length, done, error);
}

// The producer's content written to the file through the save's buffer; the error code or
// ERROR_SUCCESS (0).
DWORD produceInto(HANDLE file, const ContentProducer &produce, ReplaceResult &result)
{
    return ProduceInto<DWORD>(
        produce, result, DWORD(ERROR_READ_FAULT),
        [file](const char *data, std::int64_t length, std::int64_t offset, std::int64_t &done,
               DWORD &error) { return writeAll(file, data, length, offset, done, error); });
}

// Whether the existing target may be replaced: a plain file on a disk, not read-only, that
// this user may write and delete and that no program holds open against writers (the game
// keeps its current character so). The error code or 0; `links` is its number of names.
DWORD checkReplaceable(const std::wstring &target, DWORD &links)
{
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return ERROR_ACCESS_DENIED;
    HANDLE file = ::CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    const DWORD type = ::GetFileType(file);
    BY_HANDLE_FILE_INFORMATION information{};
    links = ::GetFileInformationByHandle(file, &information) ? information.nNumberOfLinks : 1;
    ::CloseHandle(file);
    return type == FILE_TYPE_DISK ? ERROR_SUCCESS : ERROR_INVALID_FUNCTION;
}

// Sets the file's content to `length` bytes already written from its start.
DWORD finishInPlace(HANDLE file, std::int64_t length)
{
    LARGE_INTEGER end;
    end.QuadPart = length;
    if (!::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file) ||
        !::FlushFileBuffers(file))
        return ::GetLastError();
    return ERROR_SUCCESS;
}

DWORD rewind(HANDLE file)
{
    LARGE_INTEGER start;
    start.QuadPart = 0;
    return ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) ? ERROR_SUCCESS : ::GetLastError();
}

// The stamp of the open file, in the units StampOf gives: whatever the path holds by now.
FileStamp stampOfHandle(HANDLE file)
{
    FileStamp stamp;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information))
        return stamp;
    const auto milliseconds = [](const FILETIME &time) {
        const std::int64_t ticks =
            std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
        return (ticks - 116444736000000000LL) / 10000; // 100 ns since 1601 to ms since 1970
    };
    stamp.exists = true;
    stamp.size =
        std::int64_t((std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow);
    stamp.modifiedNs = milliseconds(information.ftLastWriteTime) * 1000000;
    stamp.identity = std::uint64_t(milliseconds(information.ftCreationTime));
    return stamp;
}

bool nameTaken(DWORD error)
{
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

// The file a save replaced, under the hidden name of a temporary that ReplaceFileW gave it (a
// leftover if the program is killed now, removed with the others); it goes unless kept.
class NamedReplaced final : public ReplacedFile {
public:
    explicit NamedReplaced(std::wstring path) : mPath(std::move(path))
    {
        HANDLE file = ::CreateFileW(mPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;
        const std::unique_ptr<void, decltype(&::CloseHandle)> closer(file, &::CloseHandle);
        ByteDigest digest;
        std::string piece(std::size_t(SaveBufferSize), '\0');
        for (;;) {
            DWORD got = 0;
            if (!::ReadFile(file, piece.data(), DWORD(piece.size()), &got, nullptr))
                return;
            if (got == 0)
                break;
            digest.Add(piece.data(), got);
            mSize += got;
        }
        mDigest = digest.Value();
    }
    ~NamedReplaced()
    {
        if (!mPath.empty())
            ::DeleteFileW(mPath.c_str());
    }
    NamedReplaced(const NamedReplaced &) = delete;
    NamedReplaced &operator=(const NamedReplaced &) = delete;

    [[nodiscard]] std::optional<std::uint64_t> Digest() const override { return mDigest; }
    [[nodiscard]] std::int64_t Size() const override { return mSize; }

    Kept KeepAs(const QString &path, QString &error) override
    {
        if (!saveseams::StepAllowed(SaveStep::KeepOld)) {
            error = systemError(ERROR_WRITE_FAULT);
            return Kept::Failed;
        }
        // Never over what has the name (a link included); copied to another volume.
        const std::wstring kept = systemPath(QFileInfo(path).absoluteFilePath());
        if (::GetFileAttributesW(kept.c_str()) != INVALID_FILE_ATTRIBUTES)
            return Kept::NameTaken;
        if (!::SetFileAttributesW(mPath.c_str(), FILE_ATTRIBUTE_NORMAL) ||
            !::MoveFileExW(mPath.c_str(), kept.c_str(),
                           MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH)) {
            const DWORD failed = ::GetLastError();
            if (nameTaken(failed))
                return Kept::NameTaken;
            error = systemError(failed);
            return Kept::Failed;
        }
        mPath.clear();
        return Kept::Yes;
    }

private:
    std::wstring mPath;
    std::int64_t mSize = 0;
    std::optional<std::uint64_t> mDigest;
};

// A file with a second name (a hard link) is rewritten in place, so that every name sees the
// new content; a replace would leave the other names on the old file. Not atomic: on a
// failure the old bytes, read beforehand, are written back.
ReplaceResult rewriteInPlace(const std::wstring &target, const ContentProducer &produce,
                             const ReplaceOptions &options)
{
    ReplaceResult result;
    const auto fail = [&result](ReplaceResult::Stage stage, DWORD error,
                                ReplaceResult::OnDisk onDisk = ReplaceResult::OnDisk::OldFile) {
        result.stage = stage;
        result.onDisk = onDisk;
        result.systemError = systemError(error);
        result.refused = error == ERROR_ACCESS_DENIED;
        return result;
    };
    HANDLE file = ::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(ReplaceResult::Stage::OpenFailed, ::GetLastError());
    const std::unique_ptr<void, decltype(&::CloseHandle)> closer(file, &::CloseHandle);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size))
        return fail(ReplaceResult::Stage::OpenFailed, ::GetLastError());
    std::string old(std::size_t(size.QuadPart), '\0');
    DWORD got = 0;
    if (!old.empty() &&
        (!::ReadFile(file, old.data(), DWORD(old.size()), &got, nullptr) || got != old.size()))
        return fail(ReplaceResult::Stage::OpenFailed, ::GetLastError());
    // What the file is after a failure: its old bytes again, or partly written when even
    // those could not be put back.
    const auto restore = [&] {
        std::int64_t done = 0;
        DWORD ignored = ERROR_SUCCESS;
        const bool restored =
            saveseams::StepAllowed(SaveStep::Restore) && rewind(file) == ERROR_SUCCESS &&
            (old.empty() || writeRaw(file, old.data(), std::int64_t(old.size()), done, ignored)) &&
            finishInPlace(file, std::int64_t(old.size())) == ERROR_SUCCESS;
        return restored ? ReplaceResult::OnDisk::OldFile : ReplaceResult::OnDisk::PartlyWritten;
    };

    if (const DWORD error = rewind(file))
        return fail(ReplaceResult::Stage::OpenFailed, error);
    const DWORD writeError = produceInto(file, produce, result);
    if (writeError != ERROR_SUCCESS)
        return fail(ReplaceResult::Stage::WriteFailed, writeError, restore());
    const DWORD finishError = saveseams::StepAllowed(SaveStep::SyncFile)
                                  ? finishInPlace(file, result.written)
                                  : ERROR_WRITE_FAULT;
    if (finishError != ERROR_SUCCESS)
        return fail(ReplaceResult::Stage::CommitFailed, finishError, restore());
    result.stamp = stampOfHandle(file);
    if (options.replaced) {
        ReplacedBytes replaced(old);
        options.replaced(replaced);
    }
    return result;
}

} // namespace

void RemoveSaveLeftovers(const QString &path)
{
    if (!path.isEmpty())
        removeLeftovers(QFileInfo(resolveLinks(path)));
}

ReplaceResult ReplaceFileContents(const QString &path, const ContentProducer &produce,
                                  const ReplaceOptions &options)
{
    ReplaceResult result;
    bool exists = false;
    // A failure before the replace leaves the old file, or none where there was none.
    const auto fail = [&result, &exists](ReplaceResult::Stage stage, const QString &error) {
        result.stage = stage;
        result.onDisk = exists ? ReplaceResult::OnDisk::OldFile : ReplaceResult::OnDisk::NoFile;
        result.systemError = error;
        return result;
    };
    // An access denied for a file marked read-only is that mark, not the want of rights.
    bool readOnly = false;
    const auto failWith = [&result, &fail, &readOnly](ReplaceResult::Stage stage, DWORD error) {
        fail(stage, systemError(error));
        result.refused = error == ERROR_ACCESS_DENIED && !readOnly;
        return result;
    };
    if (path.isEmpty())
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("No file name"));
    const QFileInfo target(resolveLinks(path));
    removeLeftovers(target);
    const std::wstring targetPath = systemPath(target.absoluteFilePath());
    const DWORD attributes = ::GetFileAttributesW(targetPath.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    readOnly = exists && (attributes & FILE_ATTRIBUTE_READONLY);
    if (saveseams::Refusal() && !saveseams::Refusal()(path))
        return failWith(ReplaceResult::Stage::OpenFailed, ERROR_ACCESS_DENIED);
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("Is a directory"));
    if (exists) {
        DWORD links = 1;
        if (const DWORD error = checkReplaceable(targetPath, links))
            return failWith(ReplaceResult::Stage::OpenFailed, error);
        if (links > 1)
            return rewriteInPlace(targetPath, produce, options);
    }

    Temporary temporary;
    if (const DWORD error = temporary.open(target))
        return failWith(ReplaceResult::Stage::OpenFailed, error);

    const DWORD writeError = produceInto(temporary.handle(), produce, result);
    if (writeError != ERROR_SUCCESS)
        return fail(ReplaceResult::Stage::WriteFailed, systemError(writeError));
    if (!saveseams::StepAllowed(SaveStep::SyncFile))
        return fail(ReplaceResult::Stage::CommitFailed, systemError(ERROR_WRITE_FAULT));
    if (!::FlushFileBuffers(temporary.handle()))
        return fail(ReplaceResult::Stage::CommitFailed, systemError(::GetLastError()));
    // Not every ReplaceFileW carries the attributes over (Wine's does not).
    const DWORD kept =
        exists ? attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)
               : 0;
    result.stamp = stampOfHandle(temporary.handle());
    // The replaced file comes back under a hidden name of its own, in the same step.
    const std::wstring backup =
        exists && options.replaced ? systemPath(temporaryName(target)) : std::wstring();
    if (const DWORD error = temporary.replace(targetPath, exists, kept, backup))
        return failWith(ReplaceResult::Stage::CommitFailed, error);
    if (!backup.empty() && ::GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES) {
        NamedReplaced replaced(backup);
        options.replaced(replaced);
    }
    return result;
}

ReplaceResult CreateFileContents(const QString &path, const ContentProducer &produce)
{
    ReplaceResult result;
    const auto fail = [&result](ReplaceResult::Stage stage, DWORD error) {
        result.stage = stage;
        result.onDisk = ReplaceResult::OnDisk::NoFile;
        result.systemError = systemError(error);
        result.refused = error == ERROR_ACCESS_DENIED;
        return result;
    };
    if (path.isEmpty())
        return fail(ReplaceResult::Stage::OpenFailed, ERROR_INVALID_NAME);
    const QFileInfo target(path);
    const std::wstring targetPath = systemPath(target.absoluteFilePath());
    if (saveseams::Refusal() && !saveseams::Refusal()(path))
        return fail(ReplaceResult::Stage::OpenFailed, ERROR_ACCESS_DENIED);
    if (::GetFileAttributesW(targetPath.c_str()) != INVALID_FILE_ATTRIBUTES)
        return fail(ReplaceResult::Stage::NameTaken, ERROR_FILE_EXISTS);
    removeLeftovers(target);
    Temporary temporary;
    if (const DWORD error = temporary.open(target))
        return fail(ReplaceResult::Stage::OpenFailed, error);
    if (const DWORD error = produceInto(temporary.handle(), produce, result))
        return fail(ReplaceResult::Stage::WriteFailed, error);
    if (!saveseams::StepAllowed(SaveStep::SyncFile))
        return fail(ReplaceResult::Stage::CommitFailed, ERROR_WRITE_FAULT);
    if (!::FlushFileBuffers(temporary.handle()))
        return fail(ReplaceResult::Stage::CommitFailed, ::GetLastError());
    result.stamp = stampOfHandle(temporary.handle());
    if (const DWORD error = temporary.link(targetPath))
        return fail(nameTaken(error) ? ReplaceResult::Stage::NameTaken
                                     : ReplaceResult::Stage::CommitFailed,
                    error);
    return result;
}
