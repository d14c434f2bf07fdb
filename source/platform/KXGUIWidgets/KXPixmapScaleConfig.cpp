/*
 * Loads the named picture anew at each pixmap() call and scales it only if the size is valid.
 */
#include "KXPixmapScaleConfig.h"

#include "KXGUIWidgetsConfig.h"

QPixmap KXPixmapScaleConfig::pixmap() const
{
    if (myName.isEmpty())
        return QPixmap();
    const QPixmap picture = KXGUIWidgetsConfig::loadPixmapById(myName, myVariant);
    if (picture.isNull() || !mySize.isValid())
        return picture;
    return picture.scaled(mySize, myRatioMode, myTransformMode);
}
