// The frame's child windows: File > Close, cascade, tile, minimise and arrange, the
// staggered placement and scrolling of new windows, and the Window menu.

#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "recentfiles.h"

#include "formscroll.h"
#include "itemeditorwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

class FrameWindowArrangeTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closeClosesOnlyTheCurrentWindow();
    void cascadeAndTile();
    void clientAreaScrollsToAChildReachingPastIt();
    void newChildWindowsAreStaggered();
    void tileStacksTheChildWindows_data();
    void tileStacksTheChildWindows();
    void tiledChildWindowsScrollTheirControls_data();
    void tiledChildWindowsScrollTheirControls();
    void windowMenuNamesTheCharacterOfEachItemEditor();
    void minimizeAllAndArrangeIcons();
    void windowMenuListsTheChildWindows();
    void aFirstRunFitsOneCharacterWindow();
    void aFirstRunFitsItsFirstWindowWhateverItsFonts_data();
    void aFirstRunFitsItsFirstWindowWhateverItsFonts();
    void theFrameComesBackAsItWasClosed();
};

void FrameWindowArrangeTest::init()
{
    StartFrame();
}

void FrameWindowArrangeTest::cleanup()
{
    FinishWindows();
}

void FrameWindowArrangeTest::closeClosesOnlyTheCurrentWindow()
{
    mFrame->FileNewItem->trigger();
    mFrame->FileNewItem->trigger();
    QPointer<CharacterWindow> first = CharacterWindows(*mFrame)[0];
    QPointer<CharacterWindow> second = CharacterWindows(*mFrame)[1];
    QCOMPARE(CurrentCharacterWindow(*mFrame), second.data());
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(second.isNull());
    QVERIFY(!first.isNull());
    QCOMPARE(CharacterWindows(*mFrame), QList<CharacterWindow *>{first.data()});
    QVERIFY(CommandEnabled(*mFrame, QStringLiteral("FileSaveItem")));
}

void FrameWindowArrangeTest::cascadeAndTile()
{
    mFrame->resize(1200, 900);
    for (int i = 0; i < 3; ++i)
        mFrame->FileNewItem->trigger();
    const QList<QMdiSubWindow *> children = mFrame->ClientArea->subWindowList();
    mFrame->WindowTileItem->trigger();
    for (int i = 0; i < children.size(); ++i) {
        QVERIFY(mFrame->ClientArea->viewport()->rect().contains(children[i]->geometry()));
        for (int j = i + 1; j < children.size(); ++j)
            QVERIFY(!children[i]->geometry().intersects(children[j]->geometry()));
    }
    mFrame->WindowCascadeItem->trigger();
    for (int i = 1; i < children.size(); ++i) {
        const QPoint step = children[i]->pos() - children[i - 1]->pos();
        QVERIFY(step.x() > 0 && step.y() > 0);
    }
    // Cascaded windows have their design size again.
    for (QMdiSubWindow *child : children)
        QCOMPARE(child->widget()->size(), QSize(678, 462));
}

void FrameWindowArrangeTest::clientAreaScrollsToAChildReachingPastIt()
{
    // The design's size of the frame, smaller than a character window.
    mFrame->resize(516, 478);
    QMdiArea *area = mFrame->ClientArea;
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    QVERIFY(!across->isVisible() && !down->isVisible());

    // At the frame's design size a character window reaches past the right and the bottom.
    mFrame->FileNewItem->trigger();
    QMdiSubWindow *child = area->subWindowList().constFirst();
    QVERIFY(child->width() > area->viewport()->width());
    QVERIFY(child->height() > area->viewport()->height());
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    // Scrolled to the end, its bottom right corner (the acts group's) is in view.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QRect inView = area->viewport()->rect();
    QVERIFY(inView.contains(child->geometry().bottomRight()));
    auto *window = qobject_cast<CharacterWindow *>(child->widget());
    const QRect acts(window->ActsGroupBox->mapTo(area->viewport(), QPoint(0, 0)),
                     window->ActsGroupBox->size());
    QVERIFY(inView.contains(acts.bottomRight()));

    // Cascade keeps the design size and with it the scroll bars; Tile fits the children in
    // and the bars go.
    // Both start from the top left of the whole client area, however it was scrolled.
    mFrame->FileNewItem->trigger();
    mFrame->WindowCascadeItem->trigger();
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    QCOMPARE(child->pos(), QPoint(0, 0));
    QCOMPARE(across->value(), 0);
    QCOMPARE(down->value(), 0);
    QCOMPARE(child->widget()->size(), QSize(678, 462));
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    mFrame->WindowTileItem->trigger();
    QTRY_VERIFY(!across->isVisible() && !down->isVisible());
    for (QMdiSubWindow *tiled : area->subWindowList())
        QVERIFY(area->viewport()->rect().contains(tiled->geometry()));
}

