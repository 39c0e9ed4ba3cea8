#include "comparedialog.h"

#include "bindings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CompareDialog::CompareDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareDialog"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    DifferenceList = new QListWidget(this);
    DifferenceList->setObjectName(QStringLiteral("DifferenceList"));
    DifferenceList->setAccessibleName(tr("Differences"));
    DifferenceList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DifferenceList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Ctrl+C copies what is selected, or every line; Ctrl+A selects them all.
    DifferenceMenu = new QMenu(this);
    DifferenceMenu->setObjectName(QStringLiteral("DifferenceMenu"));
    DifferenceCopyItem = DifferenceMenu->addAction(tr("&Copy"));
    DifferenceCopyItem->setObjectName(QStringLiteral("DifferenceCopyItem"));
    DifferenceCopyItem->setShortcuts(QKeySequence::Copy);
    DifferenceCopyItem->setShortcutContext(Qt::WidgetShortcut);
    DifferenceSelectAllItem = DifferenceMenu->addAction(tr("Select &All"));
    DifferenceSelectAllItem->setObjectName(QStringLiteral("DifferenceSelectAllItem"));
    DifferenceSelectAllItem->setShortcuts(QKeySequence::SelectAll);
    DifferenceSelectAllItem->setShortcutContext(Qt::WidgetShortcut);
    DifferenceList->addAction(DifferenceCopyItem);
    DifferenceList->addAction(DifferenceSelectAllItem);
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

void CompareDialog::DifferenceListContextMenu(const QPoint &at)
{
    DifferenceMenu->popup(DifferenceList->viewport()->mapToGlobal(at));
}
