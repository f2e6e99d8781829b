#include "widgets/prog_check_box.h"

ProgCheckBox::ProgCheckBox(QWidget* parent) : QCheckBox(parent) { setGrey(); }

void ProgCheckBox::setGrey()
{
    setTristate(true);
    setCheckState(Qt::PartiallyChecked);
}

void ProgCheckBox::nextCheckState()
{
    // Grey -> ticked -> unticked -> ticked ...; never back to grey.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
