/*
 * Gives the placeholder box its title and a note that the start screen appears at each start.
 */
#include "KXPreferencesStartScreen.h"

KXPreferencesStartScreen::KXPreferencesStartScreen(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Startbildschirm"), tr("Der Startbildschirm wird bei jedem Programmstart gezeigt."))
{
    setObjectName(QStringLiteral("KXPreferencesStartScreen"));
}