void FrameWindowArrangeTest::newChildWindowsAreStaggered()
{
    // Three new windows, each a title bar's height down and to the right of the one before.
    mFrame->resize(1200, 900);
    QMdiArea *area = mFrame->ClientArea;
    mFrame->FileNewItem->trigger();
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    QVERIFY(OpenCharacter(file));
    // The item editor is a new child window too.
    CurrentCharacterWindow(*mFrame)->ItemEditButtonClick();
    const QList<QMdiSubWindow *> children = area->subWindowList();
    QCOMPARE(children.size(), 3);
    const int titleBar = children[0]->widget()->y();
    QVERIFY(titleBar >= 15);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(children[i]->pos(), QPoint(i * titleBar, i * titleBar));

    // In a small frame they start over at the top left once the next corner would lie
    // outside the client area.
    mFrame->FileCloseItem->trigger();
    mFrame->FileCloseItem->trigger();
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(area->subWindowList().isEmpty());
    mFrame->resize(516, 478);
    // The next place goes on from the last one given, also after its window closed.
    QPoint expected(3 * titleBar, 3 * titleBar);
    bool startedOver = false;
    for (int i = 0; i < 40 && !startedOver; ++i) {
        const QSize client = area->viewport()->size();
        if (expected.x() >= client.width() || expected.y() >= client.height()) {
            expected = QPoint(0, 0);
            startedOver = true;
        }
        mFrame->FileNewItem->trigger();
        QCOMPARE(area->subWindowList().constLast()->pos(), expected);
        expected += QPoint(titleBar, titleBar);
    }
    QVERIFY(startedOver);
}

void FrameWindowArrangeTest::tileStacksTheChildWindows_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("minimized");
    QTest::newRow("two") << 2 << -1;
    QTest::newRow("three") << 3 << -1;
    QTest::newRow("three, the second minimized") << 3 << 1;
}

void FrameWindowArrangeTest::tileStacksTheChildWindows()
{
    QFETCH(int, windows);
    QFETCH(int, minimized);
    // At the design size: the children reach past the client area and the scroll bars show.
    QMdiArea *area = mFrame->ClientArea;
    for (int i = 0; i < windows; ++i)
        mFrame->FileNewItem->trigger();
    QList<QMdiSubWindow *> children = area->subWindowList();
    QMdiSubWindow *icon = minimized >= 0 ? children.takeAt(minimized) : nullptr;
    if (icon)
        icon->showMinimized();
    mFrame->WindowTileItem->trigger();
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());

    const QSize client = area->viewport()->size();
    int height = client.height();
    if (icon) {
        // The minimized one stays at the bottom left; the others share the height above it.
        QCOMPARE(icon->geometry().bottomLeft(), QPoint(0, client.height() - 1));
        QVERIFY(icon->isMinimized());
        height = icon->y();
    }
    // One under the other, each the full width and an equal share of the height.
    const auto count = int(children.size());
    for (int i = 0; i < count; ++i) {
        const int top = height * i / count;
        const int bottom = height * (i + 1) / count;
        QCOMPARE(children[i]->geometry(), QRect(0, top, client.width(), bottom - top));
    }
}

namespace {

// Whether the whole control stands in the part of its form that the scroll bars leave.
bool inView(QWidget *form, const QWidget *control)
{
    const QScrollBar *horz = FormHorzScrollBar(form);
    const QScrollBar *vert = FormVertScrollBar(form);
    const QRect shown(0, 0, vert->isVisible() ? vert->x() : form->width(),
                      horz->isVisible() ? horz->y() : form->height());
    return shown.contains(QRect(control->mapTo(form, QPoint(0, 0)), control->size()));
}

} // namespace

void FrameWindowArrangeTest::tiledChildWindowsScrollTheirControls_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("control");
    // The child windows in their order: a character, its item editor, a new character.
    QTest::newRow("a character's gold") << 0 << "CharNameEdit"
                                        << "GoldPersonEdit";
    QTest::newRow("a character's Edit Items") << 0 << "CharNameEdit"
                                              << "ItemEditButton";
    QTest::newRow("the item editor's base type") << 1 << "BeltGrid"
                                                 << "ItemTypeComboBox";
    QTest::newRow("a new character's gold") << 2 << "CharNameEdit"
                                            << "GoldPersonEdit";
    QTest::newRow("a new character's Edit Items") << 2 << "CharNameEdit"
                                                  << "ItemEditButton";
}

