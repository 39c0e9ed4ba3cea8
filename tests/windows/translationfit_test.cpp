// Every text of every window and dialog fits its control in every language: the windows keep
// their design's sizes and places, so a translation that is too long must be shortened. A
// text fails where it is wider than its control's content (font metrics against the style's
// content rectangle), taller than a word-wrapped label, or runs over a neighbour or out of
// its parent. The character window, the item editor, the character check and Compare with File
// are shown in the states that give their longest texts.

#include "support/characterfixture.h"
#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "byteorder.h"
#include "language.h"
#include "sheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// What a control shows of a text with "&" accelerators: "&&" is one "&", a lone "&" nothing.
QString shownText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The window the control belongs to, and its object name path inside it, for the report.
QString placeOf(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
        if (w->objectName() == QLatin1String("MDIChild") ||
            w->objectName() == QLatin1String("ItemEditForm"))
            break;
    }
    return names.join(QLatin1Char('/'));
}

// The items of each drop-down list in English, by its place.
QHash<QString, QStringList> EnglishItems;

class FitCheck {
public:
    QStringList Misfits;

    void Walk(QWidget *top)
    {
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            if (widget->isVisibleTo(top))
                check(widget);
        }
    }

private:
    void fail(const QWidget *widget, const QString &text, const QString &how)
    {
        Misfits.append(
            QStringLiteral("%1 (%2) \"%3\": %4")
                .arg(placeOf(widget), QLatin1String(widget->metaObject()->className()), text, how));
    }

    void tooWide(const QWidget *widget, const QString &text, int needed, int room)
    {
        if (needed > room)
            fail(widget, text, QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(room));
    }

    // Where the text is drawn, in the parent's coordinates, runs over no visible sibling and
    // stays inside the parent.
    void staysInPlace(const QWidget *widget, const QString &text, QRect drawn)
    {
        const QWidget *parent = widget->parentWidget();
        if (!parent)
            return;
        drawn.translate(widget->pos());
        if (!parent->rect().contains(drawn))
            fail(widget, text,
                 QStringLiteral("runs %1 px out of %2")
                     .arg(std::max(drawn.right() - parent->rect().right(),
                                   parent->rect().left() - drawn.left()))
                     .arg(parent->objectName()));
        for (const QObject *object : parent->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(object);
            if (!sibling || sibling == widget || !sibling->isVisibleTo(parent) ||
                sibling->isWindow())
                continue;
            const QRect overlap = sibling->geometry().intersected(drawn);
            if (!overlap.isEmpty())
                fail(widget, text,
                     QStringLiteral("runs %1 px over %2")
                         .arg(overlap.width())
                         .arg(sibling->objectName()));
        }
    }

    void check(QWidget *widget)
    {
        const QFontMetrics metrics(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            checkLabel(label, metrics);
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *box = static_cast<QAbstractButton *>(widget);
            const QString text = shownText(box->text());
            if (text.isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QStyle::SubElement element = qobject_cast<QCheckBox *>(widget)
                                                   ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_RadioButtonContents;
            const QRect contents = box->style()->subElementRect(element, &option, box);
            const int needed = metrics.horizontalAdvance(text);
            tooWide(box, box->text(), needed, contents.width());
            // The text's own height, centred as the style draws it.
            staysInPlace(box, box->text(),
                         QRect(contents.left(), (box->height() - metrics.height()) / 2,
                               std::min(needed, contents.width()), metrics.height()));
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            const QString text = shownText(button->text());
            if (text.isEmpty())
                return;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            tooWide(button, button->text(), widestLine(metrics, text), contents.width());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            const QString text = shownText(group->title());
            if (text.isEmpty())
                return;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            // The title keeps the margin on its right that it has on its left.
            tooWide(group, group->title(), metrics.horizontalAdvance(text),
                    group->width() - 2 * title.left());
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            // The game's own names stay English in every language: only what a translation
            // changed is checked (everything in the English row, the first).
            QStringList &english = EnglishItems[placeOf(list)];
            const bool first = english.isEmpty();
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->itemText(i);
                if (first)
                    english.append(text);
                else if (english.value(i) == text)
                    continue;
                tooWide(list, text, metrics.horizontalAdvance(text), field.width());
            }
        }
    }

    void checkLabel(QLabel *label, const QFontMetrics &metrics)
    {
        QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return;
        if (label->buddy())
            text = shownText(text);
        const int indent = label->indent() < 0 ? 0 : label->indent();
        const QRect contents = label->contentsRect().adjusted(
            label->margin() + indent, label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(contents.topLeft(), QSize(contents.width(), 100000)),
                                     int(label->alignment()) | Qt::TextWordWrap, text);
            tooWide(label, text, needed.width(), contents.width());
            if (needed.height() > contents.height())
                fail(label, text,
                     QStringLiteral("needs %1 px of height, has %2 px")
                         .arg(needed.height())
                         .arg(contents.height()));
            staysInPlace(label, text, label->rect());
            return;
        }
        const int needed = widestLine(metrics, text);
        tooWide(label, text, needed, contents.width());
        QRect drawn = contents;
        if (label->alignment() & Qt::AlignRight)
            drawn.setLeft(contents.right() - needed);
        else if (label->alignment() & Qt::AlignHCenter)
            drawn.setLeft(contents.center().x() - needed / 2);
        drawn.setWidth(std::min(needed, contents.width()));
        staysInPlace(label, text, drawn);
    }
};

