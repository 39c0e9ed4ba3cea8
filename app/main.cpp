#include "Main.h"
#include "appicon.h"
#include "dialogs.h"
#include "errors.h"
#include "quillmarkversion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Show this help and exit."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Show the program's version and exit."));

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Quillmark edits Diablo II character save files (.d2s) in the game's "
                       "early save format."));
    // "-reverse" and "-style" are Qt's options, never a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Character save files to open."),
                                 QStringLiteral("[FILE...]"));
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// --help and --version, answered without a display: true when one of them was given.
bool answeredWithoutWindows(int &argc, char **argv)
{
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are still in the list here; they are not errors yet.
    static_cast<void>(parser.parse(QCoreApplication::arguments()));
    if (parser.isSet(HelpOption)) {
        print(stdout, parser.helpText());
        return true;
    }
    if (parser.isSet(VersionOption)) {
        print(stdout, QStringLiteral("Quillmark %1\n").arg(QLatin1String(QuillmarkVersion)));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredWithoutWindows(argc, argv))
        return 0;

    GuardedApplication application(argc, argv);
    // The title the desktop groups the program's windows by. (A display name would also be
    // appended to every window's caption.)
    application.setApplicationName(ApplicationTitle);
    application.setApplicationVersion(QLatin1String(QuillmarkVersion));
    // Desktops find the menu entry, and its icon, by this name; the icon is also every window's.
    application.setDesktopFileName(QStringLiteral("quillmark"));
    application.setWindowIcon(ApplicationIcon());

    // Qt has taken its own options out of the arguments by now.
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr,
              QStringLiteral("quillmark: %1\n\n%2").arg(parser.errorText(), parser.helpText()));
        return 1;
    }

    TMainForm MainForm;
    MainForm.show();
    // Once the frame is up, so that a message about a file has it as its parent.
    const QStringList files = parser.positionalArguments();
    QTimer::singleShot(0, &MainForm,
                       [&MainForm, files] { RunGuarded([&] { MainForm.OpenFiles(files); }); });
    application.exec();
    return 0;
}
