/*
 * Renders the spot-colour layer of one page into a reserved PDF and declares it in the XML order
 * or in order.txt. The file's state on disk carries the result between the steps: a successful
 * rendering fills the file, a failed one removes it, and the order methods skip a file that is
 * missing or empty. Preparation must therefore run before either order method.
 */
#include "KXOptimizeJobSpotColor.h"

#include "KXAreaAbstract.h"
#include "KXArticleVariants.h"
#include "KXItemPrintFun.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXPriceClassSet.h"
#include "KXScene.h"

#include <QFile>

namespace {
const qint64 SPOT_COLOR_ADD_ON_CLASS = 0x800000;
}

KXOptimizeJobSpotColor::KXOptimizeJobSpotColor(const KXAPMStatus& status, KXItemPrintFun* item,
                                               const KXAreaAbstractList& areas, KXPage* page, int number)
    : KXOptimizeJob(status), myItem(item), myAreas(areas), myPage(page), myNumber(number)
{
}

QFileInfo KXOptimizeJobSpotColor::imageFile() const
{
    // The unique name is chosen at the first call and kept, so that the renderer and both order
    // methods work on the same file. The member is mutable because this happens in a const method.
    if (!myImageFile) {
        myImageFile.reset(uniqueFileInPreparationDirectory(QStringLiteral("spotColor.pdf")));
        myImageFile->setCaching(false);
        // The empty file keeps the name for this job.
        QFile reserved(myImageFile->absoluteFilePath());
        if (reserved.open(QIODevice::WriteOnly))
            reserved.close();
    }
    // The file is written by others after this object was made, so its state is read afresh before
    // a copy is handed out.
    myImageFile->refresh();
    return *myImageFile;
}

bool KXOptimizeJobSpotColor::prepareInMainThread(KXErrorHistory* history)
{
    const KXScene* doublePage = myPage ? myPage->scene() : nullptr;
    const bool rendered = doublePage
                          && doublePage->renderPageAsPDF(imageFile().absoluteFilePath(), myPage, KXScene::SPOT_COLOR_RULE);
    // A failed rendering fails the job (and with it the order), where the
    // history alone would let an empty layer reach production; the empty
    // file that kept the name goes.
    if (!rendered) {
        history->appendCoundNotCreatePDF(
            QStringLiteral("SpotColor Bereiche auf Seite %1").arg(myPage ? myPage->visiblePageNumber() : 0));
        // Without a page or scene the rendering is never tried, and this call is then the one that
        // reserves the file and at once removes it. The name stays remembered, so later calls do
        // not create the file again.
        QFile::remove(imageFile().absoluteFilePath());
    }
    return rendered;
}

QString KXOptimizeJobSpotColor::colourName() const
{
    // The first area speaks for the whole layer; an empty list gives an empty name.
    return myAreas.isEmpty() ? QString() : myAreas.first()->modelSpotColor().encode();
}

QStringList KXOptimizeJobSpotColor::toOrderTxt(int* fileCounter, int*, int*) const
{
    // A layer that was not rendered is not declared (and takes no number).
    if (!isWrittenFile(imageFile()))
        return {};
    // The lines carry the job's own number, not the counter's value; the counter is merely moved
    // on afterwards. A job without a page writes -1 as its page number.
    const QStringList lines = KXOrderTxtPartBuilder::spotColorPart(
        myNumber, imageFile().absoluteFilePath(), colourName(), myPage ? myPage->productionPageNumber() : -1,
        SPOT_COLOR_LAYER);
    if (fileCounter)
        ++*fileCounter;
    return lines;
}

KXArticleVariants KXOptimizeJobSpotColor::variants() const
{
    if (myItem) {
        // An ordered supplement takes precedence over the area's colour. It has to match in both
        // article class and price class, and the first match in the list decides.
        const KXPriceClassSet spotColors = KXPriceClassSet::spotColorAll();
        for (const KXArticle& addOn : myItem->appliedSupplements().articles()) {
            if (addOn.hasArticleClass(KXArticleClass(SPOT_COLOR_ADD_ON_CLASS))
                && spotColors.contains(KXPriceClass(addOn.priceClass())))
                return addOn.selectedVariants();
        }
    }
    // With no item or no matching supplement, the colour name itself becomes the single variant.
    KXArticleVariants colour;
    colour.insert(QStringLiteral("spotcolor"), colourName());
    return colour;
}

void KXOptimizeJobSpotColor::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    if (!isWrittenFile(imageFile()))
        return;
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("spotpdf"), myPage, SPOT_COLOR_LAYER);
    declareXtciFile(part, imageFile());
    declareXtciVariantProperties(part, variants());
}
