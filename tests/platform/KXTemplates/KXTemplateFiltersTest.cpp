// What each template filter lets through, on a small set of templates.
#include "KXJigStatusRepository.h"
#include "KXTemplateFilterBackground.h"
#include "KXTemplateFilterContent.h"
#include "KXTemplateFilterFrame.h"
#include "KXTemplateFilterFrameGlasses.h"
#include "KXTemplateFilterFramePassepartout.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateFilterVariantTemplate.h"
#include "KXTemplateFilterWallholder.h"
#include "KXTemplateList.h"
#include "KXTemplatesTestHelpers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A set of the bits 0x2, 0x4 and 0x8, which shares none with COVER_PAGE. A page of type 0x8
// therefore matches the first and not the second.
const int NORMAL_PAGES = 0xE;
const int COVER_PAGE = 0x1;

// The id doubles as the name, so a keyword can match either unless the fixture sets another name.
// The categories go into group 1, the one thematic() filters by.
KXUnconfiguredTemplate make(const char* id, int jigType, std::initializer_list<KXThematicCategory> categories = {})
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(QString::fromLatin1(id)));
    made.setName(QString::fromLatin1(id));
    made.setThematicCategories(1, KXThematicCategorySet(categories));
    return made;
}

// The areas stand side by side without touching: each is 0.05 wide and starts 0.1 after the one
// before, so four of them begin at 0, 0.1, 0.2 and 0.3.
KXUnconfiguredTemplate withFotos(KXUnconfiguredTemplate made, int count)
{
    for (int i = 0; i < count; ++i)
        made.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.1 * i, 0.1, 0.05, 0.5)));
    return made;
}

// The templates every case filters: layouts, backgrounds, add-ons, themes.
KXTemplateList fixture()
{
    // The order of insertion matters, because accepted() keeps it and the expected lists are
    // compared element by element. A new template may also pass filters of other cases, so check
    // all expected lists after adding one.
    KXUnconfiguredTemplateList all;
    // Its name differs from its id, which lets the keyword "hoch" match through the name alone and
    // "sONNe" through the keywords alone.
    KXUnconfiguredTemplate one = withFotos(make("eins", 8, {category("Natur")}), 1);
    one.setOrientation(KXOrientation::Portrait);
    one.setPageTypes(NORMAL_PAGES);
    one.setKeywords({QStringLiteral("Strand"), QStringLiteral("Sonne")});
    one.setName(QStringLiteral("Eins hoch"));
    all << one;
    // Bound to article class 0x8, so it shows up for card() and not for book(), even on the same
    // page type.
    KXUnconfiguredTemplate two = withFotos(make("zwei", 8, {category("Urlaub"), category("Natur")}), 2);
    two.setOrientation(KXOrientation::Landscape);
    two.setArticleClasses(0x8);
    all << two;
    // No orientation is set, so it passes for upright and lying pages alike. Its "kalender" sits
    // in group 2 and is found only through group().
    KXUnconfiguredTemplate four = withFotos(make("vier", 8, {category("Hochzeit")}), 4);
    four.setPageTypes(COVER_PAGE);
    four.setThematicCategories(2, {category("kalender")});
    all << four;
    // Has no category, orientation, page type or article class, so it passes wherever those are
    // asked of a page or article, but drops out once an ordinary category is chosen.
    KXUnconfiguredTemplate own = withFotos(make("eigen", 8), 2);
    own.setUserLayout(true);
    all << own;
    // Shares category and photo count with "eins" and yet appears in no expected list: being
    // hidden outweighs every other match.
    KXUnconfiguredTemplate hidden = withFotos(make("versteckt", 8, {category("Natur")}), 1);
    hidden.setVisibleInList(false);
    all << hidden;

    // The flat background has no colour configuration, whereas the next two differ in theirs, (0,
    // 40) against (220, 70), so that choosing one can exclude the other. "blau" also carries an
    // ordinary category.
    all << make("weiss", 1, {KXThematicCategory::flatColor()});
    KXUnconfiguredTemplate red = make("rot", 1, {KXThematicCategory::multiColor()});
    red.setMultiColorConfig(KXMultiColorConfig(0, 40, true));
    all << red;
    KXUnconfiguredTemplate blue = make("blau", 1, {KXThematicCategory::multiColor(), category("Natur")});
    blue.setMultiColorConfig(KXMultiColorConfig(220, 70, true));
    all << blue;

    // Frames differ only in orientation and glasses only in price class, so each filter case turns
    // on a single property. The passe-partout shares ALU with the frames and one glass, which
    // shows that a price class alone does not let a part of another kind through.
    for (auto part : {std::make_tuple("alu-hoch", 128, KXUnconfiguredTemplate::Frame, "ALU", KXOrientation::Portrait),
                      std::make_tuple("alu-quer", 128, KXUnconfiguredTemplate::Frame, "ALU", KXOrientation::Landscape),
                      std::make_tuple("glas-alu", 512, KXUnconfiguredTemplate::Glass, "ALU", KXOrientation::Any),
                      std::make_tuple("glas-holz", 512, KXUnconfiguredTemplate::Glass, "HOLZ", KXOrientation::Any),
                      std::make_tuple("pp-alu", 256, KXUnconfiguredTemplate::Passepartout, "ALU", KXOrientation::Any)}) {
        KXUnconfiguredTemplate made = make(std::get<0>(part), std::get<1>(part));
        made.setFramePart(std::get<2>(part));
        made.setPriceClass(QString::fromLatin1(std::get<3>(part)));
        made.setOrientation(std::get<4>(part));
        all << made;
    }

    // The two themes differ only in page type, 0x8 against 0x4. The redirection cases depend on
    // this to tell which page type was really used.
    KXUnconfiguredTemplate theme = make("thema", 4, {category("Hochzeit")});
    theme.setTemplateLayerType(4);
    theme.setPageTypes(0x8);
    all << theme;
    KXUnconfiguredTemplate spine = make("thema-seite4", 4, {category("Hochzeit")});
    spine.setTemplateLayerType(4);
    spine.setPageTypes(0x4);
    all << spine;
    // Has the same jig type as the themes but another layer type, so the content filter has to
    // look at both.
    KXUnconfiguredTemplate notAtheme = make("ebene-layout", 4);
    notAtheme.setTemplateLayerType(512);
    all << notAtheme;

    // Page number 0 is a real restriction to the first page and not the same as having no number:
    // on page 3 this one is left out, while "variante-alle" stays.
    KXUnconfiguredTemplate cover = make("variante-0", 8192);
    cover.setPageNumber(0);
    all << cover;
    all << make("variante-alle", 8192);
    all << make("halter", 1024);
    return all.toConfiguredList();
}

