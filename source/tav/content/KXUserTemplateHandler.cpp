#include "KXUserTemplateHandler.h"

#include "KXBasisSettings.h"
#include "KXContentControllerRegistry.h"
#include "KXDockWidgetManager.h"
#include "KXFileHandler.h"
#include "KXMacroListOfCommands.h"
#include "KXMainWindow.h"
#include "KXMirrorRuleSelectionDialog.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageList.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXRequestDiskAccess.h"
#include "KXScene.h"
#include "KXTabWidgetType.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateBuilder.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateSelectionController.h"
#include "KXTemplateWriter.h"
#include "KXUndoCommandSetTemplates.h"
#include "KXXMLBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
const int MASTER_RULES = 2851;
const int USER_RULES = 2047;
const int LAYOUT_LAYER = 512;
const int LAYOUTS_TAB = 1;
const int INTERSECT_REACHING_IN = 22;
const int ALL_AREA_KINDS = ~0;
const int PHOTO_AREA_KINDS = 6;
const int FILTERED_PAGE_TYPE = 1;
// The model's inner pages: left (2), right (4) and single (8) pages.
const int INNER_PAGES = 2 | 4 | 8;
const int COVER_PAGES = 0xf03e1;
const QSize USER_LAYOUTS_SIZE(100000, 100000);

// Layouts of these names are the program's own shapes (a single photo
// upright, lying or square) that the user saved again: they stay in the
// registry for this run but do not go into the file.
bool isBasicShape(const QString& name)
{
    for (const char* prefix : {"portrait", "landscape", "quadratic"}) {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseSensitive))
            return true;
    }
    return false;
}

}

QString KXUserTemplateHandler::userLayoutsFile()
{
    return KXTemplateRegistry::userLayoutsFile();
}

bool KXUserTemplateHandler::isInMasterMode()
{
    const KXBasisSettings* basis = KXBasisSettings::instance();
    return basis->runsInMasterMode() || basis->hasRunOption(KXProgramOption::MasterMode);
}

void KXUserTemplateHandler::saveUserLayout()
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXAreaAbstract* active = editor->activeArea();
    if (!active || !active->page())
        return;
    const KXScene* scene = active->page()->scene();
    const KXPageList pages = KXPageList(scene ? scene->pages() : QList<KXPage*>{active->page()})
                                 .filter(FILTERED_PAGE_TYPE, false);
    for (KXPage* page : pages) {
        if (!page->intersectingAreas(INTERSECT_REACHING_IN, ALL_AREA_KINDS).contains(active))
            continue;
        if (KXDockWidgetManager::exists())
            KXDockWidgetManager::instance()->raiseComponentsTab(KXTabWidgetType(LAYOUTS_TAB));
        addLayoutTemplateToUserLayouts(page);
        return;
    }
}

void KXUserTemplateHandler::addLayoutTemplateToUserLayouts(KXPage* page)
{
    if (!page)
        return;
    // The canvas shows pages unturned (a tilt turns the view, not the areas).
    const int canvasRotation = 0;
    KXConfiguredTemplate layout(
        KXTemplateBuilder::buildLayoutTemplate(page, isInMasterMode() ? MASTER_RULES : USER_RULES, canvasRotation));
    KXMirrorRule rule(KXMirrorRule::None);
    if (!requestMirrorRule(&rule))
        return;
    layout.setPossibleMirrorings(rule);
    registerTemplateAndItsMirrors(layout);
    KXMacroListOfCommands macro(page->model());
    macro.add(new KXUndoCommandSetTemplates(page, KXTemplateList{layout}, false, nullptr));
    macro.execute();
    saveUserTemplates();
    // As registered: sorted under "Eigene Layouts", where the pane finds it.
    showTemplateOnLeftSide(KXTemplateRegistry::instance()->findTemplateByDesignElementId(layout.designElementID()));
}

bool KXUserTemplateHandler::requestMirrorRule(KXMirrorRule* rule)
{
    if (!isInMasterMode()) {
        *rule = KXMirrorRule(KXMirrorRule::None);
        return true;
    }
    QWidget* parent = KXMainWindow::exists() ? KXMainWindow::instance() : nullptr;
    KXMirrorRuleSelectionDialog dialog(parent, *rule);
    const bool goOn = dialog.run();
    *rule = dialog.mirrorRule();
    return goOn;
}

void KXUserTemplateHandler::registerTemplateAndItsMirrors(const KXConfiguredTemplate& layout)
{
    for (const KXConfiguredTemplate& each : KXTemplateList::thisTemplateAndItsMirrors(layout))
        KXTemplateRegistry::instance()->insertTemplate(each.unconfiguredTemplate(), false, true);
}

void KXUserTemplateHandler::deleteLayoutTemplateFromUserLayouts(const KXUnconfiguredTemplate& layout)
{
    if (!layout.isValid() || !layout.isUserLayout())
        return;
    KXTemplateRegistry::instance()->removeUserLayout(layout);
    saveUserTemplates();
}

KXTemplateList KXUserTemplateHandler::findRelevantUserTemplates()
{
    KXTemplateList relevant;
    for (const KXUnconfiguredTemplate& layout : KXTemplateRegistry::instance()->getTemplates(nullptr).filterUserLayout()) {
        if (!isBasicShape(layout.name()) && !KXMirrorRule::isMirroredTemplate(layout.name()))
            relevant << KXConfiguredTemplate(layout, KXTemplateConfiguration());
    }
    return relevant;
}