void FrameWindowArrangeTest::tiledChildWindowsScrollTheirControls()
{
    QFETCH(int, window);
    QFETCH(QString, first);
    QFETCH(QString, control);
    CharacterWindow *character =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("Isolde.d2s"), 0, 0));
    QVERIFY(character);
    character->ItemEditButtonClick();
    mFrame->FileNewItem->trigger();
    const QList<QMdiSubWindow *> children = mFrame->ClientArea->subWindowList();
    QCOMPARE(children.size(), 3);
    QWidget *form = children[window]->widget();
    QVERIFY(window == 1 ? qobject_cast<ItemEditorWindow *>(form) != nullptr
                        : qobject_cast<CharacterWindow *>(form) != nullptr);
    auto *lower = form->findChild<QWidget *>(control);
    QVERIFY(lower);
    QScrollBar *vert = FormVertScrollBar(form);
    QScrollBar *horz = FormHorzScrollBar(form);
    QVERIFY(vert && horz);
    // At the design size: no scroll bar, every control where the form put it.
    QVERIFY(!vert->isVisible());
    QVERIFY(!horz->isVisible());
    const QRect designed = lower->geometry();
    QVERIFY(inView(form, lower));

    mFrame->WindowTileItem->trigger();
    QVERIFY(form->height() < 320);
    QVERIFY(vert->isVisible());
    QVERIFY(!inView(form, lower));
    // By the scroll bar, a line at a time.
    while (!inView(form, lower) && vert->value() < vert->maximum())
        vert->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(inView(form, lower));
    vert->setValue(0);
    QVERIFY(!inView(form, lower));

    // By Tab, from the form's first control.
    auto *start = form->findChild<QWidget *>(first);
    QVERIFY(start);
    QVERIFY(FocusInActiveWindow(start));
    for (int i = 0; i < 60 && QApplication::focusWidget() != lower; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lower);
    QVERIFY(inView(form, lower));

    // Back at the design size, scrolled as it was.
    mFrame->WindowCascadeItem->trigger();
    QTRY_COMPARE(form->size(), window == 1 ? QSize(595, 496) : CharacterWindow::DesignSize);
    QVERIFY(!vert->isVisible());
    QVERIFY(!horz->isVisible());
    QCOMPARE(lower->geometry(), designed);
}

void FrameWindowArrangeTest::windowMenuNamesTheCharacterOfEachItemEditor()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("Isolde.d2s"), 0, 0);
    CharacterWindow *saved = OpenCharacter(file);
    QVERIFY(saved);
    saved->ItemEditButtonClick();
    mFrame->FileNewItem->trigger();
    CurrentCharacterWindow(*mFrame)->ItemEditButtonClick();
    const QString caption = saved->ItemEditor()->windowTitle();
    QCOMPARE(caption, QStringLiteral("Warning: Item editing has a high chance of your character "
                                     "getting hosed.  BACKUP FIRST"));

    emit mFrame->WindowMenu->aboutToShow();
    QStringList entries;
    for (QAction *item : mFrame->WindowMenu->actions().mid(5))
        entries.append(item->text());
    const QString dash = QStringLiteral(" \u2014 ");
    QCOMPARE(entries, (QStringList{QStringLiteral("&1 ") + Shown(file),
                                   QStringLiteral("&2 ") + caption + dash + "Isolde.d2s",
                                   QStringLiteral("&3 JohnDoe"),
                                   QStringLiteral("&4 ") + caption + dash + "JohnDoe"}));
    // The captions themselves stay as designed.
    for (QMdiSubWindow *child : mFrame->ClientArea->subWindowList()) {
        if (qobject_cast<ItemEditorWindow *>(child->widget()))
            QCOMPARE(child->windowTitle(), caption);
    }
}

void FrameWindowArrangeTest::minimizeAllAndArrangeIcons()
{
    mFrame->resize(1200, 900);
    for (int i = 0; i < 3; ++i)
        mFrame->FileNewItem->trigger();
    const QList<QMdiSubWindow *> children = mFrame->ClientArea->subWindowList();
    mFrame->WindowMinimizeItem->trigger();
    for (QMdiSubWindow *child : children)
        QVERIFY(child->isMinimized());
    // One icon dragged away; Arrange Icons lines them all up along the bottom again.
    children[1]->move(300, 100);
    mFrame->WindowArrangeItem->trigger();
    const int bottom = mFrame->ClientArea->viewport()->height();
    int left = 0;
    for (QMdiSubWindow *child : children) {
        QCOMPARE(child->geometry().bottom() + 1, bottom);
        QCOMPARE(child->x(), left);
        left += child->width();
    }
}