// Builds a new fixture on each call, so no case can change the templates of another. Filters ask
// about configured templates, hence the converted list.
QStringList accepted(const KXContentFilterAbstract& filter)
{
    QStringList ids;
    for (const KXConfiguredTemplate& candidate : fixture()) {
        if (filter.accepts(candidate))
            ids << candidate.id();
    }
    return ids;
}

// Its class 0x1 differs from the 0x8 of card(), and this decides both whether "zwei" is offered
// and whether a redirection for 0x8 applies.
KXArticle book()
{
    return KXArticle(1001, QStringLiteral("Fotobuch"), KXArticleClass(0x1), 1);
}

KXArticle card()
{
    return KXArticle(3001, QStringLiteral("Karte"), KXArticleClass(0x8), 1);
}

KXCategorization thematic(const KXThematicCategorySet& categories)
{
    KXCategorization categorization;
    categorization.insert(1, categories);
    return categorization;
}

// Each default stands for no restriction, so a case names only what it tests. The helpers below
// start from this and set one more property.
KXContentFilterParameter parameter(const KXCategorization& categorization = KXCategorization(),
                                   const QString& keyword = QString(), const KXArticle& article = KXArticle(),
                                   int pageType = 0)
{
    return KXContentFilterParameter(KXTemplateContext(article, pageType, KXArticleVariants()), categorization,
                                    keyword, false);
}

// Holds a factory instead of a finished filter, because the cases are listed when the tests are
// registered. The filter is thus built only when its test runs, after SetUp() has cleared the
// statuses.
struct TemplateFilterCase
{
    const char* name;
    // Returns a new object that the caller must delete.
    std::function<KXContentFilterAbstract*()> filter;
    QStringList expected;
};

