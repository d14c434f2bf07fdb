#pragma once

#include "KXArticle.h"
#include "KXFoto.h"
#include "KXOptimizeJob.h"
#include "KXOrderStatistic.h"

#include <QColor>
#include <QDomElement>
#include <QFileInfo>
#include <QObject>

class KXAPMStatus;
class KXOCRBillPosition;
class KXProjectIdentifier;

// Something that can be put into the cart: a designed project or one photo
// print. It knows which articles it can be ordered as, its print quality
// per article, whether automatic image optimisation ("ABK") may be applied,
// where its project and preview files lie, and how it describes itself in
// order requests and as a production job.
class KXOrderableItem : public QObject
{
    Q_OBJECT

public:
    explicit KXOrderableItem(const QString& description);

    QFileInfo iconFile() const { return myIconFile; }
    void setIconFile(const QFileInfo& file) { myIconFile = file; }
    QFileInfo saveFile() const { return mySaveFile; }
    void setSaveFile(const QFileInfo& file) { mySaveFile = file; }
    QString visibleDescription() const { return myDescription; }

    // Quality level 0 (poor) to 4 (best) from qualityRatio.
    virtual int quality(const KXArticle& article) const;
    virtual bool acceptArticle(const KXArticle& article) const = 0;
    virtual KXArticle preferredArticle() const;
    virtual void buildXTCI(QDomElement& element, int quantity, const KXArticle& article, int position,
                           int referencePosition, const KXOCRBillPosition& billPosition) const = 0;
    virtual void fillXTCIOrderPositionForOrderCalculation(QDomElement& element, int quantity, const KXArticle& article,
                                                          int position);
    virtual void buildXTCIOrderPositionForOrderCalculation(QDomElement& parent, int quantity, const KXArticle& article,
                                                           int position, const KXAPMStatus& status) = 0;
    // -1 when the item has no absolute quality.
    virtual int absoluteQuality(const KXArticle& article) const;
    virtual KXFotoList fotos() const = 0;
    virtual KXOptimizeJobPtr optimizeJob() const;
    virtual KXOptimizeJobPtr createOptimizeJob(const KXAPMStatus& status);
    virtual bool allowABKbyProduct() const;
    virtual bool allowABKbyContent() const;
    virtual KXOrderStatisticList sortedAddOns() const;
    virtual bool containsProjectId(const KXProjectIdentifier& id) const;
    // 1.0 and above is the best quality.
    virtual double qualityRatio(const KXArticle& article) const = 0;

    bool allowABK() const;
    QColor qualityColorForProduct(const KXArticle& article) const;
    // Every add-on statistic added once; empty without add-ons.
    KXOrderStatistic unsortedAddOns() const;

    static double tolerance() { return 1.05; }
    static QDomElement buildOrderPositionElement(QDomElement& parent);
    static void addProductAttributes(QDomElement& element, const KXArticle& article);
    // Fills a position of the order declaration and takes the quantity
    // from the server bill position's free quantity; "optimize" is written
    // only when a flag is given.
    static void fillXTCIOrderPosition(QDomElement& element, int quantity, const KXArticle& article, int position,
                                      int referencePosition, const KXOCRBillPosition& billPosition, bool* optimize);

signals:
    void changed();

private:
    QFileInfo myIconFile;
    QFileInfo mySaveFile;
    const QString myDescription;
};
