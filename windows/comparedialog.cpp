/*
 * Builds a window around one list of text lines and puts some or all of those lines on the
 * clipboard as plain text. The constructor creates and wires the widgets once; ShowDifference then
 * replaces the title and the list's contents for each comparison. The Copy button, the menu's Copy
 * entry and the copy key caught in eventFilter meet in CopyButtonClick, which takes its text from
 * CopiedText. The list widget is the only store of both the lines and the selection.
 */
#include "comparedialog.h"

#include "bindings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CompareDialog::CompareDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareDialog"));
    // Closing only hides the dialog, so pointers to it stay valid and it can be filled and shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    DifferenceList = new QListWidget(this);
    DifferenceList->setObjectName(QStringLiteral("DifferenceList"));
    DifferenceList->setAccessibleName(tr("Differences"));
    DifferenceList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DifferenceList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Ctrl+C copies what is selected, or every line (the list takes the key itself, see
    // eventFilter); Ctrl+A selects them all, as every list does. The menu shows the keys.
    const auto withKey = [](const QString &caption, QKeySequence::StandardKey key) {
        // QMenu draws the text after a tab in its shortcut column. It is only a label and binds no
        // key.
        return caption + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    DifferenceMenu = new QMenu(this);
    DifferenceMenu->setObjectName(QStringLiteral("DifferenceMenu"));
    DifferenceCopyItem = DifferenceMenu->addAction(withKey(tr("&Copy"), QKeySequence::Copy));
    DifferenceCopyItem->setObjectName(QStringLiteral("DifferenceCopyItem"));
    DifferenceSelectAllItem =
        DifferenceMenu->addAction(withKey(tr("Select &All"), QKeySequence::SelectAll));
    DifferenceSelectAllItem->setObjectName(QStringLiteral("DifferenceSelectAllItem"));
    // The filter sees a key before the list does; left to itself, the list would copy just its
    // current item.
    DifferenceList->installEventFilter(this);
    CopyButton = new QPushButton(tr("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DifferenceList);
    layout->addLayout(buttons);
    resize(640, 320);

    BindMenuClick(DifferenceCopyItem, [this] { CopyButtonClick(); });
    BindMenuClick(DifferenceSelectAllItem, [this] { DifferenceList->selectAll(); });
    connect(DifferenceList, &QWidget::customContextMenuRequested, this,
            &CompareDialog::DifferenceListContextMenu);
    BindButtonClick(CopyButton, [this] { CopyButtonClick(); });
    BindButtonClick(CloseButton, [this] { close(); });
}

void CompareDialog::ShowDifference(const QString &own, const QString &other,
                                   const QStringList &lines)
{
    setWindowTitle(tr("%1 compared with %2")
                       .arg(QDir::toNativeSeparators(own), QDir::toNativeSeparators(other)));
    DifferenceList->clear();
    DifferenceList->addItems(lines);
}

QString CompareDialog::CopiedText() const
{
    QStringList lines;
    const bool selected = !DifferenceList->selectedItems().isEmpty();
    // Walking the rows keeps the lines in list order, whatever order they were selected in:
    // picking row 3 and then row 1 gives rows 1 and 3. An empty list gives an empty string.
    for (int row = 0; row < DifferenceList->count(); ++row) {
        const QListWidgetItem *line = DifferenceList->item(row);
        if (!selected || line->isSelected())
            lines << line->text();
    }
    return lines.join(QLatin1Char('\n'));
}

void CompareDialog::CopyButtonClick()
{
    QApplication::clipboard()->setText(CopiedText());
}

bool CompareDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DifferenceList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        CopyButtonClick();
        // True ends the key press here, so the list's own copy cannot overwrite the clipboard.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CompareDialog::DifferenceListContextMenu(const QPoint &at)
{
    // The list reports the point in its viewport's coordinates, while popup needs a screen
    // position.
    DifferenceMenu->popup(DifferenceList->viewport()->mapToGlobal(at));
}
