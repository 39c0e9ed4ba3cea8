// One session of the program, or of the bare windows that are its floor, as a process of its
// own, so that start-up, the first use of the fonts and the memory are those of a real start.
//
//   quillmark_bench_session program [--open FILE [--save FILE] [--then-open FILE]]
//       starts as the program does with FILE on its command line (reading it while the frame
//       starts up), shows the frame, opens FILE in a character window, saves
//       it to the --save FILE, and opens the --then-open FILE (or the first FILE, whose
//       window then holds another name) in a second window;
//   quillmark_bench_session bare FRAME.json [--form FORM.json] [--read FILE]
//                           [--empty-child FORM.json] [--write FILE]
//       shows the bare frame, reads FILE with read(2), shows the bare form twice, shows an
//       empty child window of the form's size, and writes the bytes read to the second FILE
//       as a save does at the least: write(2) to a new file, fdatasync(2), rename(2) over
//       FILE and fsync(2) of its folder.
//
// It prints one line per event: "painted NS" (the steady clock when the frame was first
// painted, comparable with the parent's clock), "window NS" (a child window, from its
// creation to its first paint), "read NS", "save NS" (the save, or the bare write), and the
// resident memory in KiB: "rss_frame" with the frame painted, "rss_window" with the first
// window open, "peak_open" the highest until then, "save_peak" the highest while it was
// saved (from what was resident before), and "peak" the highest of the whole session.

#include "barewindows.h"
#include "benchwindows.h"

#include "appicon.h"
#include "characterreadahead.h"
#include "characterwindow.h"
#include "childwindows.h"
#include "dialogs.h"
#include "errors.h"
#include "framewindow.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QMainWindow>
#include <QMdiArea>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long long nanoseconds(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

void report(const char *name, long long value)
{
    std::printf("%s %lld\n", name, value);
    std::fflush(stdout);
}

long statusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    }
    return -1;
}

// From here on, the peak resident memory starts again from what is resident now.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool isCharacterWindow(const QObject *watched)
{
    return qobject_cast<const CharacterWindow *>(watched) != nullptr;
}

QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const auto at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

// Times a child window from its creation to its first paint.
template <typename Open> bool timeWindow(Open open, std::function<bool(const QObject *)> matches)
{
    BenchWindows::FirstPaint paint(std::move(matches));
    const auto start = Clock::now();
    if (!open())
        return false;
    if (!paint.wait())
        return false;
    report("window", nanoseconds(Clock::now() - start));
    return true;
}

int program(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    application.setApplicationName(ApplicationTitle);
    application.setDesktopFileName(QStringLiteral("quillmark"));
    application.setWindowIcon(ApplicationIcon());
    BenchWindows::InstallQuietDialogs();
    const QStringList arguments = QCoreApplication::arguments();
    const QString open = argumentAfter(arguments, QStringLiteral("--open"));
    FrameWindow frame;
    // As the program does with the files of its command line.
    CharacterReadAhead::Start(open);
    if (!BenchWindows::ShowUntilPainted(&frame))
        return 1;
    report("painted", nanoseconds(Clock::now().time_since_epoch()));
    report("rss_frame", statusKiB("VmRSS:"));
    if (open.isEmpty())
        return 0;
    CharacterWindow *first = nullptr;
    if (!timeWindow([&] { return (first = frame.CreateCharacterWindow(open)) != nullptr; },
                    isCharacterWindow))
        return 1;
    report("rss_window", statusKiB("VmRSS:"));
    const long peakOpen = statusKiB("VmHWM:");
    report("peak_open", peakOpen);
    const QString save = argumentAfter(arguments, QStringLiteral("--save"));
    if (!save.isEmpty()) {
        resetPeakMemory();
        const auto start = Clock::now();
        if (!first->SaveCharacterData(save))
            return 1;
        report("save", nanoseconds(Clock::now() - start));
        const long savePeak = statusKiB("VmHWM:");
        report("save_peak", savePeak);
        report("peak", std::max(peakOpen, savePeak));
    }
    // A file already open brings its window to the front: the second window is of another.
    QString second = argumentAfter(arguments, QStringLiteral("--then-open"));
    if (second.isEmpty())
        second = open;
    if (!timeWindow([&] { return frame.CreateCharacterWindow(second) != nullptr; },
                    isCharacterWindow))
        return 1;
    return BenchWindows::MessagesShown() == 0 ? 0 : 1;
}

