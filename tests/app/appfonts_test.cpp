// The faces that stand in for Arial: which families have its widths, and the load of the
// program's own faces on a system whose fonts have none of them (fontconfig is given DejaVu
// alone: FONTCONFIG_FILE, set by CMake).

#include "appfonts.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString SystemLiberationSans =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");

QString arialFace()
{
    return QFontInfo(QFont(QStringLiteral("Arial"))).family();
}

} // namespace

class AppFontsTest : public QObject {
    Q_OBJECT

private slots:
    void familiesOfArialsWidths_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("arialWidths");
        QTest::newRow("Arial") << QStringLiteral("Arial") << true;
        QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans") << true;
        QTest::newRow("Arimo, in other letter case") << QStringLiteral("arimo") << true;
        QTest::newRow("Nimbus Sans (Helvetica's widths, which are Arial's)")
            << QStringLiteral("Nimbus Sans") << true;
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans") << false;
        QTest::newRow("Liberation Serif") << QStringLiteral("Liberation Serif") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void familiesOfArialsWidths()
    {
        QFETCH(QString, family);
        QFETCH(bool, arialWidths);
        QCOMPARE(HasArialWidths(family), arialWidths);
    }

    void systemWithoutArialsWidths()
    {
        if (HasArialWidths(arialFace()))
            QSKIP("fontconfig gives Arial a face of its widths: FONTCONFIG_FILE is not the test's");
        if (!QFile::exists(SystemLiberationSans))
            QSKIP("Liberation Sans is not installed (package fonts-liberation2)");
        const QString systemFace = arialFace();

        // A folder without fonts leaves Arial as it is.
        QTemporaryDir empty;
        QVERIFY(!UseBundledFontsForArial(empty.path()));
        QCOMPARE(arialFace(), systemFace);

        QTemporaryDir folder;
        QVERIFY(QFile::copy(SystemLiberationSans, folder.filePath("LiberationSans-Regular.ttf")));
        QVERIFY(QFile(folder.filePath("notes.txt")).open(QIODevice::WriteOnly));
        QVERIFY(UseBundledFontsForArial(folder.path()));
        QCOMPARE(arialFace(), QStringLiteral("Liberation Sans"));
        // Once Arial has its widths, nothing more is loaded.
        QVERIFY(!UseBundledFontsForArial(folder.path()));
    }
};

QTEST_MAIN(AppFontsTest)
#include "appfonts_test.moc"