// GoogleTest finds this by its name and argument type and prints the case's name on failure.
// Otherwise it would dump the struct's raw bytes.
void PrintTo(const TemplateFilterCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

// The status repository is a singleton, so statuses are cleared before and after each test:
// before, to start from a known state, and after, to leave nothing for other tests.
class TemplateFilter : public ::testing::TestWithParam<TemplateFilterCase>
{
protected:
    void SetUp() override { clearStatuses(); }
    void TearDown() override { clearStatuses(); }
    static void clearStatuses()
    {
        // Puts whatever is a favourite or in the recycle bin back to normal, not just the ids this
        // file uses.
        KXJigStatusRepository* statuses = KXJigStatusRepository::instance();
        for (KXJigStatus status : {KXJigStatusFavourite, KXJigStatusRecycleBin})
            statuses->setStatus(statuses->keysWithStatus(status), KXJigStatusNormal);
    }
};

// The default status 3 lets normal and favourite elements through but not those in the recycle
// bin, which need 4. The caller owns the filter.
KXContentFilterAbstract* layouts(const KXContentFilterParameter& with, int status = 3)
{
    return new KXTemplateFilterLayout(with, status, false);
}

// The count must match exactly: 2 gives "zwei" and "eigen", while 3 gives nothing although "vier"
// has room for three photos.
KXContentFilterParameter counting(int fotoAreas)
{
    KXContentFilterParameter with = parameter();
    with.setNumberOfFotoAreas(fotoAreas);
    return with;
}

// The ids narrow the filter and never widen it: naming "thema" for the layout filter does not
// bring it in, since it is no layout.
KXContentFilterParameter allowing(const KXDesignElementIDSet& ids)
{
    KXContentFilterParameter with = parameter();
    with.setAllowedDesignElementIDs(ids);
    return with;
}

// A template without an orientation of its own passes whichever value is given here.
KXContentFilterParameter facing(KXOrientation::Value orientation)
{
    KXContentFilterParameter with = parameter();
    with.setOrientation(orientation);
    return with;
}

// The flag and the colour are separate from the categories, so a case can choose a colour without
// choosing the multi-colour category.
KXContentFilterParameter colours(const KXThematicCategorySet& categories, bool multiColor, const KXMultiColorConfig& config)
{
    KXContentFilterParameter with = parameter(thematic(categories));
    with.setMultiColorConfig(multiColor, config);
    return with;
}

// An empty list means no frame was chosen, and the glasses filter then lets nothing through
// instead of everything.
KXContentFilterParameter priced(const QStringList& priceClasses)
{
    KXContentFilterParameter with = parameter();
    with.setFrameConstructionPriceClasses(priceClasses);
    return with;
}

KXContentFilterParameter onPage(int pageNumber)
{
    KXContentFilterParameter with = parameter();
    with.setCurrentPageNumber(pageNumber);
    return with;
}

// Maps one article class to the page type used in place of the context's own. For card(), class
// 0x8, a page of type 0x8 is looked up as 0x4 and gives "thema-seite4". For book(), class 0x1, the
// entry does not apply and "thema" remains.
KXContentFilterParameter redirected(const KXArticle& article, int pageType, qint64 articleClass, int targetPageType)
{
    KXContentFilterParameter with = parameter(KXCategorization(), QString(), article, pageType);
    with.setTargetPageTypesForArticleClass({{articleClass, {targetPageType}}});
    return with;
}

// Fills group 2, where thematic() fills group 1. The same name in the wrong group would find
// nothing.
KXCategorization group(const char* name)
{
    KXCategorization categorization;
    categorization.insert(2, {category(name)});
    return categorization;
}
} // namespace

// Compares the whole list, so a template too many fails as surely as one missing.
TEST_P(TemplateFilter, LetsThroughExactlyTheTemplatesOfItsRule)
{
    const std::unique_ptr<KXContentFilterAbstract> filter(GetParam().filter());
    EXPECT_EQ(accepted(*filter), GetParam().expected);
}

