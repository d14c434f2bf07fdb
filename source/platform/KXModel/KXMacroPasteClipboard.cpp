/*
 * Sorts the clipboard's area definitions by target page, pastes each group with the common offset,
 * and tells the model about the new areas. The mapping is worked out without changing anything, so
 * it can also be asked for on its own.
 */
#include "KXMacroPasteClipboard.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplatePaster.h"

#include <algorithm>

KXMacroPasteClipboard::KXMacroPasteClipboard(KXScene* scene, KXPage* page, const QString& templateXml,
                                             const QPointF& offset)
    : KXMacroModel(scene ? scene->model() : nullptr), myScene(scene), myPage(page), myXml(templateXml), myOffset(offset)
{
}

QList<QPair<KXPage*, QList<QDomElement>>> KXMacroPasteClipboard::calculateTemplate2PageMapping() const
{
    QList<QPair<KXPage*, QList<QDomElement>>> mapping;
    if (!myScene || !myPage)
        return mapping;
    const QList<KXPage*> pages = myScene->pages();
    // A page that is not on the double page gives -1, which becomes 0.
    const int first = qMax(0, pages.indexOf(myPage));
    for (const QDomElement& definition : KXTemplatePaster::areaDefinitions(myXml)) {
        // With the second of two pages as target, first is 1; a definition with page 1 asks for
        // index 2, which does not exist, and falls back to myPage. A missing attribute counts as
        // 0.
        KXPage* target = pages.value(first + definition.attribute(QStringLiteral("page")).toInt(), myPage);
        if (!target->isUsable() || target->isLocked())
            target = myPage;
        // Definitions for one page share an entry in their original order, so pasteAreas() runs
        // once per page.
        auto entry = std::find_if(mapping.begin(), mapping.end(),
                                  [target](const QPair<KXPage*, QList<QDomElement>>& each) { return each.first == target; });
        if (entry == mapping.end())
            mapping.append({target, {definition}});
        else
            entry->second << definition;
    }
    return mapping;
}

bool KXMacroPasteClipboard::doCoreAction()
{
    myPasted.clear();
    for (const auto& entry : calculateTemplate2PageMapping())
        myPasted += KXTemplatePaster::instance()->pasteAreas(entry.second, entry.first, myOffset);
    // The editor selects what came in.
    if (!myPasted.isEmpty() && myScene && myScene->model())
        emit myScene->model()->notifyNewAreasAdded(myPasted);
    return !myPasted.isEmpty();
}
