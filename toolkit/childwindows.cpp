#include "childwindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

// The frame of a form that places its controls itself and so has no size hint of its own:
// it asks for the form's design size, which is what Cascade gives every child window.
class DesignSizeFrame : public QMdiSubWindow {
public:
    explicit DesignSizeFrame(const QSize &client) : mClient(client)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        return mClient.grownBy(m);
    }

private:
    QSize mClient;
};

} // namespace

void ShowChildWindow(QWidget *form, QWidget *owner)
{
    auto *area = qobject_cast<QMdiArea *>(owner);
    if (!area) {
        form->show();
        return;
    }
    auto *frame = new DesignSizeFrame(form->size());
    frame->setWidget(form);
    area->addSubWindow(frame);
    frame->resize(frame->sizeHint());
    frame->show();
}

QMdiSubWindow *ChildWindowFrame(const QWidget *form)
{
    return qobject_cast<QMdiSubWindow *>(form->parentWidget());
}

void CloseChildWindow(QWidget *form)
{
    if (QMdiSubWindow *frame = ChildWindowFrame(form))
        frame->close();
    else
        form->close();
}

void BringChildWindowToFront(QWidget *form)
{
    if (QMdiSubWindow *frame = ChildWindowFrame(form)) {
        frame->mdiArea()->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    form->raise();
    form->activateWindow();
}
