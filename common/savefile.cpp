#include "savefile.h"
#include "savebuffer.h"
#include "saveseams.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Linux. The temporary is written without a name where the file system allows it
// (O_TMPFILE), so a save that is killed while writing leaves nothing behind. It needs a name
// for the instant between linking it into the folder and renaming it over the target; that
// name is hidden: a dot, the file's name (cut to fit the folder's name limit), ".qm-" and six
// letters or digits. Without O_TMPFILE (vfat, NFS, NTFS through FUSE) the temporary has that
// name from the start. A temporary is locked (flock) from the moment it exists until it is
// gone or renamed, so that a hidden temporary nobody holds locked is one a killed save left:
// the next save or open of any file in that folder removes it (a killed save to a new name
// leaves one of a file that never came to exist), and never one that a running save is
// writing.

namespace {

// Whether the system refused the access for want of rights.
bool isRefusal(int error)
{
    return error == EACCES || error == EPERM;
}

// False when the test seam makes this step fail; errno is then EIO, as from a failing disk.
bool stepAllowed(SaveStep step)
{
    if (saveseams::StepAllowed(step))
        return true;
    errno = EIO;
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : mFd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    [[nodiscard]] int get() const { return mFd; }
    [[nodiscard]] bool valid() const { return mFd >= 0; }
    void reset(int fd = -1)
    {
        if (mFd >= 0)
            ::close(mFd);
        mFd = fd;
    }
    // Closes now; the error number or 0 (a late write error can show up here).
    int close()
    {
        const int result = ::close(std::exchange(mFd, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int mFd;
};

// The path the system has behind an open descriptor: the real path, links resolved.
std::optional<std::string> pathOf(int fd)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(self.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || std::size_t(n) >= buffer.size())
        return std::nullopt;
    buffer.resize(std::size_t(n));
    return buffer;
}

// The real path of a path that exists, as the system resolves it when it opens it (links to
// folders and protected links included). 0 or the error number.
int realPath(const std::string &path, int flags, std::string &real)
{
    Descriptor fd(::open(path.c_str(), O_PATH | O_CLOEXEC | flags));
    if (!fd.valid())
        return errno;
    const auto resolved = pathOf(fd.get());
    if (!resolved)
        return ENAMETOOLONG;
    real = *resolved;
    return 0;
}

std::string join(const std::string &folder, const std::string &name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The file a path names, found as the system finds it: its real folder and its name there.
struct Target {
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat status {};

    [[nodiscard]] std::string path() const { return join(folder, name); }
};

// Whether the system would follow the link in this folder (fs.protected_symlinks): in a sticky
// folder that everybody may write, only a link of the follower or of the folder's owner.
bool mayFollow(const std::string &folder, const struct stat &link)
{
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0)
        return false;
    if (!(shared.st_mode & S_ISVTX) || !(shared.st_mode & S_IWOTH) || link.st_uid == ::geteuid() ||
        link.st_uid == shared.st_uid)
        return true;
    char setting = '1';
    const Descriptor rule(::open("/proc/sys/fs/protected_symlinks", O_RDONLY | O_CLOEXEC));
    if (rule.valid() && ::read(rule.get(), &setting, 1) != 1)
        setting = '1';
    return setting == '0';
}

// Follows the path to the file it names. A link is read relative to the real path of its own
// folder, never as text against the path given; a dangling link leads to the file it would
// create. 0 or the error number.
int resolveTarget(std::string path, Target &target)
{
    for (int links = 0; links <= 40; ++links) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.empty() || name == "." || name == "..")
            return EISDIR;
        std::string folder =
            slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
        if (const int error = realPath(folder, O_DIRECTORY, folder))
            return error;
        const std::string here = join(folder, name);
        std::string real;
        const int missing = realPath(here, 0, real);
        if (missing == 0) {
            // The file exists: the system has resolved every link to it.
            const std::size_t last = real.find_last_of('/');
            target.folder = last == 0 ? "/" : real.substr(0, last);
            target.name = real.substr(last + 1);
            if (::stat(real.c_str(), &target.status) != 0)
                return errno;
            target.exists = true;
            return 0;
        }
        // What the system did not find or would not follow is no dangling link.
        if (missing != ENOENT)
            return missing;
        struct stat link {};
        if (::lstat(here.c_str(), &link) != 0) {
            if (errno != ENOENT)
                return errno;
            target.folder = folder;
            target.name = name;
            target.exists = false;
            return 0;
        }
        if (!S_ISLNK(link.st_mode) || !mayFollow(folder, link))
            return EACCES;
        // A dangling link: on to what it names, from its own folder.
        std::string text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(here.c_str(), text.data(), text.size());
        if (n <= 0 || std::size_t(n) >= text.size())
            return n < 0 ? errno : ENAMETOOLONG;
        text.resize(std::size_t(n));
        path = text.front() == '/' ? text : join(folder, text);
    }
    return ELOOP;
}

constexpr char TemporaryTag[] = ".qm-";
constexpr std::size_t TagLength = sizeof TemporaryTag - 1;
constexpr std::size_t SuffixLength = 6;

bool isSuffixLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// ".name.qm-": the start of every temporary of the file, cut so that the whole name fits the
// folder's limit whatever the file's name is (at a character boundary of UTF-8 names).
std::string temporaryPrefix(const Target &target)
{
    long limit = ::pathconf(target.folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0 || limit > NAME_MAX)
        limit = NAME_MAX;
    constexpr std::size_t fixed = 1 + TagLength + SuffixLength;
    const std::size_t room = std::size_t(limit) > fixed ? std::size_t(limit) - fixed : 0;
    std::size_t cut = std::min(target.name.size(), room);
    while (cut > 0 && cut < target.name.size() && (target.name[cut] & 0xC0) == 0x80)
        --cut;
    std::string prefix;
    prefix.reserve(1 + cut + TagLength);
    prefix.push_back('.');
    prefix.append(target.name, 0, cut);
    prefix.append(TemporaryTag, TagLength);
    return prefix;
}

std::string temporaryName(const std::string &prefix)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 rng(std::random_device{}());
    std::string name = prefix;
    for (std::size_t i = 0; i < SuffixLength; ++i)
        name += letters[rng() % (sizeof letters - 1)];
    return name;
}

