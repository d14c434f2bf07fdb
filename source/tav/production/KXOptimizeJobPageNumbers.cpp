/*
 * Renders the texts and the number of one page into a PDF and declares that file in the order.
 * prepareInMainThread has to run first: the description methods list the file only when a PDF is
 * due and isWrittenFile accepts it. They share the name through pdfFile, which picks it once and
 * keeps it for the life of the job.
 */
#include "KXOptimizeJobPageNumbers.h"

#include "KXAreaType.h"
#include "KXModel.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {
// Photos, maps and texts lie below the page's texts and number.
const int LIFTING_AREA_TYPES = KXAreaTypePhoto | KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground
                               | KXAreaTypeText | KXAreaTypeTileMap;
const int PAGE_NUMBER_LAYER_BASE = 4000;
}

KXOptimizeJobPageNumbers::KXOptimizeJobPageNumbers(const KXAPMStatus& status, KXItemPrintFun* item,
                                                   const KXAreaAbstractList& textAreas, KXPage* page)
    : KXOptimizeJob(status), myItem(item), myTextAreas(textAreas), myPage(page)
{
}

// Says nothing about covers: the product job already leaves out cover pages when it creates these
// jobs.
bool KXOptimizeJobPageNumbers::pageNumbersVisible() const
{
    const KXModel* product = myPage ? myPage->model() : nullptr;
    return product && product->pageNumberConfig().isVisible();
}

bool KXOptimizeJobPageNumbers::needPdf() const
{
    return !myTextAreas.isEmpty() || pageNumbersVisible();
}

int KXOptimizeJobPageNumbers::zLayer() const
{
    // The whole double page is searched, not just this page, since a photo of the neighbouring
    // page may reach over the fold. Without a scene the highest position counts as 0.
    const KXScene* doublePage = myPage ? myPage->scene() : nullptr;
    const int highest = doublePage ? doublePage->areas(LIFTING_AREA_TYPES).highestZPosition() : 0;
    return layerForZPosition(highest, PAGE_NUMBER_LAYER_BASE);
}

QFileInfo KXOptimizeJobPageNumbers::pdfFile() const
{
    if (!myPdfFile) {
        // Asked for a single time: a second request for a unique name could give another one, and
        // the order would then name a file that was never rendered.
        myPdfFile.reset(uniqueFileInPreparationDirectory(QStringLiteral("page.pdf")));
        myPdfFile->setCaching(false);
        // The empty file keeps the name for this job.
        QFile reserved(myPdfFile->absoluteFilePath());
        if (reserved.open(QIODevice::WriteOnly))
            reserved.close();
    }
    // The file's state changes between calls, from reserved to rendered or removed, so it is read
    // anew before each copy is returned.
    myPdfFile->refresh();
    return *myPdfFile;
}

bool KXOptimizeJobPageNumbers::prepareInMainThread(KXErrorHistory* history)
{
    const int visibleNumber = myPage ? myPage->visiblePageNumber() : 0;
    if (!needPdf()) {
        qWarning().noquote() << QStringLiteral("Texte auf Seite %1 sollen nicht gedruckt werden.").arg(visibleNumber);
        // Nothing to print is a success, and no file is reserved for it.
        return true;
    }
    const KXScene* doublePage = myPage->scene();
    const bool rendered = doublePage
                          && doublePage->renderPageAsPDF(pdfFile().absoluteFilePath(), myPage, KXScene::PAGE_TEXTS_RULE);
    // As for every file of production, a page that was not rendered fails
    // the job rather than reach production empty.
    if (!rendered) {
        history->appendCoundNotCreatePDF(
            QCoreApplication::translate("KXOptimizeJobPageNumbers", "Texte auf Seite %1").arg(visibleNumber));
        // Removes the reserved file. The name stays set, so later calls of pdfFile return it
        // without creating the file again.
        QFile::remove(pdfFile().absoluteFilePath());
    }
    return rendered;
}

QStringList KXOptimizeJobPageNumbers::pdfToOrderTxt(int* pdfNumber) const
{
    const QStringList lines =
        KXOrderTxtPartBuilder::pdfPart(*pdfNumber, myPage->productionPageNumber(), pdfFile().fileName(), zLayer());
    // The number is used first and then raised: with 3 passed in, the lines carry 3 and the next
    // PDF gets 4.
    ++*pdfNumber;
    return lines;
}

QStringList KXOptimizeJobPageNumbers::toOrderTxt(int*, int* pdfCounter, int*) const
{
    return needPdf() && isWrittenFile(pdfFile()) ? pdfToOrderTxt(pdfCounter) : QStringList();
}

void KXOptimizeJobPageNumbers::pdf2XTCI(QDomElement& parent, int* orderPartId) const
{
    QDomElement part = buildPartElement(parent, orderPartId, QStringLiteral("pdf"), myPage, zLayer());
    declareXtciFile(part, pdfFile());
}

void KXOptimizeJobPageNumbers::buildXTCICommon(QDomElement& parent, int* orderPartId) const
{
    // Same condition as in toOrderTxt, so that both descriptions list the PDF or both leave it
    // out.
    if (needPdf() && isWrittenFile(pdfFile()))
        pdf2XTCI(parent, orderPartId);
}

void KXOptimizeJobPageNumbers::buildXTCI(QDomElement& parent, int* orderPartId, const KXOCRBillPosition&) const
{
    buildXTCICommon(parent, orderPartId);
}
