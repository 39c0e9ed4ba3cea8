#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The application's title: shown on the task bar and as the caption of the error box.
inline const QString ApplicationTitle = QStringLiteral("Quillmark");

// A folder that a file dialog's side bar lists, with the name it is shown under.
struct FileDialogPlace {
    QString folder;
    QString name;

    friend bool operator==(const FileDialogPlace &, const FileDialogPlace &) = default;
};

// One file dialog as a window designs it.
struct FileDialogSpec {
    QString objectName;
    QString title;
    // Pairs of a description and its patterns, all separated by "|", patterns by ";":
    // "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*".
    QString filter;
    // Without the dot; added to a chosen name that has no extension.
    QString defaultExtension;
    // Open: the folder and the file must exist.
    bool mustExist = false;
    // Save: ask before an existing file is replaced.
    bool overwritePrompt = false;
    // The folder the dialog starts in; empty: where this dialog was last left in this run.
    QString startFolder;
    // Listed in the side bar after Qt's own places (home, the computer, the user's own), each
    // under its name, with its path as the tooltip.
    QList<FileDialogPlace> places;
    // The name the file name field starts with, without a folder; empty: none.
    QString startName = {};

    friend bool operator==(const FileDialogSpec &, const FileDialogSpec &) = default;
};

// The file types of a "|" filter as Qt's file dialog takes them: "Description (patterns)".
// A description that already ends with its patterns in parentheses is kept as it is; a
// trailing description without patterns is dropped.
[[nodiscard]] QStringList QtNameFilters(const QString &filter);

// A question with the warning icon and buttons of its own: `defaultButton` is the default,
// `escapeButton` the answer to Escape (and to closing the box). The detailed text, when there is
// one, is what the box's "Show Details..." shows (QMessageBox's detailed text).
struct QuestionSpec {
    QString text;
    QString caption;
    QStringList buttons;
    int defaultButton = 0;
    int escapeButton = 0;
    // Under the text (QMessageBox's informative text), as for a message; empty: none.
    QString informative = {};
    // What the box's "Show Details..." shows (QMessageBox's detailed text); empty: none.
    QString detailed = {};

    friend bool operator==(const QuestionSpec &, const QuestionSpec &) = default;
};

// A dialog that offers a list of lines to pick one from, with a button that takes the
// selected line and Cancel. With `detailOf`, a second list beside it (named `detailName`) shows
// the lines it gives for the selected line, and follows the selection.
struct ListChoiceSpec {
    QString objectName;
    QString title;
    QString listName;
    QStringList lines;
    QString chooseName;
    QString chooseCaption;
    QString detailName;
    std::function<QStringList(int line)> detailOf;
};

// The answers to the question before unsaved changes are dropped.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// Every modal dialog and message box of the program goes through this interface, so that
// tests can answer them. The production implementation shows Qt's dialogs.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> OpenPath(QWidget *parent, const FileDialogSpec &dialog) = 0;
    virtual std::optional<QString> SavePath(QWidget *parent, const FileDialogSpec &dialog) = 0;
    // A message box with the text, the caption as its title, one OK button and no icon; the
    // informative text, when there is one, under the text (QMessageBox's informative text).
    virtual void Message(QWidget *parent, const QString &text, const QString &caption,
                         const QString &informative) = 0;
    // The error box: the error icon and one OK button.
    virtual void ErrorBox(QWidget *parent, const QString &text, const QString &caption) = 0;
    // The program's About box: the text, the caption as its title, the program's icon and one
    // OK button. Seams that do not tell the boxes apart answer it as a message.
    virtual void About(QWidget *parent, const QString &text, const QString &caption)
    {
        Message(parent, text, caption, QString());
    }
    // Qt's own box about the Qt version the program runs on; by default answered as a message
    // captioned "About Qt".
    virtual void AboutQt(QWidget *parent);
    // The question before a modified character is closed: the text, the caption as its title,
    // a warning icon and the buttons Save (the default), Discard and Cancel (Escape); the
    // informative text, when there is one, under the text.
    virtual SaveChangesAnswer SaveChangesQuestion(QWidget *parent, const QString &text,
                                                  const QString &caption,
                                                  const QString &informative) = 0;
    // A question with the warning icon and the buttons Yes and No, No the default and the
    // answer to Escape; the informative text, when there is one, under the text, and the
    // detailed text behind "Show Details..." (see QuestionSpec). True for Yes.
    virtual bool YesNoQuestion(QWidget *parent, const QString &text, const QString &caption,
                               const QString &informative, const QString &detailed) = 0;
    // The index of the button chosen.
    virtual int Question(QWidget *parent, const QuestionSpec &question) = 0;
    // The index of the line chosen, or nothing for Cancel.
    virtual std::optional<int> ListChoice(QWidget *parent, const ListChoiceSpec &choice) = 0;
};

// Installs the dialogs that the functions below use; nullptr restores the production
// dialogs. The seam is not owned.
void SetDialogSeam(DialogSeam *seam);

// A null parent means the active window.
[[nodiscard]] std::optional<QString> RunOpenDialog(QWidget *parent, const FileDialogSpec &dialog);
[[nodiscard]] std::optional<QString> RunSaveDialog(QWidget *parent, const FileDialogSpec &dialog);
void ShowMessage(QWidget *parent, const QString &text, const QString &caption,
                 const QString &informative = QString());
// The informative text of a box about a file: the file's path as the system writes it, the
// system's reason on the line under it, and after a blank line what more there is to say; the
// parts that are empty are left out.
[[nodiscard]] QString FileInformativeText(const QString &path, const QString &reason,
                                          const QString &more = QString());
void ShowAbout(QWidget *parent, const QString &text, const QString &caption);
void ShowAboutQt(QWidget *parent);
// Asks "Save changes to FILE?" under the application title; fileName is the file's name without
// its folder, path the file's full path, which the informative text names (none for a
// character that has no file yet).
[[nodiscard]] SaveChangesAnswer AskSaveChanges(QWidget *parent, const QString &fileName,
                                               const QString &path);
// Asks a question that may only be answered Yes by choice: No is the default and the answer
// to Escape. True for Yes.
[[nodiscard]] bool AskYesNo(QWidget *parent, const QString &text, const QString &caption,
                            const QString &informative = QString(),
                            const QString &detailed = QString());
// Asks the question; the index of the button chosen.
[[nodiscard]] int AskQuestion(QWidget *parent, const QuestionSpec &question);
// A question answered Yes or No, Yes the default (No is the answer to Escape). True for Yes.
[[nodiscard]] bool AskYesNoYesFirst(QWidget *parent, const QString &text, const QString &caption,
                                    const QString &informative = QString(),
                                    const QString &detailed = QString());
[[nodiscard]] std::optional<int> RunListChoice(QWidget *parent, const ListChoiceSpec &choice);
// The application's error box for an error that escaped a handler: the error's message with a
// full stop, the application title as caption.
void ShowErrorBox(QWidget *parent, const QString &message);
// The same box, shown from the event loop once the event being handled is done with: a box
// opened in the middle of a focus change would break the focus change.
void ShowErrorBoxLater(const QString &message);

// How many dialogs and boxes have been asked for so far. A caller that must know whether a
// modal window ran during some call compares the count before and after.
[[nodiscard]] std::uint64_t ModalRunCount();