// What a save does at the least: the bytes to a new file in the target's folder, flushed,
// renamed over the target, and the folder flushed so that it holds the new name.
bool writeLikeASave(const QString &target, const char *bytes, std::size_t length)
{
    const QByteArray path = QFile::encodeName(target);
    const QByteArray temporary = path + ".bench-tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, bytes + done, length - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += std::size_t(n);
    }
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(temporary.constData(), path.constData()) != 0)
        return false;
    const int at = path.lastIndexOf('/');
    const QByteArray folder = at > 0 ? path.left(at) : QByteArray(".");
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool folderSynced = ::fsync(dir) == 0;
    ::close(dir);
    return folderSynced;
}

int bare(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QMdiArea *area = nullptr;
    auto frame = BareWindows::BuildFrame(BareWindows::ReadDescription(arguments.value(2)), &area);
    if (!BenchWindows::ShowUntilPainted(frame.get()))
        return 1;
    report("painted", nanoseconds(Clock::now().time_since_epoch()));
    const QString read = argumentAfter(arguments, QStringLiteral("--read"));
    std::unique_ptr<char[]> buffer;
    std::size_t got = 0;
    if (!read.isEmpty()) {
        const auto start = Clock::now();
        const int fd = ::open(QFile::encodeName(read).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 1;
        // One byte more than the file, so that the read sees its end; not cleared first.
        const std::size_t capacity = std::size_t(QFile(read).size()) + 1;
        buffer.reset(new char[capacity]);
        for (ssize_t n; (n = ::read(fd, buffer.get() + got, capacity - got)) > 0;)
            got += std::size_t(n);
        ::close(fd);
        report("read", nanoseconds(Clock::now() - start));
    }
    const QString form = argumentAfter(arguments, QStringLiteral("--form"));
    if (!form.isEmpty()) {
        const QJsonObject description = BareWindows::ReadDescription(form);
        for (int i = 0; i < 2; ++i) {
            QWidget *shown = nullptr;
            const bool painted = timeWindow(
                [&] {
                    shown = BareWindows::BuildForm(description);
                    ShowChildWindow(shown, area);
                    return true;
                },
                [&shown](const QObject *watched) {
                    const auto *w = qobject_cast<const QWidget *>(watched);
                    return shown && w && (w == shown || shown->isAncestorOf(w));
                });
            if (!painted)
                return 1;
        }
    }
    const QString emptyChild = argumentAfter(arguments, QStringLiteral("--empty-child"));
    if (!emptyChild.isEmpty()) {
        const QJsonArray geometry =
            BareWindows::ReadDescription(emptyChild)[QLatin1String("geometry")].toArray();
        QWidget *shown = nullptr;
        const bool painted = timeWindow(
            [&] {
                shown = new QWidget;
                shown->resize(geometry[2].toInt(), geometry[3].toInt());
                ShowChildWindow(shown, area);
                return true;
            },
            [&shown](const QObject *watched) { return shown && watched == shown; });
        if (!painted)
            return 1;
    }
    report("peak_open", statusKiB("VmHWM:"));
    const QString write = argumentAfter(arguments, QStringLiteral("--write"));
    if (!write.isEmpty()) {
        const auto start = Clock::now();
        if (!writeLikeASave(write, buffer.get(), got))
            return 1;
        report("save", nanoseconds(Clock::now() - start));
    }
    report("peak", statusKiB("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "program")
        return program(argc, argv);
    if (mode == "bare" && argc > 2)
        return bare(argc, argv);
    std::fprintf(stderr,
                 "usage: %s program [--open FILE [--save FILE] [--then-open FILE]]\n"
                 "       %s bare FRAME.json [--form FORM.json] [--read FILE] "
                 "[--empty-child FORM.json] [--write FILE]\n",
                 argv[0], argv[0]);
    return 2;
}
