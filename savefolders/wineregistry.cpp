#include "wineregistry.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstddef>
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
// of them), so the headers are looked for with a search that skips ahead by the table of
// Boyer, Moore and Horspool, without regard to case.
class FoldedSearch {
public:
    explicit FoldedSearch(QByteArray needle) : mNeedle(std::move(needle))
    {
        const auto length = std::size_t(mNeedle.size());
        mSkip.fill(length);
        for (std::size_t i = 0; i + 1 < length; ++i) {
            const char c = mNeedle[qsizetype(i)];
            mSkip[std::size_t(static_cast<unsigned char>(c))] = length - 1 - i;
            if (c >= 'a' && c <= 'z')
                mSkip[std::size_t(static_cast<unsigned char>(c - 'a' + 'A'))] = length - 1 - i;
        }
    }

    // The position of the next match at or after `from`, or -1.
    [[nodiscard]] qsizetype next(QByteArrayView text, qsizetype from) const
    {
        const qsizetype length = mNeedle.size();
        if (length == 0)
            return -1;
        const char *data = text.data();
        const char *needle = mNeedle.constData();
        qsizetype pos = from;
        while (pos + length <= text.size()) {
            qsizetype j = length - 1;
            while (foldCase(data[pos + j]) == needle[j]) {
                if (j == 0)
                    return pos;
                --j;
            }
            pos +=
                qsizetype(mSkip[std::size_t(static_cast<unsigned char>(data[pos + length - 1]))]);
        }
        return -1;
    }

private:
    QByteArray mNeedle;
    std::array<std::size_t, 256> mSkip{};
};

// The longest tail that every header shares, so that one pass finds them all.
QByteArray commonTail(const std::vector<QByteArray> &headers)
{
    QByteArray tail = headers.front();
    for (const QByteArray &header : headers) {
        qsizetype shared = 0;
        while (shared < tail.size() && shared < header.size() &&
               tail[tail.size() - 1 - shared] == header[header.size() - 1 - shared])
            ++shared;
        tail = tail.right(shared);
    }
    return tail;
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
    const QByteArray tail = commonTail(headers);
    const FoldedSearch search(tail);
    std::size_t found = 0;
    for (qsizetype hit = search.next(text, 0); hit >= 0 && found < headers.size();
         hit = search.next(text, hit + 1)) {
        const qsizetype headerEnd = hit + tail.size();
        const qsizetype lineStart = text.first(hit).lastIndexOf('\n') + 1;
        if (headerEnd < text.size() && text[headerEnd] != ' ' && text[headerEnd] != '\t' &&
            text[headerEnd] != '\r' && text[headerEnd] != '\n')
            continue;
        const QByteArrayView header = text.sliced(lineStart, headerEnd - lineStart);
        for (std::size_t k = 0; k < headers.size(); ++k) {
            if (sections[k] || !equalFolded(header, headers[k]))
                continue;
            qsizetype bodyStart = text.indexOf('\n', headerEnd);
            bodyStart = bodyStart < 0 ? text.size() : bodyStart + 1;
            qsizetype bodyEnd = text.indexOf(QByteArrayView("\n["), bodyStart - 1);
            bodyEnd = bodyEnd < 0 ? text.size() : bodyEnd;
            sections[k] = text.sliced(bodyStart, std::max(bodyEnd, bodyStart) - bodyStart);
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
    QFile registry(file);
    if (!registry.open(QIODevice::ReadOnly) || registry.size() <= 0)
        return std::nullopt;
    if (const uchar *mapped = registry.map(0, registry.size())) {
        const QByteArrayView text(reinterpret_cast<const char *>(mapped), registry.size());
        return WineRegistryString(text, keys, name);
    }
    const QByteArray text = registry.readAll();
    return WineRegistryString(text, keys, name);
}
