#include "wineregistry.h"

#include "filereader.h"

#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool equalFolded(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

// A section's header as the file writes it, folded to lower case: "[software\\\\blizzard ...]".
QByteArray headerOf(const QString &key)
{
    QByteArray header = key.toUtf8().replace('\\', QByteArrayLiteral("\\\\"));
    std::transform(header.begin(), header.end(), header.begin(), foldCase);
    return '[' + header + ']';
}

// A registry file is mostly other programs' keys (a new prefix's system.reg holds about 1.7 MB
// of them, in 9000 sections), so only the lines that begin with "[" are looked at, found by
// memchr, which the C library runs many bytes at a time.
qsizetype nextHeader(QByteArrayView text, qsizetype from)
{
    while (from < text.size()) {
        const void *found = std::memchr(text.data() + from, '[', std::size_t(text.size() - from));
        if (!found)
            return -1;
        const qsizetype at = static_cast<const char *>(found) - text.data();
        if (at == 0 || text[at - 1] == '\n')
            return at;
        from = at + 1;
    }
    return -1;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A quoted string from its opening quote in `line`, with Wine's escapes undone: \\ \" \n \r
// \t \0 and \xHHHH (a UTF-16 unit). `end` is set past the closing quote; nothing when there
// is none.
std::optional<QString> quoted(QByteArrayView line, qsizetype open, qsizetype &end)
{
    QString result;
    QByteArray plain;
    const auto flush = [&] {
        result += QString::fromUtf8(plain);
        plain.clear();
    };
    for (qsizetype i = open + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            flush();
            end = i + 1;
            return result;
        }
        if (c != '\\' || i + 1 == line.size()) {
            plain += c;
            continue;
        }
        const char e = line[++i];
        switch (e) {
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        case 't':
            plain += '\t';
            break;
        case '0':
            plain += '\0';
            break;
        case 'x': {
            char16_t unit = 0;
            int digits = 0;
            while (digits < 4 && i + 1 < line.size() && hexDigit(line[i + 1]) >= 0) {
                unit = char16_t(unit * 16 + hexDigit(line[++i]));
                ++digits;
            }
            flush();
            result += QChar(unit);
            break;
        }
        default:
            plain += e;
        }
    }
    return std::nullopt;
}

// The value `name` among the lines of one section.
std::optional<QString> valueIn(QByteArrayView section, const QString &name)
{
    qsizetype start = 0;
    while (start < section.size()) {
        qsizetype stop = section.indexOf('\n', start);
        if (stop < 0)
            stop = section.size();
        QByteArrayView line = section.sliced(start, stop - start).trimmed();
        start = stop + 1;
        if (!line.startsWith('"'))
            continue;
        qsizetype afterName = 0;
        const std::optional<QString> lineName = quoted(line, 0, afterName);
        if (!lineName || lineName->compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QByteArrayView rest = line.sliced(afterName).trimmed();
        if (!rest.startsWith('='))
            continue;
        rest = rest.sliced(1).trimmed();
        // An expandable string is written str(2):"...".
        if (rest.startsWith("str(")) {
            const qsizetype colon = rest.indexOf(':');
            rest = colon < 0 ? QByteArrayView() : rest.sliced(colon + 1).trimmed();
        }
        if (!rest.startsWith('"'))
            return std::nullopt;
        qsizetype end = 0;
        return quoted(rest, 0, end);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> WineRegistryString(QByteArrayView text, const QStringList &keys,
                                          const QString &name)
{
    if (keys.isEmpty())
        return std::nullopt;
    std::vector<QByteArray> headers;
    for (const QString &key : keys)
        headers.push_back(headerOf(key));
    // Each key's section: from the line after its header to the next header.
    std::vector<std::optional<QByteArrayView>> sections(headers.size());
    std::size_t found = 0;
    for (qsizetype at = nextHeader(text, 0); at >= 0 && found < headers.size();
         at = nextHeader(text, at + 1)) {
        for (std::size_t k = 0; k < headers.size(); ++k) {
            const qsizetype headerEnd = at + headers[k].size();
            // Most headers are told apart by where their "]" is.
            if (sections[k] || headerEnd > text.size() || text[headerEnd - 1] != ']' ||
                !equalFolded(text.sliced(at, headers[k].size()), headers[k]))
                continue;
            if (headerEnd < text.size() && text[headerEnd] != ' ' && text[headerEnd] != '\t' &&
                text[headerEnd] != '\r' && text[headerEnd] != '\n')
                continue;
            qsizetype bodyStart = text.indexOf('\n', headerEnd);
            bodyStart = bodyStart < 0 ? text.size() : bodyStart + 1;
            const qsizetype next = nextHeader(text, bodyStart);
            const qsizetype bodyEnd = next < 0 ? text.size() : next;
            sections[k] = text.sliced(bodyStart, bodyEnd - bodyStart);
            ++found;
        }
    }
    for (const std::optional<QByteArrayView> &section : sections) {
        if (!section)
            continue;
        if (std::optional<QString> value = valueIn(*section, name))
            return value;
    }
    return std::nullopt;
}

std::optional<QString> ReadWineRegistryString(const QString &file, const QStringList &keys,
                                              const QString &name)
{
    // A regular file of a size that a registry can have, opened without waiting: a pipe or
    // a device of that name is no registry, nor is a file of gigabytes.
    FileReader registry(file, MaxWineRegistrySize);
    if (!registry.isOpen() || registry.size() <= 0)
        return std::nullopt;
    // Read into one buffer that stays: a copy into memory the processor has at hand is
    // searched faster than the file's pages mapped anew.
    static thread_local QByteArray text;
    text.resize(qsizetype(registry.size()));
    const std::int64_t got = registry.read(text.data(), text.size());
    if (got < 0)
        return std::nullopt;
    return WineRegistryString(QByteArrayView(text.constData(), qsizetype(got)), keys, name);
}
