#include "formscroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSize>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace {

const QString HorzName = QStringLiteral("HorzScrollBar");
const QString VertName = QStringLiteral("VertScrollBar");
const QString ScrollerName = QStringLiteral("FormScroller");
// The room left between a control scrolled into view and the edge it came in at.
constexpr int FocusMargin = 4;
// Lines one notch of the wheel scrolls, as the system's default.
constexpr int WheelLines = 3;
constexpr int LineStep = 20;

class FormScroller : public QObject {
public:
    FormScroller(QWidget *form, const QSize &design)
        : QObject(form), mForm(form), mDesign(design), mHorz(makeBar(Qt::Horizontal, HorzName)),
          mVert(makeBar(Qt::Vertical, VertName)), mCorner(new QWidget(form))
    {
        setObjectName(ScrollerName);
        // The form's background, over any control that reaches under the corner.
        mCorner->setAutoFillBackground(true);
        hideInCorner(mCorner);
        for (QScrollBar *bar : {mHorz, mVert})
            connect(bar, &QScrollBar::valueChanged, this, [this] { scrollControls(); });
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { showFocused(now); });
        form->installEventFilter(this);
        layOut();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != mForm)
            return false;
        if (event->type() == QEvent::Resize) {
            layOut();
        } else if (event->type() == QEvent::Wheel) {
            // A wheel that a control did not take comes up to the form. It is not sent on to a
            // bar: one at its end would pass it back up here.
            auto *wheel = static_cast<QWheelEvent *>(event);
            const QPoint angle = wheel->angleDelta();
            const bool across = angle.y() == 0 || mVert->isHidden();
            QScrollBar *bar = across ? mHorz : mVert;
            if (bar->isHidden())
                return false;
            const int turned = angle.y() == 0 ? angle.x() : angle.y();
            // A notch is 120 eighths of a degree.
            bar->setValue(bar->value() - turned * WheelLines * bar->singleStep() / 120);
            return true;
        }
        return false;
    }

private:
    QScrollBar *makeBar(Qt::Orientation orientation, const QString &name)
    {
        auto *bar = new QScrollBar(orientation, mForm);
        bar->setObjectName(name);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(LineStep);
        hideInCorner(bar);
        return bar;
    }

    // A hidden bar takes no room among the form's controls.
    static void hideInCorner(QWidget *widget)
    {
        widget->hide();
        widget->setGeometry(QRect());
    }

    // The part of the form the controls show in: the form without its visible bars.
    [[nodiscard]] QSize view() const
    {
        return {mForm->width() - (mVert->isHidden() ? 0 : mVert->width()),
                mForm->height() - (mHorz->isHidden() ? 0 : mHorz->height())};
    }

    void layOut()
    {
        const QSize size = mForm->size();
        const int across = mVert->sizeHint().width();
        const int down = mHorz->sizeHint().height();
        // A bar along one side takes room from the other.
        bool horz = mDesign.width() > size.width();
        bool vert = mDesign.height() > size.height();
        vert = vert || (horz && mDesign.height() > size.height() - down);
        horz = horz || (vert && mDesign.width() > size.width() - across);
        const QSize shown(size.width() - (vert ? across : 0), size.height() - (horz ? down : 0));
        place(mHorz, horz, QRect(0, shown.height(), shown.width(), down),
              mDesign.width() - shown.width(), shown.width());
        place(mVert, vert, QRect(shown.width(), 0, across, shown.height()),
              mDesign.height() - shown.height(), shown.height());
        if (horz && vert) {
            mCorner->setGeometry(shown.width(), shown.height(), across, down);
            mCorner->show();
            mCorner->raise();
        } else {
            hideInCorner(mCorner);
        }
    }

    static void place(QScrollBar *bar, bool shown, const QRect &where, int range, int page)
    {
        if (!shown) {
            // Back to the start, which moves the controls home, before the bar goes.
            bar->setRange(0, 0);
            hideInCorner(bar);
            return;
        }
        bar->setGeometry(where);
        bar->setPageStep(page);
        bar->setRange(0, range);
        bar->show();
        bar->raise();
    }

    // Moves every control of the form by what the bars moved since the last time.
    void scrollControls()
    {
        const QPoint offset(-mHorz->value(), -mVert->value());
        const QPoint by = offset - mOffset;
        mOffset = offset;
        if (by.isNull())
            return;
        for (QObject *child : mForm->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (!control || control->isWindow() || control == mHorz || control == mVert ||
                control == mCorner)
                continue;
            control->move(control->pos() + by);
        }
    }

    void showFocused(QWidget *now)
    {
        if (!now || now == mForm || !mForm->isAncestorOf(now))
            return;
        const QRect control(now->mapTo(mForm, QPoint(0, 0)), now->size());
        const QSize shown = view();
        if (!mVert->isHidden())
            mVert->setValue(mVert->value() +
                            intoView(control.top(), control.bottom(), shown.height() - 1));
        if (!mHorz->isHidden())
            mHorz->setValue(mHorz->value() +
                            intoView(control.left(), control.right(), shown.width() - 1));
    }

    // How far to scroll so that [first, last] stands inside [0, end]; its start first when it
    // is longer than that.
    static int intoView(int first, int last, int end)
    {
        if (first < 0)
            return first - FocusMargin;
        if (last > end)
            return std::min(last - end + FocusMargin, first);
        return 0;
    }

    QWidget *mForm;
    QSize mDesign;
    QScrollBar *mHorz;
    QScrollBar *mVert;
    QWidget *mCorner;
    QPoint mOffset;
};

QScrollBar *bar(const QWidget *form, const QString &name)
{
    if (!form->findChild<QObject *>(ScrollerName, Qt::FindDirectChildrenOnly))
        return nullptr;
    return form->findChild<QScrollBar *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace

void ScrollWhenSmaller(QWidget *form, const QSize &designSize)
{
    if (form->findChild<QObject *>(ScrollerName, Qt::FindDirectChildrenOnly))
        return;
    new FormScroller(form, designSize);
}

QScrollBar *FormHorzScrollBar(const QWidget *form)
{
    return bar(form, HorzName);
}

QScrollBar *FormVertScrollBar(const QWidget *form)
{
    return bar(form, VertName);
}
