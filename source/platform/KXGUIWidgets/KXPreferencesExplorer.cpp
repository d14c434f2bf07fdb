#include "KXPreferencesExplorer.h"

KXPreferencesExplorer::KXPreferencesExplorer(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Foto-Browser"), tr("Der Foto-Browser zeigt alle Ordner des Computers."))
{
    setObjectName(QStringLiteral("KXPreferencesExplorer"));
}
