/*
 * Renders an area's shadow, scales it to the size it has on the page, and saves it as two files,
 * one for the shape and one for the black surface. Each preparation also stores the shadow's
 * position, and the page tests and the sheet rectangles are worked out from that stored value.
 * They therefore give useful answers only after a preparation, and they keep the old position if
 * the area changes afterwards.
 */
#include "KXOptimizeShadow.h"

#include "KXAreaAbstract.h"
#include "KXImageFileHandler.h"
#include "KXOptimizeJob.h"
#include "KXPage.h"
#include "KXPrintDensity.h"
#include "KXScene.h"
#include "KXShadowBuilder.h"
#include "KXShadowBuilderFromImage.h"

#include <QCoreApplication>
#include <QtMath>

namespace {
constexpr int SHADOW_RENDERING_RULE = 13070720;
// Pages of this type never carry a shadow.
constexpr int SHADOWLESS_PAGE_TYPE = 16;
constexpr KXErrorType SHADOW_FILE_UNWRITABLE = 256;

// The nearest integer, a half going upwards.
int nearestHalfUp(double value)
{
    // Rounding down after adding a half treats both sides of zero alike: 2.5 becomes 3 and -2.5
    // becomes -2.
    return qFloor(value + 0.5);
}
}

KXOptimizeShadow::KXOptimizeShadow(KXAreaAbstract* area, const QString& baseName)
    : myArea(area), myAlphaFile(baseName, QStringLiteral("_SA.JPG")), myBlackFile(baseName, QStringLiteral("_SB.JPG"))
{
}

int KXOptimizeShadow::costOfShadow() const
{
    if (!myArea || !myArea->hasShadow())
        return 0;
    const KXShadowConfig config = myArea->shadowConfig();
    // An invalid blur counts as 0, and a fraction is cut off, so a blur of 0.7 is priced as a
    // sharp shadow.
    const int blur = config.blur().isValid() ? int(config.blur().value()) : 0;
    const QSizeF size = myArea->sizeInModel();
    if (blur == 0)
        return KXOptimizeJob::calculatePreparationCostsPixelBased(size);
    const int units = int(size.width() * size.height() / 500.0);
    // An area of 300 by 400 gives 240 units: blur 10 costs 240, blur 5 costs 5 * 24 = 120. The
    // division comes first and drops the remainder, so below 10 units a blur of 1 to 9 costs 0.
    return blur > 9 ? units : blur * (units / 10);
}

KXPhotoFunPosition KXOptimizeShadow::effectiveShadowPosition() const
{
    if (!myArea)
        return KXPhotoFunPosition();
    const KXPhotoFunPosition position = myArea->position();
    const KXShadowConfig config = myArea->shadowConfig();
    if (!config.enabled())
        return KXPhotoFunPosition();
    const QRectF rect = position.rect();
    const QPointF centre = rect.center() + config.calcOffset(10);
    const QSizeF size = position.size() + config.extraOverhangSize() + myArea->borderConfig().extraSizeInPixels();
    KXPhotoFunPosition shadow = position;
    // The rectangle is rebuilt around the moved centre, so the extra size spreads evenly to both
    // sides. An area from 0 to 100 with offset 5 and 20 extra has its centre at 55 and runs from
    // -5 to 115.
    shadow.setRect(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
    return shadow;
}

bool KXOptimizeShadow::prepareShadow(ShadowResultType type, KXErrorHistory* history, const QString& name)
{
    // Having no shadow is a success, not an error; the stored position is left as it was.
    if (!myArea || !myArea->hasShadow())
        return true;
    const KXShadowBuilder builder(type, myArea);
    return saveShadow(builder.buildShadowImage(1.0, KXRenderingRule(SHADOW_RENDERING_RULE), true), history, name);
}

bool KXOptimizeShadow::prepareShadowfromImage(const QImage& image, ShadowResultType type, KXErrorHistory* history,
                                              const QString& name)
{
    if (!myArea || !myArea->hasShadow())
        return true;
    const KXShadowBuilderFromImage builder(image, type, myArea);
    return saveShadow(builder.buildShadowImage(1.0, KXRenderingRule(SHADOW_RENDERING_RULE), true), history, name);
}

bool KXOptimizeShadow::saveShadow(const QImage& shadow, KXErrorHistory* history, const QString& name)
{
    const KXPhotoFunPosition position = effectiveShadowPosition();
    const QSize size(nearestHalfUp(position.size().width()), nearestHalfUp(position.size().height()));
    // The proportions are ignored on purpose: the image has to fill the rounded shadow size
    // exactly, or it would not match the rectangle declared for it.
    QImage scaled = shadow.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    KXPrintDensity::setModelSize(scaled, position.size());
    bool ok = saveShadowAlphaChannel(scaled, history, name);
    // The black image is of no use without the mask that shapes it, so it is not tried once the
    // mask has failed. This way a failure is also recorded just once.
    if (ok)
        ok = saveBlackShadowImage(scaled, history, name);
    // The position is stored whatever the result, so a filled rectangle does not prove that the
    // files were written.
    myShadowRect = position;
    return ok;
}

bool KXOptimizeShadow::saveShadowAlphaChannel(const QImage& image, KXErrorHistory* history, const QString& name)
{
    const bool ok = !image.isNull() && myAlphaFile.saveAlphaChannel(image, 1.0);
    if (!ok)
        recordUnwritableFileIfNecessary(QCoreApplication::translate("KXOptimizeShadow", "Alpha Maske des Schattens von %1"),
                                        history, name);
    return ok;
}

bool KXOptimizeShadow::saveBlackShadowImage(const QImage& image, KXErrorHistory* history, const QString& name)
{
    // RGB32 carries no transparency, so the black image loses its shape here; the shape is kept in
    // the alpha mask alone.
    const bool ok = !image.isNull() &&
                    KXImageFileHandler::saveQImage(image.convertToFormat(QImage::Format_RGB32), myBlackFile.fileInfo(), true);
    if (!ok)
        recordUnwritableFileIfNecessary(QCoreApplication::translate("KXOptimizeShadow", "Schatten von %1"), history, name);
    return ok;
}

void KXOptimizeShadow::recordUnwritableFileIfNecessary(const QString& text, KXErrorHistory* history,
                                                       const QString& name) const
{
    if (history)
        history->append(SHADOW_FILE_UNWRITABLE, text.arg(name));
}

bool KXOptimizeShadow::renderShadowHere(KXPage* page) const
{
    if (!page || page->isType(SHADOWLESS_PAGE_TYPE))
        return false;
    const KXPageList pages = myShadowRect.productionPages();
    if (!myArea || !myArea->hasShadow())
        return false;
    // Pages are compared by their production page number, not by pointer, so another page object
    // with the same number also matches.
    return pages.containsPageWithProductionPageNumber(page->productionPageNumber());
}

bool KXOptimizeShadow::shadowShouldBeRendered(KXPage* page) const
{
    // This test is purely geometric: unlike renderShadowHere it looks neither at the page type nor
    // at whether the area still has a shadow.
    return myShadowRect.intersects(page);
}

KXPage* KXOptimizeShadow::sourcePage() const
{
    return myArea ? myArea->position().page() : nullptr;
}

QRect KXOptimizeShadow::calculateShadowRectForTransmission(KXPage* page) const
{
    QPointF offset;
    if (page) {
        // The source page's coordinates taken over into the target page's.
        KXScene* scene = page->scene();
        if (scene && sourcePage() && sourcePage() != page)
            offset = scene->offsetBetween(page, sourcePage());
        offset += page->bleedingOffset();
    }
    const QRectF r = myShadowRect.rect();
    // The edges are rounded, not the width, so that neighbouring rectangles meet without a gap.
    // QRect includes its bottom right corner, hence the -1: x 10.4 with width 20.3 runs from 10 to
    // 31 - 1 = 30, which is 21 wide.
    const QRect rect(QPoint(nearestHalfUp(r.x()), nearestHalfUp(r.y())),
                     QPoint(nearestHalfUp(r.x() + r.width()) - 1, nearestHalfUp(r.y() + r.height()) - 1));
    // The offset is rounded on its own and applied last, so the rectangle keeps the same whole
    // size on every page.
    return rect.translated(offset.toPoint());
}

KXRotatedRect KXOptimizeShadow::createShadowRectForTransmission(KXPage* page) const
{
    const QRect rect = calculateShadowRectForTransmission(page);
    // The rectangle is passed on unrotated, with the area's angle beside it; without an area a
    // default angle is used.
    return KXRotatedRect(QRectF(rect.x(), rect.y(), rect.width(), rect.height()),
                         myArea ? myArea->rotation() : KXAngle());
}
