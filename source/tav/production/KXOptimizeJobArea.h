#pragma once

#include "KXOptimizeJob.h"
#include "KXOptimizeShadow.h"
#include "KXPageList.h"
#include "KXPhotoFunPosition.h"
#include "KXProductionRenderingRule.h"
#include "KXRotatedRect.h"
#include "KXZLevelOffset.h"
#include "ShadowResultType.h"

#include <functional>
#include <memory>

class KXAreaAbstract;
class KXItemPrintFun;
class KXPage;
class KXRenderingRule;

// Base of the jobs of one design area. It settles what every kind of area
// shares: the production pages on which the area and its drop shadow are
// printed, the area's rectangle on a page, its z level (5 per z position
// plus a per-kind addition), and the shape of an image entry (a "file"
// part followed by its mask part, or the matching order.txt lines).
// Subclasses render and save the files.
//
// Entries are written only after a successful preparation: "progress
// broken" is true from construction until a subclass's last write succeeds.
class KXOptimizeJobArea : public KXOptimizeJob
{
    Q_OBJECT

public:
    KXOptimizeJobArea(const KXAPMStatus& status, KXItemPrintFun* item, KXAreaAbstract* area,
                      const KXProductionRenderingRule& rule, const QString& baseName);
    ~KXOptimizeJobArea() override;

    // The area's rectangle on the print sheet of the page.
    virtual QRectF effectiveRect(KXPage* page) const;
    virtual int zLevelAdding() const = 0;
    // The user's file the area shows, for error texts.
    virtual QString sourceFileName() const { return QString(); }

    KXItemPrintFun* item() const { return myItem; }
    KXAreaAbstract* area() const { return myArea; }
    KXProductionRenderingRule renderingRule() const { return myRule; }
    KXOptimizeShadow* shadowOptimizer() const { return myShadow.get(); }
    KXPage* sourcePage() const;
    KXPhotoFunPosition bruttoPosition() const;
    // The area's production pages, without the technical page types.
    KXPageList productionPages() const;
    // Where the area or its shadow is printed: the area's own pages
    // first, then those only the shadow reaches, each once.
    KXPageList effectiveTargetPages() const;
    bool shouldRenderAreaOnPage(KXPage* page) const;
    bool shouldBeRenderedOn(KXPage* page) const;
    bool renderAreaHere(KXPage* page) const;
    bool renderShadowHere(KXPage* page) const;
    KXRotatedRect effectiveRotatedRect(KXPage* page) const;
    int effectiveZLevel() const;
    int effectiveZLevel(KXZLevelOffset offset) const;
    int backgroundContentDependentZLevelAdding() const;
    // One image entry: the "file" part (returned) and, when the mask file
    // exists, a "stencilmask" (PNG) or "alphamask" part referring to it.
    // Nothing for a file that is missing or empty.
    QDomElement buildXTCIFilePartWorker(QDomElement& parent, int* orderPartId, const KXRotatedRect& rect, KXPage* page,
                                        int zLevel, bool optimize, bool redEye, const QFileInfo& file,
                                        const QFileInfo& mask) const;
    QStringList buildOrderTxtImagePart(int partNumber, const KXRotatedRect& rect, KXPage* page, int zLevel,
                                       bool optimize, bool redEye, const QFileInfo& file, const QFileInfo& mask) const;
    bool prepareShadow(ShadowResultType type, KXErrorHistory* history);
    bool prepareShadowFromImage(QImage& image, ShadowResultType type, KXErrorHistory* history);
    QFileInfo blackShadowFileInPreparationDir() const;
    QFileInfo alphaShadowFileInPreparationDir(QImage* image) const;
    KXRotatedRect calculateShadowRectForTransmission(KXPage* page) const;
    void setProgressBroken(bool broken) { myProgressBroken = broken; }
    bool progressBroken() const { return myProgressBroken; }
    // After a failed write: an error of type 256 with the text, "%1" the
    // source file's name.
    void recordUnwritableFileIfNecessary(const QString& text, KXErrorHistory* history) const;
    // The area's corners are cut out: its image needs an alpha channel.
    bool cutsOutCorners() const;
    // The image covers the area: its pixels are printed at the area's size.
    void setAreaDensity(QImage& image) const;


protected:
    // The production pages a PDF area is described on; a warning names
    // the kind of area found on none.
    KXPageList pagesToDescribe(const char* kind) const;
    // The order.txt lines of each page; every page takes the next image
    // and PDF number, null counters count from 1.
    QStringList orderTxtOfPages(const KXPageList& pages, int* imageCounter, int* pdfCounter,
                                const std::function<QStringList(int, int, KXPage*)>& linesOfPage) const;

    // The drop shadow's image entry of a page, where the shadow is printed.
    void buildXTCIShadowPart(QDomElement& parent, int* orderPartId, KXPage* page, int zLevel) const;
    QStringList orderTxtShadowPart(int imageNumber, KXPage* page, int zLevel) const;

    // A bitmap area's entries of a page: its shadow, then its image with
    // the mask (the image's part is returned, null where it is not
    // printed). The order.txt variant advances the number for the shadow.
    struct ImageEntry
    {
        QFileInfo file;
        QFileInfo mask;
        bool redEye = false;
    };
    QDomElement buildXTCIImageEntries(QDomElement& parent, int* orderPartId, KXPage* page,
                                      const ImageEntry& image) const;
    QStringList orderTxtImageEntries(int* partNumber, KXPage* page, const ImageEntry& image) const;
    // Every target page's entries; nothing when the preparation broke.
    QStringList orderTxtOfImagePages(int* partNumber,
                                     const std::function<QStringList(int*, KXPage*)>& linesOfPage) const;
    void buildXTCIOfImagePages(const std::function<void(KXPage*)>& describePage) const;

    // A vector area's PDF entry of a page, where the area is printed and
    // its PDF was written (the part is returned, null otherwise).
    QDomElement buildXTCIPdfPart(QDomElement& parent, int* orderPartId, KXPage* page, const QFileInfo& pdf,
                                 int zLevel) const;
    QStringList orderTxtPdfPart(int pdfNumber, KXPage* page, const QFileInfo& pdf, int zLevel) const;
    // Writes what the area's output item draws into the PDF; without such
    // an item, or when the file is not written, false (the latter with a
    // warning that names the kind of area).
    bool renderAreaAsPDF(const QFileInfo& pdf, const KXRenderingRule& rule, const char* kind) const;

private:
    bool myProgressBroken = true;
    KXItemPrintFun* myItem;
    KXAreaAbstract* myArea;
    KXProductionRenderingRule myRule;
    std::unique_ptr<KXOptimizeShadow> myShadow;
};
