#include "KXAutoLayoutController.h"

#include "KXAreaAbstract.h"
#include "KXEditorSettings.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QtMath>

KXAutoLayoutController::KXAutoLayoutController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoLayoutController"));
}

void KXAutoLayoutController::activateAutoLayout(bool on)
{
    myActive = on;
    KXEditorSettings::instance()->setAutoLayoutEnabled(on);
}

bool KXAutoLayoutController::fire(KXPage* page, const QString& layoutName, KXMacroListOfCommands* macro,
                                  bool keepOrder)
{
    Q_UNUSED(layoutName)
    Q_UNUSED(keepOrder)
    if (!page || !page->model())
        return false;
    const KXAreaAbstractList areas = page->findSomeAreas(KXAreaTypePhoto);
    if (areas.isEmpty())
        return false;
    KXMacroListOfCommands ownMacro(page->model());
    KXMacro* step = macro ? static_cast<KXMacro*>(macro) : &ownMacro;
    step->beginMacro();
    const int columns = qCeil(qSqrt(areas.size()));
    const int rows = qCeil(areas.size() / qreal(columns));
    const QSizeF cell(page->size().width() / columns, page->size().height() / rows);
    // A tenth of each cell stays free around the photo.
    const QSizeF margin = cell * 0.05;
    for (int i = 0; i < areas.size(); ++i) {
        const QPointF topLeft((i % columns) * cell.width(), (i / columns) * cell.height());
        areas.at(i)->setRect(QRectF(topLeft + QPointF(margin.width(), margin.height()), cell - margin * 2));
    }
    step->endMacro();
    emit layoutFired(page);
    return true;
}

bool KXAutoLayoutController::canWorkOnModel(const KXModel* model) const
{
    return model && model->hasArticleClass(KXArticleClass(1));
}

bool KXAutoLayoutController::canWorkOnThisScene(const KXScene* scene) const
{
    return scene && scene->canCreateArea(KXAreaTypePhoto) && !scene->usableAndUnlockedPages().isEmpty();
}
