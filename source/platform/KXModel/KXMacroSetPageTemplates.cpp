#include "KXMacroSetPageTemplates.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXAreaCalendarium.h"
#include "KXAreaSVG.h"
#include "KXAreaText.h"
#include "KXCssSheetRules.h"
#include "KXFittingLayouts.h"
#include "KXFotoAccess.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

namespace {
// The double click asked before photos may go.
const int ASKED_STRATEGY = 0;
// Areas of a theme that show its design (vector designs and cliparts).
const int DESIGN_AREA_TYPES = KXAreaTypeSVG | KXAreaTypeClipart;

QRectF toPage(const QRectF& fraction, const QSizeF& page, const QRectF& span)
{
    // span: the part of the template (in fractions) that lies on this page.
    const qreal x = (fraction.x() - span.x()) / span.width();
    const qreal w = fraction.width() / span.width();
    return QRectF(x * page.width(), fraction.y() * page.height(), w * page.width(), fraction.height() * page.height());
}

// The filled photo frames in the order of the definitions they go to: each
// photo to the frame most like its shape. Counts that differ keep the order.
KXAreaAbstractList matchedToFrames(const KXAreaAbstractList& filled, const QList<KXTemplateAreaDefinition>& definitions,
                                   const QSizeF& page, const QRectF& span)
{
    if (filled.size() != definitions.size())
        return filled;
    QVector<double> frames;
    for (const KXTemplateAreaDefinition& definition : definitions)
        frames << KXFittingLayouts::ratioOf(toPage(definition.rect(), page, span).size());
    // One photo per frame, also where a frame shows none (it counts as 3:2).
    KXFotoList photos;
    for (const KXAreaAbstract* area : filled)
        photos << area->foto();
    const QVector<int> frameOf = KXFittingLayouts::assignment(KXFotoAccess::shownRatios(photos), frames);
    KXAreaAbstractList matched = filled;
    for (int i = 0; i < filled.size(); ++i)
        matched[frameOf.at(i)] = filled.at(i);
    return matched;
}

bool liesOn(const QRectF& fraction, const QRectF& span)
{
    if (span.width() >= 1)
        return true;
    // An area centred on the fold goes with the first page.
    const qreal centre = fraction.center().x() - 1e-9;
    return centre >= span.left() && centre < span.right();
}

// The part of a template of needed pages that a page takes: its place in
// its double page, counted around the pages the template needs.
QRectF spanOf(const KXPage* page, int neededPages)
{
    if (neededPages <= 1)
        return QRectF(0, 0, 1, 1);
    const KXScene* doublePage = page->scene();
    const int place = doublePage ? qMax(0, doublePage->pages().indexOf(const_cast<KXPage*>(page))) : 0;
    const qreal width = 1.0 / neededPages;
    return QRectF((place % neededPages) * width, 0, width, 1);
}

void setBackgroundTemplateId(KXPage* page, const QString& id)
{
    KXAreaBackground* background = page->backgroundArea();
    if (background->templateId() == id)
        return;
    KXModel* owner = page->model();
    QPointer<KXAreaBackground> target(background);
    const auto apply = [target](const QString& value) {
        if (target)
            target->setTemplateId(value);
    };
    if (!owner) {
        apply(id);
        return;
    }
    owner->undoController()->record(new KXPropertyCommand<QString>(owner, background->templateId(), id, apply));
}
}

KXMacroSetPageTemplates::KXMacroSetPageTemplates(KXPage* page, const KXTemplateList& templates,
                                                 int insertionStrategy, int)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myTemplates(templates),
      myInsertionStrategy(insertionStrategy)
{
}

bool KXMacroSetPageTemplates::doCoreAction()
{
    if (!myPage)
        return false;
    bool applied = false;
    for (const KXConfiguredTemplate& configured : myTemplates) {
        if (!configured.isValid() || !apply(myPage, configured))
            continue;
        applied = true;
        // A bundle goes on: its next template on the page after.
        KXConfiguredTemplate current = configured;
        KXPage* page = myPage;
        while (current.hasNextBundleTemplate() && model()) {
            page = model()->pageAtIndex(page->pageIndex() + 1);
            const KXTemplateConfiguration configuration = current.configuration();
            current = KXTemplateRegistry::instance()->findTemplateByDesignElementId(
                current.unconfiguredTemplate().nextBundleTemplate());
            current.setConfiguration(configuration);
            if (!page || !current.isValid() || !apply(page, current))
                break;
        }
    }
    return applied;
}

