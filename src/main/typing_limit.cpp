#include "typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace ro400 {

namespace {

// Holds the user's edits to a length. Texts the program sets (setText, also
// an item written by inline completion) are taken whole: the line edit has
// no undo step for them. A user edit that leaves more than the length is
// undone, unless it only shortens a longer program-set text.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit* field, int length) : QValidator(field), field_(field), length_(length)
    {
        connect(field, &QLineEdit::textChanged, this, [this] { before_ = field_->text(); });
    }

    State validate(QString& input, int&) const override
    {
        if (input.size() <= length_ || !field_->isUndoAvailable() || input.size() < before_.size())
            return Acceptable;
        return input == before_ ? Acceptable : Invalid;
    }

private:
    QLineEdit* field_;
    int length_;
    QString before_;
};

}  // namespace

void limitTyping(QLineEdit* field, int length)
{
    field->setValidator(new TypingLimitValidator(field, length));
}

}  // namespace ro400
