/*
 * Lists the rule findings for the viewed character and applies fixes to it. Check attaches a
 * document and fills the list, and later notices of changed values or items run the same listing
 * again. The fix handlers edit only through the document's Change and never touch the list
 * themselves; they rely on those notices to refresh it. Row numbers in the list double as indexes
 * into mFindings, so both are rebuilt together.
 */
#include "charactercheckdialog.h"

#include "bindings.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CharacterCheckDialog::CharacterCheckDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CharacterCheckDialog"));
    setWindowTitle(QStringLiteral("Character check"));
    // Closing only hides the dialog, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    CheckList = new QListWidget(this);
    CheckList->setObjectName(QStringLiteral("CheckList"));
    CheckList->setWordWrap(true);
    CheckList->setAccessibleName(QStringLiteral("Findings"));
    FixButton = new QPushButton(QStringLiteral("&Fix"), this);
    FixButton->setObjectName(QStringLiteral("FixButton"));
    FixAllButton = new QPushButton(QStringLiteral("Fix &All"), this);
    FixAllButton->setObjectName(QStringLiteral("FixAllButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FixButton);
    buttons->addWidget(FixAllButton);
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CheckList);
    layout->addLayout(buttons);
    resize(560, 260);

    connect(CheckList, &QListWidget::currentRowChanged, this,
            &CharacterCheckDialog::CheckListChange);
    BindButtonClick(FixButton, [this] { FixButtonClick(); });
    BindButtonClick(FixAllButton, [this] { FixAllButtonClick(); });
    BindButtonClick(CloseButton, [this] { close(); });
}

void CharacterCheckDialog::Check(CharacterDocument *document)
{
    View(document);
    ListFindings();
}

void CharacterCheckDialog::DocumentChanged(const DocumentNotice &notice)
{
    if (notice.Has(DocumentChange::Closing)) {
        // Its character is gone: nothing is left to check.
        View(nullptr);
        close();
        return;
    }
    if (notice.Has(DocumentChange::Values) || notice.Has(DocumentChange::Items))
        ListFindings();
}

void CharacterCheckDialog::ListFindings()
{
    const CharacterDocument *document = ViewedDocument();
    // Read before clear(), which drops the current row.
    const int row = CheckList->currentRow();
    mFindings = document ? CheckCharacter(document->Data()) : std::vector<Finding>{};
    CheckList->clear();
    for (const Finding &finding : mFindings)
        CheckList->addItem(finding.text);
    // This line has no entry in mFindings. It also keeps the count at 1 or more, so the upper
    // bound of the clamp below cannot fall under 0.
    if (mFindings.empty())
        CheckList->addItem(NoProblemsText);
    // Keeps the selection near where it was: with three findings left, old row 4 becomes row 2,
    // and -1 (no selection) becomes row 0.
    CheckList->setCurrentRow(std::clamp(row, 0, CheckList->count() - 1));
    FixAllButton->setEnabled(std::any_of(mFindings.begin(), mFindings.end(),
                                         [](const Finding &f) { return f.fixable; }));
    CheckListChange();
}

void CharacterCheckDialog::CheckListChange()
{
    const int row = CheckList->currentRow();
    // With no findings the placeholder is row 0 and the size is 0, so the range test fails and Fix
    // is disabled.
    FixButton->setEnabled(row >= 0 && row < int(mFindings.size()) &&
                          mFindings[std::size_t(row)].fixable);
}

void CharacterCheckDialog::FixButtonClick()
{
    CharacterDocument *document = ViewedDocument();
    const int row = CheckList->currentRow();
    if (!document || row < 0 || row >= int(mFindings.size()))
        return;
    const FindingKind kind = mFindings[std::size_t(row)].kind;
    document->Change([kind](CharacterData &character) { return FixFinding(character, kind); });
}

void CharacterCheckDialog::FixAllButtonClick()
{
    CharacterDocument *document = ViewedDocument();
    if (!document)
        return;
    // A copy, because ListFindings assigns mFindings anew when a change is announced.
    const std::vector<Finding> findings = mFindings;
    document->Change([&findings](CharacterData &character) {
        // FixFinding stands left of the || so that it runs for every finding; with the operands
        // swapped, the first success would skip the rest. Results of false, true, false give true.
        bool changed = false;
        for (const Finding &finding : findings)
            changed = FixFinding(character, finding.kind) || changed;
        return changed;
    });
}
