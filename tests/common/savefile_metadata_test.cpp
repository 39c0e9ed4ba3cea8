#include "savefile.h"
#include "support/faultfolders.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// A saved file keeps what it was besides its bytes: owner, group, mode bits, extended
// attributes (ACLs among them), and every name it has. A file the user may write is saved
// wherever it is: in a folder he may not write, and in a sticky folder among other users'
// files. Where replacing the file would lose any of that, it is rewritten in place.

namespace {

constexpr uid_t User = 4242;  // the saver, when the test runs a save as another user
constexpr uid_t Other = 4343; // another user, who owns files the saver may write
constexpr gid_t UserGroup = 4242;
constexpr gid_t OtherGroup = 4343;

QByteArray name(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString &path)
{
    struct stat st {};
    ::lstat(name(path).constData(), &st);
    return st;
}

std::optional<std::string> attribute(const QString &path, const char *key)
{
    char value[512];
    const ssize_t n = ::lgetxattr(name(path).constData(), key, value, sizeof value);
    if (n < 0)
        return std::nullopt;
    return std::string(value, std::size_t(n));
}

// An access ACL as the system stores it: version 2, then (tag, permissions, id) entries in
// tag order. The owner may read and write, user 4444 and the group may read, others nothing.
std::string accessAcl()
{
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    const Entry entries[] = {
        {0x01, 6, 0xFFFFFFFF}, // the owner
        {0x02, 4, 4444},       // a named user
        {0x04, 4, 0xFFFFFFFF}, // the owning group
        {0x10, 4, 0xFFFFFFFF}, // the mask
        {0x20, 0, 0xFFFFFFFF}, // others
    };
    std::string acl;
    const std::uint32_t version = 2;
    acl.append(reinterpret_cast<const char *>(&version), 4);
    for (const Entry &e : entries) {
        acl.append(reinterpret_cast<const char *>(&e.tag), 2);
        acl.append(reinterpret_cast<const char *>(&e.permissions), 2);
        acl.append(reinterpret_cast<const char *>(&e.id), 4);
    }
    return acl;
}

int stageOf(const QString &path, const QByteArray &content)
{
    return int(ReplaceFileContents(path, content).stage);
}

constexpr int Done = int(ReplaceResult::Stage::Done);
constexpr int OpenFailed = int(ReplaceResult::Stage::OpenFailed);

// Lets other users into a test folder, which QTemporaryDir makes for its owner alone.
bool openTo(const QString &folder, mode_t mode, uid_t owner = 0)
{
    return ::chmod(name(folder).constData(), mode) == 0 &&
           ::chown(name(folder).constData(), owner, owner == 0 ? 0 : gid_t(owner)) == 0;
}

} // namespace

// Root saving a user's file in `folder` (on the file system called `where`).
void rootSavesAUsersFile(const QString &folder, const char *where)
{
    SCOPED_TRACE(where);
    const QString path = folder + "/hero.d2s";
    ASSERT_TRUE(faultfolders::writeAll(path, "old"));
    ASSERT_EQ(::chown(name(path).constData(), User, OtherGroup), 0);
    ASSERT_EQ(::chmod(name(path).constData(), 02640), 0);
    std::vector<std::pair<std::string, std::string>> attributes = {
        {"user.quillmark.note", "kept"},
        {"trusted.quillmark", "only root sees this"},
        {"system.posix_acl_access", accessAcl()},
    };
    std::vector<std::string> unsupported;
    for (auto at = attributes.begin(); at != attributes.end();) {
        if (::lsetxattr(name(path).constData(), at->first.c_str(), at->second.data(),
                        at->second.size(), 0) == 0) {
            ++at;
            continue;
        }
        ASSERT_TRUE(errno == ENOTSUP || errno == EOPNOTSUPP) << at->first << std::strerror(errno);
        unsupported.push_back(at->first);
        at = attributes.erase(at);
    }
    for (const std::string &key : unsupported)
        std::printf("[ skipped  ] %s keeps no %s attributes\n", where, key.c_str());
    const struct stat before = statOf(path);

    ASSERT_EQ(stageOf(path, "new content"), Done);
    const struct stat after = statOf(path);
    EXPECT_EQ(faultfolders::readAll(path), "new content");
    EXPECT_EQ(after.st_uid, User);
    EXPECT_EQ(after.st_gid, OtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 02640u);
    for (const auto &[key, value] : attributes)
        EXPECT_EQ(attribute(path, key.c_str()), value) << key;
    // Root may give the new file everything, so it replaced the old one in one rename.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(faultfolders::entries(folder), QStringList{"hero.d2s"});
}

