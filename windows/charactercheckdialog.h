#pragma once

#include "characterdocument.h"
#include "gamerules.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

// Tools > Check Character: the rules of the game that a character breaks, one line each, with
// the fixes that mend them. It follows its character while it is open (every change, undo and
// redo), and each fix is one undo step of that character.
class CharacterCheckDialog : public QDialog, public CharacterDocumentView {
    Q_OBJECT

public:
    explicit CharacterCheckDialog(QWidget *parent);

    QListWidget *CheckList = nullptr;
    QPushButton *FixButton = nullptr;
    QPushButton *FixAllButton = nullptr;
    QPushButton *CloseButton = nullptr;

    // Checks the document from now on, and lists what it finds.
    void Check(CharacterDocument *document);

public slots:
    void CheckListChange();
    void FixButtonClick();
    void FixAllButtonClick();

protected:
    void DocumentChanged(const DocumentNotice &notice) override;

private:
    void ListFindings();

    std::vector<Finding> mFindings;
};
