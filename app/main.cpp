#include "Main.h"
#include "dialogs.h"
#include "errors.h"

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    // The title the desktop groups the program's windows by. (A display name would also be
    // appended to every window's caption.)
    application.setApplicationName(ApplicationTitle);
    TMainForm MainForm;
    MainForm.show();
    application.exec();
    return 0;
}
