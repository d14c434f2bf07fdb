/*
 * Gives the placeholder box its title and a note that control size follows the window size.
 */
#include "KXPreferencesSkin.h"

KXPreferencesSkin::KXPreferencesSkin(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Darstellung"), tr("Die Größe der Bedienelemente richtet sich nach der Fenstergröße."))
{
    setObjectName(QStringLiteral("KXPreferencesSkin"));
}
