#pragma once

#include "KXFoto.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class KXOrderItem;

// The copies of the cart's photo prints in the photo-order folder, so that a
// saved print no longer depends on its photo's own file. Each position gets
// "<position id>_<file name>" (with a number after the id where a set-aside
// cart file names that file), made once in the background; until the copy
// is complete the cart file names the photo itself. A photo that already
// lies in the folder (a restored print) is its own copy. GUI thread.
class KXCartPhotoCopies
{
public:
    // The file the cart file names for the position's photo; schedules the
    // copy when it is neither made nor on its way.
    QString pathToSave(const KXOrderItem& position, const KXFoto& photo);
    // Files a set-aside cart file names: no copy is written over them.
    void reserve(const QSet<QString>& paths) { myReserved.unite(paths); }
    // The copies scheduled in this run, made or not.
    QStringList scheduledCopies() const { return mySources.keys(); }
    // The copy made in this run for the position's photo; empty for none.
    QString scheduledCopy(const KXOrderItem& position, const KXFoto& photo) const;
    static QString folder();
    static bool liesInFolder(const QString& path);

private:
    void schedule(const KXFoto& photo, const KXFoto& copy);
    QString copyPath(const KXOrderItem& position, const KXFoto& photo) const;

    // Copy path -> the photo it is made from.
    QHash<QString, QString> mySources;
    QSet<QString> myReserved;
};
