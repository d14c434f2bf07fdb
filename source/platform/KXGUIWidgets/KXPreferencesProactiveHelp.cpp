#include "KXPreferencesProactiveHelp.h"

KXPreferencesProactiveHelp::KXPreferencesProactiveHelp(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Hilfe"), tr("Hinweise werden an passender Stelle eingeblendet."))
{
    setObjectName(QStringLiteral("KXPreferencesProactiveHelp"));
}
