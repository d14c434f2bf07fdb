/*
 * Checks how template content is declared to production in two forms, as XTCI elements and as
 * lines of the order text. The background job stands for a page's background, the content job for
 * a template on an area, such as a frame, a theme or a cover. Templates with a production PDF go
 * out by path, backgrounds without one by id, and content without one is left out with a warning.
 * The counters passed by pointer number the parts and lines, so the tests check their values
 * afterwards as well. Two log listeners collect the warnings and the notes about legacy paths.
 */
#include "KXAreaBackground.h"
#include "KXAreaJobFixture.h"
#include "KXAreaSVG.h"
#include "KXAreaSVGReference.h"
#include "KXLogger.h"
#include "KXOCRBillPosition.h"
#include "KXOptimizeJobBackground.h"
#include "KXOptimizeJobContent.h"
#include "KXWarningCapture.h"

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace backgroundjob {
const QString LEGACY_PDF = QStringLiteral("/designs/legacy/content.pdf");
const QString OBSOLETE_CALL = QStringLiteral("TAV ACTION:obsoletemethodcall NAME:");
// Stands for an SVG area through which the page shows a template.
const int SVG_REFERENCE = -1;

// Leaves the production PDF paths unset, which is what the tests for declaration by id and for
// skipped content depend on. withPdf() adds both paths.
KXConfiguredTemplate makeTemplate(const QString& id, int jigType, int layerType, const QString& priceClass)
{
    KXUnconfiguredTemplate facts;
    facts.setDesignElementID(KXDesignElementID(id));
    facts.setJigType(jigType);
    facts.setTemplateLayerType(layerType);
    facts.setPriceClass(priceClass);
    return KXConfiguredTemplate(facts);
}

KXConfiguredTemplate withPdf(const QString& id, int jigType, int layerType, const QString& priceClass)
{
    KXConfiguredTemplate configured = makeTemplate(id, jigType, layerType, priceClass);
    // The facts are a copy, so changing them does not touch the configured template; a new one has
    // to be built from them.
    KXUnconfiguredTemplate facts = configured.unconfiguredTemplate();
    facts.setProductionPDFPath(LEGACY_PDF);
    facts.setProductionPDFPathSpotColor(QStringLiteral("/designs/legacy/content-spot.pdf"));
    return KXConfiguredTemplate(facts);
}

// The legacy-path lines that the usage log receives meanwhile.
class UsageLog
{
public:
    // Collects from its construction on, so it has to be created before the calls whose lines a
    // test expects.
    UsageLog()
    {
        myConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [this](const QString& line) {
            if (line.startsWith(OBSOLETE_CALL))
                lines << line;
        });
    }
    // The connected lambda holds a plain this pointer and has no receiver object that would end
    // the connection. Without the disconnect a later log line would write into a destroyed list.
    ~UsageLog() { QObject::disconnect(myConnection); }
    QStringList lines;

private:
    QMetaObject::Connection myConnection;
};

class BackgroundJob : public KXAreaJobFixture
{
protected:
    BackgroundJob() { model.setArticleId(1001); }
};

class ContentJob : public KXAreaJobFixture
{
protected:
    ContentJob() { model.setArticleId(1001); }
    // SVG_REFERENCE: an SVG area through which the page shows a template.
    KXAreaAbstract* area(int type = KXAreaTypeClipart)
    {
        // The page creates the other kinds from their type number, while the reference area is
        // built here and passed in.
        KXAreaAbstract* placed =
            type == SVG_REFERENCE ? left->addPreparedArea(new KXAreaSVGReference) : left->addArea(type);
        // The tests read this corner back as position_x 100 and position_y 200.
        placed->applyGeometry(QRectF(100, 200, 600, 400), 0);
        return placed;
    }
};
}

using namespace backgroundjob;

