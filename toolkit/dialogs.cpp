#include "dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// What every box of the program shares: the text shown as it is, and a width at which the
// title bar shows the whole caption beside its buttons (Qt sizes a box by its text alone, and
// cuts a longer caption: "Error savin... e character").
void prepareBox(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // The room a title bar takes besides the caption: the window's icon and three buttons.
    const int decoration = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = title.horizontalAdvance(box.windowTitle()) + decoration;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// The answers of the questions with the letter that picks them with Alt, on every system.
void nameButton(QMessageBox &box, QMessageBox::StandardButton which, const QString &caption)
{
    if (QAbstractButton *button = box.button(which))
        button->setText(caption);
}

// The file dialog with the habits of the design's dialogs. On Windows it is the system's own,
// given the title, the file types, the default extension and the folder; where the system has
// none (and on every other system) it is Qt's own, and then everything below applies. Its
// columns show a long name, a size, a type and a time whole, and after No to the question
// before a file is replaced the name may be typed again at once. An open dialog takes a typed
// name of a file or folder that exists as it is: Enter opens the folder or chooses the file,
// and only a name that does not exist gets the default extension (Qt adds it to every name
// without a dot, folders and existing files included). And "*.*" matches every file, also one
// without a dot in its name, while the file type keeps its text "(*.*)" (Qt reads the pattern
// literally). The pieces are found by the object names Qt gives them.
class DesignFileDialog final : public QFileDialog {
public:
    DesignFileDialog(QWidget *parent, const QString &title) : QFileDialog(parent, title)
    {
#ifndef Q_OS_WIN
        setOption(QFileDialog::DontUseNativeDialog);
#endif
        connect(this, &QFileDialog::filesSelected, this, [this](const QStringList &files) {
            if (!files.isEmpty())
                mChosen = files.constFirst();
        });
        // Qt sets the pattern of a picked file type only after the list tells of the pick.
        if (auto *types = findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            connect(types, &QComboBox::currentIndexChanged, this,
                    &DesignFileDialog::matchEveryFileWithStarDotStar, Qt::QueuedConnection);
        if (QLineEdit *name = nameEdit())
            connect(name, &QLineEdit::textChanged, this, &DesignFileDialog::enableOpenForExisting);
    }

    // After the filter and the file type are set.
    [[nodiscard]] std::optional<QString> Run()
    {
        matchEveryFileWithStarDotStar();
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        if (!mChosen && !selectedFiles().isEmpty())
            mChosen = selectedFiles().constFirst();
        return mChosen;
    }

    // Lists the places after Qt's own in the side bar, under their names. Qt's side bar names
    // every entry after its folder ("save") and names it again whenever the folder's entry
    // changes, so the names are given again after each change.
    void AddPlaces(const QList<FileDialogPlace> &places)
    {
        mQtPlaces = sidebarUrls();
        mPlaces = places;
        QList<QUrl> urls = mQtPlaces;
        for (const FileDialogPlace &place : places) {
            const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(place.folder));
            if (!urls.contains(url))
                urls.append(url);
        }
        setSidebarUrls(urls);
        auto *sidebar = findChild<QListView *>(QStringLiteral("sidebar"));
        if (!sidebar || !sidebar->model())
            return;
        connect(sidebar->model(), &QAbstractItemModel::dataChanged, this,
                &DesignFileDialog::namePlaces);
        connect(sidebar->model(), &QAbstractItemModel::rowsInserted, this,
                &DesignFileDialog::namePlaces);
        namePlaces();
    }

    // Qt keeps the side bar in its own settings when the dialog goes: the places are taken out
    // first, and whatever the user added stays.
    void RemovePlaces()
    {
        QList<QUrl> kept = sidebarUrls();
        for (const FileDialogPlace &place : mPlaces) {
            const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(place.folder));
            if (!mQtPlaces.contains(url))
                kept.removeAll(url);
        }
        mPlaces.clear();
        setSidebarUrls(kept);
    }

    void accept() override
    {
        if (openExisting())
            return;
        QFileDialog::accept();
        // Qt's dialog stays open after No to its question before a file is replaced; the
        // focus would land in the file list.
        if (isVisible() && result() != QDialog::Accepted)
            if (QLineEdit *name = nameEdit()) {
                name->setFocus(Qt::OtherFocusReason);
                name->selectAll();
            }
    }

protected:
    // The side bar is made wide enough for the names of the places, the dialog wider by as
    // much.
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        widenColumns();
        auto *sidebar = findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
        if (mPlaces.isEmpty() || !sidebar || !splitter || splitter->count() != 2)
            return;
        const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                           sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QList<int> sizes = splitter->sizes();
        if (sizes.size() != 2 || sizes[0] >= wanted)
            return;
        resize(width() + wanted - sizes[0], height());
        splitter->setSizes({wanted, sizes[1]});
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt leaves its Open button disabled for such names, so Enter would not reach accept().
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && openExisting())
            return;
        QFileDialog::keyPressEvent(event);
    }

