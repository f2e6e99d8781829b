/*
 * Emits popupAboutToShow before the list opens, so handlers can refill it first.
 */
#include "widgets/port_combo_box.h"

void PortComboBox::showPopup()
{
    emit popupAboutToShow();
    QComboBox::showPopup();
}
