#include "characterfile.h"
#include "itemfile.h"
#include "savefile.h"
#include "support/faultfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Everything under a folder, links not followed: each path with its kind, a link with its
// text, a file with its bytes.
void snapshotInto(const fs::path &base, const fs::path &folder,
                  std::map<std::string, std::string> &entries)
{
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(base).string();
        const fs::file_status status = fs::symlink_status(entry.path());
        if (fs::is_symlink(status)) {
            // An absolute link names the tree's own folder, which differs from tree to tree.
            std::string text = fs::read_symlink(entry.path()).string();
            if (text.compare(0, base.string().size(), base.string()) == 0)
                text = "<tree>" + text.substr(base.string().size());
            entries[name] = "link to " + text;
        } else if (fs::is_directory(status)) {
            entries[name] = "folder";
            snapshotInto(base, entry.path(), entries);
        } else {
            const QString path = QString::fromStdString(entry.path().string());
            entries[name] = "file " + faultfolders::readAll(path).toStdString();
        }
    }
}

std::map<std::string, std::string> snapshot(const QString &root)
{
    std::map<std::string, std::string> entries;
    snapshotInto(fs::path(root.toStdString()), fs::path(root.toStdString()), entries);
    return entries;
}

// The ways a file is saved: the bytes each writes, and the save itself.
struct Writer {
    const char *name;
    QByteArray bytes;
    std::function<bool(const QString &)> save;
};

std::vector<Writer> writers()
{
    static const CharacterData character = [] {
        CharacterData m;
        m.CharacterHeader[Header::CharName] = 'L';
        return m;
    }();
    static const DiabloItem item = [] {
        DiabloItem i(ItemRecord{});
        i.SetDescription("linked");
        return i;
    }();
    return {
        {"replace", "new content",
         [](const QString &path) { return ReplaceFileContents(path, "new content").ok(); }},
        {"character save", CharacterFileBytes(character),
         [](const QString &path) { return !WriteCharacterFile(path, character); }},
        {"item export", ItemFileBytes(item),
         [](const QString &path) { return !WriteItemFile(path, item); }},
    };
}

// The tree of links the saves go through: the real file real/data/c.d2s and links of every
// shape to it, dangling ones, one to a missing folder and a loop. As root also a dangling link
// of another user in a shared sticky folder, which the system follows or not by the setting
// fs.protected_symlinks.
bool makeLinkTree(const QDir &t)
{
    const auto link = [&t](const QByteArray &target, const char *at) {
        return ::symlink(target.constData(), QFile::encodeName(t.filePath(at)).constData()) == 0;
    };
    bool ok = t.mkpath("real/sub") && t.mkpath("real/data") && t.mkpath("shared") &&
              faultfolders::writeAll(t.filePath("real/data/c.d2s"), "old") &&
              link(QFile::encodeName(t.filePath("real/data/c.d2s")), "abs.d2s") &&
              link("real/data/c.d2s", "rel.d2s") && link("real/sub", "alias") &&
              link("../data/c.d2s", "real/sub/c.d2s") && link("rel.d2s", "chain.d2s") &&
              link("real/data/new.d2s", "dangling.d2s") &&
              link("../data/fresh.d2s", "real/sub/fresh.d2s") &&
              link("missing/folder/x.d2s", "nowhere.d2s") && link("loop2.d2s", "loop1.d2s") &&
              link("loop1.d2s", "loop2.d2s") &&
              ::chmod(QFile::encodeName(t.filePath("shared")).constData(), 01777) == 0 &&
              link("../real/data/theirs.d2s", "shared/theirs.d2s");
    if (ok && ::geteuid() == 0)
        ok = ::lchown(QFile::encodeName(t.filePath("shared/theirs.d2s")).constData(), 4343, 4343) ==
             0;
    return ok;
}

} // namespace