// The category "all" overrides whatever stands beside it, even favourites, and several ordinary
// categories are joined by "or". On a book's normal page "eins" passes because 0xE contains 0x8,
// "zwei" fails on its article class and "vier" on its cover page type, while "eigen" has no
// limits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TemplateFilter,
    ::testing::Values(
        TemplateFilterCase{"no choice: every visible layout", [] { return layouts(parameter()); },
                   {"eins", "zwei", "vier", "eigen"}},
        TemplateFilterCase{"the category all", [] { return layouts(parameter(thematic({KXThematicCategory::categoryAll(), category("Natur")}))); },
                   {"eins", "zwei", "vier", "eigen"}},
        // The category box's "Alle" hands over its favourites entry too.
        TemplateFilterCase{"the category all with the favourites entry", [] { return layouts(parameter(thematic({KXThematicCategory::categoryAll(), KXThematicCategory::favourites(), category("Natur")}))); },
                   {"eins", "zwei", "vier", "eigen"}},
        TemplateFilterCase{"one category", [] { return layouts(parameter(thematic({category("Natur")}))); }, {"eins", "zwei"}},
        TemplateFilterCase{"either of two categories", [] { return layouts(parameter(thematic({category("Hochzeit"), category("Urlaub")}))); },
                   {"zwei", "vier"}},
        TemplateFilterCase{"a template category group", [] { return layouts(parameter(group("kalender"))); }, {"vier"}},
        TemplateFilterCase{"the user's layouts", [] { return layouts(parameter(thematic({KXThematicCategory::userLayouts()}))); }, {"eigen"}},
        TemplateFilterCase{"keyword in the name", [] { return layouts(parameter({}, QStringLiteral("hoch"))); }, {"eins"}},
        TemplateFilterCase{"keyword among the keywords, any case", [] { return layouts(parameter({}, QStringLiteral("sONNe"))); }, {"eins"}},
        TemplateFilterCase{"keyword as the id", [] { return layouts(parameter({}, QStringLiteral("vier"))); }, {"vier"}},
        TemplateFilterCase{"keyword found nowhere", [] { return layouts(parameter({}, QStringLiteral("Schnee"))); }, {}},
        TemplateFilterCase{"allowed design elements", [] { return layouts(allowing({KXDesignElementID(QStringLiteral("zwei")), KXDesignElementID(QStringLiteral("thema"))})); },
                   {"zwei"}},
        TemplateFilterCase{"one photo area", [] { return layouts(counting(1)); }, {"eins"}},
        TemplateFilterCase{"two photo areas", [] { return layouts(counting(2)); }, {"zwei", "eigen"}},
        TemplateFilterCase{"three photo areas", [] { return layouts(counting(3)); }, {}},
        TemplateFilterCase{"upright pages", [] { return layouts(facing(KXOrientation::Portrait)); }, {"eins", "vier", "eigen"}},
        TemplateFilterCase{"lying pages", [] { return layouts(facing(KXOrientation::Landscape)); }, {"zwei", "vier", "eigen"}},
        TemplateFilterCase{"a book's normal page", [] { return layouts(parameter({}, {}, book(), 0x8)); }, {"eins", "eigen"}},
        TemplateFilterCase{"a book's cover", [] { return layouts(parameter({}, {}, book(), COVER_PAGE)); }, {"vier", "eigen"}},
        TemplateFilterCase{"a card", [] { return layouts(parameter({}, {}, card(), 0x8)); }, {"eins", "zwei", "eigen"}}));

// A chosen colour is compared only with multi-colour backgrounds: (220, 70) removes "rot" at (0,
// 40) and keeps "blau", and the flat "weiss" is not affected. An ordinary category applies to flat
// backgrounds too, so "Natur" leaves only "blau".
INSTANTIATE_TEST_SUITE_P(
    Backgrounds, TemplateFilter,
    ::testing::Values(
        TemplateFilterCase{"no colour chosen", [] { return new KXTemplateFilterBackground(colours({}, false, KXMultiColorConfig())); },
                   {"weiss", "rot", "blau"}},
        TemplateFilterCase{"multi colour alone", [] { return new KXTemplateFilterBackground(colours({KXThematicCategory::multiColor()}, true, KXMultiColorConfig(0, 40, true))); },
                   {"rot", "blau"}},
        TemplateFilterCase{"flat colour", [] { return new KXTemplateFilterBackground(colours({KXThematicCategory::flatColor()}, false, KXMultiColorConfig())); },
                   {"weiss"}},
        TemplateFilterCase{"a chosen colour hides the other multi-colour ones", [] { return new KXTemplateFilterBackground(colours({}, false, KXMultiColorConfig(220, 70, true))); },
                   {"weiss", "blau"}},
        TemplateFilterCase{"any colour", [] { return new KXTemplateFilterBackground(colours({}, false, KXMultiColorConfig::anyMultiColorConfig())); },
                   {"weiss", "rot", "blau"}},
        TemplateFilterCase{"a category among the colours", [] { return new KXTemplateFilterBackground(colours({category("Natur")}, false, KXMultiColorConfig())); },
                   {"blau"}}));

