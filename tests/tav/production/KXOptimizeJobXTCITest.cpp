/*
 * Pins down how the base optimise job writes its share of the order XML: numbered parts, file
 * names and sizes, positions, properties, design ids and content types. A minimal job gives access
 * to the inherited builders, and the fixture supplies a document with one orderposition element to
 * write into. Most tests call a builder and then read the attributes and children back from the
 * same DOM nodes. Builders that describe a part need one from buildPartElement() first, which also
 * advances the caller's counter.
 */
#include "KXArticleVariants.h"
#include "KXCartFixture.h"
#include "KXConfiguredTemplate.h"
#include "KXDesignPropertiesList.h"
#include "KXEditorSettings.h"
#include "KXOrderSource.h"
#include "KXRotatedRect.h"
#include "KXWarningCapture.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The second argument of the source stays 1 throughout, so the input source is what tells one test
// order from another.
KXAPMStatus statusOf(int inputSource)
{
    KXAPMStatus status;
    status.setOrderSource(KXOrderSource(inputSource, 1));
    return status;
}

// A job whose status is the given order's.
class StatusJob : public KXOptimizeJob
{
public:
    explicit StatusJob(int inputSource = 0) : KXOptimizeJob(statusOf(inputSource)) {}
    QStringList toOrderTxt(int*, int*, int*) const override { return {}; }
    // Writes nothing itself, so whatever appears in the document comes from the inherited
    // builders.
    void buildXTCI(QDomElement&, int*, const KXOCRBillPosition&) const override {}
};

// Sorted because QDomNamedNodeMap promises no particular order; a comparison with a fixed list
// would otherwise depend on chance.
QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName();
    names.sort();
    return names;
}

class XtciParts : public ::testing::Test
{
protected:
    // A QDomElement is a handle to a shared node, so what a builder adds to root also shows up in
    // the document and in the tests' own copies of the handle.
    XtciParts()
    {
        root = document.createElement(QStringLiteral("orderposition"));
        document.appendChild(root);
    }
    QDomDocument document;
    QDomElement root;
};
}

TEST_F(XtciParts, APartTakesTheRunningNumberAndOnlyTheLayerAndPageItIsGiven)
{
    StatusJob job;
    int counter = 5;
    // The null pointer and the -1 leave their attributes out, so the part carries just its number
    // and its type. The number written is the counter's value before the call, 5, and the counter
    // then stands at 6.
    const QDomElement bare = job.buildPartElement(root, &counter, QStringLiteral("content"), nullptr, -1);
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(bare.attribute(QStringLiteral("order_part_id")), QStringLiteral("5"));
    EXPECT_EQ(attributeNames(bare), (QStringList{"order_part_id", "type"}));
    // Layer 0 is a real layer, unlike -1, so position_z has to be written; a check for a nonzero
    // layer would lose it.
    const QDomElement layered = job.buildPartElement(root, &counter, QStringLiteral("layer"), nullptr, 0);
    EXPECT_EQ(layered.attribute(QStringLiteral("position_z")), QStringLiteral("0"));
    EXPECT_EQ(layered.attribute(QStringLiteral("order_part_id")), QStringLiteral("6"));
}

// A disc order names its files bare, an online order by absolute path; a
// missing file has size 0.
struct FileCase
{
    const char* name;
    int inputSource;
    bool exists;
    bool absolute;
};

class XtciFiles : public XtciParts, public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(XtciFiles, AreNamedForTheOrdersWayAndSized)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.jpg"));
    // The file object closes at the end of this block, which flushes the 123 bytes to disk before
    // QFileInfo is asked for the size.
    if (GetParam().exists) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123, 'x'));
    }
    StatusJob job(GetParam().inputSource);
    int counter = 0;
    QDomElement part = job.buildPartElement(root, &counter, QStringLiteral("image"), nullptr, -1);
    job.declareXtciFile(part, QFileInfo(path));
    EXPECT_EQ(part.attribute(QStringLiteral("filename")), GetParam().absolute ? path : QStringLiteral("x.jpg"));
    EXPECT_EQ(part.attribute(QStringLiteral("filesize")), GetParam().exists ? QStringLiteral("123") : QStringLiteral("0"));
}

