#include "KXPreferencesAbout.h"

KXPreferencesAbout::KXPreferencesAbout(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Informationen"), tr("Informationen zu diesem Programm."))
{
    setObjectName(QStringLiteral("KXPreferencesAbout"));
}
