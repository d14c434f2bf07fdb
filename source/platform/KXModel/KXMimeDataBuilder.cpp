/*
 * Writes a list of areas as one XML document and stores it as UTF-8 in the mime data. A first pass
 * finds the lowest page index, and a second writes each area with its page relative to that one.
 * Null entries in the list are skipped in both passes.
 */
#include "KXMimeDataBuilder.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDomDocument>
#include <QMimeData>

namespace {
int pageIndexInScene(const KXAreaAbstract* area)
{
    KXPage* page = area->page();
    KXScene* scene = page ? page->scene() : nullptr;
    // An area without a page or scene counts as lying on the first page.
    return scene ? scene->pages().indexOf(page) : 0;
}
}

QString KXMimeDataBuilder::templateXml(const KXAreaAbstractList& areas, int buildingRules)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("template"));
    root.setAttribute(QStringLiteral("kind"), QStringLiteral("clipboard"));
    root.setAttribute(QStringLiteral("rules"), buildingRules);
    document.appendChild(root);
    // Negative until the first area has been seen.
    int firstPage = -1;
    for (const KXAreaAbstract* area : areas) {
        if (area)
            firstPage = firstPage < 0 ? pageIndexInScene(area) : qMin(firstPage, pageIndexInScene(area));
    }
    for (const KXAreaAbstract* area : areas) {
        if (!area)
            continue;
        QDomElement element = area->toElement(document, KXAreaFileContext());
        // Areas on pages 0 and 1 get 0 and 1; if all lie on page 1, they get 0.
        element.setAttribute(QStringLiteral("page"), pageIndexInScene(area) - firstPage);
        root.appendChild(element);
    }
    // An indent of -1 writes no extra whitespace.
    return document.toString(-1);
}

void KXMimeDataBuilder::templateMimeData(QMimeData* mimeData, const KXAreaAbstractList& areas, int buildingRules)
{
    if (mimeData)
        mimeData->setData(mimeType(), templateXml(areas, buildingRules).toUtf8());
}