// Whether a name has the form of a temporary of some file: a dot, the file's name (never
// empty), the tag and the letters or digits.
bool isTemporaryName(const std::string &name)
{
    constexpr std::size_t fixed = TagLength + SuffixLength;
    if (name.size() < 2 + fixed || name.front() != '.')
        return false;
    const std::size_t tag = name.size() - fixed;
    return name.compare(tag, TagLength, TemporaryTag) == 0 &&
           std::all_of(name.begin() + std::ptrdiff_t(tag + TagLength), name.end(), isSuffixLetter);
}

// Removes every temporary in the folder that no running save holds locked.
void removeLeftovers(int folder)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    std::vector<std::string> candidates;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (isTemporaryName(name))
            candidates.push_back(name);
    }
    ::closedir(entries);
    for (const std::string &name : candidates) {
        Descriptor fd(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat locked {};
        struct stat named {};
        if (!fd.valid() || ::fstat(fd.get(), &locked) != 0 || !S_ISREG(locked.st_mode) ||
            ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was locked, not one that took its name since.
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
            ::unlinkat(folder, name.c_str(), 0);
    }
}

// Every write is looped and checked: a short count is not an error by itself, but no
// progress is. `done` is how many of the bytes the file took.
bool writeAll(int fd, const char *data, std::int64_t length, std::int64_t &done, int &error)
{
    done = 0;
    while (done < length) {
        const ssize_t w = ::write(fd, data + done, std::size_t(length - done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            error = w < 0 ? errno : ENOSPC;
            return false;
        }
        done += w;
    }
    return true;
}

// The producer's content written to fd through the save's buffer, each buffer after the test
// seam has had its say; 0 or the error number.
int produceInto(int fd, const ContentProducer &produce, ReplaceResult &result)
{
    return ProduceInto<int>(produce, result, EIO,
                            [fd](const char *data, std::int64_t length, std::int64_t offset,
                                 std::int64_t &done, int &error) {
                                if (saveseams::WriteFault() &&
                                    !saveseams::WriteFault()(offset, length)) {
                                    error = ENOSPC;
                                    return false;
                                }
                                return writeAll(fd, data, length, done, error);
                            });
}

// A temporary beside the target, locked while it lives, removed when it goes unless it has
// taken the target's place.
class Temporary {
public:
    explicit Temporary(int folder, std::string prefix) : mFolder(folder), mPrefix(std::move(prefix))
    {
    }
    ~Temporary()
    {
        if (!mName.empty())
            ::unlinkat(mFolder, mName.c_str(), 0);
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // The error number when no temporary could be made.
    int open(mode_t mode)
    {
        if (saveseams::UnnamedTemporariesAllowed()) {
            mFd.reset(::openat(mFolder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
            if (mFd.valid()) {
                ::flock(mFd.get(), LOCK_EX | LOCK_NB);
                return 0;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = temporaryName(mPrefix);
            mFd.reset(::openat(mFolder, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode));
            if (!mFd.valid()) {
                if (errno != EEXIST)
                    return errno;
                continue;
            }
            // Between the create and the lock another save may have taken it for a
            // leftover: then it is locked by that save or already gone, and a new name is
            // tried.
            struct stat st {};
            const bool locked = ::flock(mFd.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
            if (locked && ::fstat(mFd.get(), &st) == 0 && st.st_nlink > 0) {
                mName = name;
                return 0;
            }
            mFd.reset();
        }
        return EEXIST;
    }

    [[nodiscard]] int fd() const { return mFd.get(); }

    // Gives an unnamed temporary its hidden name; 0 or the error number.
    int giveName()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(mFd.get());
        for (int attempt = 0; mName.empty(); ++attempt) {
            const std::string name = temporaryName(mPrefix);
            if (::linkat(AT_FDCWD, self.c_str(), mFolder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                mName = name;
            else if (errno != EEXIST || attempt == 100)
                return errno;
        }
        return 0;
    }

    // Gives the content the name, where nothing has it yet (not even a dangling link); 0 or
    // the error number, EEXIST when the name is taken.
    int link(const std::string &targetName)
    {
        if (!stepAllowed(SaveStep::Rename))
            return errno;
        if (mName.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(mFd.get());
            return ::linkat(AT_FDCWD, self.c_str(), mFolder, targetName.c_str(),
                            AT_SYMLINK_FOLLOW) == 0
                       ? 0
                       : errno;
        }
        if (::linkat(mFolder, mName.c_str(), mFolder, targetName.c_str(), 0) != 0)
            return errno;
        ::unlinkat(mFolder, std::exchange(mName, {}).c_str(), 0);
        return 0;
    }

    // Puts the written content in the target's place in one rename; 0 or the error number.
    // Once it has succeeded, the temporary is the target: what fails later cannot undo it.
    // Checked: the test seam has had its say about the rename already.
    int replace(const std::string &targetName, bool checked = false)
    {
        if (!checked && !stepAllowed(SaveStep::Rename))
            return errno;
        if (mName.empty()) {
            // A new file can take the name at once.
            const int error = link(targetName);
            if (error != EEXIST)
                return error;
            if (const int named = giveName())
                return named;
        }
        // The lock goes with the close, after the rename: until then nobody removes it.
        if (::renameat(mFolder, mName.c_str(), mFolder, targetName.c_str()) != 0)
            return errno;
        mName.clear();
        return 0;
    }

    // Exchanges the written content with the target in one step: the target's name has the
    // content, and the temporary's name the file that was there, whose name goes to
    // `replaced`. 0 or the error number; EINVAL where the file system cannot exchange, ENOENT
    // when no file has the target's name any more.
    int exchange(const std::string &targetName, std::string &replaced)
    {
        if (!stepAllowed(SaveStep::Rename))
            return errno;
        if (const int error = mName.empty() ? giveName() : 0)
            return error;
        // The test seam makes this a file system that cannot exchange.
        if (!saveseams::StepAllowed(SaveStep::Exchange))
            return EINVAL;
        if (::renameat2(mFolder, mName.c_str(), mFolder, targetName.c_str(), RENAME_EXCHANGE) != 0)
            return errno;
        replaced = std::exchange(mName, {});
        return 0;
    }

    // Closes the file after the replace; 0 or the error number (a late write error can show
    // up here).
    int close()
    {
        if (!stepAllowed(SaveStep::Close)) {
            const int error = errno;
            mFd.reset();
            return error;
        }
        return mFd.close();
    }

private:
    int mFolder;
    std::string mPrefix;
    Descriptor mFd;
    std::string mName; // set while the temporary has a name in the folder
};

// The names of the extended attributes of a path (not followed) or a descriptor; nothing
// when they cannot be listed. A file system without them has none.
std::optional<std::vector<std::string>> attributeNames(const char *path, int fd)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = path ? ::llistxattr(path, nullptr, 0) : ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string>{}) : std::nullopt;
        std::string list(std::size_t(size), '\0');
        const ssize_t n = path ? ::llistxattr(path, list.data(), list.size())
                               : ::flistxattr(fd, list.data(), list.size());
        if (n < 0 && errno == ERANGE)
            continue;
        if (n < 0)
            return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < std::size_t(n);) {
            const std::string name = list.c_str() + at;
            at += name.size() + 1;
            if (!name.empty())
                names.push_back(name);
        }
        return names;
    }
    return std::nullopt;
}

// The old file's extended attributes, and no others, on the temporary.
bool copyAttributes(const std::string &old, int temporary)
{
    const auto names = attributeNames(old.c_str(), -1);
    const auto given = attributeNames(nullptr, temporary);
    if (!names || !given)
        return false;
    for (const std::string &name : *given) {
        if (std::find(names->begin(), names->end(), name) == names->end() &&
            ::fremovexattr(temporary, name.c_str()) != 0)
            return false;
    }
    for (const std::string &name : *names) {
        const ssize_t size = ::lgetxattr(old.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        std::string value(std::size_t(size), '\0');
        const ssize_t n = ::lgetxattr(old.c_str(), name.c_str(), value.data(), value.size());
        if (n < 0)
            return false;
        value.resize(std::size_t(n));
        // One the system gave the new file already (a security label) need not be set.
        std::string present(value.size() + 1, '\0');
        const ssize_t had = ::fgetxattr(temporary, name.c_str(), present.data(), present.size());
        if (had == n && present.compare(0, std::size_t(n), value) == 0)
            continue;
        if (::fsetxattr(temporary, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// Gives the file the old one's mode bits, and checks that it has them. A write by anyone but
// root clears the set-user-ID bit, and the set-group-ID bit of a file whose group may execute
// it (or of a writer outside the group): so the mode is given again after the last write.
bool giveMode(const Target &old, int fd)
{
    const mode_t mode = old.status.st_mode & 07777;
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode)
        return true;
    return ::fchmod(fd, mode) == 0 && ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == mode;
}

// Gives the temporary everything the old file is besides its bytes and its inode. False when
// the user may not give some of it (another user's file, a group he is not in, an attribute
// only the system sets): then replacing would change the file, and it is written in place.
bool takeOver(const Target &old, int temporary)
{
    const struct stat &was = old.status;
    // The owner first: a change of owner clears the set-ID bits, which the mode puts back.
    if (::fchown(temporary, was.st_uid, was.st_gid) != 0)
        return false;
    if (!copyAttributes(old.path(), temporary))
        return false;
    struct stat now {};
    return giveMode(old, temporary) && ::fstat(temporary, &now) == 0 && now.st_uid == was.st_uid &&
           now.st_gid == was.st_gid;
}

// 0 or the error number; a file that ends early is EIO.
int readAt(int fd, char *data, std::int64_t length, std::int64_t offset)
{
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, data + done, std::size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

bool writeAt(int fd, const char *data, std::int64_t length, std::int64_t offset)
{
    std::int64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, data + done, std::size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The same inode gets the new bytes: every name of the file sees them, and the owner, group,
// mode and attributes stay as they are. Opened without O_CREAT, so that a file the user may
// write is written wherever it is (with fs.protected_regular, an O_CREAT open of another
// user's file in a sticky folder is refused). Not atomic: on a failure the old bytes, read
// beforehand, are written back and the old length is set again.
ReplaceResult rewriteInPlace(const Target &target, const ContentProducer &produce,
                             const ReplaceOptions &options)
{
    ReplaceResult result;
    const auto fail = [&result](ReplaceResult::Stage stage, int error,
                                ReplaceResult::OnDisk onDisk = ReplaceResult::OnDisk::OldFile) {
        result.stage = stage;
        result.onDisk = onDisk;
        result.systemError = systemError(error);
        result.refused = isRefusal(error);
        return result;
    };
    Descriptor fd(::open(target.path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return fail(ReplaceResult::Stage::OpenFailed, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(ReplaceResult::Stage::OpenFailed, errno);
    if (!S_ISREG(st.st_mode) || st.st_ino != target.status.st_ino)
        return fail(ReplaceResult::Stage::OpenFailed, EACCES);
    // Without the old bytes in hand a failure could not be undone.
    std::string old(std::size_t(st.st_size), '\0');
    if (const int error = readAt(fd.get(), old.data(), st.st_size, 0))
        return fail(ReplaceResult::Stage::OpenFailed, error);

    // What the file is after a failure: its old bytes again, or partly written when even
    // those could not be put back.
    const auto restore = [&] {
        const bool restored = stepAllowed(SaveStep::Restore) &&
                              writeAt(fd.get(), old.data(), std::int64_t(old.size()), 0) &&
                              ::ftruncate(fd.get(), off_t(old.size())) == 0 &&
                              ::fsync(fd.get()) == 0;
        return restored ? ReplaceResult::OnDisk::OldFile : ReplaceResult::OnDisk::PartlyWritten;
    };
    int error = 0;
    try {
        error = produceInto(fd.get(), produce, result);
    } catch (...) {
        restore();
        throw;
    }
    if (error)
        return fail(ReplaceResult::Stage::WriteFailed, error, restore());
    if (::ftruncate(fd.get(), off_t(result.written)) != 0) {
        error = errno;
        return fail(ReplaceResult::Stage::CommitFailed, error, restore());
    }
    // The owner may set again what the writes cleared.
    giveMode(target, fd.get());
    if (!stepAllowed(SaveStep::SyncFile) || ::fsync(fd.get()) != 0) {
        error = errno;
        return fail(ReplaceResult::Stage::CommitFailed, error, restore());
    }
    // Flushed: the file holds the new content, and a failing close cannot change that.
    result.stamp = StampOfOpenFile(fd.get());
    if (options.replaced) {
        ReplacedBytes replaced(old);
        options.replaced(replaced);
    }
    if (!stepAllowed(SaveStep::Close))
        result.unconfirmed = systemError(errno);
    else if ((error = fd.close()))
        result.unconfirmed = systemError(error);
    return result;
}

// Flushes the folder's entries, so that a rename that was reported survives a power cut.
// File systems that cannot flush a folder say EINVAL; they have nothing to flush.
int syncFolder(int folder)
{
    if (!stepAllowed(SaveStep::SyncFolder))
        return errno;
    if (::fsync(folder) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

// The file a save replaced, open, and in the folder under a hidden name of a temporary (which
// it loses once kept), or with no name when the file system could not exchange two names.
class OpenReplaced final : public ReplacedFile {
public:
    OpenReplaced(int folder, std::string name, int fd)
        : mFolder(folder), mName(std::move(name)), mFd(fd)
    {
        struct stat st {};
        if (!mFd.valid() || ::fstat(mFd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        // Locked as a temporary is, so that no other save takes it for a leftover.
        if (!mName.empty())
            ::flock(mFd.get(), LOCK_EX | LOCK_NB);
        mSize = st.st_size;
        ByteDigest digest;
        std::vector<char> piece(static_cast<std::size_t>(SaveBufferSize));
        for (std::int64_t at = 0;;) {
            const ssize_t n = ::pread(mFd.get(), piece.data(), piece.size(), at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return;
            if (n == 0)
                break;
            digest.Add(piece.data(), std::size_t(n));
            at += n;
        }
        mDigest = digest.Value();
    }
    ~OpenReplaced()
    {
        if (!mName.empty())
            ::unlinkat(mFolder, mName.c_str(), 0);
    }
    OpenReplaced(const OpenReplaced &) = delete;
    OpenReplaced &operator=(const OpenReplaced &) = delete;

    [[nodiscard]] std::optional<std::uint64_t> Digest() const override { return mDigest; }
    [[nodiscard]] std::int64_t Size() const override { return mSize; }

    Kept KeepAs(const QString &path, QString &error) override
    {
        if (!mFd.valid()) {
            error = systemError(ENOENT);
            return Kept::Failed;
        }
        const std::string wanted = QFile::encodeName(path).toStdString();
        const std::size_t slash = wanted.find_last_of('/');
        const std::string name = slash == std::string::npos ? wanted : wanted.substr(slash + 1);
        const std::string folderName =
            slash == std::string::npos ? "." : (slash == 0 ? "/" : wanted.substr(0, slash));
        const Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.valid()) {
            error = systemError(errno);
            return Kept::Failed;
        }
        if (!mName.empty()) {
            // Moved, never over what has the name: RENAME_NOREPLACE, or a link where the file
            // system lacks it.
            int moved = !stepAllowed(SaveStep::KeepOld) ? errno
                        : ::renameat2(mFolder, mName.c_str(), folder.get(), name.c_str(),
                                      RENAME_NOREPLACE) == 0
                            ? 0
                            : errno;
            if (moved == EINVAL) {
                moved = ::linkat(mFolder, mName.c_str(), folder.get(), name.c_str(), 0) == 0
                            ? 0
                            : errno;
                if (moved == 0)
                    ::unlinkat(mFolder, mName.c_str(), 0);
            }
            if (moved == EEXIST)
                return Kept::NameTaken;
            if (moved == 0) {
                mName.clear();
                const int failed = ::fdatasync(mFd.get()) != 0 ? errno : syncFolder(folder.get());
                if (failed) {
                    error = systemError(failed);
                    return Kept::Failed;
                }
                return Kept::Yes;
            }
            // On another file system, or refused: copied instead.
        }
        const ReplaceResult copied = CreateFileContents(path, [this](ContentSink &sink) {
            std::vector<char> piece(static_cast<std::size_t>(SaveBufferSize));
            for (std::int64_t at = 0;;) {
                const ssize_t n = ::pread(mFd.get(), piece.data(), piece.size(), at);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    sink.Abandon();
                    return;
                }
                if (n == 0 || !sink.Append(piece.data(), n))
                    return;
                at += n;
            }
        });
        error = copied.systemError;
        if (copied.stage == ReplaceResult::Stage::NameTaken)
            return Kept::NameTaken;
        return copied.ok() ? Kept::Yes : Kept::Failed;
    }

private:
    int mFolder;
    std::string mName;
    Descriptor mFd;
    std::int64_t mSize = 0;
    std::optional<std::uint64_t> mDigest;
};

} // namespace

void RemoveSaveLeftovers(const QString &path)
{
    Target target;
    if (path.isEmpty() || resolveTarget(QFile::encodeName(path).toStdString(), target) != 0)
        return;
    const Descriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        removeLeftovers(folder.get());
}

ReplaceResult ReplaceFileContents(const QString &path, const ContentProducer &produce,
                                  const ReplaceOptions &options)
{
    ReplaceResult result;
    Target target;
    // A failure before the rename leaves the old file, or none where there was none.
    const auto fail = [&result, &target](ReplaceResult::Stage stage, const QString &error) {
        result.stage = stage;
        result.onDisk =
            target.exists ? ReplaceResult::OnDisk::OldFile : ReplaceResult::OnDisk::NoFile;
        result.systemError = error;
        return result;
    };
    const auto failWith = [&result, &fail](ReplaceResult::Stage stage, int error) {
        fail(stage, systemError(error));
        result.refused = isRefusal(error);
        return result;
    };
    if (path.isEmpty())
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("No file name"));
    if (const int error = resolveTarget(QFile::encodeName(path).toStdString(), target))
        return fail(ReplaceResult::Stage::OpenFailed, systemError(error));
    if (saveseams::Refusal() && !saveseams::Refusal()(path))
        return failWith(ReplaceResult::Stage::OpenFailed, EACCES);
    const struct stat &old = target.status;
    const auto inPlace = [&]() { return rewriteInPlace(target, produce, options); };
    if (target.exists) {
        if (S_ISDIR(old.st_mode))
            return fail(ReplaceResult::Stage::OpenFailed, systemError(EISDIR));
        // A device or a pipe in the file's place would be replaced by a plain file.
        if (!S_ISREG(old.st_mode))
            return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("Not a regular file"));
        // A file the user may not write to is not replaced behind his back.
        if (::access(target.path().c_str(), W_OK) != 0)
            return failWith(ReplaceResult::Stage::OpenFailed, errno);
        // A replace would give only this name the new content.
        if (old.st_nlink > 1)
            return inPlace();
    }

    const Descriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return failWith(ReplaceResult::Stage::OpenFailed, errno);
    const std::string prefix = temporaryPrefix(target);
    removeLeftovers(folder.get());

    Temporary temporary(folder.get(), prefix);
    if (const int error = temporary.open(target.exists ? 0600 : 0666)) {
        // A folder the user may not write can still hold a file he may.
        if (target.exists && (error == EACCES || error == EPERM))
            return inPlace();
        return failWith(ReplaceResult::Stage::OpenFailed, error);
    }
    if (target.exists && !takeOver(target, temporary.fd()))
        return inPlace();

    if (const int error = produceInto(temporary.fd(), produce, result))
        return fail(ReplaceResult::Stage::WriteFailed, systemError(error));
    if (target.exists && !giveMode(target, temporary.fd()))
        return fail(ReplaceResult::Stage::CommitFailed,
                    QStringLiteral("The new file could not be given the old one's mode"));
    if (!stepAllowed(SaveStep::SyncFile) || ::fsync(temporary.fd()) != 0)
        return fail(ReplaceResult::Stage::CommitFailed, systemError(errno));
    std::optional<OpenReplaced> replaced;
    if (target.exists && options.replaced) {
        std::string replacedName;
        int error = temporary.exchange(target.name, replacedName);
        if (error == 0) {
            replaced.emplace(folder.get(), replacedName,
                             ::openat(folder.get(), replacedName.c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        } else if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOENT) {
            // No exchange on this file system (or the file went away meanwhile): the file
            // there is opened immediately before the rename, and that open file is the one
            // replaced.
            replaced.emplace(folder.get(), std::string(),
                             ::openat(folder.get(), target.name.c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            error = temporary.replace(target.name, true);
        }
        if (error)
            return fail(ReplaceResult::Stage::CommitFailed, systemError(error));
    } else if (const int error = temporary.replace(target.name)) {
        return fail(ReplaceResult::Stage::CommitFailed, systemError(error));
    }
    result.stamp = StampOfOpenFile(temporary.fd());
    // The new file is in place: the save is done, whatever fails from here on.
    const int closeError = temporary.close();
    const int syncError = syncFolder(folder.get());
    if (closeError || syncError)
        result.unconfirmed = systemError(closeError ? closeError : syncError);
    if (replaced)
        options.replaced(*replaced);
    return result;
}

ReplaceResult CreateFileContents(const QString &path, const ContentProducer &produce)
{
    ReplaceResult result;
    const auto fail = [&result](ReplaceResult::Stage stage, int error) {
        result.stage = stage;
        result.onDisk = ReplaceResult::OnDisk::NoFile;
        result.systemError = systemError(error);
        result.refused = isRefusal(error);
        return result;
    };
    const std::string wanted = QFile::encodeName(path).toStdString();
    const std::size_t slash = wanted.find_last_of('/');
    Target target;
    target.name = slash == std::string::npos ? wanted : wanted.substr(slash + 1);
    if (target.name.empty() || target.name == "." || target.name == "..")
        return fail(ReplaceResult::Stage::OpenFailed, EISDIR);
    const std::string folderName =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : wanted.substr(0, slash));
    if (const int error = realPath(folderName, O_DIRECTORY, target.folder))
        return fail(ReplaceResult::Stage::OpenFailed, error);
    if (saveseams::Refusal() && !saveseams::Refusal()(path))
        return fail(ReplaceResult::Stage::OpenFailed, EACCES);
    const Descriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return fail(ReplaceResult::Stage::OpenFailed, errno);
    struct stat there {};
    if (::fstatat(folder.get(), target.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        return fail(ReplaceResult::Stage::NameTaken, EEXIST);
    removeLeftovers(folder.get());
    Temporary temporary(folder.get(), temporaryPrefix(target));
    if (const int error = temporary.open(0666))
        return fail(ReplaceResult::Stage::OpenFailed, error);
    if (const int error = produceInto(temporary.fd(), produce, result))
        return fail(ReplaceResult::Stage::WriteFailed, error);
    if (!stepAllowed(SaveStep::SyncFile) || ::fsync(temporary.fd()) != 0)
        return fail(ReplaceResult::Stage::CommitFailed, errno);
    if (const int error = temporary.link(target.name))
        return fail(error == EEXIST ? ReplaceResult::Stage::NameTaken
                                    : ReplaceResult::Stage::CommitFailed,
                    error);
    result.stamp = StampOfOpenFile(temporary.fd());
    const int closeError = temporary.close();
    const int syncError = syncFolder(folder.get());
    if (closeError || syncError)
        result.unconfirmed = systemError(closeError ? closeError : syncError);
    return result;
}
