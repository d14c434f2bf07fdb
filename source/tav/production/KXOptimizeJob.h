#pragma once

#include "KXAPMStatus.h"
#include "KXDesignPropertiesList.h"
#include "KXErrorHistory.h"
#include "KXMetaData.h"

#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QSizeF>
#include <QStringList>
#include <QWaitCondition>

#include <optional>

class KXArticleVariants;
class KXConfiguredTemplate;
class KXFoto;
class KXOCRBillPosition;
class KXPage;
class KXRotatedRect;

// A production job: turns one piece of an ordered cart item into files of
// the order's preparation folder and describes them as XTCI parts and
// order.txt lines. Jobs form a tree (composites hold sub-jobs); the runner
// holds the top jobs of an order. They live in the order worker thread.
//
// prepare() is a template: the heavy stuff, then the design properties;
// a job is prepared once per run and reports its costs exactly once
// through didSomeHeavyStuff. Work that must draw in the GUI thread goes
// there through pleasePrepareInMainThread; the worker waits on the job's
// own mutex until preparationFinishedInMainThread hands the result back.
class KXOptimizeJob : public QObject
{
    Q_OBJECT

public:
    explicit KXOptimizeJob(const KXAPMStatus& status);

    virtual bool prepare(KXErrorHistory* history);
    // By default the trip to the GUI thread.
    virtual bool prepareHeavyStuff(KXErrorHistory* history);
    // Runs in the GUI thread.
    virtual bool prepareInMainThread(KXErrorHistory* history);
    virtual void setCancelled(bool cancelled) { myCancelled = cancelled; }
    virtual bool cancelled() const { return myCancelled; }
    // A composite prepares its first-phase sub-jobs before the others.
    virtual bool istFirstPhase() const { return true; }
    virtual QList<QFileInfo> filesOnCD() const { return {}; }
    // The job's order.txt lines; the counters number image and video
    // files, PDF entries and supplements, null where the caller keeps none.
    virtual QStringList toOrderTxt(int* fileCounter, int* pdfCounter, int* supplementCounter) const = 0;
    // Appends the job's parts under the element; the counter is the
    // running order_part_id.
    virtual void buildXTCI(QDomElement& element, int* orderPartId, const KXOCRBillPosition& billPosition) const = 0;
    virtual void buildXTCIForOrderCalculation(QDomElement&, int*) const {}
    virtual void setPreparationFinished(bool finished) { myPreparationFinished = finished; }
    virtual bool preparationFinished() const { return myPreparationFinished; }
    // The costs computed first, kept for the job's life; the flag is for
    // composites (with or without their sub-jobs).
    virtual int preparationCosts(bool withSubJobs) const;
    virtual int expectedEmitCountWorkingOnImage() const { return 0; }
    virtual bool prepareDesignProperties() { return true; }
    virtual int calculatePreparationCosts() const { return 0; }

    KXAPMStatus apmStatus() const { return myStatus; }
    bool currentKXInputSourceIsCD() const;
    bool currentKXInputSourceIsNet() const;
    // GUI thread: hands the result of prepareInMainThread to the waiting worker.
    void preparationFinishedInMainThread(bool result);
    // Reports the part of the costs done so far; prepare reports the rest.
    void setAllreadyIndicatedProgress(int value);
    int allreadyIndicatedProgress() const { return myIndicatedProgress; }
    // Images cost by their pixels: 40 below 100,000 pixels, 72 for a
    // megapixel, 473 for twelve.
    static int calculatePreparationCostsPixelBased(const QSizeF& size);
    static int layerForZPosition(int zPosition, int zLevelAdding) { return zPosition * 5 + zLevelAdding; }
    // A new file of the preparation folder whose name derives from the
    // one asked for and was never handed out before; owned by the caller.
    QFileInfo* uniqueFileInPreparationDirectory(const QString& name) const;
    // Saves a JPEG with the metadata, else without it (with a warning);
    // false when no file was written.
    bool trySave(const QImage& image, const QFileInfo& file, const KXMetaData& metaData) const;
    // The metadata of the photo's source file, for trySave.
    KXMetaData copyMetaData(const KXFoto& foto) const;

    // The design elements this job's output was made of; the subclasses
    // collect them in prepareDesignProperties and hand them to order.txt
    // and XTCI.
    void addDesignProperties(const KXDesignProperties& properties);
    void addDesignProperties(const KXDesignPropertiesList& list);
    KXDesignPropertiesList designPropertiesList() const { return myDesignProperties; }
    QString designPropertiesToOrderTxt() const { return myDesignProperties.buildOrderTxt(); }
    void declareXtciDesignProperties(QDomElement& element) const;

    // The parts of order requests. A "part" takes the running
    // order_part_id and its type, a layer when it is 0 or more and the
    // page's production number when there is a page.
    QDomElement buildPartElement(QDomElement& parent, int* orderPartId, const QString& type, KXPage* page,
                                 int positionZ) const;
    // A file worth declaring: there, and not empty. A part never names a
    // file that was not written.
    static bool isWrittenFile(const QFileInfo& file);
    // A disc order names its files bare, an online order by absolute path.
    QString xtciFilename(const QFileInfo& file) const;
    void declareXtciFile(QDomElement& part, const QFileInfo& file) const;
    void declareXtciBitmapFile(QDomElement& part, const QFileInfo& file, bool optimize, bool redEyeReduction) const;
    void declareXtciPosition(QDomElement& part, const KXRotatedRect& rect, bool withSize) const;
    // Writes the map as a child "properties" (created when missing) with
    // one "property" element (attributes "name", "value") per pair in key
    // order; a pair with an empty name or value is skipped with a warning.
    void addProperties2XTCI(QDomElement& element, const QMap<QString, QString>& properties) const;
    void declareXtciVariantProperties(QDomElement& element, const KXArticleVariants& variants) const;
    // "layer", "cover", "supplement" or "content".
    QString contentType(const KXConfiguredTemplate& configured, int productionPageNumber) const;

signals:
    void didSomeHeavyStuff(int theFinishedSteps);
    void workingOnImage(const QImage& image);
    void pleasePrepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory);

private:
    bool myPreparationFinished = false;
    bool myCancelled = false;
    KXAPMStatus myStatus;
    KXDesignPropertiesList myDesignProperties;
    mutable int myPreparationCosts = -1;
    int myIndicatedProgress = 0;
    std::optional<bool> myMainThreadAnswer;
    QMutex myHandOffMutex;
    QWaitCondition myHandOffCondition;
};

using KXOptimizeJobPtr = QSharedPointer<KXOptimizeJob>;
Q_DECLARE_METATYPE(KXOptimizeJob*)
