#pragma once

#include "KXAreaAbstractList.h"
#include "KXOptimizeJobCompositum.h"
#include "KXProductionRenderingRule.h"

#include <QDate>
#include <QDomElement>
#include <QList>

#include <memory>

class KXAreaAbstract;
class KXItemPrintFun;
class KXOCRBillPosition;
class KXOptimizeJobFotoContainer;
class KXScene;

// The production job of a designed project in the cart: a composite whose
// sub-jobs prepare the production data of pages, areas, extra calendar
// pages, spot colour layers and, last, the project file. The whole tree is
// made by the constructor; preparing, cancelling and costs are the
// composite's. Its own part makes the trip to the GUI thread: there the
// areas' z positions of the cart's model are normalised before the
// sub-jobs read them.
class KXOptimizeJobProduct : public KXOptimizeJobCompositum
{
    Q_OBJECT

public:
    KXOptimizeJobProduct(const KXAPMStatus& status, KXItemPrintFun* item);

    KXAPMStatus status() const { return apmStatus(); }

    // Creates every sub-job, in the order of the description.
    virtual void collectSubJobs();
    // "units_per_mm", "pages" of a photo book (else "content_id"),
    // "lab_montage", "bleed_difference" and a fixed cover colour.
    virtual void addAttributesToXTCIOrderPosition(QDomElement& position) const;

    bool prepareInMainThread(KXErrorHistory* history) override;
    bool prepareDesignProperties() override;
    // The project's order.txt lines: its form, the page count of a photo
    // book, its design style, its cover colour, the lines of its sub-jobs,
    // its supplements and its positioning. The project keeps its own three
    // counters (image files, PDF entries, supplements), each starting at 1;
    // those passed in are not used.
    QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const override;
    // Writes the order position's attributes and properties and the child
    // "parts": the sub-jobs' parts, then the item's supplements.
    void buildXTCI(QDomElement& orderPosition, int* orderPartId, const KXOCRBillPosition& billPosition) const override;
    // The same for the order calculation (the parts that are priced, the
    // supplements); an empty "parts" is removed again.
    void buildXTCIForOrderCalculation(QDomElement& orderPosition, int* orderPartId) const override;

    // The double pages in production order, without those of spot colour only.
    QList<KXScene*> collectPageBundles() const;
    // The areas of the double pages by z layer, each on every double page
    // it lies on, empty ones included.
    KXAreaAbstractList collectRelevantAreas(const QList<KXScene*>& scenes) const;
    KXProductionRenderingRule renderingRule(KXAreaAbstract* area) const;
    QDomElement buildXTCICommon(QDomElement& position) const;

protected:
    QList<KXOptimizeJobFotoContainer*> collectBackgroundImageJobs();
    QList<KXOptimizeJobFotoContainer*> collectImageJobs(const KXAreaAbstractList& areas);
    void collectFrameMaskJobs(const KXAreaAbstractList& areas);
    void collectClipartJobs(const KXAreaAbstractList& areas);
    void collectTextAreaJobs();
    void collectLocrAreaJobs(const KXAreaAbstractList& areas);
    void collectOsmAreaJobs(const KXAreaAbstractList& areas);
    void collectQRCodeAreaJobs(const KXAreaAbstractList& areas);
    void collectSVGAreaJobs(const KXAreaAbstractList& areas);
    void collectProductionExtraJobs();
    void collectBorderJobs(const KXAreaAbstractList& areas);
    void collectSpotColorJobs();

private:
    // Page types without a page job of their own, the cover types (no page
    // number either), and the type bits of a slipcase page that keeps its
    // job with a fixed cover colour.
    static constexpr int UNPRODUCED_PAGE_TYPES = 0x20090;
    static constexpr int COVER_PAGE_TYPES = 0xF03E1;
    static constexpr int SLIPCASE_COVER_PAGE_TYPES = 0xC0000;
    static constexpr qint64 PHOTO_BOOK_CLASS = 0x1;
    static constexpr qint64 PICTURE_BOX_CLASSES = 0x1800;
    static constexpr qint64 SLIPCASE_PAGE_CLASS = 0x4000;
    static constexpr int PHOTO_BACKGROUND_AREAS = 0x4;
    static constexpr int TEXT_AREAS = 0x2460;
    static constexpr int CALENDAR_GRID_AREAS = 0x40;
    static constexpr int BORDERED_AREAS = 0x557E;
    static constexpr int DESIGN_STYLE_JIG = 2048;

    bool pageGetsPageJob(KXPage* page) const;
    // The page's text areas by its rendering rule.
    KXAreaAbstractList textAreasOfPage(KXPage* page) const;

    // Shared with the extra-content jobs, which move it on while they
    // name their files; every description pass starts it again.
    std::unique_ptr<QDate> myRunningDate;
};

// The order of double pages in production: by the left pages' order numbers.
bool smallerPageNumber(const KXScene* a, const KXScene* b);
