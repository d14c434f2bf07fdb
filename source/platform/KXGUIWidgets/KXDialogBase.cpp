#include "KXDialogBase.h"

#include <QCoreApplication>

QString KXDialogBase::priceListHint(bool canPointOfSale, const QString& linkStyle, const QString& text)
{
    const QString link = QStringLiteral("<a href=\"pricelist\" %1>%2</a>");
    QString hint = canPointOfSale
        ? QCoreApplication::translate("KXDialogBase", "Alle Preise inkl. MwSt., %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Preisliste")))
        : QCoreApplication::translate("KXDialogBase", "Alle Preise inkl. MwSt., zzgl. %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Versandkosten")));
    if (!text.isEmpty())
        hint += QLatin1Char(' ') + text;
    return hint;
}

QString KXDialogBase::priceListHintDoubleLinerFormatted(bool canPointOfSale, const QString& linkStyle,
                                                       const QString& text)
{
    const QString link = QStringLiteral("<a href=\"pricelist\" %1>%2</a>");
    QString hint = canPointOfSale
        ? QCoreApplication::translate("KXDialogBase", "* Alle Preise inkl. MwSt.,<br>%1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Preisliste")))
        : QCoreApplication::translate("KXDialogBase", "* Alle Preise inkl. MwSt.,<br>zzgl. %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Versandkosten")));
    if (!text.isEmpty())
        hint += QStringLiteral("<br>") + text;
    return hint;
}