TEST_F(BackgroundJob, AProductionPdfBackgroundIsAMaskAtLayerFiveOnALegacyPath)
{
    UsageLog usage;
    KXOptimizeJobBackground job(KXAPMStatus(), nullptr, left, withPdf(QStringLiteral("4711"), 1, 1, QString()));
    ASSERT_TRUE(job.prepare(&history));
    // The PDF named by the template is used where it lies, so the preparation writes no file of
    // its own.
    EXPECT_TRUE(preparedFiles().isEmpty());

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    const QDomElement part = parts().first();
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("mask"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_z")), QStringLiteral("5"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_page")), QStringLiteral("0"));
    EXPECT_EQ(part.attribute(QStringLiteral("filename")), LEGACY_PDF);
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("background_id")));

    // The counter's value becomes part of the keys, here ALPDF3, and then moves on to 4 for the
    // next PDF. The counters for images and supplements may be null because this background uses
    // neither.
    int pdfCounter = 3;
    EXPECT_EQ(job.toOrderTxt(nullptr, &pdfCounter, nullptr),
              (QStringList{"ALPDF3=" + LEGACY_PDF, "ALPDFPAGE3=0", "ALPDFLAYER3=5"}));
    EXPECT_EQ(pdfCounter, 4);
    // The expected texts hold full method signatures, so a changed parameter list or a dropped
    // const shows up here. Their order is that of the calls above: buildXTCI() first, then
    // toOrderTxt().
    EXPECT_EQ(usage.lines,
              (QStringList{OBSOLETE_CALL + "void KXOptimizeJobBackground::buildXTCICommon(QDomElement&, int*) const",
                           OBSOLETE_CALL + "virtual QStringList KXOptimizeJobBackground::toOrderTxt(int*, int*, int*) const"}));
}

TEST_F(BackgroundJob, ABackgroundTheServerKnowsIsDeclaredByIdWithItsColours)
{
    KXConfiguredTemplate multiColour = makeTemplate(QStringLiteral("815"), 1, 1, QString());
    KXUnconfiguredTemplate facts = multiColour.unconfiguredTemplate();
    // The first two values come back below as hue 120 and fading 30.
    facts.setMultiColorConfig(KXMultiColorConfig(120, 30, true));
    // The right page is page 1, which gives position_page 1 and also the digit in keys such as
    // ALREARID1. That digit is the page and not the PDF counter, which stays at 3.
    KXOptimizeJobBackground job(KXAPMStatus(), nullptr, right, KXConfiguredTemplate(facts));
    // Set on the page's background area and not on the template; alignment 1 is written as L in
    // both forms.
    right->backgroundArea()->setAlignment(1);
    ASSERT_TRUE(job.prepare(&history));

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    const QDomElement part = parts().first();
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("bg"));
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("position_z")));
    EXPECT_EQ(part.attribute(QStringLiteral("position_page")), QStringLiteral("1"));
    EXPECT_EQ(part.attribute(QStringLiteral("background_id")), QStringLiteral("815"));
    EXPECT_EQ(part.attribute(QStringLiteral("background_alignment")), QStringLiteral("L"));
    EXPECT_EQ(part.attribute(QStringLiteral("background_hue")), QStringLiteral("120"));
    EXPECT_EQ(part.attribute(QStringLiteral("background_fading")), QStringLiteral("30"));

    int pdfCounter = 3;
    const QStringList lines = job.toOrderTxt(nullptr, &pdfCounter, nullptr);
    EXPECT_TRUE(lines.contains(QStringLiteral("ALREARID1=815"))) << lines.join(' ').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ALREARALIGN1=L")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ALREARHUE1=120")));
    EXPECT_EQ(pdfCounter, 3);
}

TEST_F(BackgroundJob, AnInvalidBackgroundIdFailsThePreparationWithTheProductionError)
{
    KXWarningCapture warnings;
    // The id is a word where the other backgrounds have a number, and that makes prepare() return
    // false.
    KXOptimizeJobBackground job(KXAPMStatus(), nullptr, left, makeTemplate(QStringLiteral("wood"), 1, 1, QString()));
    EXPECT_FALSE(job.prepare(&history));
    const QList<KXError> errors = history.errorsOfType(KXErrorType(1) << 20);
    ASSERT_EQ(errors.size(), 1);
    // The error carries the page's description, so it tells which page has the background that
    // failed.
    EXPECT_EQ(errors.first().text, left->description(0));
    ASSERT_FALSE(warnings.warnings().isEmpty());
    EXPECT_TRUE(warnings.warnings().first().startsWith(QStringLiteral("Invalid Background Id")));
    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral("Dumping all Backgrounds")));
}

TEST_F(BackgroundJob, WithoutTemplateTheOrderTxtNamesTheStandInBackground)
{
    // The two forms differ for an empty template: the XTCI gets no part, while the order text
    // still names background 212 for page 0.
    KXOptimizeJobBackground job(KXAPMStatus(), nullptr, left, KXConfiguredTemplate());
    ASSERT_TRUE(job.prepare(&history));
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    EXPECT_TRUE(parts().isEmpty());
    int pdfCounter = 1;
    EXPECT_TRUE(job.toOrderTxt(nullptr, &pdfCounter, nullptr).contains(QStringLiteral("ALREARID0=212")));
}

