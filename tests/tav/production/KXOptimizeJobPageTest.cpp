/*
 * Checks how a page job is put together from the templates a page shows, and what it writes to the
 * order. The fixture builds a model with a cover and an inner double page; a test shows templates
 * on a page, constructs the job and reads its sub-jobs, its order.txt lines or its XTCI parts.
 * Content comes first, the background after it and the page size at the end. Templates, theme
 * layers and sizes are set before the job is constructed, and the job is read straight afterwards.
 */
#include "KXCartProjectCatalogue.h"

#include "KXAreaAbstract.h"
#include "KXAreaSVGReference.h"
#include "KXAreaType.h"
#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXConfiguredTemplate.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobBackground.h"
#include "KXOptimizeJobContent.h"
#include "KXOptimizeJobPage.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSpotColor.h"
#include "KXUnconfiguredTemplate.h"

#include <QDomDocument>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace pagejob {
// An article of another class than the photo book.
const int CALENDAR = 7991;
const int FOREGROUND_MASK_LAYER = 0x2;
const int BACKGROUND_MASK_LAYER = 0x80;
const int THEME_LAYER = 0x8;
const int LAYOUT_LAYER = 0x200;
// The production layer of a spot-colour variant.
const int SPOT_COLOR_LAYER = 45010;

// Cases fill this by position, as in {THEME_LAYER, false, true, true} for a spot colour with its
// PDF, so the order of the fields must stay. A shorter list such as {0x40} leaves the rest at the
// defaults.
struct TemplateFacts
{
    int layer = THEME_LAYER;
    bool frame = false;
    bool spotColor = false;
    bool spotColorPdf = false;
};

KXConfiguredTemplate makeTemplate(const QString& id, const TemplateFacts& facts = TemplateFacts())
{
    KXUnconfiguredTemplate made;
    made.setDesignElementID(KXDesignElementID(id));
    made.setTemplateLayerType(facts.layer);
    made.setProductionPDFPath(QStringLiteral("/designs/%1.pdf").arg(id));
    if (facts.frame)
        made.setFramePart(KXUnconfiguredTemplate::Frame);
    // Colour and spot-colour PDF are set independently, so that a case can have one without the
    // other.
    if (facts.spotColor)
        made.setSpotColor(KXSpotColor(QStringLiteral("gold")));
    if (facts.spotColorPdf)
        made.setProductionPDFPathSpotColor(QStringLiteral("/designs/%1-gold.pdf").arg(id));
    return KXConfiguredTemplate(made);
}

// A photo book in the cart: a cover double page and an inner double page
// of two pages (2100 x 2970 page units each).
class PageJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cartproject::registerArticles();
        KXArticleCatalogue::instance()->add(
            KXArticle(CALENDAR, QStringLiteral("Kalender Test"), KXArticleClass(0x2), 1, KXMoney(1995)));
        model = std::make_shared<KXModel>();
        model->setArticleId(cartproject::BOOK);
        // The cover takes no number: in the order lines left is page 1 and right is page 2.
        cover = model->addScene()->addPage(0x1);
        inner = model->addScene();
        left = inner->addPage(0x2);
        right = inner->addPage(0x4);
        // Jobs get the bare pointer of this item. They are locals of the test bodies and so are
        // gone before the fixture frees it.
        item = std::make_unique<KXItemPrintFun>(model);
        parent = document.createElement(QStringLiteral("parts"));
        document.appendChild(parent);
    }
    // The template becomes the page's template of its layer, shown through
    // a design area it placed on the page.
    static KXAreaAbstract* show(KXPage* page, const KXConfiguredTemplate& shown)
    {
        page->setCurrentTemplate(shown, shown.templateLayerType());
        KXAreaAbstract* area = page->addPreparedArea(new KXAreaSVGReference);
        // The layer is all the area is given of the template, so it must be the value the template
        // was set under.
        area->setTemplateLayer(shown.templateLayerType());
        return area;
    }
    static QList<KXOptimizeJobContent*> contentJobs(const KXOptimizeJobPage& job)
    {
        QList<KXOptimizeJobContent*> found;
        // Casting filters out other kinds of sub-job and keeps the order of the rest. The bare
        // pointers stay owned by the job's list, so they are to be used only while the job lives.
        for (const KXOptimizeJobPtr& sub : job.subJobs()) {
            if (auto* content = qobject_cast<KXOptimizeJobContent*>(sub.data()))
                found << content;
        }
        return found;
    }
    QList<QDomElement> parts() const
    {
        QList<QDomElement> found;
        // Walks the direct children in document order, so last() on the result is the part written
        // last.
        for (QDomElement part = parent.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part")))
            found << part;
        return found;
    }

    std::shared_ptr<KXModel> model;
    KXPage* cover = nullptr;
    KXScene* inner = nullptr;
    KXPage* left = nullptr;
    KXPage* right = nullptr;
    std::unique_ptr<KXItemPrintFun> item;
    QDomDocument document;
    QDomElement parent;
};

