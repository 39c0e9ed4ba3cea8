#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <stdexcept>

// An error that a handler raises to end itself, such as a field's text that does not convert;
// it carries the message the error box shows and, where there is one, the field whose text
// was rejected.
class HandlerError : public std::runtime_error {
public:
    explicit HandlerError(const QString &message, QWidget *field = nullptr)
        : std::runtime_error(message.toStdString()), mMessage(message), mField(field)
    {
    }

    [[nodiscard]] const QString &Message() const { return mMessage; }
    [[nodiscard]] QWidget *Field() const { return mField; }

private:
    QString mMessage;
    QPointer<QWidget> mField;
};

// A window whose handlers change what it shows (a view of a character): every handler of a
// control inside it runs through RunHandler, which makes one undo step of the window's
// character once the outermost handler at work on that character is done.
class HandlerHost {
public:
    virtual void RunHandler(const std::function<void()> &handler) = 0;

protected:
    ~HandlerHost() = default;
};

// Runs one event handler of the control (or of the window) given. An error it raises (any
// std::exception, such as a failed number conversion) ends the handler there and is shown in
// the application's error box; the program goes on. The handler runs inside the HandlerHost of
// the control's window, the nearest among the control and its parents, when it has one, also
// after an error. Every handler bound to a control runs through this.
void RunGuarded(QObject *control, const std::function<void()> &handler);
// The same for a handler of no window (the program's start).
void RunGuarded(const std::function<void()> &handler);

// The application object. An error that still escapes a handler reaches notify(), is shown
// in the error box and the message loop goes on. This is the last resort only: Qt itself is
// built without exceptions, so its own frames are not unwound cleanly; handlers use
// RunGuarded.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
