/*
 * Turns a live main window or form into JSON and builds look-alikes from that JSON out of stock Qt
 * widgets, with no signals connected. DescribeForm and BuildForm go through a recursive pair,
 * describe and build, which must agree on the key names and on the "kind" strings. DescribeFrame
 * and BuildFrame do the same for the menus and the size, while the tool bar comes from a fixed
 * table here. WriteDescription and ReadDescription carry a description through a file, so that the
 * building may happen in another process than the describing. Rebuilt combo boxes with equal items
 * share one model that lives as long as the process.
 */
#include "barewindows.h"

#include "speedglyphs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStringListModel>
#include <QToolBar>

namespace BareWindows {

namespace {

struct SpeedButton {
    SpeedGlyph glyph;
    const char *hint;
    bool enabled;
};

// The tool bar is not part of a frame's description: BuildFrame adds these buttons in this order,
// whatever frame was described.
constexpr SpeedButton SpeedButtons[] = {
    {SpeedGlyph::Open, "Open", true},    {SpeedGlyph::Save, "Save", false},
    {SpeedGlyph::Cut, "Cut", false},     {SpeedGlyph::Copy, "Copy", false},
    {SpeedGlyph::Paste, "Paste", false}, {SpeedGlyph::Undo, "Undo", false},
    {SpeedGlyph::Redo, "Redo", false},   {SpeedGlyph::Exit, "Exit", true},
};

QJsonArray rect(const QRect &r)
{
    // Width and height, not the right and bottom edges: QRect(8, 16, 120, 20) gives [8,16,120,20],
    // while its right() would be 127.
    return {r.x(), r.y(), r.width(), r.height()};
}

// Reverses the function above; an entry that is absent or no number reads as 0.
QRect rect(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

// Records a widget and, depth first, the widgets inside it. The casts also match subclasses, so a
// class derived from QLabel is recorded as a plain label; a class that matches none of them
// becomes "widget" and keeps no text.
QJsonObject describe(const QWidget &widget)
{
    QJsonObject d;
    d[QLatin1String("geometry")] = rect(widget.geometry());
    d[QLatin1String("font")] = widget.font().toString();
    // The effective state: a child of a disabled group box is recorded as disabled too.
    d[QLatin1String("enabled")] = widget.isEnabled();
    // Not isVisible(), which is false for every child of a form that has not been shown yet.
    d[QLatin1String("hidden")] = widget.isHidden();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("label");
        d[QLatin1String("text")] = label->text();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("edit");
        d[QLatin1String("text")] = edit->text();
        d[QLatin1String("maxLength")] = edit->maxLength();
        return d; // its own inner widgets come with it
    } else if (const auto *list = qobject_cast<const QComboBox *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("combo");
        QJsonArray items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->itemText(i));
        d[QLatin1String("items")] = items;
        d[QLatin1String("current")] = list->currentIndex();
        // The list and line edit inside a combo box are its own, and a new QComboBox makes them
        // again.
        return d;
    } else if (const auto *check = qobject_cast<const QCheckBox *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("check");
        d[QLatin1String("text")] = check->text();
        d[QLatin1String("checked")] = check->isChecked();
    } else if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("button");
        d[QLatin1String("text")] = button->text();
    } else if (const auto *group = qobject_cast<const QGroupBox *>(&widget)) {
        d[QLatin1String("kind")] = QLatin1String("group");
        d[QLatin1String("text")] = group->title();
    } else {
        d[QLatin1String("kind")] = QLatin1String("widget");
    }
    QJsonArray children;
    // Qt keeps child widgets in stacking order, so building them in this order puts overlapping
    // ones back the same way.
    for (const QObject *child : widget.children()) {
        // Child windows, such as dialogs and popup menus, are no part of the form's face.
        if (const auto *w = qobject_cast<const QWidget *>(child); w && !w->isWindow())
            children.append(describe(*w));
    }
    d[QLatin1String("children")] = children;
    return d;
}

// One model for every list with the same items, in the whole process.
QStringListModel *sharedModel(const QStringList &items)
{
    static QMap<QStringList, QStringListModel *> models;
    // A new key gets a null pointer, and the reference lets the model made below be stored in the
    // map. The model has no parent, so no combo box deletes it with itself.
    QStringListModel *&model = models[items];
    if (!model)
        model = new QStringListModel(items);
    return model;
}

