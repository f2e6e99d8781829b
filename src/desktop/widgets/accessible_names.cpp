#include "widgets/accessible_names.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace ro400 {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The window's controls by object name, gathered in one walk: a search per
// name would walk all of them again for each of the hundred names.
class Controls {
public:
    explicit Controls(QWidget* window)
    {
        const QList<QWidget*> all = window->findChildren<QWidget*>();
        byName.reserve(all.size());
        for (QWidget* control : all) {
            if (!control->objectName().isEmpty() && !byName.contains(control->objectName()))
                byName.insert(control->objectName(), control);
        }
    }

    // A table that names a control the window lacks is a slip in the table;
    // the tests name every control, so here it is only skipped.
    QWidget* operator[](std::string_view name) const
    {
        QWidget* control = byName.value(fromUtf8(name));
        if (!control)
            qWarning("accessible texts: no control %s", qPrintable(fromUtf8(name)));
        return control;
    }

    // An empty label name stands for a heading the window does not have
    // (the about window's matrix): no caption, and nothing to look up.
    QString captionOf(std::string_view label) const
    {
        if (label.empty())
            return {};
        auto* caption = qobject_cast<QLabel*>((*this)[label]);
        return caption ? caption->text() : QString();
    }

private:
    QHash<QString, QWidget*> byName;
};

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
    const Controls controls(window);
    for (const CaptionedControl& field : texts.fields)
        setName(controls[field.control], controls.captionOf(field.caption));

    std::array<QString, 4> headings;
    for (std::size_t port = 0; port < headings.size(); ++port)
        headings[port] = controls.captionOf(texts.portHeadings[port]) + QStringLiteral(": ");
    for (const MatrixRow& row : texts.matrix) {
        const QString caption = controls.captionOf(row.caption);
        for (std::size_t port = 0; port < row.boxes.size(); ++port)
            setName(controls[row.boxes[port]], headings[port] + caption);
    }

    for (const auto& table : {texts.names, texts.warningMarks})
        for (const ControlText& name : table)
            setName(controls[name.control], fromUtf8(name.in(english)));
    for (const ControlText& description : texts.descriptions) {
        if (QWidget* control = controls[description.control])
            control->setAccessibleDescription(fromUtf8(description.in(english)));
    }
}

}  // namespace ro400
