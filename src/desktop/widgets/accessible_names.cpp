#include "widgets/accessible_names.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QWidget>

#include "controls/control_table.h"

namespace ro400 {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The window's controls by object name, gathered in one walk: a search per
// name would walk all of them again for each of the hundred names.
class Widgets {
public:
    explicit Widgets(QWidget* window)
    {
        const QList<QWidget*> all = window->findChildren<QWidget*>();
        byName.reserve(all.size());
        for (QWidget* control : all) {
            if (!control->objectName().isEmpty() && !byName.contains(control->objectName()))
                byName.insert(control->objectName(), control);
        }
    }

    // The table is read from the window's own layout; a control it has and
    // the window lacks would be a widget removed by code.
    QWidget* operator[](std::string_view name) const
    {
        QWidget* control = byName.value(fromUtf8(name));
        if (!control)
            qWarning("accessible texts: no control %s", qPrintable(fromUtf8(name)));
        return control;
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

void applyAccessibleTexts(QWidget* window, controls::Window id, bool english)
{
    const Widgets widgets(window);
    for (const controls::Control& c : controls::controlsOf(id)) {
        const std::string& name = c.accessibleName.in(english);
        const std::string_view description = c.accessibleDescription.in(english);
        if (name.empty() && description.empty())
            continue;
        QWidget* widget = widgets[c.name];
        if (!name.empty())
            setName(widget, fromUtf8(name));
        if (widget && !description.empty())
            widget->setAccessibleDescription(fromUtf8(description));
    }
}

}  // namespace ro400
