/*
 * Compares two paths by their resolved, cleaned text.
 */
#include "samefile.h"

#include <QDir>
#include <QFileInfo>

bool IsSameFile(const QString &a, const QString &b)
{
    const auto resolved = [](const QString &path) {
        const QFileInfo file(path);
        const QString canonical = file.canonicalFilePath();
        // The canonical path is empty for a file that does not exist, so its absolute path is
        // compared instead.
        return QDir::cleanPath(canonical.isEmpty() ? file.absoluteFilePath() : canonical);
    };
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    return resolved(a).compare(resolved(b), names) == 0;
}
