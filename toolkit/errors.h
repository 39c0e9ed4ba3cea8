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

// Runs one event handler. An error it raises (any std::exception, such as a failed number
// conversion) ends the handler there and is shown in the application's error box; the
// program goes on. Every handler bound to a control runs through this.
void RunGuarded(const std::function<void()> &handler);

// Tells when a handler that RunGuarded ran is done, also after an error it raised; of handlers
// run inside another handler, only the outermost one. On Finished the windows make a step of
// what the handler changed in their document, whichever handler it was; on Settled, once every
// step is made, the frame shows what can be undone.
class HandlerEvents : public QObject {
    Q_OBJECT

public:
    static HandlerEvents &Instance();

signals:
    void Finished();
    void Settled();
};

// The application object. An error that still escapes a handler reaches notify(), is shown
// in the error box and the message loop goes on. This is the last resort only: Qt itself is
// built without exceptions, so its own frames are not unwound cleanly; handlers use
// RunGuarded.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
