#pragma once

#include "KXFoto.h"

#include <QMetaType>
#include <QUrl>

// One photo handed to the photo editor, with where it came from ("area:12"
// for a photo area) so that the edited photo finds its way back.
class KXFotoEditPoolItem
{
public:
    KXFotoEditPoolItem() = default;
    KXFotoEditPoolItem(const KXFoto& foto, const QUrl& sourceLocation) : myFoto(foto), mySourceLocation(sourceLocation)
    {
    }
    KXFoto foto() const { return myFoto; }
    QUrl sourceLocation() const { return mySourceLocation; }
    // The editor works on still images whose file is there; videos and
    // missing files are not editable.
    bool isEditable() const { return myFoto.exists() && !myFoto.isVideo(); }
    bool operator==(const KXFotoEditPoolItem& other) const
    {
        return myFoto == other.myFoto && mySourceLocation == other.mySourceLocation;
    }

private:
    KXFoto myFoto;
    QUrl mySourceLocation;
};
Q_DECLARE_METATYPE(KXFotoEditPoolItem)
