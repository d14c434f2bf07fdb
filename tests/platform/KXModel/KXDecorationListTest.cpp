/*
 * Checks how decorations are read from the bundled catalogue, matched against chosen categories,
 * offered in a list and put on a page as areas. The registry is one instance shared by the whole
 * process, so tests that read the catalogue call init() first, while the matching tests build
 * their own decorations and need no registry. Categories are grouped by numeric type, and the kind
 * of a decoration is a number too: 2 for cliparts and 16 for masks. The area tests run a macro on
 * a fresh page and count the undo steps it leaves.
 */
#include "KXAreaClipart.h"
#include "KXAreaText.h"
#include "KXDecorationFilterAbstract.h"
#include "KXDecorationListModel.h"
#include "KXDecorationRegistry.h"
#include "KXMacroCreateAndFillClipartArea.h"
#include "KXMacroCreateAndFillTextArea.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Both strings of the category are the same, so a test can compare by this one name.
KXThematicCategory named(const QString& name)
{
    return KXThematicCategory(name, name);
}

// The map's keys are category types. The tests write them as enum values or as plain numbers such
// as 1 and 16.
KXCategorization sortedUnder(const QMap<int, KXThematicCategorySet>& sets)
{
    KXCategorization categorization;
    for (auto it = sets.cbegin(); it != sets.cend(); ++it)
        categorization.insert(it.key(), it.value());
    return categorization;
}

// The caller owns the decoration and must keep it alive as long as a KXAbstractDecorationList
// points to it, since the list is given bare pointers.
template <class Decoration>
std::unique_ptr<Decoration> decoration(const QString& id, const QMap<int, KXThematicCategorySet>& categories)
{
    auto made = std::make_unique<Decoration>(KXDesignElementID(id));
    made->setCategories(sortedUnder(categories));
    return made;
}
} // namespace

// ---------------------------------------------------------------- bundled decorations

TEST(DecorationRegistry, TheBundledCatalogueSortsClipartsAndMasksUnderTheirCategories)
{
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    registry->init();

    const KXAbstractDecoration* oval = registry->mask(KXDesignElementID(QStringLiteral("227001")));
    ASSERT_NE(oval, nullptr);
    EXPECT_EQ(oval->thematicCategories(KXCategoryType::Primary), KXThematicCategorySet{KXThematicCategory::frames()});
    const KXAbstractDecoration* heart = registry->mask(KXDesignElementID(QStringLiteral("227002")));
    ASSERT_NE(heart, nullptr);
    // A mask without a primary category is a valid entry; it gives an empty set and is not counted
    // among the frames.
    EXPECT_TRUE(heart->thematicCategories(KXCategoryType::Primary).isEmpty());
    const KXAbstractDecoration* crown = registry->clipart(KXDesignElementID(QStringLiteral("127518")));
    ASSERT_NE(crown, nullptr);
    // The colour is looked up among the effective categories, which gather more than one type, so
    // the test does not depend on the type it is filed under.
    EXPECT_TRUE(crown->effectiveCategories(false).contains(KXThematicCategory::fromSpotColorName(QStringLiteral("gold"))));
    EXPECT_EQ(crown->fileName(), QStringLiteral("clipart_krone.svg"));
    EXPECT_TRUE(crown->svgComposition().startsWith(QLatin1String("<svg")));
    // The catalogue's pictures are not read once more under their file names.
    EXPECT_EQ(registry->decoration(KXDesignElementID(QStringLiteral("clipart_krone"))), nullptr);
    EXPECT_TRUE(registry->allCategories().contains(KXThematicCategory::passpartouts()));
}

TEST(DecorationRegistry, TheLastAddedDecorationOfAKindIsAnsweredOnceAndTheListsReload)
{
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    QSignalSpy reloaded(registry, &KXXMLBasedRegistry::reloaded);
    // Handed over to the registry on insertion; the test does not delete it.
    auto* added = new KXDecorationMask(KXDesignElementID(QStringLiteral("neue-maske")));

    registry->insertDecoration(added);

    EXPECT_EQ(reloaded.count(), 1);
    // Asking for a clipart first must neither return the mask nor use it up. The next call with 16
    // gets it, and the one after that finds nothing left.
    EXPECT_EQ(registry->consumeLastAddedDecoration(2), nullptr);
    EXPECT_EQ(registry->consumeLastAddedDecoration(16), added);
    EXPECT_EQ(registry->consumeLastAddedDecoration(16), nullptr);
}

// ---------------------------------------------------------------- filtering

namespace {
// The field chosen maps a category type to what the user picked for it; an empty map means no
// restriction at all.
struct FitCase
{
    const char* name;
    QMap<int, KXThematicCategorySet> chosen;
    bool fits;
};

class DecorationFit : public ::testing::TestWithParam<FitCase>
{
};
} // namespace

// A mask sorted under Natur (and gold), primary frames, printable on linen.
TEST_P(DecorationFit, EveryChosenCategoryTypeMustHoldOneOfTheDecorationsCategories)
{
    const auto mask = decoration<KXDecorationMask>(
        QStringLiteral("m"), {{KXCategoryType::Thematic, {named("Natur"), KXThematicCategory::fromSpotColorName("gold")}},
                              {KXCategoryType::Primary, {KXThematicCategory::frames()}},
                              {KXCategoryType::Restriction, {KXThematicCategory::linnenCapable()}}});
    // Within one type a single match is enough, but every chosen type needs one. Urlaub or Natur
    // under type 1 fits through Natur; Natur under 1 together with passpartouts under 16 fails,
    // because the mask's only primary category is frames.
    EXPECT_EQ(KXAbstractDecorationList::fits(*mask, sortedUnder(GetParam().chosen)), GetParam().fits);
}

// Two cases are special. The "all" category lifts the restriction of its type even with Urlaub
// beside it. Type 8 asks for a spot colour, which the mask holds under its themes and not under a
// type of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecorationFit,
    ::testing::Values(
        FitCase{"NothingChosen", {}, true},
        FitCase{"AllChosen", {{1, {KXThematicCategory::categoryAll(), named("Urlaub")}}}, true},
        FitCase{"OwnTheme", {{1, {named("Urlaub"), named("Natur")}}}, true},
        FitCase{"OtherTheme", {{1, {named("Urlaub")}}}, false},
        FitCase{"OwnPrimary", {{16, {KXThematicCategory::frames()}}}, true},
        FitCase{"OtherPrimary", {{16, {KXThematicCategory::passpartouts()}}}, false},
        FitCase{"SpotColourAmongTheThemes", {{8, {KXThematicCategory::fromSpotColorName("gold")}}}, true},
        FitCase{"OtherSpotColour", {{8, {KXThematicCategory::fromSpotColorName("silver")}}}, false},
        FitCase{"Linen", {{32, {KXThematicCategory::linnenCapable()}}}, true},
        FitCase{"ThemeFitsButPrimaryNot", {{1, {named("Natur")}}, {16, {KXThematicCategory::passpartouts()}}}, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(DecorationList, UnitedCategoriesHoldThemesAndPrimariesOfAllOfThemEachOnce)
{
    const auto first = decoration<KXDecorationMask>("a", {{1, {named("Natur")}}, {16, {KXThematicCategory::frames()}}});
    const auto second = decoration<KXDecorationMask>("b", {{1, {named("Natur"), named("Urlaub")}}});
    // Points to first and second, which therefore have to be declared before it and outlive it.
    const KXAbstractDecorationList list({first.get(), second.get()});

    // The two masks hold four entries together; Natur is in both and must appear once, which
    // leaves three.
    EXPECT_EQ(list.unitedCategories(), (KXThematicCategorySet{named("Natur"), KXThematicCategory::frames(), named("Urlaub")}));
    // Nothing is chosen, so only the kind can exclude them: both are masks and the filter asks for
    // cliparts.
    EXPECT_EQ(list.filter(2, KXCategorization()).size(), 0);
    EXPECT_EQ(list.filter(16, sortedUnder({{1, {named("Urlaub")}}})), KXAbstractDecorationList({second.get()}));
}

// ---------------------------------------------------------------- list model

TEST(DecorationListModel, ShowsOnlyWhatItsFilterLetsThroughOfItsKindAndDragsTheirIds)
{
    KXDecorationRegistry::instance()->init();
    KXDecorationListModel cliparts(2);
    // Without a filter the model lists nothing, even though the registry is already filled.
    EXPECT_EQ(cliparts.rowCount(), 0);

    KXCategorization natur = sortedUnder({{1, {named("Natur")}}});
    cliparts.setFilter(new KXDecorationFilterAbstract(
        KXContentFilterParameter(KXTemplateContext(), natur, QString(), false), 2));

    ASSERT_EQ(cliparts.rowCount(), 2);
    EXPECT_EQ(cliparts.data(cliparts.index(0), Qt::UserRole).toString(), QStringLiteral("127516"));
    EXPECT_EQ(cliparts.data(cliparts.index(1), Qt::UserRole).toString(), QStringLiteral("127519"));
    // mimeData() returns a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(cliparts.mimeData({cliparts.index(1)}));
    // The round trip counts here: the ids written by the model must lead the registry back to the
    // same clipart.
    EXPECT_EQ(KXDecorationRegistry::instance()->findCliparts(dragged.get()).value(0)->designElementID().toString(),
              QStringLiteral("127519"));
    EXPECT_TRUE(cliparts.flags(cliparts.index(0)) & Qt::ItemIsDragEnabled);
}

TEST(DecorationListModel, MirroringXAndYMakeTheMirrorRuleBits)
{
    KXDecorationListModel model(2);
    model.setMirrorX(true);
    // X is bit 1 and Y is bit 2, so the rule runs 0, 1, 3 and, once X is taken back, 2. Clearing
    // one direction must leave the other alone.
    EXPECT_EQ(model.mirrorRule(), 1);
    model.setMirrorY(true);
    EXPECT_EQ(model.mirrorRule(), 3);
    model.setMirrorX(false);
    EXPECT_EQ(model.mirrorRule(), 2);
    EXPECT_TRUE(model.mirrorY());
}

// ---------------------------------------------------------------- creating areas

class CreateAndFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        product.addScene()->addPage(2)->setSize(QSizeF(3000, 2000));
        // Building the page may leave steps of its own; cleared here, the counts in the tests are
        // those of the macro alone.
        product.undoController()->clearUndoStack();
    }
    KXPage* page() const { return product.scenes().first()->pages().first(); }

    KXModel product;
    KXDecorationClipart clipart{KXDesignElementID(QStringLiteral("127515"))};
};

TEST_F(CreateAndFill, AClipartAreaTakesThePlaceAndMirrorRuleInOneUndoStep)
{
    // The last argument is the mirror rule, here 2, and is found again in the area's clipart
    // configuration.
    KXMacroCreateAndFillClipartArea create(KXPhotoFunPosition(page(), QRectF(100, 200, 300, 400), 0), &clipart, 2);

    ASSERT_TRUE(create.execute());

    auto* area = qobject_cast<KXAreaClipart*>(create.createdArea());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->rect(), QRectF(100, 200, 300, 400));
    EXPECT_EQ(area->configuredClipart().designElementID(), clipart.designElementID());
    EXPECT_EQ(area->clipartConfiguration().mirrorRule(), 2);
    EXPECT_EQ(product.undoController()->steps(), 1);
    // A single undo has to take back the area along with its content, place and mirroring, and
    // leave the page empty.
    product.undoController()->undo();
    EXPECT_TRUE(page()->areas().isEmpty());
}

TEST_F(CreateAndFill, ATextAreaTakesTextColourAlignmentAndFontSizeInOneUndoStep)
{
    KXMacroCreateAndFillTextArea create(KXPhotoFunPosition(page(), QRectF(0, 900, 600, 100), 0),
                                        QStringLiteral("127515 ballon"), Qt::black, Qt::AlignCenter, 12);

    ASSERT_TRUE(create.execute());

    KXAreaText* text = create.createdArea();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("127515 ballon"));
    EXPECT_EQ(text->rect(), QRectF(0, 900, 600, 100));
    const KXTextFormat format = text->textFormat();
    // Qt::AlignCenter joins a horizontal and a vertical flag, so the mask keeps only the
    // horizontal part for the comparison.
    EXPECT_EQ(format.alignment() & KXHorizontalAlignmentMask, int(Qt::AlignHCenter));
    EXPECT_EQ(format.font().pointSize(), 12);
    EXPECT_EQ(format.foreground(), QColor(Qt::black));
    EXPECT_EQ(product.undoController()->steps(), 1);
}
