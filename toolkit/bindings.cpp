/*
 * Connects a control's signal to a handler that runs inside RunGuarded. The control itself is the
 * context object, so the connection ends when the control is destroyed. The handler is moved into
 * the lambda, which owns it for as long as the connection lasts.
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
    QObject::connect(box, &QCheckBox::toggled, box,
                     [handler = std::move(handler)] { RunGuarded(handler); });
}

void BindComboBoxChange(QComboBox *box, std::function<void()> handler)
{
    QObject::connect(box, &QComboBox::activated, box,
                     [handler = std::move(handler)] { RunGuarded(handler); });
}

void BindEditChange(QLineEdit *edit, std::function<void()> handler)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [handler = std::move(handler)] { RunGuarded(handler); });
}

void BindButtonClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { RunGuarded(handler); });
}

void BindMenuClick(QAction *item, std::function<void()> handler)
{
    // The lambda takes no parameters, so the checked flag that triggered carries is dropped.
    QObject::connect(item, &QAction::triggered, item,
                     [handler = std::move(handler)] { RunGuarded(handler); });
}
