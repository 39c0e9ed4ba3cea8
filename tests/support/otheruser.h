#pragma once

// A piece of a test run as another user: in a child process that gives up root for the user
// and group given, without supplementary groups. Only root can do it.

#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace otheruser {

[[nodiscard]] inline bool available()
{
    return ::geteuid() == 0;
}

// The result of `work` (0 to 254) as the user, or -1 when the child could not become that user
// or did not end by itself.
inline int run(uid_t uid, gid_t gid, const std::function<int()> &work)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(255);
        ::_exit(work() & 0xFF);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace otheruser
