#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace {

WriteFaultHook &faultHook()
{
    static WriteFaultHook hook;
    return hook;
}

constexpr std::int64_t ChunkSize = 64 * 1024;

// QSaveFile with buffering can report success after a short write, so the device is opened
// unbuffered and every write is looped and checked here.
bool writeAll(QSaveFile &file, const char *data, std::int64_t length, std::int64_t offset)
{
    if (faultHook() && !faultHook()(offset, length))
        return false;
    std::int64_t done = 0;
    while (done < length) {
        const qint64 w = file.write(data + done, length - done);
        if (w <= 0)
            return false;
        done += w;
    }
    return true;
}

} // namespace

void SetWriteFaultHook(WriteFaultHook hook)
{
    faultHook() = std::move(hook);
}

ReplaceResult ReplaceFileContents(const QString &path, const QByteArray &content,
                                  std::int64_t firstPiece)
{
    ReplaceResult result;
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        result.stage = ReplaceResult::Stage::OpenFailed;
        result.systemError =
            path.isEmpty() ? QStringLiteral("No file name") : QStringLiteral("Is a directory");
        return result;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.stage = ReplaceResult::Stage::OpenFailed;
        result.systemError = file.errorString();
        return result;
    }

    const std::int64_t total = content.size();
    std::int64_t offset = 0;
    auto piece = [&](std::int64_t length) {
        if (!writeAll(file, content.constData() + offset, length, offset)) {
            result.stage = ReplaceResult::Stage::WriteFailed;
            result.written = offset;
            result.systemError = file.errorString();
            return false;
        }
        offset += length;
        return true;
    };
    if (firstPiece > 0 && !piece(std::min(firstPiece, total))) {
        file.cancelWriting();
        return result;
    }
    while (offset < total) {
        if (!piece(std::min(ChunkSize, total - offset))) {
            file.cancelWriting();
            return result;
        }
    }
    result.written = offset;
    if (!file.commit()) {
        result.stage = ReplaceResult::Stage::CommitFailed;
        result.systemError = file.errorString();
    }
    return result;
}
