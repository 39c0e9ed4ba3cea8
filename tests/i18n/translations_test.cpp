// Every translation is finished and keeps what the program puts into its source text: the
// placeholders %1 to %9 and %n, in each plural form (and no %L, which would show numbers in
// the language's digits and separators), the "|" of hints and file filters, and one "&" accelerator
// where the source has one.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message element of a translation file, filled by readTs and judged by the test below.
struct Message {
    QString context;
    QString source;
    // One text, or each plural form of a text with %n.
    QStringList translations;
    // Set when the translation element carries a type attribute, whatever that says, so a text
    // marked as vanished counts as unfinished too.
    bool unfinished = false;
};

// Reads the file as a stream, so it relies on element order: a name sets the context for the
// messages after it, and a message joins the list when its translation ends. On a parse error the
// messages read so far are still returned, so callers must look at error first.
QList<Message> readTs(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps the source of the message before from leaking into one that
            // has none.
            message = {context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translations.clear();
            QString text;
            // Plain text, or a <numerusform> for each plural form.
            while (!xml.atEnd()) {
                // readElementText also consumes the end tag of a plural form, so the end element
                // met here is that of the translation itself.
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement())
                    message.translations.append(xml.readElementText());
                else if (xml.isEndElement())
                    break;
            }
            // With plural forms, text holds just the white space between them and is dropped. An
            // empty translation becomes one empty string, which the test reports as not
            // translated.
            if (message.translations.isEmpty())
                message.translations.append(text);
            messages.append(message);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// Sorted, because a translation may reorder its placeholders: "%1 of %2" and "%2: %1" both give
// %1, %2. Repeats are kept, so using one twice counts as a difference.
QStringList placeholders(const QString &text)
{
    // The L is part of the match, so %L1 in a translation differs from %1 in its source.
    static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

// The accelerators of a text: each "&" before a character other than "&".
int accelerators(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++count;
        // Steps over the character after the "&", so the second half of "&&" starts no
        // accelerator: "A && &B" counts 1.
        ++i;
    }
    return count;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedAndKeepsItsMarks_data();
    void everyTextIsTranslatedAndKeepsItsMarks();
};

// Qt Test calls this before the test of the same name and runs that test once for each row, here
// one per language file.
void TranslationsTest::everyTextIsTranslatedAndKeepsItsMarks_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(QUILLMARK_I18N_DIR));
    const QStringList files = folder.entryList({QStringLiteral("quillmark_*.ts")}, QDir::Files);
    // Also fails when the folder is wrong or a file is missing, where the test would otherwise
    // have fewer rows and still pass. Adding a language means changing this number.
    QCOMPARE(files.size(), 6);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TranslationsTest::everyTextIsTranslatedAndKeepsItsMarks()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readTs(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    // Faults are gathered and printed together, so one run shows them all.
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (m.unfinished || m.translations.contains(QString())) {
            faults.append(where + QStringLiteral(" is not translated"));
            continue;
        }
        for (const QString &translation : m.translations) {
            if (placeholders(translation) != placeholders(m.source))
                faults.append(where + QStringLiteral(" has other placeholders: ") + translation);
            if (translation.count(QLatin1Char('|')) != m.source.count(QLatin1Char('|')))
                faults.append(where + QStringLiteral(" has another number of |: ") + translation);
            // A source with no accelerator, or with several, puts no demand on its translation.
            if (accelerators(m.source) == 1 && accelerators(translation) != 1)
                faults.append(where + QStringLiteral(" needs one & accelerator: ") + translation);
        }
    }
    for (const QString &fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