TEST(SaveKeepsTheFile, RootSavingAUsersFileKeepsItsOwnerGroupModeAndAttributes)
{
    if (!otheruser::available())
        GTEST_SKIP() << "needs root, to give a file to another user";
    QTemporaryDir dir;
    rootSavesAUsersFile(dir.path(), "the system's temporary folder");
    // tmpfs keeps user attributes since Linux 6.6, ACLs where the kernel was built for them.
    faultfolders::SmallDisk disk(1024);
    if (!disk.mounted()) {
        std::printf("[ skipped  ] no tmpfs could be mounted here\n");
        return;
    }
    rootSavesAUsersFile(disk.path(), "tmpfs");
}

// A replace would give only the saved name the new content; in place, every name sees it, and
// a shorter content shortens the file.
TEST(SaveKeepsTheFile, AFileWithASecondNameIsRewrittenInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hero.d2s");
    const QString second = dir.filePath("backup.d2s");
    ASSERT_TRUE(faultfolders::writeAll(path, "the old content, longer than the new"));
    ASSERT_EQ(::chmod(name(path).constData(), 0604), 0);
    ASSERT_EQ(::link(name(path).constData(), name(second).constData()), 0);
    const struct stat before = statOf(path);

    ASSERT_EQ(stageOf(path, "new"), Done);
    EXPECT_EQ(faultfolders::readAll(path), "new");
    EXPECT_EQ(faultfolders::readAll(second), "new");
    const struct stat after = statOf(second);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_EQ(after.st_size, 3);
    EXPECT_EQ(faultfolders::entries(dir.path()), (QStringList{"backup.d2s", "hero.d2s"}));
}

// The file is the user's to write even where the folder is not; a new file there cannot be
// made. As root the save runs as another user, for whom the folder is closed.
TEST(SaveKeepsTheFile, AWritableFileInAFolderTheUserMayNotWriteIsSavedInPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("closed");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/hero.d2s";
    ASSERT_TRUE(faultfolders::writeAll(path, "old"));
    const bool asOther = otheruser::available();
    if (asOther) {
        ASSERT_TRUE(openTo(dir.path(), 0755));
        ASSERT_EQ(::chown(name(path).constData(), User, UserGroup), 0);
    }
    ASSERT_EQ(::chmod(name(folder).constData(), 0555), 0);
    const struct stat before = statOf(path);
    const auto save = [&](const QString &target) {
        return asOther ? otheruser::run(User, UserGroup, [&] { return stageOf(target, "new"); })
                       : stageOf(target, "new");
    };

    EXPECT_EQ(save(path), Done);
    EXPECT_EQ(save(folder + "/other.d2s"), OpenFailed);
    ::chmod(name(folder).constData(), 0755);
    EXPECT_EQ(faultfolders::readAll(path), "new");
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(faultfolders::entries(folder), QStringList{"hero.d2s"});
}

// In a sticky folder that is not his, a user may write another user's file that allows it,
// but may neither replace it nor open it with O_CREAT where fs.protected_regular is set: it is
// written in place and stays the other user's. His own new files are made as anywhere.
TEST(SaveKeepsTheFile, AnotherUsersFileInAStickyFolderIsSavedInPlace)
{
    if (!otheruser::available())
        GTEST_SKIP() << "needs root, to make files of two other users";
    QTemporaryDir dir;
    ASSERT_TRUE(openTo(dir.path(), 01777));
    const QString shared = dir.filePath("shared.d2s");
    const QString locked = dir.filePath("locked.d2s");
    ASSERT_TRUE(faultfolders::writeAll(shared, "old shared"));
    ASSERT_TRUE(faultfolders::writeAll(locked, "old locked"));
    for (const QString &path : {shared, locked})
        ASSERT_EQ(::chown(name(path).constData(), Other, OtherGroup), 0);
    ASSERT_EQ(::chmod(name(shared).constData(), 0666), 0);
    ASSERT_EQ(::chmod(name(locked).constData(), 0644), 0);
    const struct stat before = statOf(shared);
    const auto saveAsUser = [](const QString &target) {
        return otheruser::run(User, UserGroup, [&] { return stageOf(target, "new"); });
    };

    EXPECT_EQ(saveAsUser(shared), Done);
    EXPECT_EQ(saveAsUser(locked), OpenFailed);
    EXPECT_EQ(saveAsUser(dir.filePath("mine.d2s")), Done);
    EXPECT_EQ(faultfolders::readAll(shared), "new");
    EXPECT_EQ(faultfolders::readAll(locked), "old locked");
    const struct stat after = statOf(shared);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, Other);
    EXPECT_EQ(after.st_gid, OtherGroup);
    EXPECT_EQ(statOf(dir.filePath("mine.d2s")).st_uid, User);
    EXPECT_EQ(faultfolders::entries(dir.path()),
              (QStringList{"locked.d2s", "mine.d2s", "shared.d2s"}));
}

