/*
 * Connects a page choice, an information text and the exit status of the dialog. Each
 * selectionChanged of the choice leads to updateInfos, which works out both anew; photo counts are
 * not cached but taken from the model on every call. For a book, the constructor first sets the
 * last page that findSweetSpot4OptimalDistribution proposes, after trying ranges that all start at
 * the first visible page.
 */
#include "KXManyFotosTargetSelectionDialog.h"

#include "KXAreaAbstractList.h"
#include "KXAreaType.h"
#include "KXFotosPerPageMeasurement.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <limits>

namespace {
const int COVER_AND_INNER_PAGES = 3;
const int AREAS_WITH_CONTENT = 2;
// The longest item reads on one line.
const int MINIMUM_TEXT_WIDTH = 440;
}

KXManyFotosTargetSelectionDialog::KXManyFotosTargetSelectionDialog(QWidget* parent, KXPage* page, int countNewFotos)
    : KXSelectTargetsBoxAbstract(parent), myPage(page), myCountNewFotos(countNewFotos)
{
    setWindowTitle(tr("%1 Fotos verteilen").arg(countNewFotos));
    setObjectName(QStringLiteral("ManyFotosTargetSelectionDialog"));
    auto* layout = new QVBoxLayout(this);
    myChoice = KXPageTargetChoice::create(page ? page->scene() : nullptr, COVER_AND_INNER_PAGES, this);
    connect(myChoice, &KXPageTargetChoice::selectionChanged, this, &KXManyFotosTargetSelectionDialog::updateInfos);
    layout->addWidget(myChoice);
    auto* labelWidget = new QWidget(this);
    auto* labelLayout = new QHBoxLayout(labelWidget);
    labelLayout->setContentsMargins(20, 20, 20, 20);
    myInfoLabel = new QLabel(labelWidget);
    myInfoLabel->setObjectName(QStringLiteral("infoLabel"));
    myInfoLabel->setWordWrap(true);
    myInfoLabel->setMinimumWidth(MINIMUM_TEXT_WIDTH);
    labelLayout->addWidget(myInfoLabel);
    layout->addWidget(labelWidget);
    layout->addWidget(createButtonBox());
    // From here on the choice may report changes, and updateInfos writes to myInfoLabel, so the
    // label has to exist before this call.
    myChoice->prepare();
    // Other kinds of choice fail the cast and keep the selection that prepare() left.
    if (auto* book = qobject_cast<KXPageTargetChoiceBook*>(myChoice))
        book->setCurrentLastPage(findSweetSpot4OptimalDistribution());
    // Called directly so that the text and the exit status are right even if the choice has not
    // emitted selectionChanged.
    updateFotosPerPage();
    updateExitStatus();
}

QString KXManyFotosTargetSelectionDialog::infoText() const
{
    return myInfoLabel->text();
}

bool KXManyFotosTargetSelectionDialog::usesCover() const
{
    return myChoice->useCover();
}

bool KXManyFotosTargetSelectionDialog::usesInnerPages() const
{
    return myChoice->useInnerPages();
}

QList<KXIntRange> KXManyFotosTargetSelectionDialog::innerTargetPages() const
{
    return myChoice->innerTargetPages();
}

KXFotoList KXManyFotosTargetSelectionDialog::existingFotos() const
{
    const QList<KXIntRange> ranges = innerTargetPages();
    return ranges.isEmpty() ? KXFotoList() : findExistingFotos(ranges.first());
}

int KXManyFotosTargetSelectionDialog::countExistingFotos() const
{
    return existingFotos().size();
}

int KXManyFotosTargetSelectionDialog::countExistingFotos(const KXIntRange& range) const
{
    return findExistingFotos(range).size();
}

double KXManyFotosTargetSelectionDialog::fotosPerPage() const
{
    const double fotos = countExistingFotos() + myCountNewFotos;
    const int pages = myChoice->countInnerTargetPages();
    // Without inner pages every page takes any number of photos.
    if (pages == 0)
        return fotos > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return fotos / pages;
}

double KXManyFotosTargetSelectionDialog::fotosPerPage(const KXIntRange& range) const
{
    // The photos already there count as well: 10 existing and 30 new ones on 8 pages give 5.0. A
    // range without pages gives 0 instead of a division by zero.
    const int pages = range.countElements();
    return pages > 0 ? double(countExistingFotos(range) + myCountNewFotos) / pages : 0.0;
}

