#include "characterwindow.h"

#include "bindings.h"
#include "characterfiles.h"
#include "childwindows.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "itemeditorwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {

// Qt shows it as "*" while the window is modified and drops it otherwise.
const QString ModifiedPlaceholder = QStringLiteral("[*]");

} // namespace

CharacterWindow::CharacterWindow(QWidget *owner, DocumentPtr document)
    : QWidget(nullptr),
      mDocument(document ? std::move(document) : std::make_shared<CharacterDocument>()),
      mOwner(owner), mExits(new ExitEvents(this))
{
    setObjectName(QStringLiteral("MDIChild"));
    setWindowTitle(QStringLiteral("JohnDoe"));
    ShowFileName();
    // Until it is shown inside the frame the window belongs to nobody; closing it frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(DesignSize);
    HostChildWindow(this, mOwner);
    SetFormFont(this, QStringLiteral("Arial"), false);

    // The character sheet and skills take the left half of the window, the acts, waypoints
    // and quests the right half.
    QList<QWidget *> tabOrder = CreateSheetControls();
    const QList<QWidget *> actControls = CreateActControls();
    // Below them, the game's rules.
    const QList<QWidget *> ruleControls = CreateRuleControls();

    ItemCountCaption = new QLabel(QStringLiteral("Number of Items: "), this);
    ItemCountCaption->setObjectName(QStringLiteral("ItemCountCaption"));
    ItemCountCaption->setGeometry(8, 384, 150, 14);

    ItemEditButton = new QPushButton(QStringLiteral("Edit Items"), this);
    ItemEditButton->setObjectName(QStringLiteral("ItemEditButton"));
    ItemEditButton->setGeometry(168, 378, 75, 25);
    BindButtonClick(ItemEditButton, [this] { ItemEditButtonClick(); });

    // Tab follows what the eye reads: the left half row by row, the attributes and the life
    // and mana pairs each down their column, the Edit Items button and the rules strip at the
    // bottom; then the acts group.
    ChainTabOrder(tabOrder << ItemEditButton << ruleControls << actControls);
    FormCreate();
}

CharacterWindow::~CharacterWindow()
{
    // The item editor lets go of the items before they go.
    mDocument->Close();
}

ItemEditorWindow *CharacterWindow::ItemEditor() const
{
    return mItemEditor && mItemEditor->ViewedDocument() ? mItemEditor.data() : nullptr;
}

void CharacterWindow::FormCreate()
{
    const bool hasFile = !mDocument->FileName().isEmpty();
    if (hasFile) {
        // An error while the controls are filled is shown like any escaped error; the window
        // still opens with what was filled until then.
        RunGuarded(this, [this] { ShowLoadedCharacter(); });
        if (mClosing)
            return;
    }
    FollowChanges();
    if (!hasFile)
        ShowRuleChecks();
    // A file can open modified (one that ends early): the caption shows it from the start.
    ShowModified();
    ShowChildWindow(this, mOwner);
}

void CharacterWindow::FollowChanges()
{
    View(mDocument.get());
    // The name stores every change; one run of typing in it is one step, ended by any move of
    // the focus.
    connect(CharNameEdit, &QLineEdit::textEdited, this, [this] { mTypedField = CharNameEdit; });
    connect(qApp, &QApplication::focusChanged, this, [this] { mDocument->EndTyping(); });
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, &CharacterWindow::ShowModified);
}

bool CharacterWindow::HoldsTypedText() const
{
    return mExits->HoldsTypedText();
}

void CharacterWindow::RunHandler(const std::function<void()> &handler)
{
    const DocumentHandler step(*this);
    handler();
}

std::uintptr_t CharacterWindow::TakeTypingKey()
{
    // One run of typing in the name is one step, ended by any move of the focus.
    return reinterpret_cast<std::uintptr_t>(std::exchange(mTypedField, nullptr).data());
}

