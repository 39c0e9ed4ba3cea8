/*
 * Supplies the save finders with the real machine's inputs, which they otherwise take as
 * arguments: the process's environment and, on Windows, one shared registry reader. The platform
 * is chosen at compile time, so a build calls just one of the two finders.
 */
#include "savefolders.h"

#include <QDir>
#include <QSettings>

namespace {

// Windows' registry through QSettings, which reads it with the view asked for; elsewhere
// there is no registry.
class SystemRegistryReader final : public RegistryReader {
public:
    std::optional<QString> StringValue([[maybe_unused]] const QString &key,
                                       [[maybe_unused]] const QString &name,
                                       [[maybe_unused]] View view) const override
    {
#ifdef Q_OS_WIN
        QSettings settings(key, view == View::Bits32 ? QSettings::Registry32Format
                                                     : QSettings::Registry64Format);
        const QVariant value = settings.value(name);
        // A missing value gives an invalid QVariant and a number gives an integer one; without
        // this check toString() would turn both into strings.
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
#else
        return std::nullopt;
#endif
    }
};

} // namespace

const RegistryReader &SystemRegistry()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const SystemRegistryReader registry;
    return registry;
}

QList<SaveFolder> FindThisUsersSaveFolders()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    return FindWindowsSaveFolders(environment, SystemRegistry());
#else
    return FindWineSaveFolders(QDir::homePath(), environment);
#endif
}
