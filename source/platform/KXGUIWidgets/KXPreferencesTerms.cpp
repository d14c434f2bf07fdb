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

// The texts themselves belong to the provider; the program ships none.
QString termsNoteOf(bool flag)
{
    QString note = KXPreferencesTerms::tr("Dieser Text wird von Ihrem Anbieter bereitgestellt.");
    if (flag)
        note += QLatin1Char('\n') + KXPreferencesTerms::tr("Beim Beenden darf das Programmprotokoll gesendet werden.");
    return note;
}
}

KXPreferencesTerms::KXPreferencesTerms(QWidget* parent, KXPreferencesType type, bool flag)
    : KXPreferencesPlaceholderBox(parent, titleOf(type), termsNoteOf(flag), type),
      myFlag(flag)
{
    setObjectName(QStringLiteral("KXPreferencesTerms%1").arg(type));
}
