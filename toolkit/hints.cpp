#include "hints.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace {

const char *const HintProperty = "quillmarkHint";

} // namespace

QString ShortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget *widget, const QString &hint, bool showTip)
{
    widget->setProperty(HintProperty, hint);
    widget->setToolTip(showTip ? ShortHint(hint) : QString());
}

QString HintOf(const QWidget *widget)
{
    return widget->property(HintProperty).toString();
}

HintTracker::HintTracker(std::function<void(const QString &)> hintChanged, QObject *parent)
    : QObject(parent), mHintChanged(std::move(hintChanged))
{
    qApp->installEventFilter(this);
}

HintTracker::~HintTracker()
{
    qApp->removeEventFilter(this);
}

void HintTracker::SetCurrentHint(const QString &hint)
{
    if (hint == mCurrent)
        return;
    mCurrent = hint;
    mHintChanged(mCurrent);
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Leaving a widget puts the pointer in its parent, unless an enter event says otherwise.
    mUnderPointer = event->type() == QEvent::Enter ? widget : widget->parentWidget();
    // One update after the burst of enter and leave events of a pointer move, so that it has
    // the last word over whatever those events showed.
    if (!mUpdateQueued) {
        mUpdateQueued = true;
        QMetaObject::invokeMethod(this, &HintTracker::UpdateFromPointer, Qt::QueuedConnection);
    }
    return false;
}

void HintTracker::UpdateFromPointer()
{
    mUpdateQueued = false;
    // While a menu is open its highlighted item owns the hint.
    if (qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return;
    QString hint;
    for (QWidget *w = mUnderPointer; w; w = w->parentWidget()) {
        hint = HintOf(w);
        if (!hint.isEmpty() || w->isWindow())
            break;
    }
    SetCurrentHint(LongHint(hint));
}
