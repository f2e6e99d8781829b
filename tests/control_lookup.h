#pragma once
// Finds a window's control by its object name; a missing control ends the
// test at once, since every later step would be meaningless.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T> T* controlOf(QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