// A link is followed as the system follows it when it opens the path: a relative link from
// the real path of its own folder, never as text against the path given. Each save reaches
// the real file and changes nothing else in the tree: every link stays the link it was. The
// system itself is the judge: opening the same path in a tree of its own for writing, with
// O_CREAT, gives the same tree.
TEST(SaveThroughLinks, EachLinkShapeSavesTheRealFileAndNothingElse)
{
    struct Case {
        const char *shape;
        const char *save;       // the path saved, in the tree
        const char *real;       // the file that must get the content; null: the save fails
        bool realExists = true; // false: a dangling link, the file is made
    };
    const Case cases[] = {
        {"absolute link", "abs.d2s", "real/data/c.d2s"},
        {"relative link", "rel.d2s", "real/data/c.d2s"},
        {"link through a linked folder to ../", "alias/c.d2s", "real/data/c.d2s"},
        {"link to a link", "chain.d2s", "real/data/c.d2s"},
        {"the real file through a linked folder", "alias/../data/c.d2s", "real/data/c.d2s"},
        {"dangling relative link", "dangling.d2s", "real/data/new.d2s", false},
        {"dangling link in a linked folder", "alias/fresh.d2s", "real/data/fresh.d2s", false},
        {"dangling link to a missing folder", "nowhere.d2s", nullptr},
        {"a loop of links", "loop1.d2s", nullptr},
        {"another user's dangling link in a sticky folder", "shared/theirs.d2s", nullptr},
    };
    for (const Writer &writer : writers()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.shape);
            QTemporaryDir tree;
            QTemporaryDir kernelTree;
            ASSERT_TRUE(makeLinkTree(QDir(tree.path())));
            ASSERT_TRUE(makeLinkTree(QDir(kernelTree.path())));

            const QByteArray kernelPath = QFile::encodeName(kernelTree.filePath(c.save));
            const int fd = ::open(kernelPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const bool kernelOpened = fd >= 0;
            if (kernelOpened) {
                ASSERT_EQ(::write(fd, writer.bytes.constData(), std::size_t(writer.bytes.size())),
                          writer.bytes.size());
                ::close(fd);
            }

            auto expected = snapshot(tree.path());
            const bool saved = writer.save(QDir(tree.path()).filePath(c.save));
            EXPECT_EQ(saved, kernelOpened);
            EXPECT_EQ(snapshot(tree.path()), snapshot(kernelTree.path()));
            if (std::strcmp(c.save, "shared/theirs.d2s") == 0)
                continue; // the setting decides; the system's tree is the judge
            EXPECT_EQ(saved, c.real != nullptr);
            if (c.real) {
                EXPECT_EQ(expected.count(c.real), c.realExists ? 1u : 0u);
                expected[c.real] = "file " + writer.bytes.toStdString();
            }
            EXPECT_EQ(snapshot(tree.path()), expected);
        }
    }
}

// The hidden temporary's name fits the folder's limit whatever the file's name is: names of
// every length up to the limit save, new and over an old file, with an unnamed temporary and
// with a named one, and nothing is left beside them.
TEST(SaveLongNames, EveryNameTheFileSystemAllowsIsSaved)
{
    QString cjk;
    for (int i = 0; i < 83; ++i)
        cjk += QChar(0x4E00 + i); // three bytes each in UTF-8
    const QString names[] = {
        QStringLiteral("x"), QString(196, u'a') + ".d2s", QString(244, u'b') + ".d2s",
        cjk + ".d2s",        QString(251, u'c') + ".d2s",
    };
    for (const bool unnamed : {true, false}) {
        SetUnnamedTemporariesAllowed(unnamed);
        for (const QString &name : names) {
            const QByteArray encoded = QFile::encodeName(name);
            SCOPED_TRACE(std::to_string(encoded.size()) + "-byte name, " +
                         (unnamed ? "unnamed" : "named") + " temporary");
            ASSERT_LE(encoded.size(), 255);
            QTemporaryDir dir;
            const QString path = dir.filePath(name);
            EXPECT_TRUE(ReplaceFileContents(path, "first").ok());
            EXPECT_TRUE(ReplaceFileContents(path, "second").ok());
            EXPECT_EQ(faultfolders::readAll(path), "second");
            EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{name});
        }
    }
    SetUnnamedTemporariesAllowed(true);
    // One byte more than the limit is a name no file can have.
    QTemporaryDir dir;
    EXPECT_EQ(ReplaceFileContents(dir.filePath(QString(256, u'd')), "x").stage,
              ReplaceResult::Stage::OpenFailed);
    EXPECT_TRUE(faultfolders::entries(dir.path()).isEmpty());
}
