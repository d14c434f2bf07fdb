#pragma once

#include "KXArticle.h"
#include "KXFoto.h"
#include "KXRange.h"
#include "KXSelectTargetsBoxAbstract.h"

#include <QList>
#include <QPointer>

class KXPage;
class KXPageTargetChoice;
class QLabel;

// Asks where many photos dropped beside the areas of a photo book shall go:
// the cover, a range of inner pages, or both. It tells how many photos each
// chosen page receives, whether the book grows and how many photos already
// on those pages are mixed in, and proposes the range whose photos per page
// come closest to the article's optimum. OK needs a choice with at least
// one photo per page.
class KXManyFotosTargetSelectionDialog : public KXSelectTargetsBoxAbstract
{
    Q_OBJECT

public:
    KXManyFotosTargetSelectionDialog(QWidget* parent, KXPage* page, int countNewFotos);

    KXPageTargetChoice* pageTargetChoice() const { return myChoice; }
    KXPage* page() const { return myPage; }
    int countNewFotos() const { return myCountNewFotos; }
    QString infoText() const;

    bool usesCover() const;
    bool usesInnerPages() const;
    QList<KXIntRange> innerTargetPages() const;
    // The photos already on the first chosen range; none without one.
    KXFotoList existingFotos() const;
    int countExistingFotos() const;
    int countExistingFotos(const KXIntRange& range) const;
    double fotosPerPage() const;
    double fotosPerPage(const KXIntRange& range) const;
    KXArticle article() const;
    bool hasSomeSelection() const override;
    // The last inner page proposed for the double page of the drop.
    int findSweetSpot4OptimalDistribution() const;

public slots:
    void updateInfos();

private:
    KXFotoList findExistingFotos(const KXIntRange& range) const;
    void updateFotosPerPage();

    KXPageTargetChoice* myChoice = nullptr;
    QPointer<KXPage> myPage;
    int myCountNewFotos;
    QLabel* myInfoLabel = nullptr;
};