// Makes the widget that describe recorded, then its children with it as their parent, which
// therefore owns them. An unknown or absent kind gives a plain QWidget.
QWidget *build(const QJsonObject &d, QWidget *parent)
{
    const QString kind = d[QLatin1String("kind")].toString();
    const QString text = d[QLatin1String("text")].toString();
    QWidget *widget = nullptr;
    if (kind == QLatin1String("label")) {
        widget = new QLabel(text, parent);
    } else if (kind == QLatin1String("edit")) {
        auto *edit = new QLineEdit(text, parent);
        // Cuts a longer text, but a recorded one already fitted its limit.
        edit->setMaxLength(d[QLatin1String("maxLength")].toInt());
        widget = edit;
    } else if (kind == QLatin1String("combo")) {
        auto *list = new QComboBox(parent);
        QStringList items;
        for (const QJsonValue &item : d[QLatin1String("items")].toArray())
            items.append(item.toString());
        list->setModel(sharedModel(items));
        // Only after the model is set, which selects a first item by itself; a recorded -1 clears
        // that selection again.
        list->setCurrentIndex(d[QLatin1String("current")].toInt());
        widget = list;
    } else if (kind == QLatin1String("check")) {
        auto *check = new QCheckBox(text, parent);
        check->setChecked(d[QLatin1String("checked")].toBool());
        widget = check;
    } else if (kind == QLatin1String("button")) {
        widget = new QPushButton(text, parent);
    } else if (kind == QLatin1String("group")) {
        widget = new QGroupBox(text, parent);
    } else {
        widget = new QWidget(parent);
    }
    QFont font;
    font.fromString(d[QLatin1String("font")].toString());
    // Set on each widget, so a child's font does not hang on what it would inherit from its
    // parent.
    widget->setFont(font);
    widget->setGeometry(rect(d[QLatin1String("geometry")]));
    widget->setEnabled(d[QLatin1String("enabled")].toBool());
    // Edits and combo boxes have no "children" key; it reads as an empty array and the recursion
    // ends there.
    for (const QJsonValue &child : d[QLatin1String("children")].toArray())
        build(child.toObject(), widget);
    // The others need no show(): they appear together with their parent.
    if (d[QLatin1String("hidden")].toBool())
        widget->hide();
    return widget;
}

} // namespace

// Goes one level deep: an item that opens a submenu is recorded as a plain item. Every entry of
// the menu bar must have a menu.
QJsonObject DescribeFrame(const QMainWindow &frame)
{
    QJsonArray menus;
    for (const QAction *menuAction : frame.menuBar()->actions()) {
        QJsonArray items;
        for (const QAction *item : menuAction->menu()->actions())
            items.append(QJsonObject{{QLatin1String("caption"), item->text()},
                                     {QLatin1String("hint"), item->statusTip()},
                                     {QLatin1String("enabled"), item->isEnabled()},
                                     {QLatin1String("separator"), item->isSeparator()}});
        menus.append(QJsonObject{{QLatin1String("caption"), menuAction->text()},
                                 {QLatin1String("hint"), menuAction->statusTip()},
                                 {QLatin1String("items"), items}});
    }
    return {{QLatin1String("menus"), menus},
            {QLatin1String("size"), QJsonArray{frame.width(), frame.height()}}};
}

// The caller owns the window, and the window owns all that is put in it. The area handed out
// through the pointer, which may be null, lives only as long as the window.
std::unique_ptr<QMainWindow> BuildFrame(const QJsonObject &description, QMdiArea **area)
{
    auto window = std::make_unique<QMainWindow>();
    const QJsonArray size = description[QLatin1String("size")].toArray();
    window->resize(size[0].toInt(), size[1].toInt());
    for (const QJsonValue &m : description[QLatin1String("menus")].toArray()) {
        QMenu *menu = window->menuBar()->addMenu(m[QLatin1String("caption")].toString());
        menu->menuAction()->setStatusTip(m[QLatin1String("hint")].toString());
        for (const QJsonValue &item : m[QLatin1String("items")].toArray()) {
            if (item[QLatin1String("separator")].toBool()) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(item[QLatin1String("caption")].toString());
            action->setStatusTip(item[QLatin1String("hint")].toString());
            action->setEnabled(item[QLatin1String("enabled")].toBool());
        }
    }
    QToolBar *tools = window->addToolBar(QString());
    for (const SpeedButton &button : SpeedButtons)
        tools->addAction(SpeedGlyphIcon(button.glyph), QLatin1String(button.hint))
            ->setEnabled(button.enabled);
    window->setStatusBar(new QStatusBar);
    auto *client = new QMdiArea;
    window->setCentralWidget(client);
    if (area)
        *area = client;
    return window;
}

QJsonObject DescribeForm(const QWidget &form)
{
    return describe(form);
}

// The form has no parent, so the caller owns it until it gives it one.
QWidget *BuildForm(const QJsonObject &description)
{
    QWidget *form = build(description, nullptr);
    // Drops the recorded position and keeps the size: a form described at 30, 40 with 500 x 400
    // ends at 0, 0 with 500 x 400.
    form->move(0, 0);
    return form;
}

// Replaces a file already there; false when it cannot be opened or takes fewer bytes than given.
bool WriteDescription(const QString &path, const QJsonObject &description)
{
    QFile file(path);
    const QByteArray bytes = QJsonDocument(description).toJson(QJsonDocument::Compact);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and one that holds no JSON object both give an empty object, so a
// caller can tell failure only by that.
QJsonObject ReadDescription(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace BareWindows
