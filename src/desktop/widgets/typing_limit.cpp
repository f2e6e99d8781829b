#include "widgets/typing_limit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace ro400 {

namespace {

// Holds the user's edits to a length, as a maximum length does: an insert
// (typed, pasted, dropped) keeps only as many of its characters as fit,
// after what it replaces is gone. Texts the program sets (setText, also an
// item written by inline completion) are taken whole: the line edit has no
// undo step for them.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit* field, int length)
        : QValidator(field), field_(field), length_(length)
    {
        remember();
        // The state before an edit: what the edit replaced and where.
        connect(field, &QLineEdit::textChanged, this, [this] { remember(); });
        connect(field, &QLineEdit::selectionChanged, this, [this] { remember(); });
        connect(field, &QLineEdit::cursorPositionChanged, this, [this] { remember(); });
    }

    State validate(QString& input, int& pos) const override
    {
        if (input.size() <= length_ || !field_->isUndoAvailable() || input == before_)
            return Acceptable;
        // The edit replaced before_[from, to) with input[from, end).
        int end = pos;
        int from = std::min(anchor_, end);
        int to = std::max(from, end_);
        const bool known = to <= before_.size() && input.size() - end == before_.size() - to
                           && input.startsWith(QStringView(before_).left(from))
                           && QStringView(input).mid(end) == QStringView(before_).mid(to);
        if (!known) {
            // Not the edit expected (undo, a move by drag): the changed middle.
            from = 0;
            while (from < before_.size() && from < input.size() && before_[from] == input[from])
                ++from;
            int same = 0;
            while (same < before_.size() - from && same < input.size() - from
                   && before_[before_.size() - 1 - same] == input[input.size() - 1 - same])
                ++same;
            to = int(before_.size()) - same;
            end = int(input.size()) - same;
        }
        const int kept = int(before_.size()) - (to - from);
        const int room = std::max(0, length_ - kept);
        const QString inserted = input.mid(from, end - from);
        if (inserted.size() <= room)
            return Acceptable;  // shortens or keeps a longer program-set text
        const QString cut = before_.left(from) + inserted.left(room) + before_.mid(to);
        if (cut == before_)
            return Invalid;  // nothing fits: the edit is undone as it came
        input = cut;
        pos = from + room;
        return Acceptable;
    }

private:
    void remember()
    {
        before_ = field_->text();
        if (field_->hasSelectedText()) {
            anchor_ = field_->selectionStart();
            end_ = anchor_ + int(field_->selectedText().size());
        } else {
            anchor_ = end_ = field_->cursorPosition();
        }
    }

    QLineEdit* field_;
    int length_;
    QString before_;
    int anchor_ = 0;
    int end_ = 0;
};

}  // namespace

void limitTyping(QLineEdit* field, int length)
{
    field->setValidator(new TypingLimitValidator(field, length));
}

}  // namespace ro400
