/*
 * Makes labels, edit fields, drop-down lists and check boxes as children of the given parent,
 * which then owns them, and sets up the captions, tab order, font and shortcut keys around them. A
 * label with a buddy passes through LabelFor, so the field has to exist before its label. Nothing
 * is remembered between calls.
 */
#include "controls.h"

#include "typedlength.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

QLabel *AddLabel(QWidget *parent, const QString &objectName, const QString &caption,
                 const QRect &geometry, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (buddy)
        LabelFor(label, buddy);
    return label;
}

QLabel *AddLabel(QWidget *parent, const QString &objectName, const QString &caption,
                 const QPoint &topLeft)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QLineEdit *AddEdit(QWidget *parent, const QString &objectName, const QRect &geometry,
                   int maxTypedLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setGeometry(geometry);
    // Without a limit the maximum is raised explicitly, because a QLineEdit otherwise stops at
    // 32767 characters and cuts longer text set by the program too.
    if (maxTypedLength > 0)
        LimitTypedLength(edit, maxTypedLength);
    else
        edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QComboBox *AddDropDownList(QWidget *parent, const QString &objectName, const QRect &geometry,
                           const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setGeometry(geometry);
    list->setEditable(false);
    list->addItems(items);
    // Must follow addItems: filling an empty combo box selects its first entry.
    list->setCurrentIndex(-1);
    return list;
}

QCheckBox *AddCheckBox(QWidget *parent, const QString &objectName, const QString &caption,
                       const QRect &geometry)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setGeometry(geometry);
    return box;
}

QString AccessibleNameOfCaption(const QString &caption)
{
    // "&&" stands for one "&"; a single "&" only marks the next letter.
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the "&" appends the character after it unseen, so "&Gold && gems:" becomes
        // "Gold & gems:". A lone "&" at the very end has no next character and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        name.append(caption[i]);
    }
    name = name.trimmed();
    // Only one colon goes. The second trim removes a space that stood before it: "Name :" gives
    // "Name".
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void LabelFor(QLabel *label, QWidget *field)
{
    label->setBuddy(field);
    // The caption is read once, so changing the label's text later leaves the old accessible name.
    field->setAccessibleName(AccessibleNameOfCaption(label->text()));
}

void ChainTabOrder(const QList<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    // Links neighbours front to back: A, B, C gives A to B, then B to C.
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SetFormFont(QWidget *form, const QString &family, bool sansSerifHint)
{
    QFont font(family);
    font.setPixelSize(11);
    if (sansSerifHint)
        font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    else
        font.setStyleStrategy(QFont::PreferNoShaping);
    form->setFont(font);
}

QList<QKeySequence> StandardKeysWith(QKeySequence::StandardKey key, const QList<QKeySequence> &more)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // The check runs against the growing list, so a key repeated within more is also added once.
    for (const QKeySequence &extra : more) {
        if (!keys.contains(extra))
            keys.append(extra);
    }
    return keys;
}

QList<QKeySequence> StandardKeysOr(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}
