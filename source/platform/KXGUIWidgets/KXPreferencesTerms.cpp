#include "KXPreferencesTerms.h"

namespace {
QString titleOf(KXPreferencesType type)
{
    switch (type) {
    case 256:
        return KXPreferencesTerms::tr("Datenschutzerklärung");
    case 512:
        return KXPreferencesTerms::tr("Allgemeine Geschäftsbedingungen");
    default:
        return KXPreferencesTerms::tr("Impressum");
    }
}
}

KXPreferencesTerms::KXPreferencesTerms(QWidget* parent, KXPreferencesType type, bool flag)
    : KXPreferencesPlaceholderBox(parent, titleOf(type),
                                  flag ? tr("Beim Beenden darf das Programmprotokoll gesendet werden.") : QString(), type),
      myFlag(flag)
{
    setObjectName(QStringLiteral("KXPreferencesTerms%1").arg(type));
}