bool KXMacroSetPageTemplates::apply(KXPage* page, const KXConfiguredTemplate& configured) const
{
    // The parts of a frame construction belong to the page's frame, not its layout.
    if (configured.isFrame() || configured.isGlass() || configured.isPassepartout() || configured.isWallholder())
        return applyFramePart(page, configured);
    if (configured.isSomeTemplateThemeContent())
        applyThemeContent(page, configured);
    else if (configured.hasTemplateLayerType(KXTemplateLayerType::Layout))
        applyLayout(page, configured, QRectF(0, 0, 1, 1));
    else if (configured.hasTemplateLayerType(KXTemplateLayerType::Background))
        applyBackground(page, configured);
    else
        page->setCurrentTemplate(configured, configured.templateLayerType());
    return true;
}

void KXMacroSetPageTemplates::applyLayout(KXPage* page, const KXConfiguredTemplate& configured,
                                          const QRectF& span) const
{
    if (!configured.isSomeTemplateThemeContent())
        page->setCurrentTemplate(configured, KXTemplateLayerType::Layout);
    if (configured.areaDefinitions().isEmpty() && configured.name().endsWith(QLatin1String(" Ohne Rahmen"))) {
        if (KXAreaAbstract* photo = firstFotoAreaOrNew(page)) {
            photo->setRect(QRectF(QPointF(0, 0), page->size()));
            photo->setAngle(0);
        }
        return;
    }
    // Add-on templates (a frame, a slipcase) bring no areas: the page only notes them.
    if (configured.areaDefinitions().isEmpty())
        return;
    const KXCssSheetRules looks(configured.availableCssSheets().rules(configured.effectiveCssSheetTitle()));
    for (const int kind : {int(KXAreaTypePhoto), int(KXAreaTypeText), int(KXAreaTypeCalendarium)}) {
        QList<KXTemplateAreaDefinition> definitions;
        for (const KXTemplateAreaDefinition& area : configured.areaDefinitions()) {
            if (area.areaType() == kind && liesOn(area.rect(), span))
                definitions << area;
        }
        // A theme content without texts leaves the page's texts alone.
        if (kind == KXAreaTypeText && definitions.isEmpty() && configured.isSomeTemplateThemeContent())
            continue;
        // Only a calendar's layouts place month grids; other layouts leave them alone.
        if (kind == KXAreaTypeCalendarium && definitions.isEmpty())
            continue;
        const KXAreaAbstractList placed = placeAreas(page, kind, definitions, span);
        if (kind == KXAreaTypeCalendarium) {
            // A layout's month grid takes its scheme's colours: those of a
            // design calendar's design stay with that design.
            for (KXAreaAbstract* area : placed) {
                auto* grid = qobject_cast<KXAreaCalendarium*>(area);
                if (!grid)
                    continue;
                KXCalendariumAppearance appearance = grid->appearance();
                appearance.setTextColor(QColor());
                appearance.setBackgroundColor(QColor());
                grid->setAppearance(appearance);
            }
        }
        if (kind != KXAreaTypeText)
            continue;
        for (int i = 0; i < placed.size(); ++i) {
            auto* text = qobject_cast<KXAreaText*>(placed.at(i));
            const KXTemplateAreaDefinition& definition = definitions.at(i);
            if (!text)
                continue;
            if (!text->hasContent() && !definition.content().isEmpty())
                text->setText(definition.content());
            if (looks.color(definition.styleClass()).isValid())
                text->setTextColor(looks.color(definition.styleClass()));
            if (!looks.fontFamily(definition.styleClass()).isEmpty())
                text->setTextFamily(looks.fontFamily(definition.styleClass()));
            // A cover's text of the class "spine" is the text on the book's spine.
            if (definition.styleClass() == QLatin1String("spine") && page->isType(KXModel::COVER_PAGE_TYPES))
                text->setTextType(KXModel::SPINE_TEXT_TYPE);
        }
    }
}

KXAreaAbstract* KXMacroSetPageTemplates::firstFotoAreaOrNew(KXPage* page)
{
    const KXAreaAbstractList photos = page->findSomeAreas(KXAreaTypePhoto);
    return photos.isEmpty() ? page->addArea(KXAreaTypePhoto) : photos.first();
}