// A character whose windows show their longest texts: the most items a file states, a name the
// game refuses (the name rule line), and level 55 with no experience, the longest experience
// line whose numbers have eight digits (the English line of a higher level runs over its
// place: the design's own width).
CharacterData longestTexts()
{
    CharacterData data = SampleCharacter(65535, 0);
    SetCharName(data, QStringLiteral("x"));
    le::write32(data.VitalsBlock.data() + Vitals::CharLevel, 55);
    return data;
}

} // namespace

class TranslationFitTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void everyTextFits_data() { languages(); }
    void everyTextFits();
    void numbersAndSavesAreTheEnglishOnes_data() { languages(); }
    void numbersAndSavesAreTheEnglishOnes();
    void menuAcceleratorsDiffer_data() { languages(); }
    void menuAcceleratorsDiffer();

private:
    static void languages();
    // Edits a character through the character window as a user does, in the language, and
    // saves it: the bytes saved, and what every field shows then.
    QByteArray editAndSave(const QString &language, QStringList &shown);
};

void TranslationFitTest::cleanup()
{
    FinishWindows();
    InstallTranslations(QStringLiteral("en"));
}

void TranslationFitTest::languages()
{
    QTest::addColumn<QString>("language");
    for (const ProgramLanguage &language : ProgramLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TranslationFitTest::everyTextFits()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(language), language);
    StartFrame({1200, 900});

    const QString file = mSandbox->WriteCharacter(QStringLiteral("hero.d2s"), longestTexts());
    mSandbox->Dialogs->OpenAnswers.push_back(file);
    mFrame->findChild<QAction *>(QStringLiteral("FileOpenItem"))->trigger();
    auto *character = mFrame->findChild<QWidget *>(QStringLiteral("MDIChild"));
    QVERIFY(character);
    mFrame->findChild<QAction *>(QStringLiteral("ToolsCheckItem"))->trigger();
    auto *check = mFrame->findChild<QWidget *>(QStringLiteral("CharacterCheckDialog"));
    QVERIFY(check);
    // Compared with a character of its own kind: every line of differences there is.
    mSandbox->Dialogs->OpenAnswers.push_back(
        mSandbox->WriteCharacter(QStringLiteral("other.d2s"), SampleCharacter(3, 3)));
    mFrame->findChild<QAction *>(QStringLiteral("ToolsCompareItem"))->trigger();
    auto *compare = mFrame->findChild<QWidget *>(QStringLiteral("CompareDialog"));
    QVERIFY(compare);
    // The quest group with the names of an act, as a class and an act fill it.
    auto *acts = character->findChild<QComboBox *>(QStringLiteral("ActComboBox"));
    QVERIFY(acts);
    character->findChild<QPushButton *>(QStringLiteral("ItemEditButton"))->click();
    auto *items = mFrame->findChild<QWidget *>(QStringLiteral("ItemEditForm"));
    QVERIFY(items);

    FitCheck fit;
    for (QWidget *window : {character, items, check, compare})
        fit.Walk(window);
    for (const QString &misfit : std::as_const(fit.Misfits))
        qWarning("%s: %s", qPrintable(language), qPrintable(misfit));
    QVERIFY2(fit.Misfits.isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not fit").arg(fit.Misfits.size())));
}

QByteArray TranslationFitTest::editAndSave(const QString &language, QStringList &shown)
{
    InstallTranslations(language);
    StartFrame({1200, 900});
    const QString file =
        mSandbox->WriteCharacter(QStringLiteral("hero.d2s"), SampleCharacter(3, 3));
    mSandbox->Dialogs->OpenAnswers.push_back(file);
    mFrame->findChild<QAction *>(QStringLiteral("FileOpenItem"))->trigger();
    auto *character = mFrame->findChild<QWidget *>(QStringLiteral("MDIChild"));
    if (!character)
        return {};
    // Typed into each field in turn; the next field's focus commits the one before, the save
    // the last. Fractions and large numbers too: a translation changes no decimal point.
    const std::pair<const char *, const char *> typed[] = {
        {"CharNameEdit", "Elena"},    {"LevelEdit", "41"},       {"ExperienceEdit", "19235252"},
        {"StatPointsEdit", "5"},      {"StrengthEdit", "123.9"}, {"DexterityEdit", "77"},
        {"LifeEdit", "4000"},         {"MaxManaEdit", "65535"},  {"GoldPersonEdit", "99999"},
        {"GoldStashEdit", "1234567"}, {"SkillPointsEdit", "7"},  {"CharSelectLevelEdit", "41"},
    };
    for (const auto &[name, text] : typed) {
        auto *field = character->findChild<QLineEdit *>(QLatin1String(name));
        if (!field || !FocusInActiveWindow(field))
            return {};
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
    }
    character->findChild<QCheckBox *>(QStringLiteral("HardcoreCheckBox"))->click();
    auto *difficulty = character->findChild<QComboBox *>(QStringLiteral("DifficultyComboBox"));
    difficulty->setCurrentIndex(2);
    emit difficulty->activated(2);
    mFrame->findChild<QAction *>(QStringLiteral("FileSaveItem"))->trigger();
    for (const QLineEdit *field : character->findChildren<QLineEdit *>())
        shown.append(field->objectName() + QLatin1Char('=') + field->text());
    const QByteArray bytes = ReadBytes(file);
    FinishWindows();
    return bytes;
}

void TranslationFitTest::numbersAndSavesAreTheEnglishOnes()
{
    QFETCH(QString, language);
    QStringList englishShown;
    const QByteArray english = editAndSave(QStringLiteral("en"), englishShown);
    QVERIFY(!english.isEmpty());
    QVERIFY(english != NewCharacterFileBytes());
    QVERIFY(englishShown.contains(QStringLiteral("LevelEdit=41")));
    QVERIFY(englishShown.contains(QStringLiteral("GoldPersonEdit=99999")));
    QStringList shown;
    const QByteArray translated = editAndSave(language, shown);
    QCOMPARE(SpokenLanguage(), language);
    QCOMPARE(shown, englishShown);
    QVERIFY(translated == english);
}

// The letter after a text's "&" accelerator, in lower case; none without one.
QChar acceleratorOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// An action by its object name, or its submenu's.
QString nameOf(const QAction *action)
{
    return action->menu() ? action->menu()->objectName() : action->objectName();
}

// The pairs of items that share an accelerator in English (the first row), which a
// translation may keep.
QSet<QString> EnglishClashes;

void TranslationFitTest::menuAcceleratorsDiffer()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(language), language);
    StartFrame();
    QStringList clashes;
    const auto check = [&](const QList<QAction *> &actions) {
        QHash<QChar, const QAction *> taken;
        for (const QAction *action : actions) {
            const QChar letter = acceleratorOf(action->text());
            if (letter.isNull())
                continue;
            if (const QAction *other = taken.value(letter)) {
                const QString pair = nameOf(other) + QLatin1Char('+') + nameOf(action);
                if (language == QLatin1String("en"))
                    EnglishClashes.insert(pair);
                else if (!EnglishClashes.contains(pair))
                    clashes.append(
                        QStringLiteral("\"%1\" and \"%2\"").arg(other->text(), action->text()));
            }
            taken.insert(letter, action);
        }
    };
    check(mFrame->menuBar()->actions());
    for (const QMenu *menu : mFrame->findChildren<QMenu *>())
        check(menu->actions());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
}

QUILLMARK_TEST_MAIN(TranslationFitTest)
#include "translationfit_test.moc"
