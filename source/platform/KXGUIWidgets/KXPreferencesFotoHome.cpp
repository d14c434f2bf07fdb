#include "KXPreferencesFotoHome.h"

KXPreferencesFotoHome::KXPreferencesFotoHome(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Fotoordner"), tr("Der Fotoordner wird beim Start im Foto-Browser geöffnet."))
{
    setObjectName(QStringLiteral("KXPreferencesFotoHome"));
}
