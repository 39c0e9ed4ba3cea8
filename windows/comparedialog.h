#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

// Tools > Compare with File: how a chosen character file differs from the character in the
// window, one line each, read from the window's character to the file. The lines can be
// copied, all of them or those selected (Ctrl+C, or the list's context menu).
class CompareDialog : public QDialog {
    Q_OBJECT

public:
    explicit CompareDialog(QWidget *parent);

    QListWidget *DifferenceList = nullptr;
    // The list's context menu: Copy and Select All.
    QMenu *DifferenceMenu = nullptr;
    QAction *DifferenceCopyItem = nullptr;
    QAction *DifferenceSelectAllItem = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *CloseButton = nullptr;

    // Shows the lines of one comparison: the window's character `own` against `other`.
    void ShowDifference(const QString &own, const QString &other, const QStringList &lines);
    // The selected lines, or every line while none is selected, one to a line.
    [[nodiscard]] QString CopiedText() const;

public slots:
    void CopyButtonClick();
    void DifferenceListContextMenu(const QPoint &at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
