#pragma once

#include "KXEnumWrapper.h"

#include <QString>

// The collapsible sections of the panels, one bit each. A section's name is
// the key of its remembered open state, so one value means the same section
// wherever it is used.
enum KXDisclosureTypeValue : qint64 {
    KXDisclosureNone = 0,
    // the parts of an area's decoration, named like the parts
    KXDisclosureBorder = 0x1,
    KXDisclosureShadow = 0x2,
    KXDisclosureTransparency = 0x4,
    KXDisclosureCorners = 0x8,
    KXDisclosureAutoDecoration = 0x10,
    KXDisclosurePageNumbering = 0x20,
    KXDisclosurePageNumberingGeneral = 0x40,
    KXDisclosurePageNumberingPosition = 0x80,
    KXDisclosurePageNumberingText = 0x100,
    KXDisclosurePersonalEntries = 0x200,
    KXDisclosureColumnHeaders = 0x400,
    KXDisclosureCalendarColors = 0x800,
    KXDisclosureCalendarFonts = 0x1000,
    KXDisclosureHolidays = 0x2000,
    KXDisclosureMaskedFrame = 0x4000,
    KXDisclosureFindTemplate = 0x8000,
    KXDisclosureFindClipart = 0x10000,
    KXDisclosureClipartColors = 0x20000,
    KXDisclosureAlignObjects = 0x40000,
    KXDisclosureDistributeObjects = 0x80000,
    KXDisclosureStackingOrder = 0x100000,
    KXDisclosurePages = 0x200000,
    KXDisclosureAutoLayout = 0x400000,
    KXDisclosureHelpLines = 0x800000,
    KXDisclosureLayoutRotation = 0x1000000,
    KXDisclosurePositionAndSize = 0x2000000,
    KXDisclosureZoom = 0x4000000,
    KXDisclosureFotoRotation = 0x8000000,
    KXDisclosureFotoBackground = 0x10000000,
    KXDisclosureQuality = 0x20000000,
    KXDisclosureFinding = 0x40000000,
    KXDisclosurePins = 0x80000000LL,
    KXDisclosureStartEditor = 0x100000000LL,
    // the sections of the map pages
    KXDisclosureGpsTracks = 0x200000000LL,
    KXDisclosureMapPins = 0x400000000LL,
    // a legacy map's editor start and a tile map's styling share one section
    KXDisclosureMapStyling = 0x800000000LL,
    KXDisclosureMapConversion = 0x2000000000LL,
    KXDisclosurePlaceSearch = 0x4000000000LL,
    KXDisclosureCropping = 0x8000000000LL,
    KXDisclosureFont = 0x10000000000LL,
    KXDisclosureTextColors = 0x20000000000LL,
    KXDisclosureTextAlignment = 0x40000000000LL,
    KXDisclosureSpineTitle = 0x80000000000LL,
    KXDisclosureMask = 0x1000000000000000LL,
    KXDisclosureBeelining = 0x2000000000000000LL
};

template <>
struct KXEnumNames<KXDisclosureTypeValue>
{
    static void fill(KXEnumToStringTable<KXDisclosureTypeValue>& table);
};

class KXDisclosureType : public KXEnumWrapper<KXDisclosureTypeValue>
{
public:
    KXDisclosureType(KXDisclosureTypeValue value = KXDisclosureNone) : KXEnumWrapper(value) {}
    KXDisclosureType(const KXEnumWrapper<KXDisclosureTypeValue>& other) : KXEnumWrapper(other) {}
    // From the section's name; an unknown name gives no section.
    explicit KXDisclosureType(const QString& name) : KXEnumWrapper(decode(name)) {}

    // The German heading the section shows; the name where none is known.
    QString title() const;
};
