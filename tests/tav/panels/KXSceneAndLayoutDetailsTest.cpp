/*
 * Checks two pages of the details panel: the one that arranges the selected areas and the one for
 * a photo book. The tests build the page first, then change the selection or the model of the
 * fixture's editor, and finally read the page's child widgets. The turning test goes the other
 * way, from a spin box on the page back to the areas and the undo steps. Two further tests look at
 * the headings, the button texts and the separators in the tool bars.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXAngleEditor.h"
#include "KXAreaPositioningEditor.h"
#include "KXDetailsWidgetLayout.h"
#include "KXDetailsWidgetScene.h"
#include "KXDetailsWidgetSceneBook.h"
#include "KXDisclosureGroup.h"
#include "KXPageNumberingController.h"
#include "KXPageNumberingWidget.h"

#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {
// The area types are listed in the order of selection. The angle is compared only when the editor
// is expected to be enabled, so its 0 in the other cases is just a filler. The last number counts
// the areas given to the positioning editor.
struct RotationCase
{
    QList<int> selectedTypes;
    bool enabled;
    int angle;
    int positioned;
};

// GoogleTest finds this overload through the namespace of RotationCase, so the two must stay
// together. It replaces the byte dump in messages with the list of types.
void PrintTo(const RotationCase& value, std::ostream* os)
{
    *os << "types";
    for (int type : value.selectedTypes)
        *os << " " << type;
}
} // namespace

// The arrange page works on the selected areas that can be turned: a
// photo background alone leaves both editors without areas.
class LayoutDetails : public KXEditorAreaFixture, public ::testing::WithParamInterface<RotationCase>
{
};

TEST_P(LayoutDetails, TheAngleEditorFollowsTheFirstRotatableSelectedArea)
{
    KXDetailsWidgetLayout page(nullptr);
    KXAreaAbstractList selected;
    // Each area gets its own angle, 30 for the first and 45 for the second, so the value shown
    // tells which area the editor follows.
    int angle = 30;
    for (int type : GetParam().selectedTypes) {
        KXAreaAbstract* created = area(left, QRectF(100, 100, 300, 200), type);
        created->setAngle(angle);
        angle += 15;
        selected << created;
    }
    select(selected);
    // Sent by hand once the selection is complete, with the page already there to hear it.
    emit editor->actionStatesChanged();
    auto* angleEditor = page.findChild<KXAngleEditor*>();
    EXPECT_EQ(angleEditor->isEnabled(), GetParam().enabled);
    if (GetParam().enabled) {
        EXPECT_EQ(angleEditor->angle(), GetParam().angle);
    }
    EXPECT_EQ(page.findChild<KXAreaPositioningEditor*>()->areas().size(), GetParam().positioned);
}

// With a background and a text, the background has 30 and the text 45. The expected 45 and the
// count of 1 show that the background is passed over. With a photo and a text both count and the
// first one's 30 is shown.
INSTANTIATE_TEST_SUITE_P(Selections, LayoutDetails,
                         ::testing::Values(RotationCase{{KXAreaTypePhotoBackground}, false, 0, 0},
                                           RotationCase{{}, false, 0, 0},
                                           RotationCase{{KXAreaTypePhotoBackground, KXAreaTypeText}, true, 45, 1},
                                           RotationCase{{KXAreaTypePhoto, KXAreaTypeText}, true, 30, 2}));

class LayoutDetailsTurning : public KXEditorAreaFixture
{
};

TEST_F(LayoutDetailsTurning, TurningTheAngleTurnsTheSelectionInOneUndoStep)
{
    KXDetailsWidgetLayout page(nullptr);
    KXAreaAbstract* photo = area(left, QRectF(100, 100, 300, 200));
    KXAreaAbstract* text = area(left, QRectF(500, 500, 300, 200), KXAreaTypeText);
    select({photo, text});
    emit editor->actionStatesChanged();
    // Only the difference is checked later, so steps recorded while the areas were set up do not
    // matter.
    const int steps = undoSteps();
    // Goes through the spin box inside the angle editor, as an entry by the user would.
    page.findChild<KXAngleEditor*>()->findChild<QSpinBox*>()->setValue(90);
    EXPECT_EQ(undoSteps() - steps, 1);
    EXPECT_EQ(photo->angle(), 90);
    EXPECT_EQ(text->angle(), 90);
}

// The photo-book page shows the page-number group only for products that
// allow page numbers.
class SceneBookDetails : public KXEditorAreaFixture, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SceneBookDetails, ThePageNumberGroupFollowsWhetherTheProductAllowsIt)
{
    KXDetailsWidgetSceneBook page(nullptr);
    // A child of a hidden window is never visible in Qt, so without this the visibility check
    // below would fail for the product that allows page numbers.
    page.show();
    KXModel* book = new KXModel();
    book->setArticleId(ARTICLE);
    book->addScene()->addPage(2);
    book->setPageNumbersForbidden(!GetParam());
    editor->setModel(book);
    editor->setupEditor();
    EXPECT_EQ(page.pageNumberingWidget()->isVisible(), GetParam());
    EXPECT_EQ(page.objectName(), QStringLiteral("detailsWidgetSceneBook"));
    QList<qint64> sections;
    for (const KXDisclosureGroup* group : page.findChildren<KXDisclosureGroup*>()) {
        // findChildren searches all levels, so groups nested inside other groups are left out
        // here. The list must hold the same two sections in both runs: a product that forbids page
        // numbers hides the group but does not remove it.
        if (group->parentWidget() == page.containerWidget())
            sections << group->type().value();
    }
    EXPECT_EQ(sections, (QList<qint64>{KXDisclosurePageNumbering, KXDisclosureFindTemplate}));
}

INSTANTIATE_TEST_SUITE_P(Allowed, SceneBookDetails, ::testing::Bool());

TEST_F(LayoutDetailsTurning, SectionsShowGermanHeadingsAndEveryButtonSaysWhatItDoes)
{
    KXDetailsWidgetLayout page(nullptr);
    QStringList headings;
    for (const KXDisclosureGroup* group : page.findChildren<KXDisclosureGroup*>())
        headings << group->findChild<QToolButton*>()->text();
    EXPECT_TRUE(headings.contains(QStringLiteral("Objekte verteilen"))) << headings.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(headings.contains(QStringLiteral("Position und Größe")))
        << headings.join(QLatin1Char(',')).toStdString();
    // Separators are skipped because they carry no label for the user.
    for (const QToolBar* bar : page.findChildren<QToolBar*>()) {
        for (const QAction* action : bar->actions()) {
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->text().startsWith(QStringLiteral("Aktion"))) << action->text().toStdString();
            }
        }
    }
}

TEST_F(LayoutDetailsTurning, TypeZeroInARowSeparatesTheGroupsOfButtons)
{
    KXDetailsWidgetLayout page(nullptr);
    KXActionRegistry* registry = KXActionRegistry::instance();
    EXPECT_TRUE(registry->action(0)->isSeparator());
    // Without this flag the test would pass unchecked if no tool bar held action 138.
    bool found = false;
    for (const QToolBar* bar : page.findChildren<QToolBar*>()) {
        if (bar->actions().contains(registry->action(138))) {
            found = true;
            // The index is 4, so four actions come before the separator in this bar.
            EXPECT_EQ(bar->actions().indexOf(registry->action(0)), 4);
        }
    }
    EXPECT_TRUE(found);
}
