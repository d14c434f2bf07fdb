#include "KXFontFamilyAction.h"

#include <QAbstractItemModel>

void KXFontFamilyAction::setFontModels(QAbstractItemModel* printable, QAbstractItemModel* spotColor)
{
    myPrintable = printable;
    mySpotColor = spotColor;
}
