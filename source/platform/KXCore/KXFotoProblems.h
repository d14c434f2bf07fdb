#pragma once

#include <QStringList>

// Photo files a product cannot use as they are, by native path: the user
// is told of them in one message.
struct KXFotoProblems
{
    // Missing, empty, of no image format, or not decodable: shown empty.
    QStringList unreadable;
    // More pixels than are read at once (maxMegapixels): shown empty.
    QStringList tooLarge;
    qint64 maxMegapixels = 0;
    // Drawn, but the decoder met corrupt or missing data.
    QStringList damaged;

    bool isEmpty() const { return unreadable.isEmpty() && tooLarge.isEmpty() && damaged.isEmpty(); }
    bool hasUnusable() const { return !unreadable.isEmpty() || !tooLarge.isEmpty(); }
};
