// Takes the README's pictures of the real windows on the display it runs on:
//     screenshots OUTDIR CHARACTER
// It opens the character in a frame window as File > Open does and writes
//     OUTDIR/frame.png           the frame with the character window, a skill picked,
//     OUTDIR/acts-and-quests.png the "Acts and Waypoints" group showing act IV of Normal,
//     OUTDIR/item-editor.png     the item editor with an item of the stash selected,
//     OUTDIR/compare.png         Tools > Compare with File's window: the character against
//                                itself as the game writes it back after a play.
// The picks and clicks go through the controls as a user's do.

#include "appicon.h"
#include "characterfiles.h"
#include "characterwindow.h"
#include "comparedialog.h"
#include "dialogs.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "samplecharacters.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <optional>

namespace {

// Lets the windows lay themselves out and paint.
void settle()
{
    QTest::qWait(300);
}

bool save(const QPixmap &picture, const QString &path)
{
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A pick from a drop-down list: the entry is selected and the list reports the user's choice.
void pick(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
    settle();
}

QMdiSubWindow *subWindowOf(QWidget *child)
{
    return qobject_cast<QMdiSubWindow *>(child->parentWidget());
}

// Makes the frame just big enough for the child window at the top left of its client area.
void fitFrameTo(FrameWindow &frame, QMdiSubWindow *child)
{
    child->move(0, 0);
    const QSize viewport = frame.ClientArea->viewport()->size();
    const QSize needed = child->frameGeometry().size() + QSize(8, 8);
    frame.resize(frame.size() + (needed - viewport).expandedTo(QSize(0, 0)));
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(ApplicationIcon());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: screenshots OUTDIR CHARACTER\n", stderr);
        return 2;
    }
    const QDir out(arguments[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "screenshots: could not make %s\n", qPrintable(out.path()));
        return 1;
    }

    FrameWindow frame;
    frame.move(0, 0);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) {
        std::fputs("screenshots: the frame window was never shown\n", stderr);
        return 1;
    }
    CharacterWindow *character = frame.CreateCharacterWindow(arguments[2]);
    if (!character) {
        std::fprintf(stderr, "screenshots: could not open %s\n", qPrintable(arguments[2]));
        return 1;
    }
    fitFrameTo(frame, subWindowOf(character));
    // Smite, and its level beside it.
    pick(character->SkillComboBox, 1);
    bool ok = save(frame.grab(), out.filePath(QStringLiteral("frame.png")));

    pick(character->ActDifficultyComboBox, 0);
    pick(character->ActComboBox, 3);
    ok = save(character->ActsGroupBox->grab(),
              out.filePath(QStringLiteral("acts-and-quests.png"))) &&
         ok;

    QTest::mouseClick(character->ItemEditButton, Qt::LeftButton);
    settle();
    ItemEditorWindow *editor = character->ItemEditor();
    if (!editor) {
        std::fputs("screenshots: Edit Items opened no item editor\n", stderr);
        return 1;
    }
    QMdiSubWindow *editorWindow = subWindowOf(editor);
    editorWindow->move(0, 0);
    // The broad sword in the bottom row of the stash.
    QTest::mouseClick(editor->StashGrid, Qt::LeftButton, {},
                      editor->StashGrid->CellRect(1, 3).center());
    settle();
    ok = save(editorWindow->grab(), out.filePath(QStringLiteral("item-editor.png"))) && ok;

    // The character as the game writes it back after a play, beside the one opened, as Tools >
    // Compare with File shows them.
    const QString played =
        QFileInfo(arguments[2]).completeBaseName() + QStringLiteral(" after a play.d2s");
    CharacterData before;
    if (!ReadCharacterFile(arguments[2], before) ||
        WriteCharacterFile(played, AfterAPlay(before))) {
        std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(played));
        return 1;
    }
    const std::optional<QStringList> lines =
        DifferenceFromFile(&frame, character->Document(), played);
    if (!lines)
        return 1;
    CompareDialog compare(&frame);
    compare.ShowDifference(arguments[2], played, *lines);
    compare.show();
    settle();
    ok = save(compare.grab(), out.filePath(QStringLiteral("compare.png"))) && ok;
    return ok ? 0 : 1;
}
