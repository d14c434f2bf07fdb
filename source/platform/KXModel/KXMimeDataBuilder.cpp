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
    int firstPage = -1;
    for (const KXAreaAbstract* area : areas) {
        if (area)
            firstPage = firstPage < 0 ? pageIndexInScene(area) : qMin(firstPage, pageIndexInScene(area));
    }
    for (const KXAreaAbstract* area : areas) {
        if (!area)
            continue;
        QDomElement element = document.createElement(QStringLiteral("area"));
        element.setAttribute(QStringLiteral("type"), area->areaType());
        element.setAttribute(QStringLiteral("page"), pageIndexInScene(area) - firstPage);
        element.setAttribute(QStringLiteral("x"), QString::number(area->rect().x(), 'g', 17));
        element.setAttribute(QStringLiteral("y"), QString::number(area->rect().y(), 'g', 17));
        element.setAttribute(QStringLiteral("width"), QString::number(area->rect().width(), 'g', 17));
        element.setAttribute(QStringLiteral("height"), QString::number(area->rect().height(), 'g', 17));
        element.setAttribute(QStringLiteral("angle"), area->angle());
        element.setAttribute(QStringLiteral("zoom"), QString::number(area->contentZoom(), 'g', 17));
        element.setAttribute(QStringLiteral("contentangle"), area->contentRotation());
        if (area->decoration() != KXAreaDecoration())
            element.setAttribute(QStringLiteral("decoration"), area->decoration().toString());
        element.appendChild(document.createTextNode(area->content()));
        root.appendChild(element);
    }
    return document.toString(-1);
}

void KXMimeDataBuilder::templateMimeData(QMimeData* mimeData, const KXAreaAbstractList& areas, int buildingRules)
{
    if (mimeData)
        mimeData->setData(mimeType(), templateXml(areas, buildingRules).toUtf8());
}
