// A hand inside the program, for displays that give a test no keyboard and no pointer (a
// headless Wayland compositor) and for programs started where no test tool runs (a system
// without Qt): loaded into the program with LD_PRELOAD, it waits for the frame and the
// character window of the file on the command line, ticks "Hardcore", saves with File > Save
// and ends the program with File > Exit. It writes what it saw, a line at a time, to the file
// named by QUILLMARK_DRIVE:
//
//     platform NAME              the Qt platform the program shows on
//     frame WIDTHxHEIGHT         the frame is shown, on a window the platform exposed
//     character CAPTION          the character window is shown in the frame
//     font FAMILY                the face the character window's design font resolved to
//     library PATH               each Qt library loaded (from /proc/self/maps)
//     plugins PATH               where Qt looks for its plugins
//     saved CAPTION              the caption after the save (no "*": nothing left unsaved)
//
// QUILLMARK_DRIVE_SHOT names a PNG to keep the frame's picture in, as it was before the save.
// Uses Qt's public API and the controls' object names alone.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

void report(const QString &line)
{
    QFile file(qEnvironmentVariable("QUILLMARK_DRIVE"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

QWidget *shownFrame()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MainForm") && widget->isVisible() &&
            widget->windowHandle() && widget->windowHandle()->isExposed())
            return widget;
    }
    return nullptr;
}

QMdiSubWindow *childOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *child = qobject_cast<QMdiSubWindow *>(up))
            return child;
    }
    return nullptr;
}

void reportQtLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QSet<QString> seen;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path < 0 || !line.contains("libQt6"))
            continue;
        const QString file = QString::fromUtf8(line.mid(path));
        if (!seen.contains(file)) {
            seen.insert(file);
            report(QStringLiteral("library ") + file);
        }
    }
}

// One step every tenth of a second until the program ends.
class Driver : public QObject {
public:
    Driver() : QObject(QCoreApplication::instance())
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Driver::step);
        timer->start(100);
    }

private:
    void step()
    {
        QWidget *frame = shownFrame();
        if (!frame)
            return;
        if (!mFrameSeen) {
            mFrameSeen = true;
            report(QStringLiteral("platform ") + QGuiApplication::platformName());
            report(QStringLiteral("frame %1x%2").arg(frame->width()).arg(frame->height()));
            reportQtLibraries();
            report(QStringLiteral("plugins ") + QLibraryInfo::path(QLibraryInfo::PluginsPath));
        }
        auto *hardcore = frame->findChild<QCheckBox *>(QStringLiteral("HardcoreCheckBox"));
        QMdiSubWindow *child = hardcore ? childOf(hardcore) : nullptr;
        if (!child || !child->isVisible() || !hardcore->isVisible())
            return;
        if (!mSaved) {
            mSaved = true;
            report(QStringLiteral("character ") + child->windowTitle());
            report(QStringLiteral("font ") + QFontInfo(hardcore->font()).family());
            const QString shot = qEnvironmentVariable("QUILLMARK_DRIVE_SHOT");
            if (!shot.isEmpty())
                frame->grab().save(shot);
            hardcore->click();
            frame->findChild<QAction *>(QStringLiteral("FileSaveItem"))->trigger();
            report(QStringLiteral("saved ") + child->windowTitle());
            frame->findChild<QAction *>(QStringLiteral("FileExitItem"))->trigger();
        }
    }

    bool mFrameSeen = false;
    bool mSaved = false;
};

void startDriving()
{
    // The program's first application object only reads the command line; the windows come
    // with the second.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) &&
        qEnvironmentVariableIsSet("QUILLMARK_DRIVE"))
        new Driver;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
