#include "KXBillRendererTextResource.h"

#include <QCoreApplication>

QString KXBillRendererTextResource::text(int number) const
{
    QString text;
    switch (myType) {
    case BILLSUM:
        text = QCoreApplication::translate("KXBillRendererTextResource", "Summe");
        break;
    case AMOUNT_HEADER:
        text = QCoreApplication::translate("KXBillRendererTextResource", "Anzahl");
        break;
    case FORMAT_HEADER:
        text = QCoreApplication::translate("KXBillRendererTextResource", "Format");
        break;
    case PRICE:
        text = QCoreApplication::translate("KXBillRendererTextResource", "Preis");
        break;
    default:
        break;
    }
    if (myType == 8 || myType == 25)
        text = text.arg(number);
    return text;
}