// Which content jobs one shown template yields on a page with (or without)
// theme content.
struct ContentCase
{
    const char* name;
    TemplateFacts facts;
    // Theme layers declared for the double page, 0 for none; the page's own templates add to them.
    int themeLayers;
    int expectedJobs;
};

class ContentJobsOfATemplate : public PageJob, public ::testing::WithParamInterface<ContentCase>
{
};
}

using namespace pagejob;

TEST_P(ContentJobsOfATemplate, FollowTheMaskThemeAndSpotColourRules)
{
    inner->setThemeContentLayers(GetParam().themeLayers);
    const KXConfiguredTemplate shown = makeTemplate(QStringLiteral("501"), GetParam().facts);
    show(left, shown);

    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), left);

    const QList<KXOptimizeJobContent*> jobs = contentJobs(job);
    ASSERT_EQ(jobs.size(), GetParam().expectedJobs);
    // The same count over all sub-jobs rules out any of another kind; no background template was
    // set on this page.
    ASSERT_EQ(job.subJobs().size(), GetParam().expectedJobs);
    for (const KXOptimizeJobContent* content : jobs) {
        EXPECT_EQ(content->page(), left);
        EXPECT_EQ(content->contentTemplate().id(), shown.id());
    }
    // The spot-colour variant follows the content it belongs to.
    if (jobs.size() == 2) {
        EXPECT_NE(jobs[0]->layer(), SPOT_COLOR_LAYER);
        EXPECT_EQ(jobs[1]->layer(), SPOT_COLOR_LAYER);
    }
}

// A mask gives way only to its own theme layer: 0x2 yields no job under 0x40 but one under 0x4,
// and 0x80 the other way round. A spot colour adds a second job only when its PDF is set too.
INSTANTIATE_TEST_SUITE_P(
    PageJob, ContentJobsOfATemplate,
    ::testing::Values(
        ContentCase{"ThemeContent", {THEME_LAYER}, 0, 1},
        ContentCase{"ForegroundMaskUnderThemeContent", {FOREGROUND_MASK_LAYER}, 0x40, 0},
        ContentCase{"ForegroundMaskWithoutThemeContent", {FOREGROUND_MASK_LAYER}, 0, 1},
        ContentCase{"ForegroundMaskUnderOtherThemeContent", {FOREGROUND_MASK_LAYER}, 0x4, 1},
        ContentCase{"BackgroundMaskUnderThemeContent", {BACKGROUND_MASK_LAYER}, 0x4, 0},
        ContentCase{"BackgroundMaskWithoutThemeContent", {BACKGROUND_MASK_LAYER}, 0, 1},
        ContentCase{"BackgroundMaskUnderOtherThemeContent", {BACKGROUND_MASK_LAYER}, 0x40, 1},
        ContentCase{"SpotColourWithoutItsPdf", {THEME_LAYER, false, true, false}, 0, 1},
        ContentCase{"SpotColourWithItsPdf", {THEME_LAYER, false, true, true}, 0, 2},
        ContentCase{"SpotColourPdfWithoutSpotColour", {THEME_LAYER, false, false, true}, 0, 1},
        ContentCase{"LayoutIsNotProduced", {LAYOUT_LAYER}, 0, 0}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// Theme content of the page's own templates counts like that of its double page.
TEST_F(PageJob, AThemeTemplateOfThePageRemovesItsForegroundMask)
{
    // The double page declares no theme layers here, so only the page's own template on 0x40 can
    // displace the mask on 0x2. Of the two templates shown, 601 alone gets a job.
    show(left, makeTemplate(QStringLiteral("601"), {0x40}));
    show(left, makeTemplate(QStringLiteral("602"), {FOREGROUND_MASK_LAYER}));

    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), left);

    const QList<KXOptimizeJobContent*> jobs = contentJobs(job);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0]->contentTemplate().id(), QStringLiteral("601"));
}

