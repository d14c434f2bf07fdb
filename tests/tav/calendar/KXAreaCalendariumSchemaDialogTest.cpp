/*
 * Tests the dialog in which the user picks a colour scheme for a month grid, and the macro that
 * opens it. Some tests build the dialog directly on the grid and look at its list, previews and
 * result; others go through edit(), where an answerer stands in for the user and its return value
 * decides between accepting and cancelling. The chosen scheme reaches the grid only through the
 * macro, while deleting a scheme changes the shared registry at once. Since registry, article
 * catalogue, editor and answerer outlive a single test, SetUp() and TearDown() bring the registry,
 * editor and answerer back to a known state.
 */
#include "KXAreaCalendarium.h"
#include "KXAreaCalendariumSchemaDialog.h"
#include "KXArticleCatalogue.h"
#include "KXCalendarSchemaListModel.h"
#include "KXCalendarSchemaListView.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXMacroEditContentCalendarium.h"
#include "KXModelCalendar.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {
const KXCalendariumColorSchema OWN(QStringLiteral("Rot"), true, false);

KXCalendariumColorSchemaRegistry* registry()
{
    return KXCalendariumColorSchemaRegistry::instance();
}

// The registry is shared by the whole process, so this runs before and after a test; otherwise a
// scheme saved in one test would appear in the list of the next.
void removeOwnSchemas()
{
    for (const KXCalendariumColorSchema& schema : registry()->schemas()) {
        if (schema.isUserSchema())
            registry()->setVisibility(schema, KXCalendariumColorSchemaRegistry::Hidden);
    }
}

// The view's row of the scheme; invalid when the view does not show it.
QModelIndex rowOf(const KXAreaCalendariumSchemaDialog& dialog, const KXCalendariumColorSchema& schema)
{
    QAbstractItemModel* shown = dialog.schemaView()->model();
    // The search starts at row 0 and stops at the first hit; it compares the full text form of the
    // scheme, not just its name.
    const QModelIndexList found = shown->match(shown->index(0, 0), KXCalendarSchemaListModel::SchemaIdRole,
                                               schema.toString(), 1, Qt::MatchExactly);
    // With no hit, value(0) gives a default-constructed and therefore invalid index, where first()
    // would fail on the empty list.
    return found.value(0);
}

// Works through the view's current index, as a click would, so the dialog has to follow the view
// for the choice to take effect. The scheme must be in the list.
void choose(KXAreaCalendariumSchemaDialog& dialog, const KXCalendariumColorSchema& schema)
{
    dialog.schemaView()->setCurrentIndex(rowOf(dialog, schema));
}
} // namespace

// A calendar page with one month grid in the bundled scheme "Grün" and one
// scheme the user saved.
class CalendariumSchemaDialog : public ::testing::Test
{
protected:
    static const int ARTICLE = 9512;

    // Runs once for every suite built on this fixture, so the same article is added again for the
    // preselect and delete suites.
    static void SetUpTestSuite()
    {
        KXArticleCatalogue::instance()->add(KXArticle(ARTICLE, QStringLiteral("Wandkalender"), KXArticleClass(2), 1));
    }

    void SetUp() override
    {
        // Clearing first leaves OWN as the only user scheme, which the row counts of the delete
        // tests rely on.
        removeOwnSchemas();
        registry()->setVisibility(OWN, KXCalendariumColorSchemaRegistry::Visible);
        calendar = new KXModelCalendar();
        calendar->setArticleId(ARTICLE);
        calendar->setStartDate(QDate(2026, 1, 1));
        KXPage* page = calendar->addScene()->addPage(8);
        page->setSize({1000, 1400});
        grid = page->addArea<KXAreaCalendarium>(KXAreaTypeCalendarium);
        grid->setRect(QRectF(50, 800, 900, 550));
        // Set before the editor gets the calendar, this is the starting state that a later undo
        // must come back to.
        setSchema(KXCalendariumColorSchema(QStringLiteral("Grün")));
        editor->setModel(calendar);
    }

    void TearDown() override
    {
        // The answerer left by edit() holds a copy of the user function, which may refer to local
        // variables of a test that has ended, so it is dropped before anything else.
        KXRequest::setAnswerer(nullptr);
        editor->setModel(nullptr);
        // No event loop runs between tests, so objects waiting in deleteLater() would otherwise
        // live on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeOwnSchemas();
    }