// A user who owns a file whose group he is not in (root gave it) cannot give that group to a
// new file; the file is written in place and keeps it. (The set-group-ID bit of such a file
// cannot be kept: the system clears it on any write by a user outside the group, and lets
// only root set it again.)
TEST(SaveKeepsTheFile, AGroupTheSaverIsNotInIsKeptByWritingInPlace)
{
    if (!otheruser::available())
        GTEST_SKIP() << "needs root, to give a user's file a group he is not in";
    QTemporaryDir dir;
    ASSERT_TRUE(openTo(dir.path(), 0755, User));
    const QString path = dir.filePath("hero.d2s");
    ASSERT_TRUE(faultfolders::writeAll(path, "old"));
    ASSERT_EQ(::chown(name(path).constData(), User, OtherGroup), 0);
    ASSERT_EQ(::chmod(name(path).constData(), 0664), 0);
    const struct stat before = statOf(path);

    EXPECT_EQ(otheruser::run(User, UserGroup, [&] { return stageOf(path, "new"); }), Done);
    EXPECT_EQ(faultfolders::readAll(path), "new");
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, User);
    EXPECT_EQ(after.st_gid, OtherGroup);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{"hero.d2s"});
}

// The user's own file in his own folder is replaced in one rename and keeps its group (one he
// is in) and its mode, set-group-ID bit included.
TEST(SaveKeepsTheFile, AUsersOwnFileIsReplacedAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hero.d2s");
    ASSERT_TRUE(faultfolders::writeAll(path, "old"));
    const bool asOther = otheruser::available();
    if (asOther) {
        ASSERT_TRUE(openTo(dir.path(), 0755, User));
        ASSERT_EQ(::chown(name(path).constData(), User, UserGroup), 0);
    }
    ASSERT_EQ(::chmod(name(path).constData(), 02640), 0);
    const struct stat before = statOf(path);
    const int stage = asOther
                          ? otheruser::run(User, UserGroup, [&] { return stageOf(path, "new"); })
                          : stageOf(path, "new");
    EXPECT_EQ(stage, Done);
    const struct stat after = statOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 02640u);
    EXPECT_EQ(faultfolders::entries(dir.path()), QStringList{"hero.d2s"});
}

// A write by anyone but root clears the set-user-ID bit, and the set-group-ID bit of a file
// whose group may execute it: a save gives the new file its mode after its last write, so
// that a user's own file keeps them, replaced in one rename or rewritten in place (a second
// name). Root's writes clear nothing, so the saves run as the user.
TEST(SaveKeepsTheFile, AUsersOwnFileKeepsTheSetIdBitsThatAWriteClears)
{
    if (!otheruser::available())
        GTEST_SKIP() << "needs root, to save as a user whose writes clear the set-ID bits";
    QTemporaryDir dir;
    ASSERT_TRUE(openTo(dir.path(), 0755, User));
    const QString path = dir.filePath("hero.d2s");
    const QString second = dir.filePath("second.d2s");
    const QByteArray content(3 * SaveBufferSize / 2, 'n');
    for (const mode_t mode : {02770, 02750, 02710, 04755, 04700, 06770, 06750, 02640}) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(QString::number(mode, 8).toStdString() +
                         (inPlace ? ", in place" : ", replaced"));
            QFile::remove(second);
            ASSERT_TRUE(faultfolders::writeAll(path, "old"));
            ASSERT_EQ(::chown(name(path).constData(), User, UserGroup), 0);
            ASSERT_EQ(::chmod(name(path).constData(), mode), 0);
            if (inPlace) {
                ASSERT_EQ(::link(name(path).constData(), name(second).constData()), 0);
            }
            const struct stat before = statOf(path);
            EXPECT_EQ(otheruser::run(User, UserGroup, [&] { return stageOf(path, content); }),
                      Done);
            const struct stat after = statOf(path);
            EXPECT_EQ(faultfolders::readAll(path), content);
            EXPECT_EQ(after.st_mode & 07777, mode);
            EXPECT_EQ(after.st_ino == before.st_ino, inPlace);
            EXPECT_EQ(after.st_uid, User);
            EXPECT_EQ(after.st_gid, UserGroup);
        }
    }
}
