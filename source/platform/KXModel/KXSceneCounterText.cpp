#include "KXSceneCounterText.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QCoreApplication>

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("KXSceneCounterText", text);
}

// The highest page number a scene's pages carry; 0 when none has one.
int numberOf(const KXScene* scene)
{
    int number = 0;
    for (const KXPage* page : scene->pages())
        number = qMax(number, page->visiblePageNumber());
    return number;
}
} // namespace

QString KXSceneCounterText::text(const KXModel& model, const KXScene* scene)
{
    if (!scene)
        return QString();
    const QList<KXScene*> scenes = model.scenes();
    const int index = model.sceneNumber(scene);
    if (scene->pages().size() >= 2)
        return translated("Doppelseite %1 von %2").arg(index + 1).arg(scenes.size());
    int last = 0;
    for (const KXScene* other : scenes)
        last = qMax(last, numberOf(other));
    const int number = numberOf(scene);
    if (number > 0)
        return translated("Seite %1 von %2").arg(number).arg(last);
    // A cover or title sheet: named as the storyboard names it.
    if (model.hasCover())
        return translated("Einband");
    return translated("Seite %1 von %2").arg(index + 1).arg(scenes.size());
}
