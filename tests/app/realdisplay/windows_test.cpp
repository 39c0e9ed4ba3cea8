// The frame, the character window and the item editor on a real X display (run by
// realdisplay_test.sh under Xvfb with the xcb platform): the client area's scroll bars and the
// staggered places of new child windows at the frame's design size, Tile, and text that stays
// readable with a dark palette, measured in the pixels the X server shows. With QUILLMARK_SHOTS
// set to a folder, the pictures it looks at are saved there.

#include "support/fakedialogs.h"
#include "support/testmain.h"

#include "characterfile.h"
#include "characterwindow.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "samplecharacters.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Qt's usual dark Fusion palette.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Setting a role without a group covers the active, inactive and disabled groups together, so
    // this grey has to be set last; set earlier, the white above would replace it.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

// Relative luminance, from 0 for black to 1 for white. The channels are made linear before they
// are weighted, so the grey 53 used for dark windows comes out near 0.036 and not at 53/255, about
// 0.21.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the two colours does not matter, and the 0.05 keeps the divisor above zero for
// black. Results run from 1 for equal colours to 21 for black and white; white on the grey 53
// gives 1.05 / 0.086, about 12.3.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text in the picture: the commonest colour of its area is the
// background, the pixel farthest from it is the text.
double textContrast(const QImage &picture, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    // Needs at least one entry in the map, so the area must cover a pixel of the picture.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](auto &a, auto &b) { return a.second < b.second; });
    const QColor background = QColor::fromRgb(commonest->first);
    // 1.0 is the background against itself, so an area of one colour, where no text was drawn,
    // stays at 1.0 and fails the caller's limit. How often a text colour occurs does not count:
    // smoothed letter edges lie between the two colours, and the strongest pixel decides.
    double best = 1.0;
    for (const auto &[rgb, count] : counts)
        best = std::max(best, contrast(background, QColor::fromRgb(rgb)));
    return best;
}

// Where the control shows its text: a check box beside its box, a button or a field inside
// its bevel or frame, a label all over.
QRect textArea(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // initFrom() takes over what widgets have in common, such as rectangle, state and font,
        // but not the caption, which is set separately.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    // The four pixels keep border lines out of the area; a dark or light bevel could otherwise be
    // the pixel farthest from the background and pass for text.
    if (qobject_cast<QPushButton *>(control) || qobject_cast<QLineEdit *>(control))
        return control->rect().adjusted(4, 4, -4, -4);
    return control->rect();
}

} // namespace

class RealDisplayWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoCharactersOpenStaggeredWithScrollBars();
    void tileStacksThemTopToBottom();
    void textIsReadableWithADarkPalette();

private:
    QPixmap shoot(const QString &name);
    CharacterWindow *open(const QString &name);

    QTemporaryDir mFolder;
    QString mShots;
    std::unique_ptr<ScopedFakeDialogs> mDialogs;
    std::unique_ptr<FrameWindow> mFrame;
};

void RealDisplayWindowsTest::initTestCase()
{
    // On another platform plugin the pictures would not come from an X server. A failure here
    // keeps the test slots from running.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(mFolder.isValid());
    mShots = qEnvironmentVariable("QUILLMARK_SHOTS");
    if (!mShots.isEmpty())
        QVERIFY(QDir().mkpath(mShots));
}

void RealDisplayWindowsTest::init()
{
    mDialogs = std::make_unique<ScopedFakeDialogs>();
    mFrame = std::make_unique<FrameWindow>();
    mFrame->move(0, 0);
    mFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(mFrame.get()));
    // The first run's size, in which one character window fits.
    QVERIFY(mFrame->ClientArea->viewport()->width() >= CharacterWindow::DesignSize.width());
    QVERIFY(mFrame->ClientArea->viewport()->height() >= CharacterWindow::DesignSize.height());
}

