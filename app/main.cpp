#include "appfonts.h"
#include "appicon.h"
#include "characterreadahead.h"
#include "dialogs.h"
#include "errors.h"
#include "framewindow.h"
#include "instance.h"
#include "language.h"
#include "quillmarkversion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Show the program's version and exit."));
const QCommandLineOption NewWindowOption(
    QStringLiteral("new-window"),
    QStringLiteral("Start a program of its own, with a frame of its own, even where Quillmark "
                   "runs already; without it the files open in the running program's frame."));
// How long a start waits for the running program to take its files before it starts on its
// own (the running one may hang, or be ending).
constexpr std::chrono::milliseconds HandOverPatience{5000};

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Quillmark edits Diablo II character save files (.d2s) in the game's "
                       "early save format."));
    // "-reverse" and "-style" are Qt's options, never a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    parser.addOption(NewWindowOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Character save files to open."),
                                 QStringLiteral("[FILE...]"));
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options that Qt's application objects take out of the command line (those of the
// widgets, the GUI and the X11 platform), and whether each takes a value. Known before the
// application object exists, they let every other option be refused without a display.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
};

void refuse(const QCommandLineParser &parser)
{
    print(stderr, QStringLiteral("quillmark: %1\n\n%2").arg(parser.errorText(), parser.helpText()));
}

// The platform Qt will show the windows on: its option, or its environment variable (the
// first of a list); empty for the default.
QString platformOf(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("platform")))
        return parser.value(QStringLiteral("platform"));
    return qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0);
}

// --help, --version and options that are neither ours nor Qt's, answered without a display,
// and a start whose files the program already running in the session took: the exit status
// then, nothing when the program goes on to its windows. The instance is this program's place
// in the session.
std::optional<int> answeredWithoutWindows(int &argc, char **argv,
                                          std::unique_ptr<ProgramInstance> &instance)
{
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are still in the list here: known, so that they are not errors, and
    // hidden from the usage, which names only the program's.
    for (const QtOption &option : QtOptions) {
        QCommandLineOption qt(QLatin1String(option.name), QString(),
                              option.takesValue ? QStringLiteral("value") : QString());
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(HelpOption)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(VersionOption)) {
        print(stdout, QStringLiteral("Quillmark %1\n").arg(QLatin1String(QuillmarkVersion)));
        return 0;
    }
    if (!parsed) {
        refuse(parser);
        return 1;
    }
    instance = std::make_unique<ProgramInstance>(SessionInstanceFolder(platformOf(parser)),
                                                 parser.isSet(NewWindowOption));
    if (instance->Role() == InstanceRole::Second) {
        QStringList files;
        for (const QString &file : parser.positionalArguments())
            files.append(QFileInfo(file).absoluteFilePath());
        if (instance->HandOver(files, HandOverPatience))
            return 0;
    }
    return std::nullopt;
}

#ifdef Q_OS_WIN
// The installer and the uninstaller refuse to run while this mutex exists: in the Global
// namespace, so that they also see a Quillmark of another user's session. Windows closes it
// when the process ends, however it ends.
void announceRunning()
{
    CreateMutexW(nullptr, FALSE, L"Global\\Quillmark-running");
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<ProgramInstance> instance;
    if (const std::optional<int> status = answeredWithoutWindows(argc, argv, instance))
        return *status;

#ifdef Q_OS_WIN
    announceRunning();
#endif
    GuardedApplication application(argc, argv);
    // The title the desktop groups the program's windows by. (A display name would also be
    // appended to every window's caption.)
    application.setApplicationName(ApplicationTitle);
    application.setApplicationVersion(QLatin1String(QuillmarkVersion));
    // Desktops find the menu entry, and its icon, by this name (on Wayland it is the windows'
    // application id); the icon is also every window's.
    application.setDesktopFileName(QLatin1String(QuillmarkAppId));
    application.setWindowIcon(ApplicationIcon());
    // The portable build's fonts lie beside its program folder.
    UseBundledFontsForArial(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
    // The language the user chose, or else the system's; before the first window, whose texts
    // are set as it is made. Numbers are shown and read as before whatever the language.
    InstallTranslations(LanguageToSpeak(ChosenLanguage(), QLocale::system().uiLanguages()));

    // Qt has taken its own options out of the arguments by now.
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        refuse(parser);
        return 1;
    }

    // The files of the command line come off the disk while the frame shows itself. Not
    // before the frame is made: a large file's read then held up the making of the frame,
    // whose fonts and styles map their files while the reader's pages are faulted in.
    const QStringList files = parser.positionalArguments();
    FrameWindow frame;
    for (const QString &file : files)
        CharacterReadAhead::Start(QFileInfo(file).absoluteFilePath());
    frame.show();
    // Once the frame is up, so that a message about a file has it as its parent.
    QTimer::singleShot(0, &frame, [&frame, files] { RunGuarded([&] { frame.OpenFiles(files); }); });
    // The files of later starts in the session, after those of its own command line.
    QObject::connect(
        instance.get(), &ProgramInstance::Requested, &frame,
        [&frame](const QStringList &paths) { RunGuarded([&] { frame.OpenHandedFiles(paths); }); });
    // A frame that is closing takes none: the later start opens its own.
    instance->SetReady([&frame] { return !frame.IsClosing(); });
    instance->Listen();
    application.exec();
    return 0;
}