private:
    // Qt sizes the columns of its detail view for short names, so that longer names, the type
    // and the time are cut; and it keeps the columns it was left with in its own settings and
    // gives them back at the next opening, in a dialog of its first size. So each column is
    // made at least as wide as what it shows, the name's for 40 characters, and the dialog wide
    // enough for all of them, however wide Qt gave the columns back.
    void widenColumns()
    {
        auto *files = findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!files || !files->header())
            return;
        QHeaderView *header = files->header();
        const QFontMetrics metrics(files->font());
        const int margin = 2 * files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                           metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
        const QString widest[] = {
            QString(40, QLatin1Char('n')) + QStringLiteral(".d2s"),
            QStringLiteral("1023.99 KiB"),
            QStringLiteral("Diablo II character save"),
            QLocale().toString(QDateTime(QDate(2027, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
        };
        int columns = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (column < int(std::size(widest))) {
                int wanted = std::max(metrics.horizontalAdvance(widest[column]) + margin,
                                      header->sectionSizeHint(column));
                if (column == 0)
                    wanted += files->style()->pixelMetric(QStyle::PM_SmallIconSize) + margin;
                if (header->sectionSize(column) < wanted)
                    header->resizeSection(column, wanted);
            }
            columns += header->sectionSize(column);
        }
        const int added = columns - files->viewport()->width();
        if (added <= 0)
            return;
        int wider = width() + added;
        if (const QScreen *shown = screen())
            wider = std::min(wider, shown->availableGeometry().width());
        resize(std::max(wider, width()), height());
    }

    [[nodiscard]] QLineEdit *nameEdit() const
    {
        return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }

    // The file or folder the typed name stands for in the folder shown, when it exists and
    // this is an open dialog.
    [[nodiscard]] std::optional<QFileInfo> typedExisting() const
    {
        const QLineEdit *name = nameEdit();
        if (acceptMode() != QFileDialog::AcceptOpen || !name || name->text().isEmpty() ||
            name->text().contains(QLatin1Char('"')))
            return std::nullopt;
        const QFileInfo typed(directory().absoluteFilePath(name->text()));
        if (!typed.exists())
            return std::nullopt;
        return typed;
    }

    bool openExisting()
    {
        const std::optional<QFileInfo> typed = typedExisting();
        if (!typed)
            return false;
        if (typed->isDir()) {
            setDirectory(typed->absoluteFilePath());
            nameEdit()->clear();
            return true;
        }
        if (fileMode() == QFileDialog::Directory)
            return false;
        mChosen = typed->absoluteFilePath();
        QDialog::accept();
        return true;
    }

    void enableOpenForExisting()
    {
        auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (open && typedExisting())
            open->setEnabled(true);
    }

    void namePlaces()
    {
        auto *sidebar = findChild<QListView *>(QStringLiteral("sidebar"));
        if (mNaming || !sidebar || !sidebar->model())
            return;
        mNaming = true;
        QAbstractItemModel *model = sidebar->model();
        // The side bar's rows stand in the order of its URLs.
        const QList<QUrl> urls = sidebarUrls();
        for (int row = 0; row < model->rowCount() && row < urls.size(); ++row) {
            for (const FileDialogPlace &place : mPlaces) {
                if (urls[row] != QUrl::fromLocalFile(QDir::cleanPath(place.folder)))
                    continue;
                const QModelIndex entry = model->index(row, 0);
                if (entry.data(Qt::DisplayRole).toString() != place.name)
                    model->setData(entry, place.name, Qt::DisplayRole);
                const QString tip = QDir::toNativeSeparators(place.folder);
                if (entry.data(Qt::ToolTipRole).toString() != tip)
                    model->setData(entry, tip, Qt::ToolTipRole);
            }
        }
        mNaming = false;
    }

    void matchEveryFileWithStarDotStar()
    {
        auto *files = findChild<QFileSystemModel *>();
        if (!files)
            return;
        QStringList patterns = files->nameFilters();
        const qsizetype starDotStar = patterns.indexOf(QStringLiteral("*.*"));
        if (starDotStar < 0)
            return;
        patterns[starDotStar] = QStringLiteral("*");
        files->setNameFilters(patterns);
    }

    std::optional<QString> mChosen;
    QList<QUrl> mQtPlaces;
    QList<FileDialogPlace> mPlaces;
    bool mNaming = false;
};

