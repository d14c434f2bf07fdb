#include "KXPreferencesImageProcessing.h"

KXPreferencesImageProcessing::KXPreferencesImageProcessing(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Bildverarbeitung"), tr("Fotos werden mit allen verfügbaren Prozessorkernen verarbeitet."))
{
    setObjectName(QStringLiteral("KXPreferencesImageProcessing"));
}