void FrameWindowArrangeTest::windowMenuListsTheChildWindows()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("a&b.d2s"), 0, 0);
    mFrame->FileNewItem->trigger();
    CharacterWindow *loaded = OpenCharacter(file);
    QVERIFY(loaded);
    const QList<QAction *> fixed = mFrame->WindowMenu->actions();
    QCOMPARE(fixed.size(), 4);
    for (int round = 0; round < 2; ++round) {
        emit mFrame->WindowMenu->aboutToShow();
        const QList<QAction *> items = mFrame->WindowMenu->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.mid(0, 4), fixed);
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("&1 JohnDoe"));
        QCOMPARE(items[6]->text(), QStringLiteral("&2 ") + Shown(file).replace("&", "&&"));
        QVERIFY(!items[5]->isChecked());
        QVERIFY(items[6]->isChecked());
    }
    emit mFrame->WindowMenu->aboutToShow();
    mFrame->WindowMenu->actions()[5]->trigger();
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), QStringLiteral("JohnDoe"));
    mFrame->FileCloseItem->trigger();
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    emit mFrame->WindowMenu->aboutToShow();
    QCOMPARE(mFrame->WindowMenu->actions(), fixed);
}

void FrameWindowArrangeTest::aFirstRunFitsOneCharacterWindow()
{
    // The design's 516 x 478 gave the first character window scroll bars.
    CharacterWindow *window =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    QVERIFY(window);
    QCOMPARE(window->size(), CharacterWindow::DesignSize);
    const QMdiSubWindow *frame = mFrame->ClientArea->currentSubWindow();
    QVERIFY(mFrame->ClientArea->viewport()->rect().contains(frame->geometry()));
    QVERIFY(!mFrame->ClientArea->horizontalScrollBar()->isVisible());
    QVERIFY(!mFrame->ClientArea->verticalScrollBar()->isVisible());
}

void FrameWindowArrangeTest::aFirstRunFitsItsFirstWindowWhateverItsFonts_data()
{
    QTest::addColumn<QString>("opened");
    QTest::newRow("a file") << QStringLiteral("file");
    QTest::newRow("a new character") << QStringLiteral("new");
}

namespace {

// A style whose child window title bars come out taller than the style tells the frame, as
// under Wine without Arial.
class TallSubWindowTitles final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TitleBarHeight && qobject_cast<const QMdiSubWindow *>(widget)
                   ? value + 40
                   : value;
    }
};

} // namespace

// Under Wine without Arial the child window's title bar came out taller than the frame had
// reckoned, and the first run's first window showed scroll bars: the frame is made to fit
// the window as it really is.
void FrameWindowArrangeTest::aFirstRunFitsItsFirstWindowWhateverItsFonts()
{
    QFETCH(QString, opened);
    mFrame.reset();
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new TallSubWindowTitles(QStyleFactory::create(styleName)));
    const auto restoreStyle =
        qScopeGuard([&styleName] { QApplication::setStyle(QStyleFactory::create(styleName)); });
    mFrame = std::make_unique<FrameWindow>();
    mFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(mFrame.get()));
    const QSize first = mFrame->size();
    CharacterWindow *window = nullptr;
    if (opened == QStringLiteral("file")) {
        window = OpenCharacter(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    } else {
        mFrame->FileNewItem->trigger();
        window = CurrentCharacterWindow(*mFrame);
    }
    QVERIFY(window);
    const QMdiSubWindow *frame = mFrame->ClientArea->currentSubWindow();
    QTRY_VERIFY(mFrame->ClientArea->viewport()->rect().contains(frame->geometry()));
    QVERIFY(!mFrame->ClientArea->horizontalScrollBar()->isVisible());
    QVERIFY(!mFrame->ClientArea->verticalScrollBar()->isVisible());
    QVERIFY(!FormHorzScrollBar(window)->isVisible());
    QVERIFY(!FormVertScrollBar(window)->isVisible());
    QCOMPARE(window->size(), CharacterWindow::DesignSize);
    QVERIFY(mFrame->height() >= first.height() + 40);

    // Only the first window of a first run: a second one leaves the frame as it is.
    const QSize fitted = mFrame->size();
    mFrame->FileNewItem->trigger();
    QCOMPARE(mFrame->size(), fitted);
    mFrame.reset();
}

void FrameWindowArrangeTest::theFrameComesBackAsItWasClosed()
{
    const QSize first = mFrame->size();
    mFrame->resize(first + QSize(57, 31));
    mFrame->move(40, 30);
    const QRect closed = mFrame->geometry();
    QVERIFY(mFrame->close());
    mFrame = std::make_unique<FrameWindow>();
    mFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(mFrame.get()));
    QCOMPARE(mFrame->geometry(), closed);
    QCOMPARE(mFrame->saveState(), LoadFrameState());

    // The settings are all there is: without them the frame starts as on the first run.
    StoreFrameLayout({}, {});
    mFrame = std::make_unique<FrameWindow>();
    QCOMPARE(mFrame->size(), first);
}

QUILLMARK_TEST_MAIN(FrameWindowArrangeTest)
#include "framewindow_arrange_test.moc"
