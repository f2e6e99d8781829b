/*
 * Gives the instructions window its title and starting size.
 */
#include "anleitung.h"

namespace ro400 {

Tanleitung::Tanleitung(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Anleitung"));
    resize(1007, 673);
}

}  // namespace ro400
