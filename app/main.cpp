#include "Main.h"
#include "appicon.h"
#include "dialogs.h"
#include "errors.h"

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    // The title the desktop groups the program's windows by. (A display name would also be
    // appended to every window's caption.)
    application.setApplicationName(ApplicationTitle);
    // Desktops find the menu entry, and its icon, by this name; the icon is also every window's.
    application.setDesktopFileName(QStringLiteral("quillmark"));
    application.setWindowIcon(ApplicationIcon());
    TMainForm MainForm;
    MainForm.show();
    application.exec();
    return 0;
}
