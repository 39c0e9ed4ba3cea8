#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// A control's hint is "short|long": the short part is its tool tip, the long part is what the
// status line shows while the pointer rests on it. A hint without "|" is both.
[[nodiscard]] QString ShortHint(const QString &hint);
[[nodiscard]] QString LongHint(const QString &hint);

// Gives the widget its hint; with showTip its tool tip shows the short part.
void SetHint(QWidget *widget, const QString &hint, bool showTip);
[[nodiscard]] QString HintOf(const QWidget *widget);

// The application's current hint: the long part of the hint of the control under the pointer
// (or of its nearest parent that has one), or the tip of the highlighted menu item. Each
// change is passed to the callback.
class HintTracker : public QObject {
public:
    HintTracker(std::function<void(const QString &)> hintChanged, QObject *parent);
    ~HintTracker() override;

    [[nodiscard]] QString CurrentHint() const { return mCurrent; }
    // Menus report the tip of their highlighted item here.
    void SetCurrentHint(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateFromPointer();

    std::function<void(const QString &)> mHintChanged;
    QString mCurrent;
    // The widget the pointer is in, as the last enter and leave events tell it.
    QPointer<QWidget> mUnderPointer;
    bool mUpdateQueued = false;
};
