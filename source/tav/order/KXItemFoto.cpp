/*
 * Rates one photo against print articles and loads it for production. The quality figures start
 * from size(), which asks the media loader each time, so they follow a photo exchanged by setFoto.
 * Loading first waits for a photo still being made and then goes down through smaller sizes until
 * one loads.
 */
#include "KXItemFoto.h"

#include "KXAPMStatus.h"
#include "KXFotoAccess.h"
#include "KXFotoStatusRegistry.h"
#include "KXMath.h"
#include "KXMediaLoader.h"
#include "KXOCRBillPosition.h"
#include "KXPlatformIndependent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtMath>

namespace {
// Background priority and caching option of the production's photo loads.
const int LOAD_PRIORITY = 4;
const int NO_CACHING = 0;
const int WAIT_PASSES = 20;
const int WAIT_PASS_MS = 500;
const int LOAD_TRIES = 5;

// Rounds each side on its own: 4001 x 3000 divided by 2 gives 2001 x 1500.
QSize divided(const QSize& size, int divisor)
{
    return QSize(qRound(double(size.width()) / divisor), qRound(double(size.height()) / divisor));
}
}

KXItemFoto::KXItemFoto(const KXFoto& foto)
    : KXOrderableItem(KXFotoAccess::source(foto, KXFotoRelationshipRoot).description()), myFoto(foto)
{
}

// changed() is emitted even when the same photo is set again.
void KXItemFoto::setFoto(const KXFoto& foto)
{
    myFoto = foto;
    emit changed();
}

QSize KXItemFoto::size() const
{
    return KXMediaLoader::instance()->pixelSize(KXMediaDescriptor(myFoto.localFileInfo(), KXVideoFrameIndex()));
}

double KXItemFoto::qualityRatio(const QSize& needed) const
{
    return KXMath::qualityRatio(size(), needed);
}

bool KXItemFoto::acceptArticle(const KXArticle& article) const
{
    return article.hasArticleClass(KXArticleClass(PHOTO_PRINT_CLASSES));
}

double KXItemFoto::qualityRatio(const KXArticle& article) const
{
    // An article outside the photo-print classes gets the ratio 0.0 without being asked for its
    // pixel size.
    if (!acceptArticle(article))
        return 0.0;
    return qualityRatio(article.requiredPixelSize(KXPageType(8), -1));
}

int KXItemFoto::absoluteQuality(const KXArticle& article) const
{
    const QSizeF printSize = article.printSizeInMM();
    QSize pixels = size();
    // The longer pixel side is compared with the print's width, so a portrait photo of 3000 x 4000
    // is rated as 4000 x 3000.
    if (pixels.height() > pixels.width())
        pixels.transpose();
    const double zoom = KXFotoAccess::metaData(myFoto, LOAD_PRIORITY, false).digitalZoomRatio();
    // Digitally zoomed photos hold fewer real pixels than they show.
    const int width = qRound(pixels.width() / zoom);
    const int height = qRound(pixels.height() / zoom);
    // The weaker direction decides. 4000 x 3000 pixels at zoom 2 count as 2000 x 1500; on 150 x
    // 100 mm that is 13.3 and 15 pixels per mm, and 13.3 is rated.
    const double pixelsPerMM = qMin(width / printSize.width(), height / printSize.height());
    return int(article.qualityOnScaleForPPMM(pixelsPerMM));
}

void KXItemFoto::buildXTCI(QDomElement& element, int quantity, const KXArticle& article, int position,
                           int referencePosition, const KXOCRBillPosition& billPosition) const
{
    // Photo prints are described by the production data of the order.
    Q_UNUSED(element)
    Q_UNUSED(quantity)
    Q_UNUSED(article)
    Q_UNUSED(position)
    Q_UNUSED(referencePosition)
    Q_UNUSED(billPosition)
}

// Unlike buildXTCI, this does write a position, so that the price calculation sees the print and
// its quantity.
void KXItemFoto::buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity, const KXArticle& article,
                                                           int position, const KXAPMStatus& status)
{
    Q_UNUSED(status)
    QDomElement element = buildOrderPositionElement(parent);
    fillXTCIOrderPositionForOrderCalculation(element, quantity, article, position);
}

bool KXItemFoto::allowABKbyContent() const
{
    return !KXFotoAccess::isAboProhibited(myFoto);
}

QImage KXItemFoto::loadImageAsBigAsPossible(int* scale)
{
    KXFotoStatusRegistry* status = KXFotoStatusRegistry::instance();
    for (int pass = 0; pass < WAIT_PASSES; ++pass) {
        // Stops waiting as soon as the photo is there, or when nobody is making it and waiting
        // would be in vain.
        if (status->isManifestated(myFoto) || !status->isWaitingForManifestation(myFoto))
            break;
        // Other slots can run here while this method is still under way, so callers must expect
        // the cart or the window to change meanwhile.
        QCoreApplication::processEvents();
        KXPlatformIndependent::instance()->wait(WAIT_PASS_MS);
    }
    if (!status->isManifestated(myFoto)) {
        qWarning() << "foto is missing";
        return QImage();
    }
    QImage image = KXFotoAccess::fullRes(myFoto, LOAD_PRIORITY, NO_CACHING).image();
    int divisor = 1;
    int triesLeft = LOAD_TRIES;
    // Each try halves both sides, so it needs a quarter of the memory.
    while (image.isNull()) {
        // The divisor grows before the tries are counted: after the full size, 2, 4, 8 and 16 are
        // loaded, and the fifth pass sets 32 and leaves without loading. A divisor of 32 therefore
        // means failure, not a size.
        divisor *= 2;
        if (--triesLeft == 0)
            break;
        image = KXFotoAccess::drawable(myFoto, divided(size(), divisor), LOAD_PRIORITY, NO_CACHING, nullptr).image();
    }
    if (divisor != 1)
        qWarning().noquote() << QStringLiteral("low memory warning! Using lower resolution of image. Scale=1/%1").arg(divisor);
    if (scale)
        *scale = divisor;
    return image;
}
