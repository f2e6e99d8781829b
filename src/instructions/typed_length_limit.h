#pragma once
// Limits what the user types into a line edit without cutting a longer text
// that the program put there (a combo item such as "COM1" stays whole).
// A plain maximum length would truncate such texts.

#include <QObject>
#include <QString>

class QLineEdit;

namespace ro400 {

class TypedLengthLimit : public QObject {
    Q_OBJECT

public:
    // Attaches to `edit` and lives as its child.
    TypedLengthLimit(QLineEdit* edit, int maxTyped);

private:
    QLineEdit* edit_;
    int maxTyped_;
    QString current_;   // the text now
    QString previous_;  // the text before the last change
};

}  // namespace ro400