KXAreaAbstractList KXMacroSetPageTemplates::placeAreas(KXPage* page, int areaType,
                                                       const QList<KXTemplateAreaDefinition>& definitions,
                                                       const QRectF& span) const
{
    KXAreaAbstractList filled;
    KXAreaAbstractList empty;
    for (KXAreaAbstract* area : page->findSomeAreas(areaType))
        (area->hasContent() ? filled : empty) << area;
    if (areaType == KXAreaTypePhoto)
        filled = matchedToFrames(filled, definitions, page->size(), span);
    const KXAreaAbstractList areas = filled + empty;
    KXAreaAbstractList placed;
    for (int i = 0; i < definitions.size(); ++i) {
        KXAreaAbstract* area = i < areas.size() ? areas.at(i) : page->addArea(areaType);
        if (!area)
            continue;
        area->setRect(toPage(definitions.at(i).rect(), page->size(), span));
        area->setAngle(qRound(definitions.at(i).angle()));
        placed << area;
    }
    for (int i = definitions.size(); i < areas.size(); ++i) {
        KXAreaAbstract* surplus = areas.at(i);
        if (!surplus->hasContent() || myInsertionStrategy == ASKED_STRATEGY)
            page->removeArea(surplus);
    }
    return placed;
}

bool KXMacroSetPageTemplates::applyFramePart(KXPage* page, const KXConfiguredTemplate& configured) const
{
    const int part = configured.isFrame()           ? KXPage::FramePart
                     : configured.isGlass()         ? KXPage::GlassPart
                     : configured.isPassepartout() ? KXPage::PassepartoutPart
                                                    : KXPage::WallholderPart;
    page->setFrameConstructionPart(part, configured);
    // A passe-partout shows the picture through its window: the page's first
    // photo moves there, the mat around it stays free.
    if (part != KXPage::PassepartoutPart)
        return true;
    for (const KXTemplateAreaDefinition& window : configured.areaDefinitions()) {
        if (!window.isFotoArea())
            continue;
        // An empty wall picture gets the photo area the window asks for.
        KXAreaAbstract* photo = firstFotoAreaOrNew(page);
        if (!photo)
            break;
        const QSizeF size = page->size();
        const QRectF fraction = window.rect();
        photo->setRect(QRectF(fraction.x() * size.width(), fraction.y() * size.height(),
                                       fraction.width() * size.width(), fraction.height() * size.height()));
        break;
    }
    return true;
}

void KXMacroSetPageTemplates::applyBackground(KXPage* page, const KXConfiguredTemplate& configured) const
{
    page->setCurrentTemplate(configured, KXTemplateLayerType::Background);
    setBackgroundTemplateId(page, configured.id());
}

void KXMacroSetPageTemplates::applyThemeContent(KXPage* page, const KXConfiguredTemplate& configured) const
{
    const int layer = configured.templateLayerType() & KXTemplateLayerType::ThemeLayers;
    // The theme brings its own background in place of the page's.
    page->setCurrentTemplate(KXConfiguredTemplate(), KXTemplateLayerType::Background);
    setBackgroundTemplateId(page, configured.id());
    const QList<int> layers = page->currentTemplates().keys();
    for (const int other : layers) {
        if (KXTemplateLayerType::isThemeLayer(other) && other != layer)
            page->setCurrentTemplate(KXConfiguredTemplate(), other);
    }
    page->setCurrentTemplate(configured, layer);
    for (KXAreaAbstract* design : page->findSomeAreas(KXAreaTypeSVG))
        page->removeArea(design);
    const QRectF span = spanOf(page, configured.countNeededPages());
    applyLayout(page, configured, span);
    const QString sheet = configured.effectiveCssSheetTitle();
    for (const KXTemplateAreaDefinition& area : configured.areaDefinitions()) {
        if (!(area.areaType() & DESIGN_AREA_TYPES) || !liesOn(area.rect(), span))
            continue;
        auto* design = page->addArea<KXAreaSVG>(KXAreaTypeSVG);
        if (!design)
            continue;
        design->setRect(toPage(area.rect(), page->size(), span));
        design->setAngle(qRound(area.angle()));
        design->setDesign(configured.designElementID());
        design->setCssSheetName(sheet);
    }
}
