/*
 * Words the shipping day or window with German day names, whatever the system's locale is.
 */
#include "KXAPMShippingDate.h"

#include <QLocale>

QString KXAPMShippingDate::createShippingDateHint(bool richText) const
{
    if (!isValid())
        return tr("Der Versandtermin wird in der Bestellübersicht berechnet.");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString format = QStringLiteral("ddd, dd.MM.yyyy");
    QString date = german.toString(myMinDate, format);
    // Without a valid maximum the constructor sets both dates equal, so one day is shown.
    if (myMaxDate > myMinDate)
        date = tr("%1 bis %2").arg(date, german.toString(myMaxDate, format));
    if (richText)
        date = QStringLiteral("<b>%1</b>").arg(date.toHtmlEscaped());
    return tr("Voraussichtlicher Versand: %1").arg(date);
}
