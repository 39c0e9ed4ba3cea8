#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The forms place their controls where their designs put them; these make the common
// controls with their object name and place in one call.

// A label; with a buddy, the label's "&" letter moves the focus there and the buddy takes the
// label's text as its accessible name (see LabelFor).
QLabel *AddLabel(QWidget *parent, const QString &objectName, const QString &caption,
                 const QRect &geometry, QWidget *buddy = nullptr);
// A label as large as its text.
QLabel *AddLabel(QWidget *parent, const QString &objectName, const QString &caption,
                 const QPoint &topLeft);
// An edit field; maxTypedLength 0 means the user may type any length. The limit applies to
// typing and pasting only, never to what the program shows.
QLineEdit *AddEdit(QWidget *parent, const QString &objectName, const QRect &geometry,
                   int maxTypedLength = 0);
// A drop-down list the user can only pick from, with no entry selected.
QComboBox *AddDropDownList(QWidget *parent, const QString &objectName, const QRect &geometry,
                           const QStringList &items = {});
QCheckBox *AddCheckBox(QWidget *parent, const QString &objectName, const QString &caption,
                       const QRect &geometry);

// Makes the label the one that names the field: screen readers announce the field with the
// label's text, which also becomes the field's accessible name, without its "&" and its
// closing colon ("Gold on person:" names the field "Gold on person").
void LabelFor(QLabel *label, QWidget *field);
// The accessible name a label's caption gives the field it names.
[[nodiscard]] QString AccessibleNameOfCaption(const QString &caption);
// Sets the order in which Tab moves through the controls of a form to the order given.
void ChainTabOrder(const QList<QWidget *> &controls);

// The form's design font, 11 pixels high. Its text keeps the palette's colours: the design's
// black on a light palette, light text on a dark one. Without the style hint fontconfig maps a
// family it lacks onto a face of the same widths (Arial onto Liberation Sans or Nimbus Sans); a
// family with no such face ("MS Sans Serif") needs the hint to land on a sans face.
void SetFormFont(QWidget *form, const QString &family, bool sansSerifHint);

// The keys of a standard command as the platform's key scheme gives them, followed by those of
// more that the scheme does not give.
[[nodiscard]] QList<QKeySequence> StandardKeysWith(QKeySequence::StandardKey key,
                                                   const QList<QKeySequence> &more);
// The keys of a standard command as the platform's key scheme gives them, or fallback where it
// gives none.
[[nodiscard]] QList<QKeySequence> StandardKeysOr(QKeySequence::StandardKey key,
                                                 const QKeySequence &fallback);
