/*
 * Drives the style and book template panes through their public calls and checks the signals,
 * selection and list content that follow. Most tests share a fixture that holds one filled style
 * pane; the page tests, the tabbed widget and the editor wiring build or fetch what they need
 * themselves. Data comes from the process-wide style registry, so styles added, colours
 * preselected or tracking switched on in one test reach the next unless they are put back. Signal
 * spies have to exist before the call under test, because they count only what is emitted after
 * their creation.
 */
#include "KXAutoBookController.h"
#include "KXBookTemplateListModel.h"
#include "KXBookTemplatePagesSelectionController.h"
#include "KXBookTemplatesWidget.h"
#include "KXContentControllerRegistry.h"
#include "KXContentListView.h"
#include "KXDesignStyleListModelAbstract.h"
#include "KXDesignStyleListModelDelegate.h"
#include "KXDesignStyleListView.h"
#include "KXDesignStyleRegistry.h"
#include "KXDesignStyleSelectionController.h"
#include "KXDesignStyleSelectionControllerBookTemplates.h"
#include "KXDlpController.h"
#include "KXLogger.h"
#include "KXPhotoFunController.h"
#include "KXRequest.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QStringListModel>
#include <gtest/gtest.h>

namespace {
const KXDesignElementID CLASSIC(QStringLiteral("125115"));
const KXDesignElementID MODERN(QStringLiteral("125116"));
const KXDesignElementID NATURE(QStringLiteral("125117"));
const KXDesignElementID WEDDING(QStringLiteral("130101"));
const KXSpotColor GOLD(QStringLiteral("gold"));

// Looks the style up at the moment of the call, so an expectation follows the registry's present
// content instead of a copy taken before a reload.
KXDesignStyle bundled(const KXDesignElementID& id)
{
    return KXDesignStyleRegistry::instance()->findStyleByDesignElementId(id);
}

// A pane whose list holds what its filter lets through now.
template <class Pane>
class Filled : public Pane
{
public:
    // Brings the list up to date before the constructor returns, so a test can look up rows at
    // once without running the event loop first.
    template <class... Args>
    explicit Filled(Args... args) : Pane(args...)
    {
        Pane::setUpdateAllImmediately(true);
        Pane::updateAllNow();
    }
    // Needed after a search: the matches can be read from the model straight away, but the
    // narrower list is expected only after this update.
    void refresh() { Pane::updateAllNow(); }
    QModelIndex rowOf(const KXDesignElementID& id) const
    {
        // The nameless style is only a search key. The tests rely on the model finding the row by
        // the id alone.
        return Pane::listModel()->modelIndex(KXDesignStyle(id, QString()));
    }
};
} // namespace

// Each test gets a new fixture object and with it a new pane, while the registry and the editor
// live on between tests. TearDown() runs before the members are destroyed, so the pane still
// exists while the registry reloads.
class DesignStylePanes : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Styles added by arrive() and the preselected colour sit in singletons; left there, they
        // would change the lists and colours that later tests expect.
        KXDesignStyleRegistry::instance()->reload();
        KXPhotoFunController::instance()->autoBookController()->setPreselectedSpotColor(KXSpotColor());
    }

    // The portal installs the style; the pane looks at its next category update.
    void arrive(const KXDesignStyle& style)
    {
        {
            // Only this pane is to take it, not the editor's own panes.
            const QSignalBlocker quiet(KXDesignStyleRegistry::instance());
            KXDesignStyleRegistry::instance()->addDesignStyle(style);
        }
        // With its signals blocked the registry told this pane nothing either, so the update is
        // called by hand. It runs after the inner scope has ended, when the registry can signal
        // again.
        styles.updateCategoriesNow();
    }

    Filled<KXDesignStyleSelectionController> styles;
};

TEST_F(DesignStylePanes, ListTheirOwnKindOfStyle)
{
    Filled<KXDesignStyleSelectionControllerBookTemplates> templates(false);
    // Whole lists are compared, so a style of the other kind slipping in fails the test just as a
    // missing one does.
    EXPECT_EQ(styles.listModel()->designStyles(), KXDesignStyleList({bundled(CLASSIC), bundled(MODERN), bundled(NATURE)}));
    EXPECT_EQ(templates.listModel()->designStyles(), KXDesignStyleList({bundled(WEDDING)}));
}

// Whatever the way an item is activated, a row without a style in its drag
// data announces nothing.
struct Activation {
    const char* name;
    void (KXDesignStyleSelectionControllerAbstract::*activate)(const QModelIndex&);
    // Expected sum of both announcing signals for a row that does carry a style.
    int signalsOfAStyle;
};

class ItemActivation : public DesignStylePanes, public ::testing::WithParamInterface<Activation>
{
protected:
    // The spies are made anew for each call, so every count starts at zero and one activation
    // can't add to the next.
    int announcements(const QModelIndex& index)
    {
        QSignalSpy activated(&styles, &KXDesignStyleSelectionControllerAbstract::styleActivated);
        QSignalSpy opened(&styles, &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages);
        (styles.*GetParam().activate)(index);
        // The sum doesn't tell the two signals apart: 1 means that exactly one of them was
        // emitted, once.
        return activated.count() + opened.count();
    }
};

TEST_P(ItemActivation, AnnouncesOnlyItemsThatCarryAStyle)
{
    // Three ways to have no style: an invalid index, a valid row of a foreign model that holds
    // only text, and row 99 of a list with three styles.
    QStringListModel other({QStringLiteral("kein Stil")});
    EXPECT_EQ(announcements(QModelIndex()), 0);
    EXPECT_EQ(announcements(other.index(0)), 0);
    EXPECT_EQ(announcements(styles.listModel()->index(99)), 0);
    EXPECT_EQ(announcements(styles.rowOf(MODERN)), GetParam().signalsOfAStyle);
}

// The lambda turns the name field into the last part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ways, ItemActivation,
                         ::testing::Values(Activation{"DoubleClick", &KXDesignStyleSelectionControllerAbstract::activateItem, 1},
                                           Activation{"OpenContent", &KXDesignStyleSelectionControllerAbstract::onOpenContent, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignStylePanes, ActivationAnnouncesTheStyleWithTheListsSpotColor)
{
    // The colour is set on the list, not passed to activateItem(); the signal's second argument
    // must therefore have been read from the list.
    styles.listModel()->onSpotColorChanged(GOLD);
    QSignalSpy activated(&styles, &KXDesignStyleSelectionControllerAbstract::styleActivated);
    styles.activateItem(styles.rowOf(NATURE));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<KXDesignStyle>().designElementID(), NATURE);
    EXPECT_EQ(activated.at(0).at(1).value<KXSpotColor>(), GOLD);
}

