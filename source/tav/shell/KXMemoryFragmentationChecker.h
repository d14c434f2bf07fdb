#pragma once

#include "KXFoto.h"
#include "KXSingleton.h"

#include <QObject>
#include <QVector>

// Before the cart page shows, checks whether the heap can still take two
// decoded copies of the biggest picture in the cart, and warns the user
// when it cannot.
class KXMemoryFragmentationChecker : public QObject, public KXSingleton<KXMemoryFragmentationChecker>
{
    Q_OBJECT
    friend class KXSingleton<KXMemoryFragmentationChecker>;

public:
    // Bytes of the decoded image (four per pixel) of the cart photo with
    // the largest file; 0 without such a photo. In 64 bits: big panoramas
    // pass 4 GiB.
    quint64 neededSizeForBiggestPictureInCart() const;
    // True when not all of count blocks of size bytes could be allocated.
    // Every block obtained is released again.
    static bool fragmentationIsCritical(quint64 size, int count);

public slots:
    void checkFragmentationInCart();

private:
    KXMemoryFragmentationChecker() = default;
    // Each photo of the cart once, in the order of the positions.
    static QVector<KXFoto> distinctFotosInCart();
};
