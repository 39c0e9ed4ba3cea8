// The program's icon: drawn at the size a window asks for, when it asks.

#include "appicon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

bool drawn(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

// A window system takes every size an icon lists without asking (X11 sets them all as the
// window's icon at its first showing): the list stops at 64 pixels, and larger sizes are drawn
// only when asked for, at that size, not scaled up from a smaller one.
TEST(ApplicationIcon, ListsOnlySmallSizesAndDrawsEachAskedForAtThatSize)
{
    const QIcon icon = ApplicationIcon();
    for (const QSize &size : icon.availableSizes())
        EXPECT_LE(size.width(), 64) << size.width();
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    for (const int side : {16, 32, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage shown =
            icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.size(), QSize(side, side));
        EXPECT_TRUE(drawn(shown));
        EXPECT_EQ(shown, DrawApplicationIcon(side));
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
