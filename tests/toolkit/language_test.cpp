// The language the program speaks: the user's choice or the system's, the Language menu that
// keeps the choice, and Qt's own texts in the same language.

#include "support/settings.h"
#include "support/testmain.h"

#include "language.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QtTest>

// menuKeepsTheChoiceForTheNextStart reads English texts, so the rows of the other tests must not
// leave a language behind: the installed translation belongs to the whole program, not to one test
// object.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when a check failed and
    // returned early. It puts English back where qtSpeaksTheLanguageToo stopped before its own
    // switch.
    void cleanup() { InstallTranslations(QStringLiteral("en")); }

    void languageToSpeak_data();
    void languageToSpeak();
    void menuKeepsTheChoiceForTheNextStart();
    void qtSpeaksTheLanguageToo_data();
    void qtSpeaksTheLanguageToo();
};

void LanguageTest::languageToSpeak_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("spoken");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de")};
    QTest::newRow("system's") << QString() << german << QStringLiteral("de");
    QTest::newRow("region only") << QString() << QStringList{QStringLiteral("ko_KR")}
                                 << QStringLiteral("ko");
    // The system's list is taken in order: ja is not spoken and is passed over, then PL-pl matches
    // in spite of its letter case and gives pl.
    QTest::newRow("first spoken of the list")
        << QString() << QStringList{QStringLiteral("ja-JP"), QStringLiteral("PL-pl")}
        << QStringLiteral("pl");
    // English counts as a spoken language although it needs no translation, so en-GB ends the
    // search before fr is reached.
    QTest::newRow("English before a later language")
        << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr")}
        << QStringLiteral("en");
    QTest::newRow("none spoken") << QString() << QStringList{QStringLiteral("ja")}
                                 << QStringLiteral("en");
    QTest::newRow("no system list") << QString() << QStringList() << QStringLiteral("en");
    QTest::newRow("chosen over the system's")
        << QStringLiteral("it") << german << QStringLiteral("it");
    QTest::newRow("English chosen") << QStringLiteral("en") << german << QStringLiteral("en");
    // A stored code the program does not know counts as no choice: the system's list decides,
    // giving de here and not the English of last resort.
    QTest::newRow("unknown choice") << QStringLiteral("xx") << german << QStringLiteral("de");
}

void LanguageTest::languageToSpeak()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, system);
    QFETCH(QString, spoken);
    QCOMPARE(LanguageToSpeak(chosen, system), spoken);
}

void LanguageTest::menuKeepsTheChoiceForTheNextStart()
{
    // Must stand before the first ChosenLanguage: the stored choice is then empty, and the pl
    // picked below goes into this folder, away from other tests.
    const ScopedSettingsFolder settings;
    QCOMPARE(ChosenLanguage(), QString());
    QMenu tools;
    QMenu *menu = AddLanguageMenu(&tools);
    QCOMPARE(menu->objectName(), QStringLiteral("LanguageMenu"));
    QCOMPARE(menu->title(), QStringLiteral("&Language"));
    QStringList names;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            names.append(action->text());
    }
    QCOMPARE(names, (QStringList{QStringLiteral("System language"), QStringLiteral("English"),
                                 QStringLiteral("Deutsch"), QStringLiteral("Español"),
                                 QStringLiteral("Français"), QStringLiteral("Italiano"),
                                 QStringLiteral("Polski"), QStringLiteral("한국어"),
                                 QStringLiteral("The language changes when Quillmark is next "
                                                "started.")}));
    auto *system = menu->findChild<QAction *>(QStringLiteral("LanguageSystemItem"));
    auto *polish = menu->findChild<QAction *>(QStringLiteral("LanguageItem_pl"));
    QVERIFY(system && polish);
    QVERIFY(system->isChecked());
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("LanguageNoteItem"))->isEnabled());

    polish->trigger();
    QCOMPARE(ChosenLanguage(), QStringLiteral("pl"));
    // Nothing changes before the next start.
    QCOMPARE(SpokenLanguage(), QStringLiteral("en"));
    // A second menu stands for the next start: its check mark can come only from the stored
    // choice, not from the first menu's actions.
    QMenu again;
    QVERIFY(AddLanguageMenu(&again)
                ->findChild<QAction *>(QStringLiteral("LanguageItem_pl"))
                ->isChecked());

    // Going back to the system's language leaves an empty choice, the value languageToSpeak_data
    // gives for no choice.
    system->trigger();
    QCOMPARE(ChosenLanguage(), QString());
}

void LanguageTest::qtSpeaksTheLanguageToo_data()
{
    QTest::addColumn<QString>("language");
    for (const ProgramLanguage &language : ProgramLanguages()) {
        // English is the language the texts are written in, so the checks that a text differs from
        // its English form would fail for it.
        if (language.code == QLatin1String("en"))
            continue;
        QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

void LanguageTest::qtSpeaksTheLanguageToo()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(language), language);
    QCOMPARE(SpokenLanguage(), language);
    // Comparing for a difference from the English text lets one check serve each language without
    // a list of its translations.
    QVERIFY(QCoreApplication::translate("Language", "System language") !=
            QLatin1String("System language"));
    // Qt's own button texts, from qtbase_XX.qm.
    QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
             qPrintable(QtTranslationsFolder()));
    QCOMPARE(InstallTranslations(QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QUILLMARK_TEST_MAIN(LanguageTest)
#include "language_test.moc"
