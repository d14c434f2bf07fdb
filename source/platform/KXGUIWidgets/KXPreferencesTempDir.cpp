#include "KXPreferencesTempDir.h"

KXPreferencesTempDir::KXPreferencesTempDir(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Temporäre Dateien"), tr("Temporäre Dateien werden im Datenordner des Programms abgelegt."))
{
    setObjectName(QStringLiteral("KXPreferencesTempDir"));
}