// Input source 1 gives the bare name and 0 the absolute path. The missing file is still named in
// full, so a size of 0 is what marks it. The case names become part of the test names and must
// therefore be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Orders, XtciFiles,
                         ::testing::Values(FileCase{"Disc", 1, true, false}, FileCase{"Online", 0, true, true},
                                           FileCase{"Missing", 0, false, true}),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(XtciParts, ABitmapIsOptimisedAsAskedAndRedEyesOnlyWhereTheLabMayReduceThem)
{
    StatusJob job;
    // Red eye reduction takes both the caller's request and the lab's setting. The request stays
    // true in both calls, while the setting is switched off before the second, where the attribute
    // turns to 0. The optimize attribute follows its own argument, and the second call overwrites
    // what the first one wrote.
    KXEditorSettings::instance()->setLabRedEyeReduction(true);
    int counter = 0;
    QDomElement part = job.buildPartElement(root, &counter, QStringLiteral("image"), nullptr, -1);
    job.declareXtciBitmapFile(part, QFileInfo(QStringLiteral("/nowhere/I.jpg")), true, true);
    EXPECT_EQ(part.attribute(QStringLiteral("optimize")), QStringLiteral("1"));
    EXPECT_EQ(part.attribute(QStringLiteral("red_eye_reduction")), QStringLiteral("1"));
    KXEditorSettings::instance()->setLabRedEyeReduction(false);
    job.declareXtciBitmapFile(part, QFileInfo(QStringLiteral("/nowhere/I.jpg")), false, true);
    EXPECT_EQ(part.attribute(QStringLiteral("optimize")), QStringLiteral("0"));
    EXPECT_EQ(part.attribute(QStringLiteral("red_eye_reduction")), QStringLiteral("0"));
}

TEST_F(XtciParts, APositionIsInWholeUnitsAndTheSizeComesWithItsFitMethod)
{
    StatusJob job;
    int counter = 0;
    QDomElement part = job.buildPartElement(root, &counter, QStringLiteral("image"), nullptr, -1);
    // Halves go up: 10.4 becomes 10 and 20.5 becomes 21. The 90 degrees go into the rotation
    // attribute and leave the corner as it was. With false as the last argument neither the size
    // nor a fit method is written.
    job.declareXtciPosition(part, KXRotatedRect(QRectF(10.4, 20.5, 100.6, 50), KXAngle(90)), false);
    EXPECT_EQ(part.attribute(QStringLiteral("position_x")), QStringLiteral("10"));
    EXPECT_EQ(part.attribute(QStringLiteral("position_y")), QStringLiteral("21"));
    EXPECT_EQ(part.attribute(QStringLiteral("rotation")), QStringLiteral("90"));
    EXPECT_FALSE(part.hasAttribute(QStringLiteral("width")));
    EXPECT_TRUE(part.firstChildElement(QStringLiteral("properties")).isNull());

    // With true the size is added, 100.6 being rounded to 101, and the fitmethod property comes
    // along with it. The same part is used again, so the missing width above shows that the size
    // is new here.
    job.declareXtciPosition(part, KXRotatedRect(QRectF(10.4, 20.5, 100.6, 50), KXAngle(0)), true);
    EXPECT_EQ(part.attribute(QStringLiteral("width")), QStringLiteral("101"));
    EXPECT_EQ(part.attribute(QStringLiteral("height")), QStringLiteral("50"));
    const QDomElement property = part.firstChildElement(QStringLiteral("properties")).firstChildElement();
    EXPECT_EQ(property.attribute(QStringLiteral("name")), QStringLiteral("fitmethod"));
    EXPECT_EQ(property.attribute(QStringLiteral("value")), QStringLiteral("ignoreratio"));
}

