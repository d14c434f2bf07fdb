#include "KXAreaCreationController.h"

#include "KXAreaAbstract.h"
#include "KXMacroModel.h"
#include "KXPage.h"
#include "KXPhotoFunPosition.h"

namespace {
// New areas take a quarter of the page's shorter side and step along the
// diagonal, so that none hides the one before.
const qreal AREA_SHARE = 0.25;
const qreal STEP_SHARE = 0.1;

class CreateAreasMacro : public KXMacroModel
{
public:
    CreateAreasMacro(const KXFotoList& fotos, const KXPhotoFunPosition& position)
        : KXMacroModel(position.page() ? position.page()->model() : nullptr), myFotos(fotos), myPosition(position)
    {
    }
    KXAreaAbstractList created;

protected:
    bool doCoreAction() override
    {
        KXPage* page = myPosition.page();
        const QSizeF pageSize = page->size();
        const qreal side = qMin(pageSize.width(), pageSize.height()) * AREA_SHARE;
        const qreal step = side * STEP_SHARE;
        QPointF topLeft = myPosition.point();
        for (const KXFoto& foto : myFotos) {
            // Videos print as their frame in a photo area of this product.
            KXAreaAbstract* area = page->addArea(KXAreaPhoto);
            const qreal x = qBound<qreal>(0, topLeft.x(), qMax<qreal>(0, pageSize.width() - side));
            const qreal y = qBound<qreal>(0, topLeft.y(), qMax<qreal>(0, pageSize.height() - side));
            area->setRect(QRectF(x, y, side, side));
            area->setContent(foto.path());
            created << area;
            topLeft += QPointF(step, step);
        }
        return !created.isEmpty();
    }

private:
    KXFotoList myFotos;
    KXPhotoFunPosition myPosition;
};
}

KXAreaCreationController::KXAreaCreationController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("areaCreationController"));
}

KXAreaAbstractList KXAreaCreationController::createAndFill(const KXFotoList& fotos,
                                                           const KXPhotoFunPosition& position)
{
    const KXPhotoFunPosition target = position.normalized();
    if (!target.page() || fotos.isEmpty())
        return {};
    CreateAreasMacro macro(fotos, target);
    macro.execute();
    return macro.created;
}
