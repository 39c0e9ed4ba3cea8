/*
 * Connects each handler to one signal of its object and runs it through RunGuarded, with that
 * object as the first argument. The object is also the connection's context, so the connection
 * ends when it is destroyed. Binding again adds a second handler and does not replace the first.
 */
#include "bindings.h"

#include "errors.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void BindCheckBoxClick(QCheckBox *box, std::function<void()> handler)
{
    // The lambda drops the signal's argument, so a handler reads the ticked state from the box.
    QObject::connect(box, &QCheckBox::toggled, box,
                     [box, handler = std::move(handler)] { RunGuarded(box, handler); });
}

void BindComboBoxChange(QComboBox *box, std::function<void()> handler)
{
    QObject::connect(box, &QComboBox::activated, box,
                     [box, handler = std::move(handler)] { RunGuarded(box, handler); });
}

void BindEditChange(QLineEdit *edit, std::function<void()> handler)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, handler = std::move(handler)] { RunGuarded(edit, handler); });
}

void BindButtonClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { RunGuarded(button, handler); });
}

void BindMenuClick(QAction *item, std::function<void()> handler)
{
    QObject::connect(item, &QAction::triggered, item,
                     [item, handler = std::move(handler)] { RunGuarded(item, handler); });
}
