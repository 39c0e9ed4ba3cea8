#pragma once

// Test support for window tests: a dialog seam that records what the windows ask and answers
// from a queue, and a watchdog that closes any modal window that pops up anyway.

#include "dialogs.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

struct RecordedMessage {
    RecordedMessage(QString text_, QString caption_, QString informative_ = QString(),
                    QString detailed_ = QString())
        : text(std::move(text_)), caption(std::move(caption_)),
          informative(std::move(informative_)), detailed(std::move(detailed_))
    {
    }

    QString text;
    QString caption;
    // The informative text under the text; only message boxes have one.
    QString informative;
    // What "Show Details..." shows; only questions have one.
    QString detailed;

    friend bool operator==(const RecordedMessage &, const RecordedMessage &) = default;
};

inline char *toString(const RecordedMessage &message)
{
    QString text = QStringLiteral("\"%1\" / \"%2\"").arg(message.text, message.caption);
    if (!message.informative.isEmpty())
        text += QStringLiteral(" / \"%1\"").arg(message.informative);
    if (!message.detailed.isEmpty())
        text += QStringLiteral(" / details \"%1\"").arg(message.detailed);
    return qstrdup(text.toUtf8().constData());
}

// Checks the informative text of a box about a file: the file's path as the system writes it,
// the system's reason on the next line (in the system's own words, which differ between
// systems), and after a blank line `more` where it is not empty.
inline void VerifyFileInformative(const QString &informative, const QString &path,
                                  const QString &more = QString())
{
    const QString head = QDir::toNativeSeparators(path) + QLatin1Char('\n');
    QVERIFY2(informative.startsWith(head), qPrintable(informative));
    const QString rest = informative.mid(head.size());
    const QString reason = rest.section(QStringLiteral("\n\n"), 0, 0);
    QVERIFY2(!reason.trimmed().isEmpty() && !reason.contains(QLatin1Char('\n')),
             qPrintable(informative));
    const QString after = rest.mid(reason.size());
    QCOMPARE(after, more.isEmpty() ? QString() : QStringLiteral("\n\n") + more);
}

class FakeDialogs final : public DialogSeam {
public:
    // Answers for the next open and save dialogs; an empty queue or a nullopt cancels.
    std::deque<std::optional<QString>> OpenAnswers;
    std::deque<std::optional<QString>> SaveAnswers;

    QList<FileDialogSpec> OpenRequests;
    QList<FileDialogSpec> SaveRequests;
    QList<RecordedMessage> Messages;
    QList<RecordedMessage> ErrorBoxes;
    QList<RecordedMessage> Abouts;
    int AboutQtBoxes = 0;
    // Answers for the next Yes/No questions, true for Yes; an empty queue answers No.
    std::deque<bool> QuestionAnswers;
    QList<RecordedMessage> Questions;
    // Runs while a message box would be up, as the user's reading time.
    std::function<void(const RecordedMessage &)> WhileMessageShown;
    // Answers for the next questions before unsaved changes are dropped; an empty queue
    // discards, as closing did before the question was asked.
    std::deque<SaveChangesAnswer> SaveChangesAnswers;
    QList<RecordedMessage> SaveChangesQuestions;

