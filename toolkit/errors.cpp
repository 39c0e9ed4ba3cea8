#include "errors.h"

#include "dialogs.h"

#include <exception>

namespace {

QString messageOf(const std::exception &error)
{
    if (const auto *raised = dynamic_cast<const HandlerError *>(&error))
        return raised->Message();
    return QString::fromUtf8(error.what());
}

int handlerDepth = 0;

} // namespace

HandlerEvents &HandlerEvents::Instance()
{
    static HandlerEvents events;
    return events;
}

void RunGuarded(const std::function<void()> &handler)
{
    ++handlerDepth;
    try {
        handler();
    } catch (const std::exception &error) {
        ShowErrorBoxLater(messageOf(error));
    }
    if (--handlerDepth == 0) {
        emit HandlerEvents::Instance().Finished();
        emit HandlerEvents::Instance().Settled();
    }
}

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBoxLater(messageOf(error));
        return false;
    }
}
