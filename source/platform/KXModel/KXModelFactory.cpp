/*
 * Turns article class bits into product objects and area type numbers into area objects.
 * createFullModel() builds on createEmptyModel(), adds the scenes and pages for the class and then
 * sizes every page; the element form of createArea() settles the SVG reference case and leaves the
 * rest to the number form. Products and areas come from plain new: with a null parent they belong
 * to the caller.
 */
#include "KXModelFactory.h"

#include "KXAreaCalendarium.h"
#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXAreaFotoBackground.h"
#include "KXAreaLocrMap.h"
#include "KXAreaLocrMapBackground.h"
#include "KXAreaOsm.h"
#include "KXAreaQRCode.h"
#include "KXAreaSVG.h"
#include "KXAreaSVGReference.h"
#include "KXAreaSpineLogo.h"
#include "KXAreaText.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXModelDeco.h"
#include "KXModelGift.h"
#include "KXModelFotoBook.h"
#include "KXModelSlipcase.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QDomElement>
#include <memory>

namespace {
const qint64 WALL_DECOR_CLASS = 0x10;
const qint64 PHOTO_BOOK_CLASS = 0x1;
const qint64 SLIPCASE_CLASS = 0x4000;
const qint64 CALENDAR_CLASS = 0x2;
// Mugs, puzzles, cushions and the like, and their article-class variant.
const qint64 GIFT_CLASSES = 0x80 | 0x100 | 0x200 | 0x400 | 0x2000;

// Page types: 1 cover, 2 left page, 4 right page, 8 single page.
void addDoublePage(KXModel* model)
{
    KXScene* scene = model->addScene();
    scene->addPage(2);
    scene->addPage(4);
}
}

KXModel* KXModelFactory::createEmptyModel(const KXArticle& article, QObject* parent)
{
    const qint64 articleClass = article.articleClass().mask();
    // The first matching bit wins, so the order of the tests counts: a mask with both the slipcase
    // and the book bit gives a slipcase. Without a match the result is a plain KXModel.
    if (articleClass & WALL_DECOR_CLASS)
        return new KXModelDeco(parent);
    if (articleClass & SLIPCASE_CLASS)
        return new KXModelSlipcase(parent);
    if (articleClass & PHOTO_BOOK_CLASS)
        return new KXModelFotoBook(parent);
    if (articleClass & CALENDAR_CLASS)
        return new KXModelCalendar(parent);
    if (articleClass & GIFT_CLASSES)
        return new KXModelGift(parent);
    return new KXModel(parent);
}

KXModel* KXModelFactory::createFullModel(const KXArticle& article, bool)
{
    const qint64 articleClass = article.articleClass().mask();
    KXModel* model = createEmptyModel(article);
    // Set before any scene exists; the page sizes therefore follow in the loop at the end.
    model->setArticle(article, false);
    model->setTitle(article.editorName());
    if (articleClass & 0x1) {
        // A book ends up with 1 + 12 scenes and 1 + 24 pages, a calendar with 1 + 12 scenes of one
        // page each.
        model->addScene()->addPage(1);
        for (int i = 0; i < 12; ++i)
            addDoublePage(model);
    } else if (articleClass & 0x2) {
        model->addScene()->addPage(1);
        for (int i = 0; i < 12; ++i)
            model->addScene()->addPage(8);
    } else if (articleClass & 0x8) {
        addDoublePage(model);
    } else {
        model->addScene()->addPage(8);
    }
    // Every page takes the article's shape: a landscape book's pages lie.
    const QSizeF pageSize = article.pageSize();
    for (KXScene* scene : model->scenes())
        for (KXPage* page : scene->pages())
            page->setSize(pageSize);
    return model;
}

KXAreaAbstract* KXModelFactory::createArea(const QDomElement& element, QObject* parent)
{
    const int areaType = element.attribute(QStringLiteral("type")).toInt();
    // Both SVG classes share one type number, so the mark in the element is what tells them apart;
    // the number form gives a plain KXAreaSVG.
    if (areaType == KXAreaTypeSVG && element.attribute(KXAreaSVGReference::fileMark()) == QLatin1String("1"))
        return new KXAreaSVGReference(parent);
    return createArea(areaType, parent);
}

KXAreaAbstract* KXModelFactory::createArea(int areaType, QObject* parent)
{
    switch (areaType) {
    case KXAreaTypePhoto:
        return new KXAreaFoto(parent);
    case KXAreaTypePhotoBackground:
        return new KXAreaFotoBackground(parent);
    case KXAreaTypeLegacyMap:
        return new KXAreaLocrMap(parent);
    case KXAreaTypeLegacyMapBackground:
        return new KXAreaLocrMapBackground(parent);
    case KXAreaTypeText:
    case KXAreaTypeText2:
        // Both text kinds share a class, which is therefore told its type.
        return new KXAreaText(areaType, parent);
    case KXAreaTypeCalendarium:
        return new KXAreaCalendarium(parent);
    case KXAreaTypeClipart:
        return new KXAreaClipart(parent);
    case KXAreaTypeSpineLogo:
        return new KXAreaSpineLogo(parent);
    case KXAreaTypeSVG:
        return new KXAreaSVG(parent);
    case KXAreaTypeQRCode:
        return new KXAreaQRCode(parent);
    case KXAreaTypeTileMap:
        return new KXAreaOsm(parent);
    default:
        return nullptr;
    }
}

// Builds an area and destroys it at once, so a kind added to createArea() is known here without a
// second list; the unique_ptr frees the trial object.
bool KXModelFactory::isKnownAreaType(int areaType)
{
    // Asked rarely (reading templates): the kinds are listed in one place.
    return std::unique_ptr<KXAreaAbstract>(createArea(areaType)) != nullptr;
}
