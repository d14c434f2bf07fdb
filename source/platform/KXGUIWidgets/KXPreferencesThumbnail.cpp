#include "KXPreferencesThumbnail.h"

KXPreferencesThumbnail::KXPreferencesThumbnail(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Vorschaubilder"), tr("Vorschaubilder werden zwischengespeichert."))
{
    setObjectName(QStringLiteral("KXPreferencesThumbnail"));
}
