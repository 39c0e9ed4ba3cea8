/*
 * Carries each request for a file dialog or message box to the DialogSeam in force: the installed
 * one, or else the Qt-backed default. The free functions replace a null parent with the active
 * window and fetch the seam through seam(), which also counts the request. The default keeps the
 * last folder and file type of each file dialog in memory only. The installed pointer, the count
 * and that store have no locking, so they are for the GUI thread, as Qt's widgets are.
 */
#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QTimer>

namespace {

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
    void Message(QWidget *parent, const QString &text, const QString &caption) override
    {
        show(parent, QMessageBox::NoIcon, text, caption);
    }
    void ErrorBox(QWidget *parent, const QString &text, const QString &caption) override
    {
        show(parent, QMessageBox::Critical, text, caption);
    }
    bool YesNoQuestion(QWidget *parent, const QString &text, const QString &caption) override
    {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        // Without this Qt guesses the format, and a text that looks like HTML would be shown as
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        // Closing the box by its window frame counts as the escape button too, so that also
        // returns false.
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
        QFileDialog dialog(parent, design.title);
        dialog.setObjectName(design.objectName);
        // Qt's own dialog on every desktop, so that the settings below all apply.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(QtNameFilters(design.filter));
        dialog.setDefaultSuffix(design.defaultExtension);
        if (save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // Qt's option is the negative of the design's flag: with overwritePrompt false it is
            // set, and an existing file is accepted without a question.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !design.overwritePrompt);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(design.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        // The object name is the key, so designs with the same object name share one remembered
        // folder and file type.
        const auto last = mLastUse.constFind(design.objectName);
        if (last != mLastUse.constEnd()) {
            dialog.setDirectory(last->folder);
            dialog.selectNameFilter(last->nameFilter);
        }
        // A cancelled dialog returns before the insert below, so the remembered folder stays that
        // of the last accepted one.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString path = dialog.selectedFiles().constFirst();
        mLastUse.insert(design.objectName,
                        {QFileInfo(path).absolutePath(), dialog.selectedNameFilter()});
        return path;
    }

    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                     const QString &caption)
    {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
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

void ShowMessage(QWidget *parent, const QString &text, const QString &caption)
{
    seam().Message(parentOrActive(parent), text, caption);
}

bool AskYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    return seam().YesNoQuestion(parentOrActive(parent), text, caption);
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