    std::optional<QString> OpenPath(QWidget *, const FileDialogSpec &dialog) override
    {
        OpenRequests.append(dialog);
        return next(OpenAnswers);
    }
    std::optional<QString> SavePath(QWidget *, const FileDialogSpec &dialog) override
    {
        SaveRequests.append(dialog);
        return next(SaveAnswers);
    }
    void Message(QWidget *, const QString &text, const QString &caption,
                 const QString &informative) override
    {
        Messages.append({text, caption, informative});
        if (WhileMessageShown)
            WhileMessageShown(Messages.constLast());
    }
    void ErrorBox(QWidget *, const QString &text, const QString &caption) override
    {
        ErrorBoxes.append({text, caption});
    }
    void About(QWidget *, const QString &text, const QString &caption) override
    {
        Abouts.append({text, caption});
    }
    void AboutQt(QWidget *) override { ++AboutQtBoxes; }
    // Runs while a "Save changes?" question would be up.
    std::function<void()> WhileSaveChangesAsked;
    SaveChangesAnswer SaveChangesQuestion(QWidget *, const QString &text, const QString &caption,
                                          const QString &informative) override
    {
        SaveChangesQuestions.append({text, caption, informative});
        if (WhileSaveChangesAsked)
            WhileSaveChangesAsked();
        if (SaveChangesAnswers.empty())
            return SaveChangesAnswer::Discard;
        const SaveChangesAnswer answer = SaveChangesAnswers.front();
        SaveChangesAnswers.pop_front();
        return answer;
    }
    // Runs while a Yes/No question would be up.
    std::function<void(const RecordedMessage &)> WhileQuestionAsked;
    bool YesNoQuestion(QWidget *, const QString &text, const QString &caption,
                       const QString &informative, const QString &detailed) override
    {
        Questions.append({text, caption, informative, detailed});
        if (WhileQuestionAsked)
            WhileQuestionAsked(Questions.constLast());
        if (QuestionAnswers.empty())
            return false;
        const bool yes = QuestionAnswers.front();
        QuestionAnswers.pop_front();
        return yes;
    }

    // Answers for the next questions with buttons of their own, by button index; an empty
    // queue answers as Escape does.
    std::deque<int> ButtonAnswers;
    QList<QuestionSpec> ButtonQuestions;
    int Question(QWidget *, const QuestionSpec &question) override
    {
        ButtonQuestions.append(question);
        if (ButtonAnswers.empty())
            return question.escapeButton;
        const int answer = ButtonAnswers.front();
        ButtonAnswers.pop_front();
        return answer;
    }
    // Answers for the next list choices, by line; an empty queue or a nullopt cancels.
    std::deque<std::optional<int>> ListAnswers;
    QList<ListChoiceSpec> ListChoices;
    // What the list beside the lines showed for each line, as the user went down them.
    QList<QList<QStringList>> ListDetails;
    std::optional<int> ListChoice(QWidget *, const ListChoiceSpec &choice) override
    {
        ListChoices.append(choice);
        QList<QStringList> details;
        if (choice.detailOf) {
            for (int line = 0; line < choice.lines.size(); ++line)
                details.append(choice.detailOf(line));
        }
        ListDetails.append(details);
        if (ListAnswers.empty())
            return std::nullopt;
        const std::optional<int> answer = ListAnswers.front();
        ListAnswers.pop_front();
        return answer;
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        const bool chosen = answers.front().has_value();
        const QString path = answers.front().value_or(QString());
        answers.pop_front();
        if (!chosen)
            return std::nullopt;
        return path;
    }
};

// Installs a fake for the lifetime of a test and puts the production dialogs back after it.
class ScopedFakeDialogs {
public:
    ScopedFakeDialogs() { SetDialogSeam(&Fake); }
    ~ScopedFakeDialogs() { SetDialogSeam(nullptr); }
    ScopedFakeDialogs(const ScopedFakeDialogs &) = delete;
    ScopedFakeDialogs &operator=(const ScopedFakeDialogs &) = delete;

    FakeDialogs *operator->() { return &Fake; }
    FakeDialogs Fake;
};

// Closes every modal window that opens while it lives, after handing it to Inspect, and
// remembers the titles; a test that expected none asserts that Closed stays empty.
class ModalWatchdog {
public:
    std::function<void(QWidget *)> Inspect;
    QStringList Closed;

    explicit ModalWatchdog(int intervalMs = 50)
    {
        mTimer.setInterval(intervalMs);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QPointer<QWidget> guard(modal);
            Closed.append(modal->windowTitle());
            if (Inspect)
                Inspect(modal);
            if (guard && guard->isVisible())
                guard->close();
        });
        mTimer.start();
    }

private:
    QTimer mTimer;
};
