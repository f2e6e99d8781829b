/*
 * Refuses any edit that leaves more than length characters, newlines counted too, through a
 * validator the field owns.
 */
#include "widgets/typing_limit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ro400 {

void limitTyping(QLineEdit* field, int length)
{
    const QRegularExpression pattern(QStringLiteral("^.{0,%1}$").arg(length),
                                     QRegularExpression::DotMatchesEverythingOption);
    field->setValidator(new QRegularExpressionValidator(pattern, field));
}

}  // namespace ro400
