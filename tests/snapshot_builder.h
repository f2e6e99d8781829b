#pragma once
// Builds a configuration snapshot the way a table row reads: field texts,
// over-current index, programming permission, the names of the ticked
// signal boxes and the track-bar position.

#include <QStringList>

#include "params/config_snapshot.h"

inline ro400::ConfigSnapshot snapshotOf(const char* bst, const char* pgood, int fus,
                                        ro400::Tick prog, const char* uab,
                                        const QStringList& ticked, const char* umin,
                                        const char* umax, int trackBar)
{
    ro400::ConfigSnapshot c;
    c.bst = bst;
    c.pgood = pgood;
    c.fusIndex = fus;
    c.prog = prog;
    c.uab = uab;
    for (const QString& name : ticked) {
        const int i = ro400::signalBoxIndex(name.toStdString());
        if (i < 0)
            qFatal("no signal box %s", qPrintable(name));
        c.boxes[i] = true;
    }
    c.umin = umin;
    c.umax = umax;
    c.trackBar = trackBar;
    return c;
}
