// The bundled template files as the registry reads them.
#include "KXDesignStyleRegistry.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXTemplatesTestHelpers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTransform>
#include <gtest/gtest.h>

namespace {
class BundledTemplates : public ::testing::Test
{
protected:
    // Reads the files again before each test, so that no test depends on what an earlier one left
    // in the shared registry.
    void SetUp() override { KXTemplateRegistry::instance()->reload(); }
};

// One bundled layout with the number of photo areas and the orientation that its file must
// declare. Changing the file means changing its case too.
struct LayoutCase
{
    const char* id;
    int fotoAreas;
    KXOrientation::Value orientation;
};

// Takes the parameter through WithParamInterface and not through TestWithParam, which would bring
// in ::testing::Test a second time beside the one from BundledTemplates.
class BundledLayouts : public BundledTemplates, public ::testing::WithParamInterface<LayoutCase>
{
};
} // namespace

TEST_P(BundledLayouts, HoldTheirPhotoAreasInsideThePageForTheirOrientation)
{
    const KXConfiguredTemplate layout = bundled(GetParam().id);

    // Stops here if the id finds no valid template, since the checks below would then say nothing
    // about the layout.
    ASSERT_TRUE(layout.isValid());
    EXPECT_TRUE(layout.isJigType(8));
    EXPECT_TRUE(layout.hasTemplateLayerType(KXTemplateLayerType::Layout));
    EXPECT_EQ(layout.analysis().countFotoAreas(), GetParam().fotoAreas);
    EXPECT_EQ(layout.unconfiguredTemplate().orientation(), KXOrientation(GetParam().orientation));
    // Area frames are given as fractions of the page, so the unit square is the whole page. A
    // frame that touches the edge still counts as inside, and a full-page photo passes.
    const QRectF page(0, 0, 1, 1);
    for (const KXTemplateAreaDefinition& area : layout.areaDefinitions()) {
        EXPECT_TRUE(page.contains(area.rect())) << GetParam().id;
        // Catches frames whose width or height is zero or negative, which could show no photo.
        EXPECT_FALSE(area.rect().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneToSixPhotosBothWays, BundledLayouts,
    ::testing::Values(LayoutCase{"200101", 1, KXOrientation::Portrait}, LayoutCase{"200102", 2, KXOrientation::Portrait},
                      LayoutCase{"200103", 3, KXOrientation::Portrait}, LayoutCase{"200104", 4, KXOrientation::Portrait},
                      LayoutCase{"200105", 5, KXOrientation::Portrait}, LayoutCase{"200106", 6, KXOrientation::Portrait},
                      LayoutCase{"200201", 1, KXOrientation::Landscape}, LayoutCase{"200202", 2, KXOrientation::Landscape},
                      LayoutCase{"200203", 3, KXOrientation::Landscape}, LayoutCase{"200204", 4, KXOrientation::Landscape},
                      LayoutCase{"200205", 5, KXOrientation::Landscape}, LayoutCase{"200206", 6, KXOrientation::Landscape},
                      LayoutCase{"200301", 2, KXOrientation::Any}));

// Where an area shows on the page: its frame turned about its middle.
static QRectF shownFrame(const KXTemplateAreaDefinition& area)
{
    const QPointF middle = area.rect().center();
    // QTransform applies the last call first: a point is moved so that the middle lies at the
    // origin, turned there, and moved back. mapRect gives the upright box around the turned frame,
    // so a square turned by 45 degrees comes out about 1.41 times as wide.
    return QTransform().translate(middle.x(), middle.y()).rotate(area.angle()).translate(-middle.x(), -middle.y())
        .mapRect(area.rect());
}

TEST_F(BundledTemplates, PhotoAreasOfALayoutDoNotOverlap)
{
    for (const KXConfiguredTemplate& layout : KXTemplateRegistry::instance()->getTemplates(nullptr).toConfiguredList().filter(8)) {
        const QList<KXTemplateAreaDefinition> areas = layout.areaDefinitions();
        // Starting j after i compares each pair once and no area with itself: three areas give
        // 0-1, 0-2 and 1-2.
        for (int i = 0; i < areas.size(); ++i) {
            // Frames that only share an edge do not intersect in QRectF, so photos may be placed
            // side by side without a gap. Turned areas are compared by their surrounding boxes, so
            // they need a little more room than the frames alone.
            for (int j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(shownFrame(areas.at(i)).intersects(shownFrame(areas.at(j)))) << qPrintable(layout.name());
        }
    }
}

TEST_F(BundledTemplates, BackgroundsAreFlatColouredMultiColouredOrImages)
{
    // A plain colour must be stored as a background colour, not be marked as multi-coloured, and
    // turn up in the flat colour category.
    const KXConfiguredTemplate white = bundled("100101");
    EXPECT_EQ(white.unconfiguredTemplate().backgroundColor(), QColor(Qt::white));
    EXPECT_FALSE(white.isMultiColor());
    EXPECT_TRUE(white.thematicCategories(1).contains(KXThematicCategory::flatColor()));

    const KXConfiguredTemplate watercolour = bundled("100202");
    EXPECT_EQ(watercolour.multiColorConfig(), KXMultiColorConfig(220, 70, true));
    EXPECT_TRUE(watercolour.thematicCategories(1).contains(KXThematicCategory::multiColor()));
    // A template can be in several categories at once: this one is found under its theme as well
    // as under the multi-coloured backgrounds.
    EXPECT_TRUE(watercolour.thematicCategories(1).contains(KXThematicCategory(QStringLiteral("Natur"), QString())));

    const QString linen = bundled("100301").unconfiguredTemplate().backgroundImage();
    // The registry has to return a full path, because a relative one would depend on the working
    // directory of the process.
    EXPECT_TRUE(QFileInfo(linen).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(linen)) << qPrintable(linen);
}

TEST_F(BundledTemplates, ThemeContentsFillDoublePagesWithTwoStyleSheets)
{
    const KXConfiguredTemplate wedding = bundled("300101");

    EXPECT_TRUE(wedding.isSomeTemplateThemeContent());
    EXPECT_EQ(wedding.countNeededPages(), 2);
    // The list is compared in order. Gold comes first but the default is Rosé, so the default must
    // be stored and cannot simply be the first key.
    EXPECT_EQ(wedding.availableCssSheets().keys(), QStringList({QStringLiteral("Gold"), QStringLiteral("Rosé")}));
    EXPECT_EQ(wedding.availableCssSheets().defaultCssSheet(), QStringLiteral("Rosé"));
    EXPECT_TRUE(wedding.availableCssSheets().rules(QStringLiteral("Gold")).contains(QStringLiteral("#a07a20")));
    EXPECT_EQ(wedding.areaDefinitions().first().content(), QStringLiteral("Unser schönster Tag"));
    EXPECT_EQ(wedding.areaDefinitions().first().styleClass(), QStringLiteral("title"));
    // A sheet that the template has is used as asked for. The next check asks for Blau, which it
    // does not have, and must fall back to the default Rosé without an error.
    EXPECT_EQ(KXConfiguredTemplate(wedding.unconfiguredTemplate(), KXTemplateConfiguration(QStringLiteral("Gold")))
                  .effectiveCssSheetTitle(),
              QStringLiteral("Gold"));
    EXPECT_EQ(KXConfiguredTemplate(wedding.unconfiguredTemplate(), KXTemplateConfiguration(QStringLiteral("Blau")))
                  .effectiveCssSheetTitle(),
              QStringLiteral("Rosé"));
}

TEST_F(BundledTemplates, ACardBundleListsItsFrontWhichNamesTheInside)
{
    // The two templates form a chain: the front holds the design element id of the inside, and the
    // inside holds no further one, which ends the bundle. Only the front is visible in lists, so
    // the inside is reached through it.
    const KXConfiguredTemplate front = bundled("500101");
    const KXConfiguredTemplate inside = bundled("500102");

    EXPECT_TRUE(front.hasNextBundleTemplate());
    EXPECT_EQ(front.unconfiguredTemplate().nextBundleTemplate(), inside.designElementID());
    EXPECT_TRUE(front.isVisibleInList());
    EXPECT_FALSE(inside.isVisibleInList());
    EXPECT_FALSE(inside.hasNextBundleTemplate());
}

TEST_F(BundledTemplates, PortalDesignsStayOutOfTheListsUntilInstalled)
{
    KXUnconfiguredTemplate collage = bundled("800101").unconfiguredTemplate();
    EXPECT_TRUE(collage.isInDownloadPortal());
    EXPECT_FALSE(collage.isVisibleInList());
    // The inside of the card bundle is hidden from lists too, but not because of the portal. Being
    // hidden and being in the portal are separate states.
    EXPECT_FALSE(bundled("500102").unconfiguredTemplate().isInDownloadPortal());
    EXPECT_FALSE(bundled("200101").unconfiguredTemplate().isInDownloadPortal());

    const KXContentFilterParameter sevenFotos(KXTemplateContext(), KXCategorization(), QString(), false);
    const KXTemplateFilterLayout layouts(sevenFotos, 3, false);
    EXPECT_FALSE(layouts.accepts(KXConfiguredTemplate(collage)));
    // The same filter turned the collage down just before, and only these two flags change. So it
    // is the flags that kept it out, not its contents or the filter settings.
    collage.setInDownloadPortal(false);
    collage.setVisibleInList(true);
    EXPECT_TRUE(layouts.accepts(KXConfiguredTemplate(collage)));
}

TEST_F(BundledTemplates, FramePartsCarryTheirPriceClass)
{
    EXPECT_TRUE(bundled("400101").isFrame());
    EXPECT_TRUE(bundled("400101").frameMaterialIsUpright());
    EXPECT_TRUE(bundled("410201").isGlass());
    // The price class is compared as text, so the spelling in the template file must match
    // exactly.
    EXPECT_EQ(bundled("410201").priceClass(), QStringLiteral("FRAME-HOLZ"));
    EXPECT_TRUE(bundled("420101").isPassepartout());
    EXPECT_TRUE(bundled("600101").isWallholder());
    // The registry is asked whether it has glasses for the given price classes. The unknown class
    // OTHER must give false, so the answer really depends on the list.
    EXPECT_TRUE(KXTemplateRegistry::instance()->hasFrameGlassesCategories(KXTemplateContext(),
                                                                          {QStringLiteral("FRAME-ALU")}));
    EXPECT_FALSE(KXTemplateRegistry::instance()->hasFrameGlassesCategories(KXTemplateContext(),
                                                                           {QStringLiteral("OTHER")}));
}

TEST_F(BundledTemplates, TheDesignStylesNameBundledElementsAndLayouts)
{
    // The fixture reloads only the template registry, so the styles need a reload of their own. It
    // runs after SetUp, when the templates that the styles refer to have been read.
    KXDesignStyleRegistry::instance()->reload();
    const QList<KXDesignStyle> styles = KXDesignStyleRegistry::instance()->styles();
    // The exact count means that adding or removing a bundled style needs a change here. The
    // assertion also keeps the loop below from passing on an empty list.
    ASSERT_EQ(styles.size(), 4);
    EXPECT_EQ(KXDesignStyleRegistry::instance()->bookTemplates().size(), 1);
    for (const KXDesignStyle& style : styles) {
        EXPECT_FALSE(style.layoutCollectionIDs().isEmpty());
        EXPECT_FALSE(style.thematicCategories(1).isEmpty()) << qPrintable(style.visibleName());
        // Both layout ids of a double page must lead to a template of the layout type, so an empty
        // or misspelt id on either side fails. A style without double pages skips this loop.
        for (const KXBookTemplateDoublePage& page : style.doublePages()) {
            for (const KXDesignElementID& id : {page.leftLayout(), page.rightLayout()})
                EXPECT_TRUE(KXTemplateRegistry::instance()->findTemplateByDesignElementId(id).isJigType(8)) << qPrintable(id.toString());
        }
        for (const KXDesignElementID& id : style.layoutCollectionIDs())
            EXPECT_TRUE(KXTemplateRegistry::instance()->findTemplateByDesignElementId(id).isJigType(8)) << qPrintable(id.toString());
        // The required elements only have to be valid and are not tested for the layout type,
        // unlike the two groups of ids above.
        for (const KXDesignElementID& id : style.requiredDesignElementIDs())
            EXPECT_TRUE(KXTemplateRegistry::instance()->findTemplateByDesignElementId(id).isValid()) << qPrintable(id.toString());
    }
}

// Automatic layout prefers, on each side of a spread, the layouts of the
// style made for it; their names say the side.
TEST_F(BundledTemplates, TheClassicStyleOffersLayoutsForEachPageSide)
{
    KXDesignStyleRegistry::instance()->reload();
    const KXDesignStyle classic =
        KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QStringLiteral("125115")));
    // The page number decides the side: page 2 lies on the left and page 3 on the right, while
    // page 0 gets no layouts of its own.
    const KXDesignElementIDSet left = classic.layoutCollectionIDsForPage(2, 100, 0);
    const KXDesignElementIDSet right = classic.layoutCollectionIDsForPage(3, 100, 0);
    // Both sets must hold something, or the loops below would pass without checking a single
    // layout.
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_TRUE(classic.layoutCollectionIDsForPage(0, 100, 0).isEmpty());
    // Pairs each set with the German word that its layout names must contain, so left and right
    // run through the same checks. Names are put in lower case first, so "Links" matches as well.
    for (const auto& [ids, side] : {std::make_pair(left, "links"), std::make_pair(right, "rechts")}) {
        for (const KXDesignElementID& id : ids) {
            const KXConfiguredTemplate layout = KXTemplateRegistry::instance()->findTemplateByDesignElementId(id);
            EXPECT_TRUE(layout.name().toLower().contains(QLatin1String(side))) << qPrintable(layout.name());
            // The layouts for one side must be part of the style's whole collection, so nothing is
            // offered that the style does not list.
            EXPECT_TRUE(classic.layoutCollectionIDs().contains(id)) << qPrintable(id.toString());
        }
    }
}

// Every name that the lists and tool tips show is German: no word of the
// English that crept into names before ("Zwei Fotos hoch left").
TEST_F(BundledTemplates, NamesAreGerman)
{
    KXDesignStyleRegistry::instance()->reload();
    // The word boundaries limit this to whole words in any case: "Left" is found, while the German
    // "Topf" is not taken for "top". A new English word has to be added here before the test can
    // notice it.
    const QRegularExpression english(QStringLiteral("\\b(left|right|top|bottom|page|pages|photo|photos|title|"
                                                    "background|frame|cover|and|with|the|of|new|blue|red|green)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const KXConfiguredTemplate& each : KXTemplateRegistry::instance()->getTemplates(nullptr).toConfiguredList())
        shown << each.name();
    for (const KXDesignStyle& style : KXDesignStyleRegistry::instance()->styles())
        shown << style.visibleName();
    // Without names the loop would pass without checking anything, so an empty registry has to
    // fail here.
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& name : shown)
        EXPECT_FALSE(english.match(name).hasMatch()) << qPrintable(name);
}
