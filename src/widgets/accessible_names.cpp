#include "widgets/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace ro400 {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A table that names a control the window lacks is a slip in the table;
// the tests name every control, so here it is only skipped.
QWidget* controlOf(QWidget* window, std::string_view name)
{
    QWidget* control = window->findChild<QWidget*>(fromUtf8(name));
    if (!control)
        qWarning("accessible texts: no control %s", qPrintable(fromUtf8(name)));
    return control;
}

QString captionOf(QWidget* window, std::string_view label)
{
    auto* caption = qobject_cast<QLabel*>(controlOf(window, label));
    return caption ? caption->text() : QString();
}

void setName(QWidget* control, const QString& name)
{
    if (!control)
        return;
    control->setAccessibleName(name);
    // An editable list's text field is met on its own by screen readers.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

}  // namespace

void applyAccessibleTexts(QWidget* window, const AccessibleTexts& texts, bool english)
{
    for (const CaptionedControl& field : texts.fields)
        setName(controlOf(window, field.control), captionOf(window, field.caption));

    for (const MatrixRow& row : texts.matrix) {
        const QString caption = captionOf(window, row.caption);
        for (std::size_t port = 0; port < row.boxes.size(); ++port) {
            const QString heading = captionOf(window, texts.portHeadings[port]);
            setName(controlOf(window, row.boxes[port]), heading + QStringLiteral(": ") + caption);
        }
    }

    for (const ControlText& name : texts.names)
        setName(controlOf(window, name.control), fromUtf8(name.in(english)));
    for (const ControlText& description : texts.descriptions) {
        if (QWidget* control = controlOf(window, description.control))
            control->setAccessibleDescription(fromUtf8(description.in(english)));
    }
}

}  // namespace ro400
