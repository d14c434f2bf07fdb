#pragma once

#include "KXAreaAbstractList.h"
#include "KXPageList.h"
#include "KXRange.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class KXModel;
class KXScene;
class QCheckBox;
class QSpinBox;

// Lets the user choose the pages of a product that something goes to: the
// cover, and a range of inner pages given by its first and last page
// number. Options (bits): 1 offers the cover, 2 the inner pages. The cover
// is offered only where the product has cover pages that take content.
// Until prepare() the choice holds nothing; prepare() proposes the inner
// pages of the double page the choice was made for (of the first inner
// double page for a cover). Every change emits selectionChanged().
class KXPageTargetChoice : public QWidget
{
    Q_OBJECT

public:
    // A book choice for photo books, a plain one for other products.
    static KXPageTargetChoice* create(KXScene* scene, int options, QWidget* parent);
    KXPageTargetChoice(KXScene* scene, int options, QWidget* parent);

    virtual void prepare();

    bool useCover() const;
    bool useInnerPages() const;
    // The chosen inner page range; none while inner pages are not used.
    QList<KXIntRange> innerTargetPages() const;
    int countInnerTargetPages() const;
    // How many pages the product must grow by for the chosen range.
    int expandingPageCount() const;
    // The product's inner pages now.
    int currentModelPageCount() const;
    // The inner pages of the double page the choice was made for.
    KXIntRange currentlyVisiblePages() const;
    bool isAnyPageSelected() const;
    // The chosen pages of the product, the cover first.
    KXPageList targetPages() const;
    // Those of the areas that lie on the chosen pages, in their order.
    KXAreaAbstractList filter(const KXAreaAbstractList& areas) const;
    // The choice for the usage log: "COVER:0|1" and "PAGES:first-last"
    // ("PAGES:none" without inner pages).
    QStringList logStatus() const;

    void setUseCover(bool use);
    void setUseInnerPages(bool use);
    // The range is kept within the pages the choice allows.
    void setInnerPages(const KXIntRange& pages);

signals:
    void selectionChanged();

protected:
    KXModel* model() const;
    // The highest page number the range may reach.
    virtual int lastPossiblePage() const;
    void updateLimits();

private:
    void updateEnabled();
    bool hasCoverPages() const;

    QPointer<KXScene> myScene;
    int myOptions;
    QCheckBox* myCover;
    QCheckBox* myInnerPages;
    QSpinBox* myFirstPage;
    QSpinBox* myLastPage;
};
