#include "KXFontFamilyAction.h"

#include <QAbstractItemModel>

void KXFontFamilyAction::setFontModels(QAbstractItemModel* printable, QAbstractItemModel* spotColor)
{
    // The action owns the lists it shows; earlier lists go.
    for (QAbstractItemModel* old : {myPrintable.data(), mySpotColor.data()}) {
        if (old && old != printable && old != spotColor && old->parent() == this)
            old->deleteLater();
    }
    for (QAbstractItemModel* model : {printable, spotColor}) {
        if (model && !model->parent())
            model->setParent(this);
    }
    myPrintable = printable;
    mySpotColor = spotColor;
}