TEST_F(XtciParts, PropertiesGoSortedIntoOneElementAndAnEmptyValueOnlyWarns)
{
    StatusJob job;
    KXWarningCapture warnings;
    // An empty list must not leave an empty properties element behind.
    job.addProperties2XTCI(root, {});
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("properties")).isNull());
    // Handed over as b, a, c: the first two come out as a, b, while c has no value, is left out
    // and causes the one warning counted at the end.
    job.addProperties2XTCI(root, {{QStringLiteral("b"), QStringLiteral("2")},
                                  {QStringLiteral("a"), QStringLiteral("1")},
                                  {QStringLiteral("c"), QString()}});
    KXArticleVariants variants;
    variants.insert(QStringLiteral("size"), QStringLiteral("xl"));
    // The variants join the element made by the call before, so size follows a and b instead of
    // opening a second properties element.
    job.declareXtciVariantProperties(root, variants);

    ASSERT_EQ(root.elementsByTagName(QStringLiteral("properties")).size(), 1);
    QStringList names;
    for (QDomElement property = root.firstChildElement(QStringLiteral("properties")).firstChildElement();
         !property.isNull(); property = property.nextSiblingElement())
        names << property.attribute(QStringLiteral("name"));
    EXPECT_EQ(names, (QStringList{"a", "b", "size"}));
    EXPECT_EQ(warnings.warnings().size(), 1);
}

TEST_F(XtciParts, DesignPropertiesKeepTheirOrderAndLeaveOutIdsThatAreNone)
{
    StatusJob job;
    // With no design properties added, the XML gets no element and the order text stays empty.
    job.declareXtciDesignProperties(root);
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("designproperties")).isNull());
    EXPECT_EQ(job.designPropertiesToOrderTxt(), QString());

    KXDesignProperties mask(16);
    mask.insertDesignElementID(KXDesignElementID(QStringLiteral("4711")));
    // An id of 0 stands for none, so type 16 contributes 4711 alone.
    mask.insertDesignElementID(KXDesignElementID(QStringLiteral("0")));
    KXDesignProperties style(2048);
    style.insertDesignElementID(KXDesignElementID(QStringLiteral("12")));
    KXDesignPropertiesList pages;
    pages.addDesignProperties(style);
    job.addDesignProperties(mask);
    // An entry without ids adds nothing, so type 2 shows up in neither output. A whole list can be
    // added as well as a single entry.
    job.addDesignProperties(KXDesignProperties(2));
    job.addDesignProperties(pages);

    // The ids follow the order of adding, not their value: 4711 came with the first entry and
    // stays ahead of 12.
    EXPECT_EQ(job.designPropertiesToOrderTxt(), QStringLiteral("4711,12"));
    job.declareXtciDesignProperties(root);
    QStringList written;
    for (QDomElement property = root.firstChildElement(QStringLiteral("designproperties")).firstChildElement();
         !property.isNull(); property = property.nextSiblingElement())
        written << property.attribute(QStringLiteral("jig_type")) + ":" +
                       property.attribute(QStringLiteral("design_element_id"));
    EXPECT_EQ(written, (QStringList{"16:4711", "2048:12"}));
}

// A template's content type: free ones are layers whatever else they are.
struct ContentCase
{
    const char* name;
    const char* priceClass;
    int layerType;
    int jigType;
    int page;
    const char* type;
};

class ContentTypes : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentTypes, FollowPriceClassLayerAndJig)
{
    // The template is completed before the configured one is built from it in the call below, so
    // the job sees all three values.
    KXUnconfiguredTemplate unconfigured = KXUnconfiguredTemplate::create(GetParam().jigType);
    unconfigured.setPriceClass(QString::fromLatin1(GetParam().priceClass));
    unconfigured.setTemplateLayerType(GetParam().layerType);
    StatusJob job;
    EXPECT_EQ(job.contentType(KXConfiguredTemplate(unconfigured), GetParam().page),
              QString::fromLatin1(GetParam().type));
}

// FreeCover shares layer type and page with CoverOnPageZero and the jig type with Frame, yet comes
// out as a layer, so the free price class wins over the rest. The two cover cases differ in the
// page alone: page 0 gives cover, page 1 gives content. Frame and Layout share layer type and page
// and differ in price class and jig type.
INSTANTIATE_TEST_SUITE_P(Templates, ContentTypes,
                         ::testing::Values(ContentCase{"FreeCover", "free-cover", 8, 0x100, 0, "layer"},
                                           ContentCase{"CoverOnPageZero", "cover", 8, 1, 0, "cover"},
                                           ContentCase{"CoverLayerOnPageOne", "cover", 8, 1, 1, "content"},
                                           ContentCase{"Frame", "frame", 1, 0x100, 3, "supplement"},
                                           ContentCase{"Layout", "layout", 1, 1, 3, "content"}),
                         [](const ::testing::TestParamInfo<ContentCase>& info) {
                             return std::string(info.param.name);
                         });
