/*
 * Ties one check box to one boolean entry of the GeoLocation store. Ticking the box stores nothing
 * until writeToConfig runs.
 */
#include "KXPreferencesGeoLocation.h"

#include "KXSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
const QString GEO_INSTANTLY_KEY = QStringLiteral("instantlyAddLocations");

// Each call opens the settings anew, so no settings object is kept between reading and writing.
KXSettings geoStore()
{
    return KXSettings(QStringLiteral("GeoLocation"));
}
}

KXPreferencesGeoLocation::KXPreferencesGeoLocation(QWidget* parent)
    : KXPreferencesBox(parent, tr("Geodaten")),
      myInstantly(new QCheckBox(tr("Gefundene Orte ohne Nachfrage in die Landkarte übernehmen", "CHECKBOX"), this))
{
    setObjectName(QStringLiteral("KXPreferencesGeoLocation"));
    myInstantly->setObjectName(QStringLiteral("instantlyAddLocationsCheckBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myInstantly);
}

void KXPreferencesGeoLocation::readFromConfig()
{
    // A missing entry reads as off.
    myInstantly->setChecked(geoStore().value(GEO_INSTANTLY_KEY, false).toBool());
}

void KXPreferencesGeoLocation::writeToConfig()
{
    geoStore().writeEntry(GEO_INSTANTLY_KEY, myInstantly->isChecked(), true);
}