TEST_F(ContentJob, AFrameIsOneSupplementWithThePagesMountingVariant)
{
    // The mounting comes from the product variant of the model and the colour from the template's
    // own variants. The part has to list both, so neither source may replace the other.
    model.setProductVariant(KXArticleVariants(QStringLiteral("mounting=hooks")), true, true);
    KXConfiguredTemplate frame = makeTemplate(QStringLiteral("6001"), 128, 512, QStringLiteral("frame-oak"));
    KXUnconfiguredTemplate facts = frame.unconfiguredTemplate();
    facts.setArticleVariants(KXArticleVariants(QStringLiteral("color=oak")));
    facts.setFramePart(KXUnconfiguredTemplate::Frame);
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, area(), KXConfiguredTemplate(facts), false);

    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    const QDomElement part = parts().first();
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("supplement"));
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("filename")));
    QStringList properties;
    // Walks the properties in document order, so the comparison below also fixes their order,
    // colour before mounting.
    for (QDomElement property = part.firstChildElement(QStringLiteral("properties")).firstChildElement();
         !property.isNull(); property = property.nextSiblingElement())
        properties << property.attribute(QStringLiteral("name")) + "=" + property.attribute(QStringLiteral("value"));
    EXPECT_EQ(properties, (QStringList{"color=oak", "mounting=hooks"}));

    int pdfCounter = 1;
    // A frame counts as a supplement: the keys take number 2 and this counter moves to 3, while
    // the PDF counter stays at 1.
    int supplementCounter = 2;
    const QStringList lines = job.toOrderTxt(nullptr, &pdfCounter, &supplementCounter);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("SUPPLEMENTTYPE2=frame-oak"));
    // Only the start of the line and the mounting are fixed here, so the remaining text of the
    // form may change without breaking the test.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SUPPLEMENTFORM2=")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("hooks")));
    EXPECT_EQ(supplementCounter, 3);
    EXPECT_EQ(pdfCounter, 1);
}

TEST_F(ContentJob, FreeContentIsNotPricedButDeclaredAsALayerWithItsFile)
{
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, area(),
                             withPdf(QStringLiteral("7001"), 4, 4, QStringLiteral("free-theme")), false);
    int orderPartId = 1;
    // Both calls write below the same parent and share the number. Free content must add nothing
    // here and leave the number at 1, or the single part expected after buildXTCI() would not be
    // the layer.
    job.buildXTCIForOrderCalculation(parent, &orderPartId);
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(orderPartId, 1);

    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    const QDomElement part = parts().first();
    EXPECT_EQ(part.attribute(QStringLiteral("type")), QStringLiteral("layer"));
    EXPECT_EQ(part.attribute(QStringLiteral("filename")), LEGACY_PDF);
    EXPECT_EQ(part.attribute(QStringLiteral("position_z")), QStringLiteral("20"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_x")), QStringLiteral("100"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_y")), QStringLiteral("200"));
}

// Content on a turned area is declared turned as well, in both forms.
TEST_F(ContentJob, ContentOnATurnedAreaIsDeclaredWithTheAreasAngle)
{
    KXAreaAbstract* turned = area();
    // Replaces the angle 0 that area() has set and keeps the rectangle, so the rotation is the
    // only difference from the free content above.
    turned->applyGeometry(QRectF(100, 200, 600, 400), 30);
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, turned,
                             withPdf(QStringLiteral("7001"), 4, 4, QStringLiteral("free-theme")), false);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    ASSERT_EQ(parts().size(), 1);
    EXPECT_EQ(parts().first().attribute(QStringLiteral("rotation")), QStringLiteral("30"));
    int pdfCounter = 1;
    EXPECT_TRUE(job.toOrderTxt(nullptr, &pdfCounter, nullptr).contains(QStringLiteral("ALPDFROT1=30")));
}

TEST_F(ContentJob, ChargeableCoverContentIsPricedOnceAsCover)
{
    // The bundled catalogue prices this design as an add-on.
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, area(),
                             withPdf(QStringLiteral("7004"), 4, 8, QStringLiteral("calendardesign-metallic")), false);
    int orderPartId = 1;
    // Layer type 8 makes the part a cover. It only serves the price, so it carries a quantity and
    // an article number but neither a page nor a file.
    job.buildXTCIForOrderCalculation(parent, &orderPartId);
    ASSERT_EQ(parts().size(), 1);
    const QDomElement priced = parts().first();
    EXPECT_EQ(priced.attribute(QStringLiteral("type")), QStringLiteral("cover"));
    EXPECT_EQ(priced.attribute(QStringLiteral("quantity")), QStringLiteral("1"));
    EXPECT_EQ(priced.attribute(QStringLiteral("artid")), QStringLiteral("9403"));
    EXPECT_FALSE(priced.hasAttribute(QStringLiteral("position_page")));
    EXPECT_FALSE(priced.hasAttribute(QStringLiteral("filename")));
}

