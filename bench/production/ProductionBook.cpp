/*
 * Builds the model of a photo book with predictable content and lists the photo files it uses.
 * create places photo areas on both pages of a double page with the cells of grid and styles them
 * with decorate, all driven by one running index. photosOfAreas repeats that index rule without
 * building a model, so a change to the order or number of areas in one must be made in the other.
 * Both need at least one photo as soon as there is an area, because they take the index modulo the
 * number of photos.
 */
#include "ProductionBook.h"

#include "KXAreaClipart.h"
#include "KXAreaDecoration.h"
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXConfiguredDecoration.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXProjectIdentifier.h"
#include "KXScene.h"

#include <QtMath>

namespace {
// A4 portrait in tenths of a millimetre.
const QSizeF PAGE(2100, 2970);
const double MARGIN = 150;
const double GAP = 100;
// Room for the caption at the foot of the page.
const double FOOT = 250;
const int BLURS_MM[] = {0, 5, 12};
const QStringList CLIPARTS{QStringLiteral("herz"), QStringLiteral("sonne"), QStringLiteral("stern")};

// The cells of a grid of `count` areas in the page's free room, in rows of
// at most two.
QList<QRectF> grid(int count)
{
    QList<QRectF> cells;
    // Happens for the right page when a double page has a single photo area.
    if (count <= 0)
        return cells;
    const int columns = count == 1 ? 1 : 2;
    // Rounds up: three areas make two rows, and the third stands alone in the second row, no wider
    // than the others.
    const int rows = (count + columns - 1) / columns;
    const double width = (PAGE.width() - 2 * MARGIN - (columns - 1) * GAP) / columns;
    // One row is 2420 high; two rows share that less the gap, 1160 each.
    const double height = (PAGE.height() - 2 * MARGIN - FOOT - (rows - 1) * GAP) / rows;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        cells << QRectF(MARGIN + column * (width + GAP), MARGIN + row * (height + GAP), width, height);
    }
    return cells;
}

// The choices repeat after 12 areas. Index 5, for example, gets alpha 0.8, rounded corners, a 12
// mm blur and no frame. Rounded corners fall on odd indexes only, so they never meet a frame.
void decorate(KXAreaFoto* area, int index)
{
    KXAreaDecoration decoration = area->decoration();
    decoration.setAlpha(index % 2 ? 0.8 : 1.0);
    if (index % 4 == 1) {
        KXCornersConfiguration corners;
        corners.setEnabled(true);
        for (const KXCorner& corner : KXCorner::all())
            corners.setConfiguration(corner, KXCornerConfiguration(KXCornerShapeRound, KXDistance(150)));
        decoration.setCornersConfiguration(corners);
    }
    KXShadowConfig shadow;
    shadow.setEnabled(true);
    shadow.setDistance(KXDistance::fromShown(3));
    shadow.setBlur(KXDistance::fromShown(BLURS_MM[index % 3]));
    shadow.setIntensityInPercent(60);
    shadow.setAngle(KXAngle(135));
    decoration.setShadowConfig(shadow);
    if (index % 2 == 0) {
        KXBorderConfig frame;
        frame.setIsEnabled(true);
        frame.setWidth(KXDistance::fromShown(2));
        frame.setColor(Qt::white);
        frame.setBorderPosition(KXBorderPositionInside);
        decoration.setBorderConfig(frame);
    }
    area->applyDecorationValue(decoration);
}
}

KXModel* ProductionBook::create(const QStringList& photos, int doublePages, int areasPerDoublePage)
{
    auto* model = new KXModel;
    model->setArticleId(1001);
    model->setTitle(QStringLiteral("Produktions-Fotobuch"));
    model->setProjectIdentifier(KXProjectIdentifier(QStringLiteral("production-bench")));
    int next = 0;
    for (int s = 0; s < doublePages; ++s) {
        KXScene* scene = model->addScene();
        for (int side = 0; side < 2; ++side) {
            KXPage* page = scene->addPage(2);
            page->setSize(PAGE);
            // The left page takes the odd one of an odd count.
            const int count = side == 0 ? (areasPerDoublePage + 1) / 2 : areasPerDoublePage / 2;
            for (const QRectF& cell : grid(count)) {
                auto* photo = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
                photo->setRect(cell);
                // next runs on across pages and double pages; with three photos, the area of index
                // 3 shows the first one again.
                photo->setFoto(KXFoto(photos.value(next % photos.size())));
                decorate(photo, next);
                ++next;
            }
        }
        auto* text = scene->leftPage()->addArea<KXAreaText>(KXAreaTypeText);
        // The cells end at 2570; the caption starts a gap below, at 2670, and ends at the lower
        // margin, 2820.
        text->setRect(QRectF(MARGIN, PAGE.height() - MARGIN - FOOT + GAP, 1500, FOOT - GAP));
        text->setText(QStringLiteral("Reisetag %1 – Blick über das Tal").arg(s + 1));
        auto* clipart = scene->pages().at(1)->addArea<KXAreaClipart>(KXAreaTypeClipart);
        clipart->setRect(QRectF(PAGE.width() - MARGIN - 200, PAGE.height() - MARGIN - 200, 200, 200));
        clipart->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(CLIPARTS.at(s % CLIPARTS.size()))));
    }
    return model;
}

QStringList ProductionBook::photosOfAreas(const QStringList& photos, int doublePages, int areasPerDoublePage)
{
    QStringList used;
    // The two page halves of create add up to areasPerDoublePage, for odd counts too: 5 is 3 + 2.
    for (int i = 0; i < doublePages * areasPerDoublePage; ++i)
        used << photos.value(i % photos.size());
    return used;
}