KXArticle KXManyFotosTargetSelectionDialog::article() const
{
    return myPage && myPage->model() ? myPage->model()->article() : KXArticle();
}

bool KXManyFotosTargetSelectionDialog::hasSomeSelection() const
{
    // With the cover alone fotosPerPage() is infinite and passes the limit; with inner pages, 7
    // photos on 8 pages give 0.875 and fail.
    return myChoice->isAnyPageSelected() && fotosPerPage() >= 1.0;
}

void KXManyFotosTargetSelectionDialog::updateInfos()
{
    updateFotosPerPage();
    updateExitStatus();
}

// Only computes a proposal and leaves the selection as it is. Two winners are kept: the closest
// range of all, and the closest among those that hold no photos yet.
int KXManyFotosTargetSelectionDialog::findSweetSpot4OptimalDistribution() const
{
    const KXIntRange visible = myChoice->currentlyVisiblePages();
    const int pageCount = myChoice->currentModelPageCount();
    // Both start unmeasured on the visible pages. If the loop finds nothing to measure,
    // isMuchBetterThan is false and the last visible page is returned.
    KXFotosPerPageMeasurement best(visible);
    KXFotosPerPageMeasurement bestEmpty(visible);
    const int end = KXIntRange(visible.last(), pageCount).lastIndexEvenIfUnvalid();
    for (int last = visible.last(); last < end; ++last) {
        const KXIntRange candidate(visible.first(), last);
        const KXFotosPerPageMeasurement measured =
            KXFotosPerPageMeasurement::measure(candidate, article(), fotosPerPage(candidate));
        // The comparison is strict, so of two equally close ranges the shorter one, tried first,
        // stays.
        if (measured < best)
            best = measured;
        // The cheap comparison comes first, so the photos are searched again only for a range that
        // would win.
        if (measured < bestEmpty && countExistingFotos(candidate) == 0)
            bestEmpty = measured;
    }
    // A range with photos on it must earn its place: averages of 6 for best and 12 for bestEmpty
    // take best, since 6 is below 24, while 12 and 6 keep the empty range, since 12 is not below
    // 12.
    const bool takeBest = best.isMuchBetterThan(bestEmpty);
    qDebug() << "photos per page, best without photos:" << bestEmpty.average() << "best:" << best.average()
             << "much better:" << (takeBest ? "true" : "false");
    return takeBest ? best.lastPageNumber() : bestEmpty.lastPageNumber();
}

KXFotoList KXManyFotosTargetSelectionDialog::findExistingFotos(const KXIntRange& range) const
{
    // myPage is a QPointer and turns null if the page is deleted while the dialog lives.
    if (!myPage || !myPage->model())
        return KXFotoList();
    const KXPageList pages = myPage->model()->pages().filterPageNumbers(range);
    // pages.first() below needs at least one page, and a range may match none in the model.
    if (pages.isEmpty())
        return KXFotoList();
    return pages.findAreas(pages.first(), KXAreaTypePhoto, AREAS_WITH_CONTENT).fotos();
}

void KXManyFotosTargetSelectionDialog::updateFotosPerPage()
{
    QStringList items;
    // Keeps the infinite average of a choice without inner pages out of the text.
    if (usesInnerPages()) {
        // The German decimal comma, whatever the system's locale.
        const QLocale german(QLocale::German, QLocale::Germany);
        items << tr("Auf jede Seite werden etwa %1 Fotos gelegt.").arg(german.toString(fotosPerPage(), 'f', 1));
        // Tests the unrounded value: 0.96 is shown as 1,0 above and still brings this line.
        if (fotosPerPage() < 1.0)
            items << tr("<b>Es muss mindestens ein Foto pro Seite sein.</b>");
    }
    if (const int growth = myChoice->expandingPageCount())
        items << tr("Das Buch wird um %1 Seiten vergrößert.").arg(growth);
    if (const int existing = countExistingFotos())
        items << tr("%1 Fotos, die sich bereits auf diesen Seiten befinden, werden integriert.").arg(existing);
    // One empty item keeps the list markup well formed when there is nothing to tell.
    if (items.isEmpty())
        items << QString();
    myInfoLabel->setText(QStringLiteral("<ul><li>") + items.join(QStringLiteral("</li><li>")) +
                         QStringLiteral("</li></ul>"));
}
