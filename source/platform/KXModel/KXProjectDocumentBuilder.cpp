/*
 * Writes a product into a DOM document that can be built in slices. The constructor writes the
 * declaration and the root with the product's own attributes, add-ons and settings; each
 * buildUntil call then appends further scenes through appendScene and remembers where it stopped.
 * The document is complete only once buildUntil has returned true. The product is held by a
 * guarded pointer, because it may be deleted between two calls.
 */
#include "KXProjectDocumentBuilder.h"
#include "KXFileNumber.h"

#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXCalendarOwnEntriesFile.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXModelSaver.h"
#include "KXModelSlipcase.h"
#include "KXPage.h"
#include "KXScene.h"

KXProjectDocumentBuilder::KXProjectDocumentBuilder(const KXModel& model, const KXAreaFileContext& context)
    : myModel(&model), myContext(context)
{
    myDocument.appendChild(myDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    myRoot = myDocument.createElement(QStringLiteral("product"));
    myRoot.setAttribute(QStringLiteral("version"), KXModelSaver::FILE_VERSION);
    myRoot.setAttribute(QStringLiteral("articleid"), myModel->articleId());
    myRoot.setAttribute(QStringLiteral("title"), myModel->title());
    myRoot.setAttribute(QStringLiteral("projectid"), myModel->projectId());
    // Optional values are left out of the file when they are not set, instead of being written as
    // empty attributes.
    if (!myModel->externalProjectId().isEmpty())
        myRoot.setAttribute(QStringLiteral("externalprojectid"), myModel->externalProjectId());
    // A calendar's first month; products without a date write none.
    if (myModel->startDate().isValid())
        myRoot.setAttribute(QStringLiteral("startdate"), myModel->startDate().toString(Qt::ISODate));
    if (myModel->bundledProjectIdentifier().isValid())
        myRoot.setAttribute(QStringLiteral("bundledprojectid"), myModel->bundledProjectIdentifier().projectID());
    // The cast yields null for any other kind of product, so these attributes appear for slipcases
    // alone; the calendar block below works the same way.
    if (const auto* slipcase = qobject_cast<const KXModelSlipcase*>(myModel.data())) {
        myRoot.setAttribute(QStringLiteral("bundledbookpages"), slipcase->pageCountOfBundledBook());
        if (!slipcase->bookCoverImage().isEmpty())
            myRoot.setAttribute(QStringLiteral("bookcoverimage"), slipcase->bookCoverImage());
    }
    myRoot.setAttribute(QStringLiteral("spotcolor"), myModel->spotColor().name());
    myRoot.setAttribute(QStringLiteral("spotcolortexts"), myModel->spotColorOnTextAreas() ? 1 : 0);
    myRoot.setAttribute(QStringLiteral("variant"), myModel->productVariant().toString());
    myRoot.setAttribute(QStringLiteral("designelement"), myModel->designElement().toString());
    myRoot.setAttribute(QStringLiteral("designcolor"), myModel->designColor());
    myModel->addOns().toVbk(myRoot);
    if (const auto* calendar = qobject_cast<const KXModelCalendar*>(myModel.data())) {
        myRoot.setAttribute(QStringLiteral("holidays"), calendar->effectiveHolidayConfig().toString());
        KXCalendarOwnEntriesFile::write(*calendar, myRoot);
    }
    // A configuration equal to the default-constructed one writes no element, so a missing
    // "pagenumbers" stands for the default.
    if (myModel->pageNumberConfig() != KXPageNumberConfig()) {
        QDomElement numbers = myDocument.createElement(QStringLiteral("pagenumbers"));
        myModel->pageNumberConfig().writeTo(numbers);
        myRoot.appendChild(numbers);
    }
    // A QDomElement is a reference to its node, so scenes appended to myRoot later still end up in
    // myDocument.
    myDocument.appendChild(myRoot);
}

// Counts over all scenes and pages without building anything, so the total can be compared with
// BUILT_IN_STEPS_FROM_AREAS before a builder is made.
int KXProjectDocumentBuilder::areasOf(const KXModel& model)
{
    int areas = 0;
    for (const KXScene* scene : model.scenes()) {
        for (const KXPage* page : scene->pages())
            areas += page->areas().size();
    }
    return areas;
}

// With five scenes and a deadline that has already expired, each call adds one scene; the first
// four return false and the fifth returns true.
bool KXProjectDocumentBuilder::buildUntil(const QDeadlineTimer& deadline)
{
    if (!myModel)
        return false;
    // Fetched anew on each call, while only the index myNextScene is carried over. The scenes must
    // therefore keep their order and number between calls, or one would be skipped or written
    // twice.
    const QList<KXScene*> scenes = myModel->scenes();
    // At least one double page a call, however short the time.
    do {
        // Covers a product without scenes as well as a further call after the last scene is in;
        // neither appends anything.
        if (myNextScene >= scenes.size())
            return true;
        appendScene(scenes.at(myNextScene++));
    } while (!deadline.hasExpired());
    // Compared once more after the loop, so that the call which adds the last scene reports
    // completion itself, even if its time ran out.
    return myNextScene >= scenes.size();
}

// Appends one scene with its pages. Within a page the children come in a fixed order: templates,
// frame parts, background, then the areas in the page's own order.
void KXProjectDocumentBuilder::appendScene(const KXScene* scene)
{
    QDomElement sceneElement = myDocument.createElement(QStringLiteral("scene"));
    sceneElement.setAttribute(QStringLiteral("tilted"), scene->isTilted() ? 1 : 0);
    sceneElement.setAttribute(QStringLiteral("tiltangle"), scene->tiltAngle());
    sceneElement.setAttribute(QStringLiteral("spotcoloronly"), scene->isSpotColorOnly() ? 1 : 0);
    myRoot.appendChild(sceneElement);
    for (const KXPage* page : scene->pages()) {
        QDomElement pageElement = myDocument.createElement(QStringLiteral("page"));
        pageElement.setAttribute(QStringLiteral("type"), page->pageType());
        pageElement.setAttribute(QStringLiteral("width"), KXFileNumber::text(page->size().width()));
        pageElement.setAttribute(QStringLiteral("height"), KXFileNumber::text(page->size().height()));
        if (page->designStyleID().isValid())
            pageElement.setAttribute(QStringLiteral("designstyle"), page->designStyleID().toString());
        sceneElement.appendChild(pageElement);
        // The templates by their design element id; read back through the template registry.
        const QMap<int, KXConfiguredTemplate> templates = page->currentTemplates();
        // QMap iterates by ascending key, so the layers are written in the same order on each
        // save.
        for (auto it = templates.cbegin(); it != templates.cend(); ++it) {
            QDomElement templateElement = myDocument.createElement(QStringLiteral("template"));
            templateElement.setAttribute(QStringLiteral("layer"), it.key());
            templateElement.setAttribute(QStringLiteral("id"), it.value().id());
            templateElement.setAttribute(QStringLiteral("name"), it.value().name());
            templateElement.setAttribute(QStringLiteral("jig"), it.value().jigType());
            if (!it.value().configuration().cssSheetTitle().isEmpty())
                templateElement.setAttribute(QStringLiteral("css"), it.value().configuration().cssSheetTitle());
            pageElement.appendChild(templateElement);
        }
        // The frame construction by part; read back like the templates.
        const QMap<int, KXConfiguredTemplate> frameParts = page->frameConstruction();
        for (auto it = frameParts.cbegin(); it != frameParts.cend(); ++it) {
            QDomElement partElement = myDocument.createElement(QStringLiteral("framepart"));
            partElement.setAttribute(QStringLiteral("jig"), it.key());
            partElement.setAttribute(QStringLiteral("id"), it.value().id());
            partElement.setAttribute(QStringLiteral("name"), it.value().name());
            pageElement.appendChild(partElement);
        }
        const KXAreaBackground* background = page->backgroundArea();
        // A background without photo and template, with rotation 0 and alignment 2, gets no
        // element; a single deviation is enough to write all its attributes.
        if (background->hasFoto() || background->backgroundRotation() != 0 || background->alignment() != 2 ||
            !background->templateId().isEmpty()) {
            QDomElement backgroundElement = myDocument.createElement(QStringLiteral("background"));
            backgroundElement.setAttribute(QStringLiteral("rotation"), background->backgroundRotation());
            backgroundElement.setAttribute(QStringLiteral("alignment"), background->alignment());
            backgroundElement.setAttribute(QStringLiteral("template"), background->templateId());
            backgroundElement.setAttribute(QStringLiteral("position"), background->fotoPosition());
            // The photo's path is the element's text, in the form the file context gives it for
            // storing; the areas below receive the same context.
            backgroundElement.appendChild(
                myDocument.createTextNode(myContext.photoPathToStore(background->foto().path())));
            pageElement.appendChild(backgroundElement);
        }
        for (const KXAreaAbstract* area : page->areas())
            pageElement.appendChild(area->toElement(myDocument, myContext));
    }
}
