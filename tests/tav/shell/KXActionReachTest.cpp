#include "KXActionStateControllerFixture.h"
#include "KXAreaClipart.h"
#include "KXArticleCatalogue.h"
#include "KXBasisSettings.h"
#include "KXCatalogueSlots.h"
#include "KXConfiguredTemplate.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationListView.h"
#include "KXDecorationRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleTargetDialog.h"
#include "KXDirectoryConfig.h"
#include "KXPhotoBookFixture.h"
#include "KXPromptScript.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

// Every action that the program gives a target or a state rule is in the
// catalogue, reaches an existing slot of its real target, and the actions
// that find, remove and tilt do their work when they fire.

namespace {
struct TypeRange
{
    int first;
    int last;
};

// The action types that have a target of the program or a rule of the action states.
const TypeRange PROGRAM_ACTIONS[] = {
    {2, 6},     {7, 10},    {11, 12},   {13, 19},   {20, 25},   {26, 27},   {28, 28},   {29, 30},   {31, 32},
    {33, 34},   {35, 36},   {37, 37},   {38, 39},   {40, 40},   {41, 42},   {43, 43},   {44, 44},   {45, 45},
    {46, 46},   {50, 55},   {56, 61},   {62, 62},   {65, 66},   {68, 68},   {69, 69},   {70, 71},   {72, 73},
    {76, 77},   {78, 83},   {84, 89},   {93, 94},   {102, 103}, {104, 104}, {105, 105}, {106, 107}, {112, 112}, {123, 124},
    {125, 125}, {127, 130}, {132, 132}, {138, 142}, {144, 144}, {146, 147}, {154, 154}, {156, 156}, {157, 157},
    {158, 158}, {160, 160}, {161, 161}, {162, 162}, {163, 163}, {165, 165}, {168, 168}, {169, 175}, {176, 179},
    {180, 189}, {190, 195}, {198, 198}, {206, 206}, {207, 212}, {214, 219}, {220, 223}, {225, 225}, {227, 231},
    {233, 233}, {235, 235}, {237, 240}, {242, 249}, {253, 259}, {268, 268}, {269, 270}, {271, 271}, {272, 272},
    {275, 275}, {276, 276}, {277, 277}, {280, 284}, {285, 289}, {290, 294}, {295, 299}, {300, 304}, {305, 306},
    {307, 307}, {308, 309}, {310, 312}, {313, 313}, {314, 314}, {315, 319}, {320, 321}, {322, 322}, {323, 323},
    {324, 324}, {325, 326}, {327, 328}, {330, 333}, {334, 334}, {335, 335}, {351, 351}, {361, 362}, {364, 364},
    {365, 366}, {367, 367}, {368, 368}, {369, 371}, {372, 372}, {373, 375}, {399, 403}, {407, 407}, {408, 409},
    {410, 410}, {411, 411}, {412, 412}, {413, 413}, {500, 500}, {501, 501}, {502, 507}, {508, 508}, {509, 512}, {513, 515},
    {516, 519}, {520, 520}, {521, 521}, {522, 522}, {523, 523}, {601, 603},
    // the framework's actions that the state rules set, and the editor's advices
    {1169, 1170}, {1175, 1179}, {3004, 3006}};

// Actions whose target is known while their work is still open, and the
// cloud store's, which come with the store's connection: these may still be
// marked as not built. Every other one must work.
const QSet<int> WAITING{37,  104, 125, 146, 147, 214, 215,
                        216, 217, 218, 219, 268, 408, 409, 411, 413};

QList<int> programActions()
{
    QList<int> types;
    for (const TypeRange& range : PROGRAM_ACTIONS)
        for (int type = range.first; type <= range.last; ++type)
            types << type;
    return types;
}
} // namespace

TEST(ProgramActions, EveryTypeIsInTheCatalogueAndReachesAnExistingSlotOfItsTarget)
{
    KXActionCatalogue* catalogue = KXActionCatalogue::instance();
    ASSERT_TRUE(catalogue->load(KXDirectoryConfig::resource(QStringLiteral("actions.xml"))));
    for (int type : programActions()) {
        ASSERT_TRUE(catalogue->contains(type)) << "action " << type << " has no catalogue entry";
        const KXActionCatalogue::Entry entry = catalogue->entry(type);
        const std::string name = QStringLiteral("%1 \"%2\"").arg(type).arg(entry.text).toStdString();
        EXPECT_FALSE(entry.text.isEmpty()) << name;
        if (entry.notBuilt) {
            EXPECT_TRUE(WAITING.contains(type)) << name << " is marked as not built";
            continue;
        }
        if (!entry.wiredBy.isEmpty())
            continue;
        EXPECT_EQ(KXCatalogueSlots::missingSlots(type, entry), QStringList()) << name;
    }
}

// ---------------------------------------------------------------- the rules of the reached actions

namespace {
struct StyleCase
{
    const char* name;
    QString style; // the design style of the double page's pages, empty for none
    std::set<int> visible;
};

class StyleRemoval : public ActionStates, public ::testing::WithParamInterface<StyleCase>
{
};
} // namespace

// A photo book's double page offers to remove what shapes it: a design
// style, or a book template, as its pages carry it.
TEST_P(StyleRemoval, IsOfferedForWhatThePagesCarry)
{
    if (!GetParam().style.isEmpty())
        KXPage::setDesignStyleIDs(scene->pages(), KXDesignElementID(GetParam().style));
    resetActions({518, 519});
    controller->updateContentActions(KXConfiguredTemplate());
    EXPECT_EQ(visibleOf({518, 519}), GetParam().visible);
    EXPECT_EQ(enabledOf({518, 519}), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, StyleRemoval,
                         ::testing::Values(StyleCase{"Unstyled", QString(), {}},
                                           StyleCase{"DesignStyle", QStringLiteral("125116"), {518}},
                                           StyleCase{"BookTemplate", QStringLiteral("130101"), {519}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The master mode's legacy map: offered in master mode only, where the double page takes a map.
TEST_F(ActionStates, LegacyMapCreationIsAMasterModeAction)
{
    model->setGeoMapsAllowed(true);
    for (bool master : {false, true}) {
        KXBasisSettings::instance()->setRunOption(master ? 8 : 0);
        resetActions({206});
        controller->configureMapActions(KXAreaAbstractList());
        EXPECT_EQ(KXActionRegistry::instance()->action(206)->isVisible(), master);
        EXPECT_EQ(KXActionRegistry::instance()->action(206)->isEnabled(), master);
    }
    KXBasisSettings::instance()->setRunOption(0);
}

// ---------------------------------------------------------------- the reached operations

namespace {
const int BOOK = 9433;
const int COVER_PAGE = 32;
const QString CLIPART = QStringLiteral("127517");
} // namespace

// A photo book in the editor, whose actions fire as a click fires them.
class ReachedOperations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(BOOK, QStringLiteral("Fotobuch"), KXArticleClass(1), 1));
    }
    void SetUp() override
    {
        KXPromptScript::reset();
        KXCatalogueSlots::registryWithProgramFactory();
        product = createPhotoBook(BOOK, 2, {COVER_PAGE, COVER_PAGE});
        editor->setModel(product);
        scene = editor->currentScene();
        ASSERT_TRUE(scene);
    }
    void TearDown() override
    {
        editor->setModel(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KXPromptScript::reset();
    }
    // Fires the action as the menu entry or the button does.
    static void fire(int type)
    {
        QAction* action = KXActionRegistry::instance()->action(type);
        action->setVisible(true);
        action->setEnabled(true);
        action->trigger();
    }
    KXAreaClipart* selectedClipart(bool recoloured)
    {
        auto* area = scene->pages().first()->addArea<KXAreaClipart>(KXAreaTypeClipart);
        KXClipartConfiguration colours;
        if (recoloured)
            colours.setReplacementColor(0, QColor(Qt::red));
        area->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(CLIPART), colours));
        editor->selectAreas(KXAreaAbstractList{area});
        return area;
    }
    int styledPages() const
    {
        int styled = 0;
        for (const KXPage* page : product->pages())
            styled += page->hasDesignStyle() ? 1 : 0;
        return styled;
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModel* product = nullptr;
    KXScene* scene = nullptr;
};

TEST_F(ReachedOperations, TiltTurnsTheDoublePageThatTheProductShowsAtAnAngle)
{
    scene->setTiltAngle(90);
    const bool before = scene->isTilted();
    fire(165);
    EXPECT_NE(scene->isTilted(), before);
}

class FindClipart : public ReachedOperations, public ::testing::WithParamInterface<std::pair<int, bool>>
{
};

// The clipart row's finding actions show the selected clipart, as it is or
// as it comes without the area's colours, in the clipart tab.
TEST_P(FindClipart, ShowsTheSelectedClipartInItsTab)
{
    KXDecorationRegistry::instance()->init();
    KXDecorationSelectionController* pane = KXContentControllerRegistry::instance()->clipartSelectionController();
    pane->setArticle(product->article());
    KXDecorationListView view;
    pane->connectView(&view);
    const KXAreaClipart* area = selectedClipart(GetParam().second);
    ASSERT_EQ(area->clipartConfigurationHasChanges(), GetParam().second);
    fire(GetParam().first);
    EXPECT_EQ(view.currentIndex().data(Qt::UserRole).toString(), CLIPART);
    pane->setSelectedCategories({});
}

INSTANTIATE_TEST_SUITE_P(Rows, FindClipart, ::testing::Values(std::make_pair(516, false), std::make_pair(523, true)));

class RemoveStyle : public ReachedOperations, public ::testing::WithParamInterface<std::pair<int, QString>>
{
};

// Both removing actions take the style off the pages the user chooses.
TEST_P(RemoveStyle, TakesTheStyleOffTheChosenPages)
{
    KXPage::setDesignStyleIDs(product->pages(), KXDesignElementID(GetParam().second));
    KXRequest::setAnswerer([](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXDesignStyleTargetDialog*>(prompt.dialog);
        if (!dialog)
            return KXPromptAnswer::cancelled();
        dialog->setUseCover(true);
        dialog->setInnerRange(1, 4);
        return KXPromptAnswer::acceptedDialog();
    });
    ASSERT_GT(styledPages(), 0);
    fire(GetParam().first);
    EXPECT_EQ(styledPages(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemoveStyle,
                         ::testing::Values(std::make_pair(518, QStringLiteral("125116")),
                                           std::make_pair(519, QStringLiteral("130101"))));
