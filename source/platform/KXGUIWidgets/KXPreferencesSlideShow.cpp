/*
 * Gives the placeholder box its title and a note that the slideshow program's settings apply.
 */
#include "KXPreferencesSlideShow.h"

KXPreferencesSlideShow::KXPreferencesSlideShow(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Diashow"), tr("Die Diashow verwendet die Einstellungen des Diashow-Programms."))
{
    setObjectName(QStringLiteral("KXPreferencesSlideShow"));
}