TEST_F(ContentJob, ContentWithoutProductionPdfIsSkippedWithAWarning)
{
    KXWarningCapture warnings;
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, area(), makeTemplate(QStringLiteral("7002"), 4, 4, QString()),
                             false);
    int orderPartId = 1;
    job.buildXTCI(parent, &orderPartId, KXOCRBillPosition());
    int pdfCounter = 1;
    EXPECT_TRUE(job.toOrderTxt(nullptr, &pdfCounter, nullptr).isEmpty());
    EXPECT_TRUE(parts().isEmpty());
    EXPECT_EQ(pdfCounter, 1);
    // One warning comes from buildXTCI() and one from toOrderTxt(). The count compares whole
    // texts, so any change to the wording has to be repeated here.
    EXPECT_EQ(warnings.warnings().count(
                  QStringLiteral("merkwürdiger Content ohne Pfad kann nicht an die Produktion übergeben werden")),
              2);
}

// Where content lies: a spot-colour variant on the spot-colour layer with
// its own PDF, a template shown through a reference area above that area's z position,
// other templates (a plain design area's too) by their layer type.
struct LayerCase
{
    const char* name;
    int areaType;
    int layerType;
    bool spotColor;
    // The level that layer() returns and that the order text repeats; -1 is the answer for a layer
    // type without a level.
    int layer;
    bool spotColorPdf;
};

class ContentLayers : public ContentJob, public ::testing::WithParamInterface<LayerCase>
{
};

TEST_P(ContentLayers, ComeFromTheVariantTheAreaOrTheLayerType)
{
    UsageLog usage;
    // The area under test is added while the job is constructed, after these four photos, and so
    // gets z position 4. The reference area then yields 3000 + 4 * 5 = 3020. The theme's level 20
    // does not come from 4 * 5: free content has it too on an otherwise empty page.
    left->addArea(KXAreaTypePhoto);
    left->addArea(KXAreaTypePhoto);
    left->addArea(KXAreaTypePhoto);
    left->addArea(KXAreaTypePhoto);
    KXOptimizeJobContent job(KXAPMStatus(), nullptr, area(GetParam().areaType),
                             withPdf(QStringLiteral("7003"), 4, GetParam().layerType, QStringLiteral("theme")),
                             GetParam().spotColor);
    EXPECT_EQ(job.layer(), GetParam().layer);
    int pdfCounter = 4;
    const QStringList lines = job.toOrderTxt(nullptr, &pdfCounter, nullptr);
    // One number is used up in each case, even for the unknown layer type, whose line reads
    // ALPDFLAYER4=-1.
    EXPECT_EQ(pdfCounter, 5);
    const QString file = GetParam().spotColorPdf ? QStringLiteral("/designs/legacy/content-spot.pdf") : LEGACY_PDF;
    EXPECT_TRUE(lines.contains("ALPDF4=" + file)) << lines.join(' ').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ALPDFLAYER4=%1").arg(GetParam().layer)));
    // Only the legacy layer table is an obsolete path.
    const bool legacy = !GetParam().spotColor && GetParam().areaType != SVG_REFERENCE;
    // Only tells whether legacy lines arrived and not how many, as layer() and toOrderTxt() have
    // both run by now.
    EXPECT_EQ(usage.lines.isEmpty(), !legacy);
}

// Several cases share layer type 4, so the level changes through one other input at a time: 20 for
// a clipart area, 45010 with the spot-colour flag and 3020 through a reference area.
INSTANTIATE_TEST_SUITE_P(
    Variants, ContentLayers,
    ::testing::Values(LayerCase{"ThemeLayer", KXAreaTypeClipart, 4, false, 20, false},
                      LayerCase{"CoverLayer", KXAreaTypeClipart, 8, false, 2000, false},
                      LayerCase{"UnknownLayerType", KXAreaTypeClipart, 1000, false, -1, false},
                      LayerCase{"SpotColorVariant", KXAreaTypeClipart, 4, true, 45010, true},
                      LayerCase{"ReferenceAreaAtZFour", SVG_REFERENCE, 4, false, 3020, false},
                      LayerCase{"PlainDesignAreaTakesTheLayerType", KXAreaTypeSVG, 4, false, 20, false}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });
