#include "childwindows.h"

#include "formscroll.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <optional>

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

// The system's default position of a new child window in one frame: each new one a title
// bar's height down and to the right of the one before, back at the top left of the client
// area when its top left corner would lie outside it.
class DefaultPositions : public QObject {
public:
    explicit DefaultPositions(QMdiArea *area) : QObject(area), mArea(area) { setObjectName(Name); }

    // The area's own, made with its first child window.
    static DefaultPositions &Of(QMdiArea *area)
    {
        // Found by name: without a meta-object of its own the class cannot be found by type.
        QObject *positions = area->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly);
        return positions ? *static_cast<DefaultPositions *>(positions)
                         : *new DefaultPositions(area);
    }

    QPoint Next(int step)
    {
        const QSize client = mArea->viewport()->size();
        QPoint next = mLast ? *mLast + QPoint(step, step) : QPoint(0, 0);
        if (next.x() >= client.width() || next.y() >= client.height())
            next = QPoint(0, 0);
        mLast = next;
        return next;
    }

private:
    static inline const QString Name = QStringLiteral("DefaultPositions");
    QMdiArea *mArea;
    std::optional<QPoint> mLast;
};

} // namespace

void HostChildWindow(QWidget *form, QWidget *owner)
{
    auto *area = qobject_cast<QMdiArea *>(owner);
    if (!area || ChildWindowFrame(form))
        return;
    auto *frame = new DesignSizeFrame(form->size());
    frame->setWidget(form);
    area->addSubWindow(frame);
}

void ShowChildWindow(QWidget *form, QWidget *owner)
{
    ScrollWhenSmaller(form, form->size());
    auto *area = qobject_cast<QMdiArea *>(owner);
    if (!area) {
        form->show();
        return;
    }
    HostChildWindow(form, owner);
    QMdiSubWindow *frame = ChildWindowFrame(form);
    frame->resize(frame->sizeHint());
    // The title bar's height is the frame's top margin above the form.
    frame->move(DefaultPositions::Of(area).Next(frame->contentsMargins().top()));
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
