#include "KXPreferencesGeoLocation.h"

KXPreferencesGeoLocation::KXPreferencesGeoLocation(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Geodaten"), tr("Fotos mit Geodaten können auf Landkarten gezeigt werden."))
{
    setObjectName(QStringLiteral("KXPreferencesGeoLocation"));
}