bool KXUserTemplateHandler::saveUserTemplates()
{
    const QString file = userLayoutsFile();
    const KXTemplateList relevant = findRelevantUserTemplates();
    const QDomDocument document = KXTemplateWriter().buildXML2FromTemplates(relevant, USER_LAYOUTS_SIZE);
    const bool saved = KXXMLBuilder::saveUTF8(document, file, nullptr);
    if (!saved)
        KXRequestDiskAccess::instance()->saveUserlayoutsFailed(QFileInfo(file).absoluteFilePath());
    KXPlatformIndependent::instance()->userLayoutsSaved(QFileInfo(file));
    return saved;
}

void KXUserTemplateHandler::showTemplateOnLeftSide(const KXConfiguredTemplate& layout)
{
    if (!KXContentControllerRegistry::exists())
        return;
    auto* layouts = qobject_cast<KXTemplateSelectionController*>(
        KXContentControllerRegistry::instance()->selectionController("layoutSelectionController"));
    if (!layouts)
        return;
    layouts->setDefaultTemplate(layout);
    layouts->setNumberOfImageAreas(layout.analysis().countFotoAreas());
    layouts->scrollToTemplate(layout, QString());
}

void KXUserTemplateHandler::saveAllLayouts()
{
    saveLayoutCollection(INNER_PAGES, QStringLiteral("_layouts_inner"));
    saveLayoutCollection(COVER_PAGES, QStringLiteral("_layouts_cover"));
}

bool KXUserTemplateHandler::saveLayoutCollection(int pageType, const QString& suffix)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return false;
    // The collection lies beside the project file. A product never saved
    // has none: its collection would land in whatever folder the program was
    // started from, so nothing is written (and, like every failure of a
    // collection, nothing is said).
    if (product->file().isEmpty())
        return false;
    // Layouts are looked up for the product's shape, not the page's: the
    // wide cover of an upright book takes the upright book's layouts.
    const KXOrientation orientation = KXOrientation::fromArticleOrientation(product->article().orientation());
    KXUnconfiguredTemplateList collection;
    QSizeF size(-1, -1);
    int count = 0;
    for (KXPage* page : KXPageList(product->pages()).filter(pageType, true)) {
        ++count;
        const QString namePart = page->description(0).replace(QLatin1Char(' '), QLatin1Char('_'));
        KXConfiguredTemplate built(KXTemplateBuilder::buildLayoutTemplate(page, MASTER_RULES, 0));
        KXConfiguredTemplate known = page->currentTemplate(LAYOUT_LAYER);
        if (!known.hasSameLayout(built))
            known = KXTemplateRegistry::instance()->findTemplateWithLayout(built, page->pageType(), orientation);
        if (known.isValid()) {
            built.setName(known.name());
            built.setDesignElementID(known.designElementID());
            built.setUserLayout(false);
        } else {
            built.setName(QStringLiteral("%1_%2").arg(count).arg(namePart));
        }
        collection << built.unconfiguredTemplate();
        size = page->size();
    }
    const QFileInfo project(product->file());
    const QString baseWithSuffix = project.baseName() + suffix;
    const QDir folder = project.absoluteDir();
    bool whole = makeLayoutCollectionContentRelative(collection, QDir(folder.filePath(baseWithSuffix)));
    const QString file = folder.filePath(QStringLiteral("%1.xml").arg(baseWithSuffix));
    const QDomDocument document = KXTemplateWriter().buildXML2FromTemplates(collection.toConfiguredList(), size.toSize());
    // A collection that cannot be written is not reported; the caller learns it.
    if (!KXXMLBuilder::saveUTF8(document, file, nullptr))
        whole = false;
    return whole;
}

bool KXUserTemplateHandler::makeLayoutCollectionContentRelative(KXUnconfiguredTemplateList& layouts, const QDir& folder)
{
    bool whole = true;
    // Photos of equal file names from different folders would overwrite each
    // other under their own names, and a layout would show another layout's
    // photo: a second one gets a counter before its name.
    QSet<QString> taken;
    QHash<QString, QString> copied;
    for (KXUnconfiguredTemplate& layout : layouts) {
        QList<KXTemplateAreaDefinition> areas = layout.areaDefinitions();
        for (KXTemplateAreaDefinition& area : areas) {
            if (!(area.areaType() & PHOTO_AREA_KINDS) || area.content().isEmpty())
                continue;
            const QFileInfo photo(area.content());
            if (!photo.isFile())
                continue;
            QString name = copied.value(photo.absoluteFilePath());
            if (name.isEmpty()) {
                name = photo.fileName();
                for (int counter = 1; taken.contains(name); ++counter)
                    name = QStringLiteral("%1_%2").arg(counter).arg(photo.fileName());
                if (!folder.exists())
                    QDir().mkpath(folder.absolutePath());
                // A photo that cannot be copied keeps its own path, unreported.
                if (!KXFileHandler::copyFile(photo.absoluteFilePath(), folder.filePath(name))) {
                    whole = false;
                    continue;
                }
                taken.insert(name);
                copied.insert(photo.absoluteFilePath(), name);
            }
            area.setContent(QDir(folder.dirName()).filePath(name));
        }
        layout.setAreaDefinitions(areas);
    }
    return whole;
}