TEST_F(PageJob, AFrameShownOnBothPagesIsMadeOnceWithTheFirstPage)
{
    const KXConfiguredTemplate frame = makeTemplate(QStringLiteral("701"), {THEME_LAYER, true});
    show(left, frame);
    show(right, frame);

    // Both jobs are built on the same item and show the same frame; left gets the one content job,
    // right ends up without sub-jobs rather than with a second copy.
    const KXOptimizeJobPage first(KXAPMStatus(), item.get(), left);
    const KXOptimizeJobPage second(KXAPMStatus(), item.get(), right);

    ASSERT_EQ(contentJobs(first).size(), 1);
    EXPECT_EQ(contentJobs(first).first()->page(), left);
    EXPECT_TRUE(second.subJobs().isEmpty());
}

// The templates' content in the order the page shows them, the background
// last; the page writes its sub-jobs' lines and parts first, then its size.
TEST_F(PageJob, ContentJobsInShownOrderThenTheBackgroundThenThePageSize)
{
    // Shown first on layer 0x10, then on 0x8: the ids expected below follow this order, which
    // sorting by layer value would reverse.
    show(left, makeTemplate(QStringLiteral("801"), {0x10}));
    show(left, makeTemplate(QStringLiteral("802"), {THEME_LAYER}));
    // The background is only set as the template of layer 1; no area is placed for it, and it
    // still gets its sub-job.
    left->setCurrentTemplate(KXConfiguredTemplate(QStringLiteral("212"), QString()), 1);

    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), left);

    const KXOptimizeJobList subJobs = job.subJobs();
    ASSERT_EQ(subJobs.size(), 3);
    EXPECT_EQ(qobject_cast<KXOptimizeJobContent*>(subJobs[0].data())->contentTemplate().id(), QStringLiteral("801"));
    EXPECT_EQ(qobject_cast<KXOptimizeJobContent*>(subJobs[1].data())->contentTemplate().id(), QStringLiteral("802"));
    auto* background = qobject_cast<KXOptimizeJobBackground*>(subJobs[2].data());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->page(), left);
    EXPECT_EQ(background->backgroundTemplate().id(), QStringLiteral("212"));

    int files = 1;
    int pdfs = 1;
    int supplements = 1;
    const QStringList lines = job.toOrderTxt(&files, &pdfs, &supplements);
    // A second set of counters, also from 1, gives the sub-jobs the same numbers as in the page's
    // own call, so the lines can be compared as text.
    int subFiles = 1;
    int subPdfs = 1;
    int subSupplements = 1;
    QStringList expected;
    for (const KXOptimizeJobPtr& sub : subJobs)
        expected << sub->toOrderTxt(&subFiles, &subPdfs, &subSupplements);
    // Guards the comparison: with no sub-job lines it would prove nothing about their place before
    // the page size.
    ASSERT_FALSE(expected.isEmpty());
    const QStringList pageSize = KXOrderTxtPartBuilder::pageSizePart(1, QRect(0, 0, 2100, 2970));
    EXPECT_EQ(lines, expected + pageSize);
    EXPECT_EQ(pdfs, subPdfs);

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    ASSERT_GE(written.size(), 2);
    EXPECT_EQ(written.last().attribute(QStringLiteral("type")), QStringLiteral("pagesize"));
    // The counter already points to the next free number, so the last part has the one before it.
    EXPECT_EQ(written.last().attribute(QStringLiteral("order_part_id")), QString::number(orderPartId - 1));
}

// A page without templates still describes itself: its size and nothing
// else, advancing no order.txt counter.
TEST_F(PageJob, APageWithoutTemplatesWritesOnlyItsSize)
{
    // The offset counts on both sides: 2100 + 2 * 30 = 2160 and 2970 + 2 * 40 = 3050 page units.
    // XTCI gets these values, order.txt a tenth of them, 216 and 305.
    right->setBleedingOffset(QPointF(30, 40));

    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), right);

    EXPECT_TRUE(job.subJobs().isEmpty());
    int files = 4;
    int pdfs = 5;
    int supplements = 6;
    EXPECT_EQ(job.toOrderTxt(&files, &pdfs, &supplements),
              (QStringList{QStringLiteral("ALPAGEWIDTH2=216"), QStringLiteral("ALPAGEHEIGHT2=305")}));
    EXPECT_EQ(files, 4);
    EXPECT_EQ(pdfs, 5);
    EXPECT_EQ(supplements, 6);

    int orderPartId = 7;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    const QList<QDomElement> written = parts();
    ASSERT_EQ(written.size(), 1);
    const QDomElement part = written.first();
    EXPECT_EQ(part.attribute(QStringLiteral("order_part_id")), QStringLiteral("7"));
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("pagesize"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_page")), QStringLiteral("2"));
    EXPECT_EQ(part.attribute(QStringLiteral("width")), QStringLiteral("2160"));
    EXPECT_EQ(part.attribute(QStringLiteral("height")), QStringLiteral("3050"));
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("position_z")));
    EXPECT_EQ(orderPartId, 8);
}

