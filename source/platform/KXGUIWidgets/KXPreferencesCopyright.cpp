#include "KXPreferencesCopyright.h"

KXPreferencesCopyright::KXPreferencesCopyright(QWidget* parent, const QStringList& lines)
    : KXPreferencesPlaceholderBox(parent, tr("Copyright-Hinweise"), lines.join(QLatin1Char('\n'))), myLines(lines)
{
    setObjectName(QStringLiteral("KXPreferencesCopyright"));
}
