/*
 * Turns check boxes and a first and last page number into pages of the scene's product. create()
 * picks the class, and prepare() must follow before the range can hold a page. updateLimits()
 * takes the spin boxes' bounds from the virtual lastPossiblePage(), updateEnabled() decides which
 * parts are offered, and the queries build on useCover() and innerTargetPages(). The scene is held
 * by a guarded pointer, so once it is gone model() returns null and targetPages() is empty.
 */
#include "KXPageTargetChoice.h"

#include "KXAreaAbstract.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageTargetChoiceBook.h"
#include "KXScene.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {
const int OFFERS_COVER = 1;
const int OFFERS_INNER_PAGES = 2;
const int PHOTO_BOOK_CLASS = 1;
// A cover of this type only wraps the book: nothing is put on it.
const int WRAPPING_COVER_TYPE = 1;

// Pages numbered 0 are skipped: pages 4 and 5 give 4 to 5, while a scene with no numbered page
// leaves the range as constructed, which callers detect with isValid(). The scene must not be
// null.
KXIntRange numbersOf(const KXScene* scene)
{
    KXIntRange range;
    for (const KXPage* page : scene->pages()) {
        if (const int number = page->visiblePageNumber())
            range.expand(number);
    }
    return range;
}
}

KXPageTargetChoice* KXPageTargetChoice::create(KXScene* scene, int options, QWidget* parent)
{
    // Without a scene or a model the plain choice is made.
    KXModel* product = scene ? scene->model() : nullptr;
    if (product && product->hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        return new KXPageTargetChoiceBook(scene, options, parent);
    return new KXPageTargetChoice(scene, options, parent);
}

KXPageTargetChoice::KXPageTargetChoice(KXScene* scene, int options, QWidget* parent)
    : QWidget(parent), myScene(scene), myOptions(options), myCover(new QCheckBox(tr("Umschlag"), this)),
      myInnerPages(new QCheckBox(tr("Innenseiten"), this)), myFirstPage(new QSpinBox(this)),
      myLastPage(new QSpinBox(this))
{
    setObjectName(QStringLiteral("PageTargetChoice"));
    myCover->setObjectName(QStringLiteral("coverCheckBox"));
    myInnerPages->setObjectName(QStringLiteral("innerPagesCheckBox"));
    myFirstPage->setObjectName(QStringLiteral("firstPageSpinBox"));
    myLastPage->setObjectName(QStringLiteral("lastPageSpinBox"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(myCover, 0, 0, 1, 4);
    layout->addWidget(myInnerPages, 1, 0, 1, 4);
    layout->addWidget(new QLabel(tr("von Seite"), this), 2, 0);
    layout->addWidget(myFirstPage, 2, 1);
    layout->addWidget(new QLabel(tr("bis Seite"), this), 2, 2);
    layout->addWidget(myLastPage, 2, 3);
    layout->setColumnStretch(4, 1);
    // Until prepare() sets real limits both boxes can hold only 0, which innerTargetPages()
    // reports as no range.
    myFirstPage->setRange(0, 0);
    myLastPage->setRange(0, 0);
    // During construction the virtual lastPossiblePage() resolves to this class's version, so a
    // derived class's limit counts only once prepare() asks again.
    updateEnabled();
    connect(myCover, &QCheckBox::toggled, this, &KXPageTargetChoice::selectionChanged);
    connect(myInnerPages, &QCheckBox::toggled, this, [this] {
        updateEnabled();
        emit selectionChanged();
    });
    // A higher first page raises the last box's minimum and so its value: with 4 to 5 chosen, a
    // first page of 8 gives 8 to 8. selectionChanged() is then emitted for the last box too.
    connect(myFirstPage, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        updateLimits();
        emit selectionChanged();
    });
    connect(myLastPage, qOverload<int>(&QSpinBox::valueChanged), this, &KXPageTargetChoice::selectionChanged);
}

void KXPageTargetChoice::prepare()
{
    // The limits come first, because setInnerPages() would otherwise have its first page cut to
    // the 0 set in the constructor.
    updateLimits();
    updateEnabled();
    setUseCover(false);
    setUseInnerPages(true);
    setInnerPages(currentlyVisiblePages());
}

bool KXPageTargetChoice::useCover() const
{
    return myCover->isEnabled() && myCover->isChecked();
}

bool KXPageTargetChoice::useInnerPages() const
{
    return myInnerPages->isEnabled() && myInnerPages->isChecked();
}

QList<KXIntRange> KXPageTargetChoice::innerTargetPages() const
{
    const KXIntRange range(myFirstPage->value(), myLastPage->value());
    if (!useInnerPages() || range.first() < 1 || !range.isValid())
        return {};
    return {range};
}

int KXPageTargetChoice::countInnerTargetPages() const
{
    int count = 0;
    for (const KXIntRange& range : innerTargetPages())
        count += range.countElements();
    return count;
}

// With 24 pages now and 20 to 30 chosen, the product must grow by 6. A range that ends within the
// present pages gives 0.
int KXPageTargetChoice::expandingPageCount() const
{
    const QList<KXIntRange> ranges = innerTargetPages();
    return ranges.isEmpty() ? 0 : qMax(0, ranges.first().last() - currentModelPageCount());
}

int KXPageTargetChoice::currentModelPageCount() const
{
    KXModel* product = model();
    return product ? product->rangeOfAllNormalPages().countElements() : 0;
}

// Tries the scene's own numbers, then the first scene of the product that has any, and falls back
// to page 1, so callers can use first() and last() without a test.
KXIntRange KXPageTargetChoice::currentlyVisiblePages() const
{
    if (!myScene)
        return KXIntRange(1, 1);
    const KXIntRange own = numbersOf(myScene);
    if (own.isValid() || !model())
        return own.isValid() ? own : KXIntRange(1, 1);
    for (const KXScene* scene : model()->scenes()) {
        const KXIntRange numbers = numbersOf(scene);
        if (numbers.isValid())
            return numbers;
    }
    return KXIntRange(1, 1);
}

bool KXPageTargetChoice::isAnyPageSelected() const
{
    return useCover() || countInnerTargetPages() > 0;
}

KXPageList KXPageTargetChoice::targetPages() const
{
    KXModel* product = model();
    if (!product)
        return KXPageList();
    KXPageList result;
    // The first filter keeps the cover pages, the second drops those of the wrapping type from
    // them.
    if (useCover())
        result += product->pages().filter(KXModel::COVER_PAGE_TYPES, true).filter(WRAPPING_COVER_TYPE, false);
    const KXPageList inner = product->pages().filter(KXModel::COVER_PAGE_TYPES, false);
    // Only pages the product has now are found. Where the range goes beyond them, the product must
    // grow before this call if the new pages are to be included.
    for (const KXIntRange& range : innerTargetPages())
        result += inner.filterPageNumbers(range);
    return result;
}

// Null entries are dropped, while an area listed twice stays listed twice.
KXAreaAbstractList KXPageTargetChoice::filter(const KXAreaAbstractList& areas) const
{
    const KXPageList pages = targetPages();
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : areas) {
        if (area && pages.contains(area->page()))
            result << area;
    }
    return result;
}

QStringList KXPageTargetChoice::logStatus() const
{
    const QList<KXIntRange> ranges = innerTargetPages();
    return {QStringLiteral("COVER:%1").arg(useCover() ? 1 : 0),
            ranges.isEmpty() ? QStringLiteral("PAGES:none")
                             : QStringLiteral("PAGES:%1-%2").arg(ranges.first().first()).arg(ranges.first().last())};
}

void KXPageTargetChoice::setUseCover(bool use)
{
    myCover->setChecked(use);
}

void KXPageTargetChoice::setUseInnerPages(bool use)
{
    myInnerPages->setChecked(use);
}

void KXPageTargetChoice::setInnerPages(const KXIntRange& pages)
{
    // The last page first: a first page beyond the old last one would be
    // cut back to it.
    myLastPage->setMaximum(lastPossiblePage());
    myLastPage->setValue(pages.last());
    myFirstPage->setValue(pages.first());
    // The last page is set again because its minimum was still the old first page: going from 8-9
    // to 2-3, the first attempt stops at 8, the first page 2 then lowers the minimum through
    // updateLimits(), and only now does 3 fit.
    myLastPage->setValue(pages.last());
}

KXModel* KXPageTargetChoice::model() const
{
    return myScene ? myScene->model() : nullptr;
}

int KXPageTargetChoice::lastPossiblePage() const
{
    return currentModelPageCount();
}

// With 24 possible pages and a first page of 5, the first box runs from 1 to 24 and the last one
// from 5 to 24, which keeps the range from being reversed.
void KXPageTargetChoice::updateLimits()
{
    const int last = lastPossiblePage();
    myFirstPage->setRange(last > 0 ? 1 : 0, last);
    myLastPage->setRange(myFirstPage->value(), last);
}

void KXPageTargetChoice::updateEnabled()
{
    myCover->setEnabled((myOptions & OFFERS_COVER) && hasCoverPages());
    myInnerPages->setEnabled((myOptions & OFFERS_INNER_PAGES) && lastPossiblePage() > 0);
    // useInnerPages() reads the enabled state of the check box, so the spin boxes have to follow
    // after it is set.
    myFirstPage->setEnabled(useInnerPages());
    myLastPage->setEnabled(useInnerPages());
}

// A product whose only cover pages are of the wrapping type counts as having none.
bool KXPageTargetChoice::hasCoverPages() const
{
    KXModel* product = model();
    if (!product)
        return false;
    const KXPageList covers = product->pages().filter(KXModel::COVER_PAGE_TYPES, true);
    return !covers.filter(WRAPPING_COVER_TYPE, false).isEmpty();
}
