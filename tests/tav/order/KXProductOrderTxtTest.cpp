/*
 * Checks that one product's order text numbers its supplements in a single run. Two sub-jobs act
 * as pages, each writing a frame and a wall holder; the product job joins their lines and then
 * adds the project's own cover article. Because the parts share a counter, the cover must continue
 * after the pages.
 */
#include "KXCartFixture.h"
#include "KXCartProjectCatalogue.h"

#include "KXAPMStatus.h"
#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOptimizeJobProduct.h"
#include "KXOrderTxtPartBuilder.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A page's content job: a canvas frame and a wall holder on the project's
// supplement counter.
class WallDecorJob : public KXOptimizeJob
{
public:
    WallDecorJob() : KXOptimizeJob(KXAPMStatus()) {}
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
    QStringList toOrderTxt(int*, int*, int* supplementCounter) const override
    {
        KXConfiguredTemplate frame(QStringLiteral("700201"), QStringLiteral("frame-oak"));
        frame.setFramePart(KXConfiguredTemplate::Frame);
        KXUnconfiguredTemplate holder = KXUnconfiguredTemplate::create(1024);
        holder.setDesignElementID(KXDesignElementID(QStringLiteral("600101")));
        holder.setPriceClass(QStringLiteral("wallholder"));
        // Both parts get the caller's counter and the frame goes first, so one job yields frame
        // then holder: 1 and 2 for the first job, 3 and 4 for the second.
        QStringList lines = KXOrderTxtPartBuilder::canvasFramePart(frame, KXArticleVariants(), supplementCounter);
        lines << KXOrderTxtPartBuilder::wallholderPart(KXConfiguredTemplate(holder), supplementCounter);
        return lines;
    }
};
}

TEST(ProductOrderTxt, TheProjectsSupplementsGoOnFromTheNumbersItsPagesTook)
{
    KXCartFixture fixture;
    cartproject::registerArticles();
    auto model = std::make_shared<KXModel>();
    model->setArticleId(cartproject::BOOK);
    model->addScene()->addPage(8);
    model->addAddOnArticle(cartproject::article(cartproject::MATT_COVER));
    KXItemPrintFun item(model);
    KXOptimizeJobProduct job(KXAPMStatus(), &item);
    job.addSubJob(KXOptimizeJobPtr(new WallDecorJob()));
    job.addSubJob(KXOptimizeJobPtr(new WallDecorJob()));

    // No outer counters are passed in, yet the numbering still has to start at 1 and run through
    // both sub-jobs.
    const QStringList lines = job.toOrderTxt(nullptr, nullptr, nullptr);

    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^SUPPLEMENTTYPE"))),
              (QStringList{"SUPPLEMENTTYPE1=frame-oak", "SUPPLEMENTTYPE2=wallholder", "SUPPLEMENTTYPE3=frame-oak",
                           "SUPPLEMENTTYPE4=wallholder", "SUPPLEMENTTYPE5=matt"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("SUPPLEMENTQTY5=1")));
    // value(1) gives an empty string for a list that is too short, so this fails instead of
    // reading past the end.
    EXPECT_EQ(lines.value(1), QStringLiteral("ALMAXPAGE=%1").arg(model->pageCount()));
    EXPECT_EQ(lines.last(), QStringLiteral("ALPOSITIONING=3"));
}