void RealDisplayWindowsTest::cleanup()
{
    mFrame.reset();
    mDialogs.reset();
    // The palette belongs to the application, not to the frame, so without this a dark palette
    // would carry over into the next test.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

QPixmap RealDisplayWindowsTest::shoot(const QString &name)
{
    // The wait runs the event loop, so that pending layout and painting reach the X server before
    // its pixels are read.
    QTest::qWait(200);
    // Grabbing the frame by its window id makes the picture start at the frame's own corner, which
    // is why positions mapped to the frame can be looked up in it.
    QPixmap picture = mFrame->screen()->grabWindow(mFrame->winId());
    if (!mShots.isEmpty())
        picture.save(QDir(mShots).filePath(name + QStringLiteral(".png")));
    return picture;
}

CharacterWindow *RealDisplayWindowsTest::open(const QString &name)
{
    const QString file = mFolder.filePath(name);
    if (WriteCharacterFile(file, ShowcaseCharacter()))
        return nullptr;
    (*mDialogs)->OpenAnswers.push_back(file);
    mFrame->FileOpenItem->trigger();
    QMdiSubWindow *current = mFrame->ClientArea->currentSubWindow();
    return current ? qobject_cast<CharacterWindow *>(current->widget()) : nullptr;
}

void RealDisplayWindowsTest::twoCharactersOpenStaggeredWithScrollBars()
{
    QVERIFY(open(QStringLiteral("Isolde.d2s")));
    QVERIFY(open(QStringLiteral("Marius.d2s")));
    const QList<QMdiSubWindow *> children = mFrame->ClientArea->subWindowList();
    QCOMPARE(children.size(), 2);
    // The inner widget starts below the title bar, so its y is the step by which the next window
    // is moved right and down: 25 would put the second window at (25, 25).
    const int titleBar = children[0]->widget()->y();
    QCOMPARE(children[0]->pos(), QPoint(0, 0));
    QCOMPARE(children[1]->pos(), QPoint(titleBar, titleBar));
    // The scroll bars may appear only after further events, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(mFrame->ClientArea->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(mFrame->ClientArea->verticalScrollBar()->isVisible());
    const QImage picture = shoot(QStringLiteral("two-characters-opened")).toImage();
    QVERIFY(!picture.isNull());
    // Scrolled to the end, the right and bottom of the second window are in view.
    mFrame->ClientArea->horizontalScrollBar()->setValue(
        mFrame->ClientArea->horizontalScrollBar()->maximum());
    mFrame->ClientArea->verticalScrollBar()->setValue(
        mFrame->ClientArea->verticalScrollBar()->maximum());
    // Scrolling moves the child windows inside the viewport, so their geometry can be compared
    // with its rectangle directly.
    QVERIFY(mFrame->ClientArea->viewport()->rect().contains(children[1]->geometry().bottomRight()));
    shoot(QStringLiteral("two-characters-scrolled"));
}

void RealDisplayWindowsTest::tileStacksThemTopToBottom()
{
    QVERIFY(open(QStringLiteral("Isolde.d2s")));
    QVERIFY(open(QStringLiteral("Marius.d2s")));
    mFrame->WindowTileItem->trigger();
    QTRY_VERIFY(!mFrame->ClientArea->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!mFrame->ClientArea->verticalScrollBar()->isVisible());
    // Read only after both scroll bars are gone, because a visible one takes room from the
    // viewport and the expected halves would be too small.
    const QSize client = mFrame->ClientArea->viewport()->size();
    const QList<QMdiSubWindow *> children = mFrame->ClientArea->subWindowList();
    QCOMPARE(children[0]->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    // The lower window takes what the division leaves: a height of 401 gives 200 above and 201
    // below.
    QCOMPARE(children[1]->geometry(),
             QRect(0, client.height() / 2, client.width(), client.height() - client.height() / 2));
    shoot(QStringLiteral("tiled"));
}

void RealDisplayWindowsTest::textIsReadableWithADarkPalette()
{
    QApplication::setPalette(darkPalette());
    mFrame->resize(1000, 600);
    CharacterWindow *character = open(QStringLiteral("Isolde.d2s"));
    QVERIFY(character);
    // Labels, field texts, buttons and check boxes of each window, in a picture of it alone.
    const auto measure = [this](const QString &shot, const QList<QWidget *> &controls) {
        const QImage picture = shoot(shot).toImage();
        QVERIFY(!picture.isNull());
        const qreal scale = picture.devicePixelRatio();
        for (QWidget *control : controls) {
            QVERIFY(control);
            const QRect text = textArea(control);
            const QRect area(control->mapTo(mFrame.get(), text.topLeft()) * scale,
                             text.size() * scale);
            const double ratio = textContrast(picture, area.intersected(picture.rect()));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: contrast %2:1")
                                                  .arg(control->objectName())
                                                  .arg(ratio, 0, 'f', 1)));
        }
    };
    measure(QStringLiteral("dark-character-window"),
            {character->findChild<QLabel *>(QStringLiteral("CharNameLabel")),
             character->CharNameEdit, character->StrengthEdit,
             character->findChild<QLabel *>(QStringLiteral("GoldPersonLabel")),
             character->ItemCountCaption, character->ItemEditButton,
             character->WayPointCheckBoxes[0], character->CowButton});

    character->ItemEditButtonClick();
    ItemEditorWindow *editor = character->ItemEditor();
    QVERIFY(editor);
    qobject_cast<QMdiSubWindow *>(editor->parentWidget())->move(0, 0);
    // The raw bytes show once an item is: the stash's first one.
    editor->StashGrid->SelectCell(0, 0);
    QVERIFY(editor->SelectedItem());
    measure(QStringLiteral("dark-item-editor"),
            {editor->InventoryLabel, editor->SpaceTakenLabel, editor->BaseTypeLabel,
             editor->IdentifiedCheckBox, editor->LoadButton, editor->RawDataLabel});
}

QUILLMARK_TEST_MAIN(RealDisplayWindowsTest)
#include "windows_test.moc"
