// The find-template bars of the details dock.
#include "KXActionRegistryFindTemplate.h"
#include "KXFindTemplateWidget.h"
#include "KXScene.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {
// Keeps the order of the actions and names them by objectName, so one comparison covers content
// and order and a failure prints readable names, not pointers.
QStringList namesOf(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << action->objectName();
    return names;
}

struct BarCase
{
    // The order counts: for {8, 1} the expected list has the five names of kind 8 before the five
    // of kind 1.
    QList<KXJigType> jigTypes;
    QStringList actions;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BarCase.
void PrintTo(const BarCase& c, std::ostream* os)
{
    for (KXJigType jigType : c.jigTypes)
        *os << jigType << ' ';
}

class FindTemplateBar : public ::testing::TestWithParam<BarCase>
{
};
} // namespace

TEST_P(FindTemplateBar, ListsTheRegistrysActionsKindByKindInThePageOrder)
{
    const BarCase& c = GetParam();
    // Declared before the bar that it parents, so the bar is destroyed first and takes itself off
    // the panel, which then does not delete it.
    QWidget panel;
    KXFindTemplateWidget bar(c.jigTypes, &panel);

    EXPECT_EQ(namesOf(bar.actions()), c.actions);
    // Shared with menus and other bars, not owned by the bar.
    EXPECT_EQ(bar.actions(), KXActionRegistryFindTemplate::instance()->actions(c.jigTypes));
    EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FindTemplateBar,
    ::testing::Values(BarCase{{8, 1},
                              {"findTemplate_8_16", "findTemplate_8_1", "findTemplate_8_8", "findTemplate_8_32",
                               "findTemplate_8_2", "findTemplate_1_16", "findTemplate_1_1", "findTemplate_1_8",
                               "findTemplate_1_32", "findTemplate_1_2"}},
                      BarCase{{2048, 4096},
                              {"findTemplate_2048_1", "findTemplate_2048_2", "findTemplate_4096_1",
                               "findTemplate_4096_2"}},
                      BarCase{{2}, {}}));
