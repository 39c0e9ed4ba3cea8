#include "typedlength.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(QLineEdit *edit, int maxLength)
        : QValidator(edit), mEdit(edit), mMaxLength(maxLength), mAccepted(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { mAccepted = text; });
    }

    State validate(QString &input, int &position) const override
    {
        // Setting the text from code clears the field's undo history; every change the user
        // makes (typing, pasting, dropping, deleting) is recorded in it before it is checked.
        const bool byUser = mEdit->isUndoAvailable();
        const qsizetype room = std::max<qsizetype>(mMaxLength, mAccepted.size());
        if (!byUser || input.size() <= room || input.size() <= mAccepted.size())
            return Acceptable;
        // Keep as much of the inserted text as fits: the part between what the old and the
        // new text have in common at the start and at the end.
        const qsizetype limit = std::min(mAccepted.size(), input.size());
        qsizetype head = 0;
        while (head < limit && input[head] == mAccepted[head])
            ++head;
        qsizetype tail = 0;
        while (tail < limit - head &&
               input[input.size() - 1 - tail] == mAccepted[mAccepted.size() - 1 - tail])
            ++tail;
        const qsizetype inserted = input.size() - head - tail;
        const qsizetype keep = inserted - (input.size() - room);
        if (keep <= 0)
            return Invalid;
        input.remove(head + keep, inserted - keep);
        position = int(head + keep);
        return Acceptable;
    }

private:
    QLineEdit *mEdit;
    int mMaxLength;
    QString mAccepted;
};

} // namespace

void LimitTypedLength(QLineEdit *edit, int maxLength)
{
    edit->setValidator(new TypedLengthLimit(edit, maxLength));
}
