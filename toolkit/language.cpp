/*
 * Decides which language the interface uses, keeps the user's choice in the settings and swaps the
 * translators that carry it out. Codes from the settings and from the system are checked against
 * the table in ProgramLanguages. InstallTranslations changes spoken and installed together, so
 * SpokenLanguage can answer without asking the translators. The menu touches only the setting: a
 * choice takes effect when ChosenLanguage, LanguageToSpeak and InstallTranslations are next run in
 * that order.
 */
#include "language.h"

#include "settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include <utility>

namespace {

const QString LanguageKey = QStringLiteral("Language");
const QString English = QStringLiteral("en");

// Copied from English, so it must stay below it: the variables of one file are initialised from
// top to bottom.
QString spoken = English;
// What InstallTranslations installed, taken out again when it installs another language.
QList<QTranslator *> installed;

// Must match the context in the QT_TRANSLATE_NOOP calls below, under which the texts are collected
// for the catalogues; under another name the lookup would find nothing and return the English
// text.
const char *const MenuContext = "Language";

QString menuText(const char *text)
{
    return QCoreApplication::translate(MenuContext, text);
}

bool speaks(const QString &code)
{
    for (const ProgramLanguage &language : ProgramLanguages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

// "de-DE", "de_AT" and "de" all ask for German.
QString baseLanguage(const QString &uiLanguage)
{
    // Lower case because speaks compares exactly: "DE-at" becomes "de".
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// A translator that fails to load or install is deleted at once, so installed holds just those
// that InstallTranslations has to take out later.
bool load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed.append(translator);
    return true;
}

} // namespace

const QList<ProgramLanguage> &ProgramLanguages()
{
    static const QList<ProgramLanguage> languages = {
        {English, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
    return languages;
}

QString LanguageToSpeak(const QString &chosen, const QStringList &uiLanguages)
{
    if (speaks(chosen))
        return chosen;
    // The user's order decides: "nl-NL", "fr-CH", "de-DE" gives "fr", as Dutch is not in the
    // table.
    for (const QString &uiLanguage : uiLanguages) {
        const QString code = baseLanguage(uiLanguage);
        if (speaks(code))
            return code;
    }
    return English;
}

QString ChosenLanguage()
{
    const QString code = ProgramSettings().value(LanguageKey).toString();
    // A stored code that is not in the table counts as no choice.
    return speaks(code) ? code : QString();
}

void SetChosenLanguage(const QString &code)
{
    QSettings settings = ProgramSettings();
    if (code.isEmpty())
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, code);
}

QString QtTranslationsFolder()
{
#ifdef Q_OS_WIN
    // The zip and the installer put Qt's catalogues beside the program.
    return QCoreApplication::applicationDirPath();
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

QString InstallTranslations(const QString &code)
{
    if (!speaks(code) || code == spoken)
        return spoken;
    for (QTranslator *translator : std::as_const(installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    // Set before anything is loaded, so that the early returns below report what is true once the
    // old translators are gone.
    spoken = English;
    if (code == English)
        return spoken;
    // The program's own texts are built into it; without them Qt's alone would make a window
    // of two languages.
    if (!load(QStringLiteral("quillmark_") + code, QStringLiteral(":/i18n")))
        return spoken;
    // qtbase_XX.qm itself: qt_XX.qm only points to it and to catalogues of modules the program
    // does not ship, and fails to load without them.
    load(QStringLiteral("qtbase_") + code, QtTranslationsFolder());
    spoken = code;
    return spoken;
}

QString SpokenLanguage()
{
    return spoken;
}

QMenu *AddLanguageMenu(QMenu *parent)
{
    QMenu *menu = parent->addMenu(menuText(QT_TRANSLATE_NOOP("Language", "&Language")));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    menu->menuAction()->setStatusTip(
        menuText(QT_TRANSLATE_NOOP("Language", "Choose the language of the program")));
    auto *group = new QActionGroup(menu);
    // Taken from the setting and not from spoken: with no choice made, the program may speak "fr"
    // while the system item is the one checked.
    const QString chosen = ChosenLanguage();
    const QString whenText = menuText(
        QT_TRANSLATE_NOOP("Language", "The language changes when Quillmark is next started."));
    const auto add = [&](const QString &code, const QString &name) {
        QAction *action = menu->addAction(name);
        action->setObjectName(code.isEmpty() ? QStringLiteral("LanguageSystemItem")
                                             : QStringLiteral("LanguageItem_") + code);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        action->setActionGroup(group);
        action->setStatusTip(whenText);
        // The code is captured by value, since the reference ends with this call. The signal comes
        // from the user's pick and not from setChecked, so building the menu writes no setting.
        QObject::connect(action, &QAction::triggered, menu, [code] { SetChosenLanguage(code); });
    };
    add(QString(), menuText(QT_TRANSLATE_NOOP("Language", "System language")));
    menu->addSeparator();
    for (const ProgramLanguage &language : ProgramLanguages())
        add(language.code, language.name);
    menu->addSeparator();
    QAction *note = menu->addAction(menuText(
        QT_TRANSLATE_NOOP("Language", "The language changes when Quillmark is next started.")));
    note->setObjectName(QStringLiteral("LanguageNoteItem"));
    note->setEnabled(false);
    return menu;
}
