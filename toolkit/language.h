#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMenu;
class QObject;

// A language the program speaks: its code, as the .qm files are named, and its name in that
// language, as the Language menu lists it.
struct ProgramLanguage {
    QString code;
    QString name;
};

// English first (the language of the source texts), then the translations.
[[nodiscard]] const QList<ProgramLanguage> &ProgramLanguages();

// The language to speak: the chosen one, or, when none is chosen (empty), the first of the
// user's interface languages (QLocale::system().uiLanguages(): "de-DE", "fr", ...) that the
// program speaks; English when it speaks none of them.
[[nodiscard]] QString LanguageToSpeak(const QString &chosen, const QStringList &uiLanguages);

// The choice kept in the settings: empty for the system's language.
[[nodiscard]] QString ChosenLanguage();
void SetChosenLanguage(const QString &code);

// Installs the program's translation and Qt's own (qtbase_XX.qm from Qt's translations
// folder; on Windows from the program's folder) for the language, in place of those it
// installed before; English installs none. Windows made before keep their texts: the program
// calls it once, before its first window. Returns the language spoken now.
QString InstallTranslations(const QString &code);
// The language InstallTranslations installed ("en" before it ran).
[[nodiscard]] QString SpokenLanguage();

// Where Qt's own catalogues are looked for.
[[nodiscard]] QString QtTranslationsFolder();

// The Language menu: "System language" and each language in its own name, the chosen one
// checked; a choice is kept and takes effect at the next start, which the menu says.
QMenu *AddLanguageMenu(QMenu *parent);