// Without an article or page type the content filter checks only the layer, so both themes pass.
// With page type 0x8 only "thema" is left.
INSTANTIATE_TEST_SUITE_P(
    AddOns, TemplateFilter,
    ::testing::Values(
        TemplateFilterCase{"frames for any page", [] { return new KXTemplateFilterFrame(parameter()); }, {"alu-hoch", "alu-quer"}},
        TemplateFilterCase{"frames for a tilted page", [] { return new KXTemplateFilterFrame(facing(KXOrientation::Landscape)); }, {"alu-quer"}},
        TemplateFilterCase{"glasses of the frame's price class", [] { return new KXTemplateFilterFrameGlasses(priced({QStringLiteral("HOLZ")})); }, {"glas-holz"}},
        TemplateFilterCase{"glasses of two frames", [] { return new KXTemplateFilterFrameGlasses(priced({QStringLiteral("ALU"), QStringLiteral("HOLZ")})); },
                   {"glas-alu", "glas-holz"}},
        TemplateFilterCase{"no glasses without a frame", [] { return new KXTemplateFilterFrameGlasses(priced({})); }, {}},
        TemplateFilterCase{"passe-partouts of the frame's price class", [] { return new KXTemplateFilterFramePassepartout(priced({QStringLiteral("ALU")})); }, {"pp-alu"}},
        TemplateFilterCase{"passe-partouts of another price class", [] { return new KXTemplateFilterFramePassepartout(priced({QStringLiteral("HOLZ")})); }, {}},
        TemplateFilterCase{"variant templates without a page", [] { return new KXTemplateFilterVariantTemplate(parameter()); }, {"variante-0", "variante-alle"}},
        TemplateFilterCase{"variant templates of the first page", [] { return new KXTemplateFilterVariantTemplate(onPage(0)); }, {"variante-0", "variante-alle"}},
        TemplateFilterCase{"variant templates of a later page", [] { return new KXTemplateFilterVariantTemplate(onPage(3)); }, {"variante-alle"}},
        TemplateFilterCase{"wallholders", [] { return new KXTemplateFilterWallholder(parameter()); }, {"halter"}},
        TemplateFilterCase{"theme contents of the theme layers", [] { return new KXTemplateFilterContent(parameter()); }, {"thema", "thema-seite4"}},
        TemplateFilterCase{"theme contents of a normal page", [] { return new KXTemplateFilterContent(parameter({}, {}, card(), 0x8)); }, {"thema"}},
        TemplateFilterCase{"an article class takes other page types", [] { return new KXTemplateFilterContent(redirected(card(), 0x8, 0x8, 0x4)); },
                   {"thema-seite4"}},
        TemplateFilterCase{"the redirection is for another class", [] { return new KXTemplateFilterContent(redirected(book(), 0x8, 0x8, 0x4)); }, {"thema"}}));

// Favourites and the recycle bin come from the elements' status, not from their categories.
TEST_F(TemplateFilter, TheRecycleBinAndTheFavouritesShowTheElementsOfThatStatus)
{
    // One layout goes into the bin, and the favourites mix a layout with a background. Each filter
    // must then pick out only its own kind.
    KXJigStatusRepository::instance()->setStatus({KXJigKey(KXDesignElementID(QStringLiteral("zwei")))}, KXJigStatusRecycleBin);
    KXJigStatusRepository::instance()->setStatus({KXJigKey(KXDesignElementID(QStringLiteral("eins"))),
                                                  KXJigKey(KXDesignElementID(QStringLiteral("rot")))},
                                                 KXJigStatusFavourite);

    // Status 3 drops "zwei" without a category being chosen, and the favourite "eins" stays among
    // the normal layouts.
    EXPECT_EQ(accepted(*std::unique_ptr<KXContentFilterAbstract>(layouts(parameter()))),
              QStringList({"eins", "vier", "eigen"}));
    const KXContentFilterParameter bin = parameter(thematic({KXThematicCategory::recycleBin()}));
    // Showing the bin takes both the recycle bin category and status 4.
    EXPECT_EQ(accepted(KXTemplateFilterLayout(bin, 4, false)), QStringList({"zwei"}));
    const KXContentFilterParameter favourites = parameter(thematic({KXThematicCategory::favourites()}));
    EXPECT_EQ(accepted(KXTemplateFilterLayout(favourites, 3, false)), QStringList({"eins"}));
    // Backgrounds in the favourites are filtered with any colour.
    EXPECT_EQ(accepted(KXTemplateFilterBackground(colours({KXThematicCategory::favourites()}, false,
                                                          KXMultiColorConfig::anyMultiColorConfig()))),
              QStringList({"rot"}));
}