// The jigs handed out are copies of the selected styles; nobody keeps or
// deletes them.
TEST_F(DesignStylePanes, TheCurrentStyleIsHandedOutAsValues)
{
    QSignalSpy changed(&styles, &KXDesignStyleSelectionControllerAbstract::currentChanged);
    // Scrolling to a style also selects it, which is why one call is expected to change the
    // current jig, the selected jigs and the row's check state together.
    styles.scrollTo(MODERN);

    ASSERT_EQ(changed.count(), 1);
    const auto announced = changed.at(0).at(0).value<KXContentController::Jig>();
    EXPECT_EQ(announced.id, MODERN.toString());
    EXPECT_TRUE(announced.designStyle);
    EXPECT_EQ(styles.currentJig().id, MODERN.toString());
    ASSERT_EQ(styles.selectedJigs().size(), 1);
    EXPECT_EQ(styles.selectedJigs().first().id, MODERN.toString());
    EXPECT_EQ(styles.rowOf(MODERN).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // The selection moves instead of growing: after MODERN and then CLASSIC, only CLASSIC is
    // checked and returned.
    styles.scrollTo(CLASSIC);
    EXPECT_EQ(styles.rowOf(MODERN).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(styles.selectedStyles(), KXDesignStyleList({bundled(CLASSIC)}));
}

// Follows one style through its stages: 125199 arrives lacking element 100999, is selected and
// remembered as incomplete, then the element is installed, and only the closing of the portal
// dialog leads to the renewal of its row.
TEST_F(DesignStylePanes, AStyleArrivingIncompleteIsJumpedToAndRenewedOnceThePortalCloses)
{
    KXDesignStyle arrived(KXDesignElementID(QStringLiteral("125199")), QStringLiteral("Frisch geladen"));
    arrived.setMissingDesignElementIDs({KXDesignElementID(QStringLiteral("100999"))});
    arrive(arrived);
    ASSERT_EQ(styles.selectedStyle().designElementID(), arrived.designElementID()) << "jumped to at once";
    EXPECT_EQ(styles.uncompleteStyleIds(), QList<KXDesignElementID>{arrived.designElementID()});

    QSignalSpy renewed(styles.listModel(), &QAbstractItemModel::dataChanged);
    KXDesignStyleRegistry::instance()->designElementsInstalled({KXDesignElementID(QStringLiteral("100999"))});
    QCoreApplication::processEvents();
    // Taken after the pending events have run, so that changes caused by the installation itself
    // aren't counted as the renewal.
    const int beforeClosing = renewed.count();
    emit KXDlpController::instance()->dlpDialogFinished();
    EXPECT_EQ(renewed.count(), beforeClosing) << "the renewal waits for the event loop";
    QCoreApplication::processEvents();

    ASSERT_EQ(renewed.count(), beforeClosing + 1);
    EXPECT_EQ(renewed.last().at(0).toModelIndex(), styles.rowOf(arrived.designElementID()));
    EXPECT_FALSE(styles.rowOf(arrived.designElementID()).data(KXDesignStyleListModelAbstract::MISSING_ELEMENTS_ROLE).toBool());
    EXPECT_TRUE(styles.uncompleteStyleIds().isEmpty());
    // The id has left the list of incomplete styles by now, so closing the dialog again must find
    // nothing to renew.
    emit KXDlpController::instance()->dlpDialogFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(renewed.count(), beforeClosing + 1) << "renewed once";
}

TEST_F(DesignStylePanes, ACompleteArrivalIsJumpedToButNotRemembered)
{
    KXDesignStyle arrived(KXDesignElementID(QStringLiteral("125198")), QStringLiteral("Vollständig"));
    arrived.setKeywords({KXThematicCategory(QStringLiteral("Urlaub"), QString())});
    // Created before arrive(), because the category is announced during the update that arrive()
    // triggers.
    QSignalSpy picked(&styles, &KXContentController::userChangedCategory);
    arrive(arrived);

    EXPECT_EQ(styles.selectedStyle().designElementID(), arrived.designElementID());
    EXPECT_TRUE(styles.uncompleteStyleIds().isEmpty());
    ASSERT_EQ(picked.count(), 1) << "its first keyword is offered to every pane";
    EXPECT_EQ(picked.at(0).at(0).value<KXThematicCategory>().internalName(), QStringLiteral("Urlaub"));
    EXPECT_FALSE(KXDesignStyleRegistry::instance()->consumeLastAddedDesignStyle(2048).isValid()) << "consumed";
}

TEST_F(DesignStylePanes, JumpingToAStyleWithoutKeywordsKeepsTheCategories)
{
    KXDesignStyle plain(KXDesignElementID(QStringLiteral("125197")), QStringLiteral("Schlicht"));
    arrive(plain);
    // Created after arrive(), so that only the explicit jumpTo() is measured and not the jump made
    // on arrival.
    QSignalSpy picked(&styles, &KXContentController::userChangedCategory);

    styles.jumpTo(plain.designElementID());

    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(styles.selectedStyle().designElementID(), plain.designElementID());
}

TEST_F(DesignStylePanes, TheDesignExampleIsTitledAndLoggedByTheStyle)
{
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    // The recording is shared by the whole process; without clearing it, prompts of earlier tests
    // would spoil the count of one.
    KXRequest::clearRecording();

    styles.onActivateInfoItem(styles.rowOf(CLASSIC));

    const QString title = QStringLiteral("Design Beispiel: Klassisch");
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().title, title);
    QStringList lines;
    // Each spy entry is the argument list of one emission, with the text at position 0. Other
    // lines may be logged as well, so the test looks for the expected one among them.
    for (const QList<QVariant>& line : logged)
        lines << line.at(0).toString();
    EXPECT_TRUE(lines.contains(QStringLiteral("designExampleDialog ACTION:open DESIGNELEMENTID:125115 NAME:") + title))
        << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(styles.infoStyle(), bundled(CLASSIC));
}

TEST_F(DesignStylePanes, TheExamplesPicturesArriveAfterTheFirstOnes)
{
    const QModelIndex classic = styles.rowOf(CLASSIC);
    QSignalSpy arrived(styles.listModel(), &KXDesignStyleListModelAbstract::popUpPreviewImageListUpdated);
    const QList<QPixmap> first = styles.listModel()->previewImages(classic, QSize(120, 60));

    EXPECT_EQ(first.size(), styles.listModel()->previewCount(classic));
    EXPECT_EQ(first.size(), 5) << "ten layouts, two to a double page";
    // wait() returns true only for a signal that comes while it is waiting. Pictures sent from
    // within previewImages() would already be in the spy and let this time out, so the line also
    // proves that they come later.
    ASSERT_TRUE(arrived.wait(1000));
    EXPECT_EQ(arrived.at(0).at(0).value<QList<QPixmap>>().size(), first.size());
}

struct CategoryChoice {
    const char* name;
    QList<KXThematicCategory> choices;
    // Number of categoryChanged signals expected for the whole row of choices, not for each
    // choice.
    int changes;
    // Used only as zero or more than zero: whether the list has taken over the preselected colour
    // by the end.
    int spotColorUpdates;
};

class CategoryChoices : public DesignStylePanes, public ::testing::WithParamInterface<CategoryChoice>
{
};

TEST_P(CategoryChoices, SwitchOnlyToAnotherOfferedCategory)
{
    // Set after the fixture has built its pane, so the list can show GOLD only if choosing a
    // category fetches it.
    KXPhotoFunController::instance()->autoBookController()->setPreselectedSpotColor(GOLD);
    QSignalSpy changed(&styles, &KXContentController::categoryChanged);
    QSignalSpy spotColor(styles.listModel(), &QAbstractItemModel::dataChanged);
    for (const KXThematicCategory& category : GetParam().choices)
        styles.setCategorySelectedByUser(category);
    EXPECT_EQ(changed.count(), GetParam().changes);
    EXPECT_EQ(styles.listModel()->selectedSpotColor() == GOLD, GetParam().spotColorUpdates > 0);
}

// The keyword that MODERN and NATURE carry among the bundled styles and CLASSIC does not.
const KXThematicCategory HOLIDAY(QStringLiteral("Urlaub"), QString());

INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryChoices,
    ::testing::Values(CategoryChoice{"Offered", {HOLIDAY}, 1, 0},
                      CategoryChoice{"SameAgain", {HOLIDAY, HOLIDAY}, 1, 0},
                      CategoryChoice{"NotOffered", {KXThematicCategory(QStringLiteral("Weltraum"), QString())}, 0, 0},
                      // The assistant's colour reaches the list even where the category is not offered.
                      CategoryChoice{"FitsToSpotColor", {KXThematicCategory::fitsToSpotColor()}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Two filters add up: the category leaves MODERN and NATURE, then the search for "natur" leaves
// NATURE alone.
TEST_F(DesignStylePanes, TheChosenKeywordNarrowsTheList)
{
    styles.setCategorySelectedByUser(HOLIDAY);
    EXPECT_EQ(styles.listModel()->designStyles(), KXDesignStyleList({bundled(MODERN), bundled(NATURE)}));
    styles.searchForKeyWord(QStringLiteral("natur"));
    // The matches belong to the model as a whole, not to a row, hence the invalid index.
    EXPECT_EQ(styles.listModel()->data(QModelIndex(), KXContentListModel::KEYWORD_MATCHES_ROLE).value<KXDesignElementIDSet>(),
              KXDesignElementIDSet({NATURE}));
    styles.refresh();
    EXPECT_EQ(styles.listModel()->designStyles(), KXDesignStyleList({bundled(NATURE)}));
}

TEST_F(DesignStylePanes, TheLastAppliedStyleIsMarkedOnlyWhileTracked)
{
    // Finds the row again on every call, so no index is kept across changes of the model.
    const auto marked = [this](const KXDesignElementID& id) {
        return styles.rowOf(id).data(KXDesignStyleListModelAbstract::LAST_APPLIED_ROLE).toBool();
    };
    emit styles.storeLastApplied(CLASSIC);
    EXPECT_FALSE(marked(CLASSIC));
    styles.setTrackLastAppliedDesignElement(true);
    emit styles.storeLastApplied(MODERN);
    EXPECT_TRUE(marked(MODERN));
    emit styles.storeLastApplied(CLASSIC);
    EXPECT_FALSE(marked(MODERN));
    EXPECT_TRUE(marked(CLASSIC));
    // Switching tracking off also forgets the style already stored, so the mark on CLASSIC goes
    // and lastApplied() becomes invalid.
    styles.setTrackLastAppliedDesignElement(false);
    EXPECT_FALSE(marked(CLASSIC));
    EXPECT_FALSE(styles.listModel()->lastApplied().isValid());
}

// The book template's double pages: each followed by its alternatives.
struct PageRow {
    int row;
    int doublePage;
    // 0 stands for the double page itself; its alternatives count from 1.
    int alternative;
};

class BookTemplatePages : public ::testing::TestWithParam<PageRow>
{
protected:
    void SetUp() override { pages.onBookTemplateChange(KXDesignStyle(WEDDING, QStringLiteral("Hochzeit"), true)); }
    KXBookTemplatePagesSelectionController pages;
};

TEST_P(BookTemplatePages, ADoubleClickAnnouncesThePageItsAlternativeAndTheSpotColor)
{
    pages.listModel()->onSpotColorChanged(GOLD);
    QSignalSpy clicked(&pages, &KXBookTemplatePagesSelectionController::bookTemplatePageDoubleClicked);

    // From the row alone the pane must work out both numbers: row 2 is announced as double page 1,
    // alternative 1.
    pages.onBookTemplatePageDoubleClick(pages.listModel()->index(GetParam().row));

    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<KXDesignStyle>().designElementID(), WEDDING);
    EXPECT_EQ(clicked.at(0).at(1).toInt(), GetParam().doublePage);
    EXPECT_EQ(clicked.at(0).at(2).value<KXSpotColor>(), GOLD);
    EXPECT_EQ(clicked.at(0).at(3).toInt(), GetParam().alternative);
}

// The four rows show double pages 0, 1, 1 and 2. From row 2 on, the row number and the double page
// differ, because the alternative takes a row of its own.
INSTANTIATE_TEST_SUITE_P(Rows, BookTemplatePages,
                         ::testing::Values(PageRow{0, 0, 0}, PageRow{1, 1, 0}, PageRow{2, 1, 1}, PageRow{3, 2, 0}));

TEST(BookTemplatePagesPane, JumpsToTheRowOfTheDoublePageNotOfAnAlternative)
{
    KXBookTemplatePagesSelectionController pages;
    pages.onBookTemplateChange(KXDesignStyle(WEDDING, QString(), true));
    // Double page 2 is in row 3. Taking the number for a row would end on row 2, the alternative
    // of double page 1.
    pages.jumpTo(2);
    EXPECT_EQ(pages.selectionModel()->currentIndex().row(), 3);
    EXPECT_EQ(pages.currentDoublePageIndex(), 2);
    EXPECT_EQ(pages.currentJig().id, QString()) << "pages are no design elements";
}

TEST(BookTemplatePagesPane, AnnouncesTheBookTemplatesWithItsCategories)
{
    KXBookTemplatePagesSelectionController pages;
    QSignalSpy announced(&pages, &KXBookTemplatePagesSelectionController::availableBookTemplatesChanged);
    // The reload is what sets off the announcement; the pane needs no book template of its own for
    // it.
    KXDesignStyleRegistry::instance()->reload();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<KXDesignStyleList>(), KXDesignStyleList({bundled(WEDDING)}));
}

namespace {
// The parts a book-templates tab's factory makes, without its tool bar.
struct PagesFactory {
    QWidget* createWidget(QWidget* parent) const { return new KXContentListView(parent); }
};

// It has no base class, so the nested type and the names and signatures of its methods are what
// the widget relies on. The widgets it makes are handed the given parent, which deletes them.
struct TemplatesFactory {
    using PagesFactory = ::PagesFactory;
    // Not owned: the pane has to outlive the widget built from this factory.
    KXDesignStyleSelectionControllerAbstract* templates;
    KXContentController* controller() const { return templates; }
    QWidget* createThematicCategoryBox(QWidget* parent, QFlag, bool, bool) const { return new QLabel(parent); }
    KXDesignStyleListView* createListView(QWidget* parent) const
    {
        auto* view = new KXDesignStyleListView(parent);
        // The view shows the pane's own model, so rows found through the pane are also rows of
        // this view.
        view->setModel(templates->listModel());
        return view;
    }
    QWidget* createTools(QWidget* parent, QObject*, int, const KXIntRange&, int) const { return new QWidget(parent); }
};
} // namespace

TEST(BookTemplatesWidget, TurnsToAtemplatesPagesAndBackWithZurueck)
{
    // Declared before the widget and so destroyed after it, as the widget's list uses this pane's
    // model and selection.
    Filled<KXDesignStyleSelectionControllerBookTemplates> templates(false);
    KXBookTemplatesWidget widget(nullptr, TemplatesFactory{&templates});
    // Opening a template only emits a signal from the pane; this connection is what turns the
    // widget to the pages.
    QObject::connect(&templates, &KXDesignStyleSelectionControllerAbstract::showBookTemplatePages, &widget,
                     &KXBookTemplatesWidget::showBookTemplatePages);
    auto* list = widget.findChild<KXDesignStyleListView*>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectionModel(), templates.selectionModel()) << "the list shares the pane's selection";
    EXPECT_EQ(widget.currentPage(), 0);

    templates.onOpenContent(templates.rowOf(WEDDING));
    EXPECT_EQ(widget.currentPage(), 1);
    EXPECT_EQ(widget.shownName(), QStringLiteral("Hochzeit"));

    widget.showBookTemplatePages(KXDesignStyle(KXDesignElementID(QStringLiteral("130102")), QStringLiteral("Urlaub")));
    EXPECT_EQ(widget.currentPage(), 1) << "a second template stays on the pages";
    EXPECT_EQ(widget.shownName(), QStringLiteral("Urlaub"));

    // A run without a language (the C locale) speaks the program's German,
    // not the language "C" of no translation; another language its own.
    const QLocale run;
    // The default locale is process-wide, so the present one was saved just above.
    QLocale::setDefault(QLocale::c());
    widget.showBookTemplatePages(KXDesignStyle(KXDesignElementID(QStringLiteral("130103")), QStringLiteral("Natur")));
    EXPECT_EQ(widget.shownName(), QStringLiteral("Natur"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Same id and German name as in the call before; only the locale differs, so "Nature" must
    // come from the translation.
    widget.showBookTemplatePages(KXDesignStyle(KXDesignElementID(QStringLiteral("130103")), QStringLiteral("Natur")));
    EXPECT_EQ(widget.shownName(), QStringLiteral("Nature"));
    // The checks since the switch are EXPECTs, which let the test run on, so the locale is put
    // back even if one of them fails.
    QLocale::setDefault(run);

    ASSERT_TRUE(widget.backButton());
    EXPECT_EQ(widget.backButton()->text(), QStringLiteral("Zurück"));
    widget.backButton()->click();
    EXPECT_EQ(widget.currentPage(), 0);
}

// The editor applies what the registry's style panes announce.
TEST(EditorWithStylePanes, OpensTheBookTemplatesPagesAndMarksTheStyleTheAssistantApplied)
{
    KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    // Fetched before the first emit, since the test relies on the editor to carry signals from one
    // pane to another.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXBookTemplatePagesSelectionController* pages = panes->bookTemplatePagesSelectionController();

    emit panes->bookTemplatesSelectionController()->showBookTemplatePages(KXDesignStyle(WEDDING, QString(), true));
    EXPECT_EQ(pages->listModel()->bookTemplate().designElementID(), WEDDING);
    // The same four rows as in the page tests: three double pages and one alternative.
    EXPECT_EQ(pages->listModel()->rowCount(), 4);

    KXDesignStyleSelectionControllerAbstract* styles = panes->designStyleSelectionController();
    styles->setTrackLastAppliedDesignElement(true);
    emit editor->autoBookController()->styleChanged(CLASSIC);
    EXPECT_EQ(styles->listModel()->lastApplied(), CLASSIC);
    // These panes belong to the registry and outlive the test, and no fixture tidies up here, so
    // tracking is switched off and the pages pane is given an empty style.
    styles->setTrackLastAppliedDesignElement(false);
    pages->onBookTemplateChange(KXDesignStyle());
}
