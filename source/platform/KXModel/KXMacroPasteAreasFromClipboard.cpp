/*
 * Builds areas from the clipboard XML, pairs them with the selected areas by type, and copies
 * content across for the pairs that differ. The same pairing serves changesSomething() and the
 * run, so both judge alike.
 */
#include "KXMacroPasteAreasFromClipboard.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXTemplatePaster.h"

KXMacroPasteAreasFromClipboard::KXMacroPasteAreasFromClipboard(KXPage* page, const KXAreaAbstractList& areas,
                                                               const QString& templateXml)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myAreas(areas), myXml(templateXml)
{
    myClipboardAreas = KXTemplatePaster::instance()->buildAreas(KXTemplatePaster::areaDefinitions(myXml));
}

KXMacroPasteAreasFromClipboard::~KXMacroPasteAreasFromClipboard()
{
    qDeleteAll(myClipboardAreas);
}

QList<QPair<KXAreaAbstract*, KXAreaAbstract*>> KXMacroPasteAreasFromClipboard::contents() const
{
    // A working copy: taking areas out of it leaves myClipboardAreas complete for the next call
    // and for the destructor, which deletes them.
    KXAreaAbstractList available = myClipboardAreas;
    QList<QPair<KXAreaAbstract*, KXAreaAbstract*>> result;
    for (KXAreaAbstract* area : myAreas) {
        if (!area)
            continue;
        for (int i = 0; i < available.size(); ++i) {
            if (available.at(i)->areaType() != area->areaType())
                continue;
            // Used up even when the content is equal: if the first photo area already shows
            // clipboard photo A, the second is still compared with B, not with A.
            KXAreaAbstract* source = available.takeAt(i);
            if (!area->showsSameContentAs(*source))
                result.append(qMakePair(area, source));
            break;
        }
    }
    return result;
}

bool KXMacroPasteAreasFromClipboard::doCoreAction()
{
    const QList<QPair<KXAreaAbstract*, KXAreaAbstract*>> changes = contents();
    for (const auto& change : changes)
        change.first->takeContentOf(*change.second);
    return !changes.isEmpty();
}
