/*
 * Undoes a user edit that grows the text past maxTyped_ by restoring the text from before it. That
 * text is tracked through textChanged in current_ and previous_.
 */
#include "typed_length_limit.h"

#include <QLineEdit>

namespace ro400 {

TypedLengthLimit::TypedLengthLimit(QLineEdit* edit, int maxTyped)
    : QObject(edit), edit_(edit), maxTyped_(maxTyped), current_(edit->text()) {
    // Works whichever of the two signals the line edit emits first.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != current_) {
            previous_ = current_;
            current_ = text;
        }
    });
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // If textChanged already ran, current_ is the new text and previous_ holds the old one.
        const QString before = text == current_ ? previous_ : current_;
        if (text.size() > maxTyped_ && text.size() > before.size()) {
            // The cursor steps back by the inserted length: three characters typed at 5 leave it
            // at 8, and it returns to 5.
            const int cursor = edit_->cursorPosition() - int(text.size() - before.size());
            edit_->setText(before);
            edit_->setCursorPosition(cursor);
        }
    });
}

}  // namespace ro400