void CharacterWindow::DocumentChanged(const DocumentNotice &notice)
{
    if (notice.Has(DocumentChange::Closing))
        return;
    if (notice.replaced && notice.Has(DocumentChange::Values))
        RefreshControls();
    else if (notice.Has(DocumentChange::Values) || notice.Has(DocumentChange::Items))
        ShowRuleChecks();
    // The count follows every change of the items, wherever it was made.
    if (notice.Has(DocumentChange::Values) || notice.Has(DocumentChange::Items))
        ShowItemCount();
    if (notice.Has(DocumentChange::File)) {
        ShowFileName();
        ShowModified();
    }
    // The character sheet refreshes its name field from the model once the header is on the
    // disk.
    if (notice.Has(DocumentChange::HeaderWritten))
        ShowCharName();
}

void CharacterWindow::ShowModified()
{
    if (mClosing || !ViewedDocument())
        return;
    const bool modified = mDocument->IsModified();
    QString caption = windowTitle();
    if (mMarked && caption.endsWith(ModifiedPlaceholder))
        caption.chop(ModifiedPlaceholder.size());
    mMarked = modified;
    setWindowTitle(modified ? caption + ModifiedPlaceholder : caption);
    setWindowModified(modified);
    // Qt's frame takes the flag over only while its caption still holds the placeholder, which
    // a caption without it has just dropped: the frame is told outright.
    if (QMdiSubWindow *frame = ChildWindowFrame(this))
        frame->setWindowModified(modified);
}

void CharacterWindow::RefreshControls()
{
    ShowCharacterIdentity();
    UpdateSkillEdit();
    const int quest = QuestSelectionComboBox->currentIndex();
    UpdateActCheckBoxes();
    if (quest > 0 && quest < QuestSelectionComboBox->count()) {
        QuestSelectionComboBox->setCurrentIndex(quest);
        QuestSelectionComboBoxChange();
    }
    ShowCharacterValues();
    ShowRuleChecks();
}

bool CharacterWindow::ConfirmClose()
{
    return ConfirmCloseCharacter(window(), *mDocument, SavingExits());
}

ExitEvents *CharacterWindow::SavingExits() const
{
    // From another window (the item editor) nothing is committed: that field's exit comes
    // when the user returns to this window.
    return HasInputFocus() ? mExits : nullptr;
}

void CharacterWindow::ShowLoadedCharacter()
{
    // The character sheet shows the name, selects the allowed difficulty here and in the act
    // difficulty list, selects the class, refills the skill list and shows the char-select
    // level: all of it from the header alone.
    ShowCharacterIdentity();

    // The acts show act I of that difficulty with its waypoints and quests.
    ShowActProgress();

    // The character sheet shows the attributes, points, life, mana, stamina, level,
    // experience and gold.
    ShowCharacterValues();

    ShowRuleChecks();

    ShowItemCount();
}

void CharacterWindow::ShowFileName()
{
    const QString &file = mDocument->FileName();
    if (file.isEmpty() || file == mShownFile)
        return;
    mShownFile = file;
    mMarked = false;
    setWindowTitle(QDir::toNativeSeparators(file));
}

void CharacterWindow::ShowItemCount()
{
    // The count the file states, as every item change keeps it.
    ItemCountCaption->setText(QStringLiteral("Number of items: ") +
                              QString::number(Data().ItemCount));
}

bool CharacterWindow::HasInputFocus() const
{
    if (const QMdiSubWindow *frame = ChildWindowFrame(this))
        return frame->mdiArea()->currentSubWindow() == frame;
    return isActiveWindow() || !QApplication::activeWindow();
}

bool CharacterWindow::SaveCharacterData(const QString &path)
{
    return SaveCharacter(window(), *mDocument, path, SavingExits());
}

void CharacterWindow::ItemEditButtonClick()
{
    if (ItemEditorWindow *editor = ItemEditor()) {
        BringChildWindowToFront(editor);
        return;
    }
    mItemEditor = new ItemEditorWindow(mOwner, mDocument.get());
}

void CharacterWindow::FormClose()
{
    mClosing = true;
    mExits->Detach();
    // The item editor closes first, as the document tells it. It shows and draws these items,
    // so they go only once it has let go of them.
    mDocument->Close();
    mItemEditor = nullptr;
    Data().Items.clear();
}

void CharacterWindow::closeEvent(QCloseEvent *event)
{
    if (!mClosing && !ConfirmClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
