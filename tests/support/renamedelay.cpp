// A preload for tests: widens the moments around every rename of one of Quillmark's save
// temporaries (a name with ".qm-") by sleeping before and after it, so that another program's
// write lands there as often as a test likes. QUILLMARK_RENAME_DELAY_MS sets the sleep (40 ms
// by default).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool isTemporary(const char *path)
{
    return path && std::strstr(path, ".qm-");
}

void pause()
{
    const char *text = std::getenv("QUILLMARK_RENAME_DELAY_MS");
    const long ms = text ? std::atol(text) : 40;
    timespec wait{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

template <class Function> Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Calls the real function between two pauses when either name is a temporary's.
template <class Call> int widened(const char *from, const char *to, Call call)
{
    const bool temporary = isTemporary(from) || isTemporary(to);
    if (temporary)
        pause();
    const int result = call();
    const int error = errno;
    if (temporary)
        pause();
    errno = error;
    return result;
}

} // namespace

extern "C" {

// Lets a test see that the preload is in place.
int quillmark_rename_delay_loaded()
{
    return 1;
}

int rename(const char *from, const char *to)
{
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    return widened(from, to, [&] { return next(from, to); });
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    static const auto next = real<int (*)(int, const char *, int, const char *)>("renameat");
    return widened(from, to, [&] { return next(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    static const auto next =
        real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return widened(from, to, [&] { return next(fromFolder, from, toFolder, to, flags); });
}
}
