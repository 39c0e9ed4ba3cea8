#include "settings.h"

QSettings ProgramSettings()
{
#ifdef Q_OS_WIN
    // An INI file in the user's application data (%APPDATA%\Quillmark\Quillmark.ini) rather
    // than the registry: one file to find, copy or delete, as on Linux.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("Quillmark"));
#else
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("Quillmark"));
#endif
}