// Qt's file dialogs, each remembering the folder and the file type it was last left in, as
// the dialogs of the program's design do between two runs.
class SystemDialogs final : public DialogSeam {
public:
    std::optional<QString> OpenPath(QWidget *parent, const FileDialogSpec &dialog) override
    {
        return run(parent, dialog, false);
    }
    std::optional<QString> SavePath(QWidget *parent, const FileDialogSpec &dialog) override
    {
        return run(parent, dialog, true);
    }
    void Message(QWidget *parent, const QString &text, const QString &caption,
                 const QString &informative) override
    {
        show(parent, QMessageBox::NoIcon, text, caption, informative);
    }
    void ErrorBox(QWidget *parent, const QString &text, const QString &caption) override
    {
        show(parent, QMessageBox::Critical, text, caption);
    }
    void About(QWidget *parent, const QString &text, const QString &caption) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
        box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        prepareBox(box);
        box.exec();
    }
    void AboutQt(QWidget *parent) override { QMessageBox::aboutQt(parent); }
    SaveChangesAnswer SaveChangesQuestion(QWidget *parent, const QString &text,
                                          const QString &caption,
                                          const QString &informative) override
    {
        QMessageBox box(QMessageBox::Warning, caption, text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setInformativeText(informative);
        prepareBox(box);
        nameButton(box, QMessageBox::Save, QStringLiteral("&Save"));
        nameButton(box, QMessageBox::Discard, QStringLiteral("&Discard"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChangesAnswer::Save;
        case QMessageBox::Discard:
            return SaveChangesAnswer::Discard;
        default:
            return SaveChangesAnswer::Cancel;
        }
    }
    int Question(QWidget *parent, const QuestionSpec &question) override
    {
        QMessageBox box(QMessageBox::Warning, question.caption, question.text,
                        QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(question.informative);
        if (!question.detailed.isEmpty())
            box.setDetailedText(question.detailed);
        QList<QPushButton *> buttons;
        for (const QString &caption : question.buttons)
            buttons.append(box.addButton(caption, QMessageBox::AcceptRole));
        if (question.defaultButton >= 0 && question.defaultButton < buttons.size())
            box.setDefaultButton(buttons[question.defaultButton]);
        if (question.escapeButton >= 0 && question.escapeButton < buttons.size())
            box.setEscapeButton(buttons[question.escapeButton]);
        box.exec();
        const int chosen = int(buttons.indexOf(static_cast<QPushButton *>(box.clickedButton())));
        return chosen >= 0 ? chosen : question.escapeButton;
    }
    std::optional<int> ListChoice(QWidget *parent, const ListChoiceSpec &choice) override
    {
        QDialog dialog(parent);
        dialog.setObjectName(choice.objectName);
        dialog.setWindowTitle(choice.title);
        auto *list = new QListWidget(&dialog);
        list->setObjectName(choice.listName);
        list->addItems(choice.lines);
        QListWidget *detail = nullptr;
        if (choice.detailOf) {
            detail = new QListWidget(&dialog);
            detail->setObjectName(choice.detailName);
            detail->setSelectionMode(QAbstractItemView::ExtendedSelection);
            const auto detailOf = choice.detailOf;
            QObject::connect(list, &QListWidget::currentRowChanged, detail,
                             [detail, detailOf](int row) {
                                 detail->clear();
                                 if (row >= 0)
                                     detail->addItems(detailOf(row));
                             });
        }
        list->setCurrentRow(0);
        auto *buttons = new QDialogButtonBox(&dialog);
        QPushButton *take = buttons->addButton(choice.chooseCaption, QDialogButtonBox::AcceptRole);
        take->setObjectName(choice.chooseName);
        take->setDefault(true);
        take->setEnabled(!choice.lines.isEmpty());
        buttons->addButton(QDialogButtonBox::Cancel);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
        auto *layout = new QVBoxLayout(&dialog);
        if (detail) {
            auto *lists = new QHBoxLayout;
            lists->addWidget(list, 2);
            lists->addWidget(detail, 3);
            layout->addLayout(lists);
        } else {
            layout->addWidget(list);
        }
        layout->addWidget(buttons);
        dialog.resize(detail ? 760 : 420, detail ? 360 : 300);
        if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
            return std::nullopt;
        return list->currentRow();
    }
    bool YesNoQuestion(QWidget *parent, const QString &text, const QString &caption,
                       const QString &informative, const QString &detailed) override
    {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setInformativeText(informative);
        // Before the box is widened for its title: the details lay the box out again.
        if (!detailed.isEmpty())
            box.setDetailedText(detailed);
        prepareBox(box);
        nameButton(box, QMessageBox::Yes, QStringLiteral("&Yes"));
        nameButton(box, QMessageBox::No, QStringLiteral("&No"));
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

private:
    struct LastUse {
        QString folder;
        QString nameFilter;
    };

    std::optional<QString> run(QWidget *parent, const FileDialogSpec &design, bool save)
    {
        // Qt's own dialog on every desktop but Windows, so that the settings below all apply.
        DesignFileDialog dialog(parent, design.title);
        dialog.setObjectName(design.objectName);
        dialog.setNameFilters(QtNameFilters(design.filter));
        dialog.setDefaultSuffix(design.defaultExtension);
        if (save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !design.overwritePrompt);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(design.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        const auto last = mLastUse.constFind(design.objectName);
        if (last != mLastUse.constEnd()) {
            dialog.setDirectory(last->folder);
            dialog.selectNameFilter(last->nameFilter);
        }
        if (!design.startFolder.isEmpty())
            dialog.setDirectory(design.startFolder);
        if (!design.startName.isEmpty())
            dialog.selectFile(design.startName);
        dialog.AddPlaces(design.places);
        const std::optional<QString> chosen = dialog.Run();
        dialog.RemovePlaces();
        if (!chosen)
            return std::nullopt;
        const QString path = *chosen;
        mLastUse.insert(design.objectName,
                        {QFileInfo(path).absolutePath(), dialog.selectedNameFilter()});
        return path;
    }

    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                     const QString &caption, const QString &informative = QString())
    {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
        box.setInformativeText(informative);
        prepareBox(box);
        box.exec();
    }

    QHash<QString, LastUse> mLastUse;
};

SystemDialogs &systemDialogs()
{
    static SystemDialogs dialogs;
    return dialogs;
}

DialogSeam *installed = nullptr;
std::uint64_t modalRuns = 0;

// Call it once per dialog or box, since every call adds one to the count.
DialogSeam &seam()
{
    ++modalRuns;
    return installed ? *installed : systemDialogs();
}

QWidget *parentOrActive(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

void DialogSeam::AboutQt(QWidget *parent)
{
    Message(parent, QStringLiteral("Qt %1").arg(QLatin1String(qVersion())),
            QStringLiteral("About Qt"), QString());
}

QStringList QtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Steps through whole pairs, so an odd last part is dropped and an empty filter gives an empty
    // list. "Saves (*.d2s)|*.d2s|Both|*.a;*.b" has four parts and becomes "Saves (*.d2s)" and
    // "Both (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString patterns = parts[i + 1]
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                     .join(QLatin1Char(' '))
                                     .trimmed();
        const QString inParentheses = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (description.endsWith(inParentheses))
            result.append(description);
        else
            result.append(description + QLatin1Char(' ') + inParentheses);
    }
    return result;
}

void SetDialogSeam(DialogSeam *dialogs)
{
    installed = dialogs;
}

std::optional<QString> RunOpenDialog(QWidget *parent, const FileDialogSpec &dialog)
{
    return seam().OpenPath(parentOrActive(parent), dialog);
}

std::optional<QString> RunSaveDialog(QWidget *parent, const FileDialogSpec &dialog)
{
    return seam().SavePath(parentOrActive(parent), dialog);
}

void ShowMessage(QWidget *parent, const QString &text, const QString &caption,
                 const QString &informative)
{
    seam().Message(parentOrActive(parent), text, caption, informative);
}

QString FileInformativeText(const QString &path, const QString &reason, const QString &more)
{
    QStringList lines;
    if (!path.isEmpty())
        lines.append(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        lines.append(reason);
    QString text = lines.join(QLatin1Char('\n'));
    if (!more.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + more;
    return text;
}

void ShowAbout(QWidget *parent, const QString &text, const QString &caption)
{
    seam().About(parentOrActive(parent), text, caption);
}

void ShowAboutQt(QWidget *parent)
{
    seam().AboutQt(parentOrActive(parent));
}

SaveChangesAnswer AskSaveChanges(QWidget *parent, const QString &fileName, const QString &path)
{
    return seam().SaveChangesQuestion(parentOrActive(parent),
                                      QStringLiteral("Save changes to %1?").arg(fileName),
                                      ApplicationTitle, FileInformativeText(path, {}));
}

bool AskYesNo(QWidget *parent, const QString &text, const QString &caption,
              const QString &informative, const QString &detailed)
{
    return seam().YesNoQuestion(parentOrActive(parent), text, caption, informative, detailed);
}

int AskQuestion(QWidget *parent, const QuestionSpec &question)
{
    ++modalRuns;
    return seam().Question(parentOrActive(parent), question);
}

bool AskYesNoYesFirst(QWidget *parent, const QString &text, const QString &caption,
                      const QString &informative, const QString &detailed)
{
    return AskQuestion(parent, {text,
                                caption,
                                {QStringLiteral("&Yes"), QStringLiteral("&No")},
                                0,
                                1,
                                informative,
                                detailed}) == 0;
}

std::optional<int> RunListChoice(QWidget *parent, const ListChoiceSpec &choice)
{
    ++modalRuns;
    return seam().ListChoice(parentOrActive(parent), choice);
}

void ShowErrorBox(QWidget *parent, const QString &message)
{
    seam().ErrorBox(parentOrActive(parent), message + QLatin1Char('.'), ApplicationTitle);
}

void ShowErrorBoxLater(const QString &message)
{
    // Counted already here, so that a caller comparing the count around a handler sees that a box
    // is coming. Showing it counts again, so compare for a difference, not for a number of boxes.
    ++modalRuns;
    QTimer::singleShot(0, qApp, [message] { ShowErrorBox(nullptr, message); });
}

std::uint64_t ModalRunCount()
{
    return modalRuns;
}
