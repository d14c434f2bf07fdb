#include "KXMacroPasteAreasFromClipboard.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXTemplatePaster.h"

KXMacroPasteAreasFromClipboard::KXMacroPasteAreasFromClipboard(KXPage* page, const KXAreaAbstractList& areas,
                                                               const QString& templateXml)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myAreas(areas), myXml(templateXml)
{
}

QList<QPair<KXAreaAbstract*, QString>> KXMacroPasteAreasFromClipboard::contents() const
{
    QList<QDomElement> definitions = KXTemplatePaster::areaDefinitions(myXml);
    QList<QPair<KXAreaAbstract*, QString>> result;
    for (KXAreaAbstract* area : myAreas) {
        if (!area)
            continue;
        for (int i = 0; i < definitions.size(); ++i) {
            if (definitions.at(i).attribute(QStringLiteral("type")).toInt() != area->areaType())
                continue;
            const QString content = definitions.takeAt(i).text();
            if (content != area->content())
                result.append({area, content});
            break;
        }
    }
    return result;
}

bool KXMacroPasteAreasFromClipboard::doCoreAction()
{
    const QList<QPair<KXAreaAbstract*, QString>> changes = contents();
    for (const auto& change : changes)
        change.first->setContent(change.second);
    return !changes.isEmpty();
}
