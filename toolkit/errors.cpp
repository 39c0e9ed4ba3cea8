/*
 * Catches a std::exception at the edge of a handler or of event delivery and queues its message
 * for the error box; other thrown types pass through.
 */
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

} // namespace

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowErrorBoxLater(messageOf(error));
    }
}

void RunGuarded(QObject *control, const std::function<void()> &handler)
{
    for (QObject *object = control; object; object = object->parent()) {
        if (auto *host = dynamic_cast<HandlerHost *>(object)) {
            // The guard sits inside RunHandler, so the host sees a normal return even after an
            // error and can finish its own work.
            host->RunHandler([&handler] { RunGuarded(handler); });
            return;
        }
    }
    RunGuarded(handler);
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
