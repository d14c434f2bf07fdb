/*
 * Gives the placeholder box its title and note about online photo storage.
 */
#include "KXPreferencesCloud.h"

KXPreferencesCloud::KXPreferencesCloud(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Online-Fotospeicher"), tr("Fotos aus dem Online-Fotospeicher erscheinen im Foto-Browser."))
{
    setObjectName(QStringLiteral("KXPreferencesCloud"));
}