// Only the content goes to the GUI thread; the page itself draws nothing.
TEST_F(PageJob, PreparingSendsOnlyTheContentToTheGuiThread)
{
    show(left, makeTemplate(QStringLiteral("901")));
    KXOptimizeJobPage job(KXAPMStatus(), item.get(), left);
    QList<KXOptimizeJob*> handedOver;
    // The connection is made on the page job, yet theJob is the content job: a sub-job's request
    // comes out through its page. The lambda answers it before the emit returns.
    QObject::connect(&job, &KXOptimizeJob::pleasePrepareInMainThread,
                     [&handedOver](KXOptimizeJob* theJob, KXErrorHistory* theHistory) {
                         handedOver << theJob;
                         theJob->preparationFinishedInMainThread(theJob->prepareInMainThread(theHistory));
                     });
    KXErrorHistory history;

    EXPECT_TRUE(job.prepare(&history));

    EXPECT_EQ(handedOver, (QList<KXOptimizeJob*>{job.subJobs().first().data()}));
    EXPECT_EQ(job.calculatePreparationCosts(), 0);
}

// The order calculation prices the content only: the page adds no part.
TEST_F(PageJob, TheOrderCalculationGetsNoPageSize)
{
    // No template is shown, so nothing but the page size could appear; buildXTCI() would write
    // that as part 1 and move the counter to 2.
    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), left);
    int orderPartId = 1;

    job.buildXTCIForOrderCalculation(parent, &orderPartId);

    EXPECT_FALSE(parent.hasChildNodes());
    EXPECT_EQ(orderPartId, 1);
}

namespace pagejob {
// The production size of a page of the type on a double page with a
// second page of the other type and width.
struct SizeCase
{
    const char* name;
    int article;
    int pageType;
    int otherType;
    // Width of the second page in page units; the page under test keeps its 2100.
    double otherWidth;
    QSize expected;
};

class ProductionPageSize : public PageJob, public ::testing::WithParamInterface<SizeCase>
{
};
}

TEST_P(ProductionPageSize, IsTheDoublePageForBookCoversAndGrowsByAFlap)
{
    model->setArticleId(GetParam().article);
    KXScene* doublePage = model->addScene();
    KXPage* page = doublePage->addPage(GetParam().pageType);
    doublePage->addPage(GetParam().otherType)->setSize(QSizeF(GetParam().otherWidth, 2970));

    const KXOptimizeJobPage job(KXAPMStatus(), item.get(), page);

    EXPECT_EQ(job.productionPageSize(), GetParam().expected);
    EXPECT_EQ(job.productionPageRect(), QRect(QPoint(0, 0), GetParam().expected));
}

// A book cover spans both pages, 2100 + 2100 = 4200, and a flap of 800 makes 2900. Joined to a
// page that is no flap, the calendar page stays at 2100, while in a book type 0x40000 takes the
// other page's width and gives 2900.
INSTANTIATE_TEST_SUITE_P(
    PageJob, ProductionPageSize,
    ::testing::Values(SizeCase{"BookCover", cartproject::BOOK, 0x1, 0x1, 2100, QSize(4200, 2970)},
                      SizeCase{"CoverOfAnotherArticle", CALENDAR, 0x1, 0x1, 2100, QSize(2100, 2970)},
                      SizeCase{"InnerPageOfABook", cartproject::BOOK, 0x2, 0x4, 2100, QSize(2100, 2970)},
                      SizeCase{"PageJoinedToAFlap", CALENDAR, 0x40000, 0x10000, 800, QSize(2900, 2970)},
                      SizeCase{"PageJoinedWithoutAFlap", CALENDAR, 0x40000, 0x2, 800, QSize(2100, 2970)},
                      SizeCase{"PageJoinedWithoutAFlapInABook", cartproject::BOOK, 0x40000, 0x2, 800,
                               QSize(2900, 2970)}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });
