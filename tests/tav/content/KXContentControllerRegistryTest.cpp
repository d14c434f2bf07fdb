/*
 * Checks the shared registry of selection panes: which pane a numeric jig type leads to, which
 * panes its list holds and in what order, and how a choice in one place reaches the panes. Lookups
 * by number run inside a WarningCapture, since an unknown number is reported by a Qt warning
 * besides the null result. The last tests change live connections and the assistant's running
 * state, which belong to shared objects, so they put them back.
 */
#include "KXAutoBookController.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXContentControllerRegistry.h"
#include "KXDecorationSelectionController.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXPhotoFunController.h"
#include "KXTemplateSelectionControllerThemeContents.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
KXContentControllerRegistry* registry()
{
    return KXContentControllerRegistry::instance();
}

// The warnings written while it lives.
class WarningCapture
{
public:
    // Qt takes a plain function pointer as handler, so the lambda can capture nothing and writes
    // to the static list instead. That list is shared, so captures must not be nested, and it is
    // emptied here.
    WarningCapture()
    {
        lines().clear();
        myPrevious = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
            // Messages of other kinds are dropped while the capture lives; they are not passed to
            // the previous handler.
            if (type == QtWarningMsg)
                lines() << line;
        });
    }
    ~WarningCapture() { qInstallMessageHandler(myPrevious); }
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler myPrevious;
};
} // namespace

class RegistryUnknownJigType : public ::testing::TestWithParam<int> {};

TEST_P(RegistryUnknownJigType, WarnsWithTheNumberAndFindsNothing)
{
    WarningCapture warnings;
    EXPECT_EQ(registry()->controller(GetParam()), nullptr);
    // Comparing the whole list makes a second warning fail the test as well.
    EXPECT_EQ(WarningCapture::lines(),
              QStringList(QStringLiteral("aufgerufen mit unbekanntem KXDecorationType: %1").arg(GetParam())));
}

// Theme contents keep their own jig type 4: only the key 64 finds them.
INSTANTIATE_TEST_SUITE_P(Cases, RegistryUnknownJigType, ::testing::Values(4, 1, 8, 128, 256, 512, 1024, 8192));

struct KnownJigTypeCase
{
    int jigType;
    KXContentController* (*expected)();
};

class RegistryKnownJigType : public ::testing::TestWithParam<KnownJigTypeCase> {};

TEST_P(RegistryKnownJigType, GivesTheTablesControllerSilently)
{
    WarningCapture warnings;
    EXPECT_EQ(registry()->controller(GetParam().jigType), GetParam().expected());
    EXPECT_TRUE(WarningCapture::lines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryKnownJigType,
    ::testing::Values(
        KnownJigTypeCase{2, [] { return static_cast<KXContentController*>(registry()->clipartSelectionController()); }},
        KnownJigTypeCase{16,
                         [] { return static_cast<KXContentController*>(registry()->passepartoutSelectionController()); }},
        KnownJigTypeCase{64,
                         [] { return static_cast<KXContentController*>(registry()->themeContentSelectionController()); }},
        KnownJigTypeCase{2048,
                         [] { return static_cast<KXContentController*>(registry()->designStyleSelectionController()); }},
        KnownJigTypeCase{4096, [] {
                             return static_cast<KXContentController*>(registry()->bookTemplatesSelectionController());
                         }}));

TEST(Registry, StylesLookupIsNullForADecorationPaneAndFindsTheBookTemplates)
{
    WarningCapture warnings;
    // 2 is a number the registry knows, so there is no warning; the pane behind it is just not a
    // styles pane, and the answer is null.
    EXPECT_EQ(registry()->stylesSelectionController(2), nullptr);
    EXPECT_TRUE(WarningCapture::lines().isEmpty());
    EXPECT_EQ(registry()->stylesSelectionController(4096), registry()->bookTemplatesSelectionController());
}

// The search field reaches a pane the lookup does not know through the list's jig types.
TEST(Registry, SelectionListHoldsTheThirteenPanesInTheirOrder)
{
    QList<int> jigTypes;
    for (KXContentController* pane : registry()->selectionControllerList())
        jigTypes << pane->jigType();
    // 4096 occurs twice. The second, at index 11, is the book template pages pane, while the
    // lookup by number gives the book templates pane.
    EXPECT_EQ(jigTypes, (QList<int>{1, 8, 128, 512, 256, 4, 2, 16, 1024, 2048, 4096, 4096, 8192}));
    EXPECT_EQ(registry()->selectionControllerList().at(11), registry()->bookTemplatePagesSelectionController());
}

// Each pane of the list, the picking one included, is connected once to the
// clipart pane's user category; the connections are put back in list order.
TEST(Registry, CategoryPickedInTheClipartPaneReachesEveryPane)
{
    KXContentController* cliparts = registry()->clipartSelectionController();
    const QList<KXContentController*> panes = registry()->selectionControllerList();
    for (KXContentController* pane : panes) {
        // disconnect() returns true only if there was such a connection, which makes it the check
        // for one.
        EXPECT_TRUE(QObject::disconnect(cliparts, &KXContentController::userChangedCategory, pane,
                                        &KXContentController::setCategorySelectedByUser))
            << pane->metaObject()->className() << " " << pane->jigType();
    }
    for (KXContentController* pane : panes) {
        EXPECT_FALSE(QObject::disconnect(cliparts, &KXContentController::userChangedCategory, pane,
                                         &KXContentController::setCategorySelectedByUser))
            << "connected twice: " << pane->jigType();
        // The registry outlives this test, so without this line a category picked in the clipart
        // pane would no longer reach the panes in later tests. Qt calls slots in the order they
        // were connected, so the order of this loop becomes the order of delivery.
        QObject::connect(cliparts, &KXContentController::userChangedCategory, pane,
                         &KXContentController::setCategorySelectedByUser);
    }
}

class RegistrySpotColor : public ::testing::TestWithParam<bool>
{
protected:
    // The assistant belongs to the shared editor controller; left running, it would change what
    // later tests see.
    void TearDown() override { assistant()->setRunning(false); }
    static KXAutoBookController* assistant() { return KXPhotoFunController::instance()->autoBookController(); }
};

TEST_P(RegistrySpotColor, DesignStylesFitTheSpotColourOnlyWhileTheAssistantRuns)
{
    assistant()->setRunning(GetParam());
    // Makes sure the editor reports the state just set; otherwise the case of the idle assistant
    // could pass for the wrong reason.
    ASSERT_EQ(KXPhotoFunController::instance()->isAssistantRunning(), GetParam());
    // Set up after setRunning(), so only signals from the call below are counted.
    QSignalSpy changed(registry()->designStyleSelectionController(), &KXContentController::categoryChanged);
    registry()->selectSpotColorCategories(KXSpotColor(QStringLiteral("gold")));
    if (!GetParam()) {
        EXPECT_EQ(changed.count(), 0);
        return;
    }
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<KXThematicCategory>(), KXThematicCategory::fitsToSpotColor());
}

INSTANTIATE_TEST_SUITE_P(AssistantRunning, RegistrySpotColor, ::testing::Bool());