    void setSchema(const KXCalendariumColorSchema& schema)
    {
        // The appearance is changed in a local copy, so without setAppearance() the grid would
        // keep its old scheme.
        KXCalendariumAppearance appearance = grid->appearance();
        appearance.setColorSchema(schema.toString());
        grid->setAppearance(appearance);
    }
    KXCalendariumColorSchema schemaOfGrid() const
    {
        return KXCalendariumColorSchema::fromString(grid->appearance().colorSchema());
    }
    // Runs the edit macro; the answerer plays the user in the dialog.
    void edit(const std::function<bool(KXAreaCalendariumSchemaDialog&)>& user)
    {
        // Captured by value, because the answerer stays installed after edit() has returned and
        // its parameter is gone.
        KXRequest::setAnswerer([user](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXAreaCalendariumSchemaDialog*>(prompt.dialog);
            // A prompt with some other dialog, or none, is cancelled, and the test then fails on
            // its expectations instead of calling into a null pointer.
            if (!dialog)
                return KXPromptAnswer::cancelled();
            dialog->show();
            const bool accepted = user(*dialog);
            dialog->hide();
            return accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        });
        KXMacroEditContentCalendarium(grid).execute();
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXModelCalendar* calendar = nullptr;
    KXAreaCalendarium* grid = nullptr;
};

// Opening the dialog makes the grid's scheme current when the list offers it.
struct PreselectCase
{
    const char* name;
    KXCalendariumColorSchema schema;
    bool listed;
};

// WithParamInterface instead of TestWithParam, because the fixture already brings in
// ::testing::Test.
class CalendariumSchemaPreselect : public CalendariumSchemaDialog, public ::testing::WithParamInterface<PreselectCase>
{
};

TEST_P(CalendariumSchemaPreselect, TheGridsSchemeIsCurrentWhenListed)
{
    setSchema(GetParam().schema);
    KXAreaCalendariumSchemaDialog dialog(grid);
    dialog.show();
    const QModelIndex current = dialog.schemaView()->currentIndex();
    EXPECT_EQ(current.isValid(), GetParam().listed);
    if (GetParam().listed) {
        EXPECT_EQ(current, rowOf(dialog, GetParam().schema));
    }
    EXPECT_EQ(schemaOfGrid(), GetParam().schema) << "showing changes nothing";
}

// The scheme that is not listed differs from OWN only in its last constructor argument, so a
// lookup by name alone would wrongly find "Rot".
INSTANTIATE_TEST_SUITE_P(
    Schemes, CalendariumSchemaPreselect,
    ::testing::Values(PreselectCase{"Bundled", KXCalendariumColorSchema(QStringLiteral("Grün")), true},
                      PreselectCase{"SavedByTheUser", OWN, true},
                      PreselectCase{"NotListed", KXCalendariumColorSchema(QStringLiteral("Rot"), true, true), false}),
    [](const ::testing::TestParamInfo<PreselectCase>& info) { return std::string(info.param.name); });

// The previews cover the calendar's months: from its first month to the
// month of its last month sheet.
TEST_F(CalendariumSchemaDialog, ThePreviewsSpanTheCalendarsMonths)
{
    // With the scene from SetUp() there are three sheets: November, December and January. The
    // range therefore starts on the 1st although the calendar starts on the 14th, and it crosses
    // the year to 31 January 2027.
    calendar->setStartDate(QDate(2026, 11, 14));
    calendar->addScene()->addPage(8);
    calendar->addScene()->addPage(8);
    KXAreaCalendariumSchemaDialog dialog(grid);
    EXPECT_EQ(dialog.previewParameters().calendarRange(), KXDateRange(QDate(2026, 11, 1), QDate(2027, 1, 31)));
}

// The previews have the article's icon size for 150: a lying calendar's
// lie, its longer side 150.
TEST_F(CalendariumSchemaDialog, ThePreviewsTakeTheArticlesOptimumIconSize)
{
    // The id differs from ARTICLE, because the catalogue keeps this entry for the tests that
    // follow.
    KXArticle lying(9513, QStringLiteral("Wandkalender quer"), KXArticleClass(2), 1);
    lying.setPrintSizeInMM(QSizeF(420, 297));
    lying.setOrientation(2);
    KXArticleCatalogue::instance()->add(lying);
    calendar->setArticleId(9513);
    KXAreaCalendariumSchemaDialog dialog(grid);
    auto* view = dialog.findChild<KXCalendarSchemaListView*>();
    ASSERT_NE(view, nullptr);
    // The longer side of 420 mm becomes 150, the shorter one 150 * 297 / 420 = 106.07, hence 106.
    EXPECT_EQ(view->iconSize(), QSize(150, 106));
}

TEST_F(CalendariumSchemaDialog, TheChosenSchemeIsOneUndoStep)
{
    const KXCalendariumColorSchema blue(QStringLiteral("Blau"));
    edit([&](KXAreaCalendariumSchemaDialog& dialog) {
        choose(dialog, blue);
        return true;
    });
    EXPECT_EQ(schemaOfGrid(), blue);
    // A single undo has to lead straight back to "Grün"; a macro that recorded more than one step
    // would stop somewhere in between.
    calendar->undoController()->undo();
    EXPECT_EQ(schemaOfGrid(), KXCalendariumColorSchema(QStringLiteral("Grün")));
}

TEST_F(CalendariumSchemaDialog, CancelLeavesTheGridUnchangedAfterOtherSchemesWereClicked)
{
    // Kept as the raw string, so even a rewrite of the same scheme in another text form would be
    // noticed.
    const QString before = grid->appearance().colorSchema();
    edit([](KXAreaCalendariumSchemaDialog& dialog) {
        choose(dialog, KXCalendariumColorSchema(QStringLiteral("Blau")));
        choose(dialog, OWN);
        // The dialog's own appearance follows the clicks while the grid waits for the macro, which
        // is what makes cancelling possible.
        EXPECT_EQ(KXCalendariumColorSchema::fromString(dialog.appearance().colorSchema()), OWN);
        return false;
    });
    EXPECT_EQ(grid->appearance().colorSchema(), before);
}

TEST_F(CalendariumSchemaDialog, ADoubleClickAcceptsWithThatScheme)
{
    KXAreaCalendariumSchemaDialog dialog(grid);
    dialog.resizeDialogToPreferredGeometry();
    dialog.show();
    // Lets pending layout work finish, since visualRect() below needs the final positions of the
    // rows.
    QCoreApplication::processEvents();
    QListView* view = dialog.schemaView();
    const QModelIndex grey = rowOf(dialog, KXCalendariumColorSchema(QStringLiteral("Grau")));
    const QPoint centre = view->visualRect(grey).center();
    // visualRect() gives viewport coordinates, so the mouse events have to go to the viewport and
    // not to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(KXCalendariumColorSchema::fromString(dialog.appearance().colorSchema()).name(), QStringLiteral("Grau"));
}

// Deleting takes only the user's own schemes out of the choice; the list
// is read again in every case.
struct DeleteCase
{
    const char* name;
    KXCalendariumColorSchema current;
    bool removed;
};

class CalendariumSchemaDelete : public CalendariumSchemaDialog, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(CalendariumSchemaDelete, OnlyOwnSchemesGo)
{
    KXAreaCalendariumSchemaDialog dialog(grid);
    dialog.show();
    // Counted before the deletion, so the test does not depend on how many bundled schemes there
    // are.
    const int rows = dialog.schemaView()->model()->rowCount();
    choose(dialog, GetParam().current);
    dialog.deleteAction()->trigger();
    // Registry and view are checked separately: a row could vanish from the list while the scheme
    // stayed registered, or the other way round.
    EXPECT_EQ(registry()->schemas().contains(GetParam().current), !GetParam().removed);
    EXPECT_EQ(dialog.schemaView()->model()->rowCount(), rows - (GetParam().removed ? 1 : 0));
    EXPECT_EQ(rowOf(dialog, GetParam().current).isValid(), !GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, CalendariumSchemaDelete,
    ::testing::Values(DeleteCase{"Bundled", KXCalendariumColorSchema(QStringLiteral("Blau")), false},
                      DeleteCase{"SavedByTheUser", OWN, true}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(CalendariumSchemaDialog, ARemovedOwnSchemeStaysRemovedAfterCancel)
{
    edit([](KXAreaCalendariumSchemaDialog& dialog) {
        choose(dialog, OWN);
        dialog.deleteAction()->trigger();
        return false;
    });
    // Cancelling takes back the choice for the grid but not the deletion, and a second dialog,
    // which reads the list afresh, does not bring the scheme back.
    EXPECT_FALSE(registry()->schemas().contains(OWN));
    EXPECT_EQ(schemaOfGrid(), KXCalendariumColorSchema(QStringLiteral("Grün")));
    KXAreaCalendariumSchemaDialog again(grid);
    EXPECT_FALSE(rowOf(again, OWN).isValid());
}
