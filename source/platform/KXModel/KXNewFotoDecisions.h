#pragma once

#include "KXFoto.h"
#include "KXFotoMetaData.h"

#include <QCoreApplication>

#include <optional>

class KXAreaFotoAbstract;

// What a photo newly put into a product starts with, as the preferences on
// the "Fotos" tab decide: its fitting into the frame (KXNewFotoFitting);
// the lab's automatic optimisation from "Automatische Bildoptimierung auf
// alle neuen Fotos anwenden", except for a photo an image editor wrote
// (then the rule for edited photos: ask, always off, always on) or one our
// photo editor changed (never); and for a photo taken with flash whether
// red eyes are corrected (ask, always, never).
//
// Only the ways photos come in from outside apply it (frames filled with
// added, dropped or pasted photo files, a frame made for a dropped photo,
// the cover's frames of a drop): a copied area pasted, a moved photo or an
// opened product keeps what it had.
class KXNewFotoDecisions
{
    Q_DECLARE_TR_FUNCTIONS(KXNewFotoDecisions)

public:
    // Called after the area took its new photo, inside the undo step that
    // put it there; questions name the photo's file. Fits the photo first.
    static void applyTo(KXAreaFotoAbstract* area);
    // The same without the fitting, for a frame a layout made for the photo.
    static void decideFor(KXAreaFotoAbstract* area);

private:
    // KXDecision values of the preferences' combo boxes.
    static const int ASK = 0;
    static const int YES = 1;
    // Read at once: the photo is being put in now.
    static const int METADATA_PRIORITY = 4;

    static const KXFotoMetaData& metaDataOf(const KXFoto& foto, std::optional<KXFotoMetaData>* read);
    static QString nameOf(const KXFoto& foto);
    static bool optimisationFor(const KXAreaFotoAbstract* area, std::optional<KXFotoMetaData>* metaData);
    static bool removeRedEyesFor(const KXAreaFotoAbstract* area, std::optional<KXFotoMetaData>* metaData);
};
