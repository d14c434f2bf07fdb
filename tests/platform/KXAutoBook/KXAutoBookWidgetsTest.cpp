/*
 * Drives the widgets of the photo book assistant without showing them and checks what they report
 * through signals, texts and enabled states. The navigation bar is tested per tab, the photo
 * screen on the list model of a real book, the central widget with hand-made drag events and the
 * map option with its check box. The widgets report wishes such as adding, removing or dropping;
 * the tests read those from signal spies.
 */
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookScreenImagesController.h"
#include "KXAutoBookTestFotos.h"
#include "KXDesignStyleList.h"
#include "KXExtrasSelctionWidget.h"
#include "KXFotiliModel.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace KXAutoBookTestFotos;

namespace {
// The tab is kept as a plain number and cast to KXTabWidgetType in the test. The texts are UTF-8
// literals, so they must be read with fromUtf8 for the umlauts to match.
struct TabCase
{
    int tab;
    bool finishing;
    const char* back;
    const char* next;
};
} // namespace

class NavigationBarTexts : public ::testing::TestWithParam<TabCase>
{
};

TEST_P(NavigationBarTexts, NameTheTabsTheButtonsLeadTo)
{
    KXAutoBookNavigationBar bar(nullptr, true);
    bar.updateButtonTexts(KXTabWidgetType(GetParam().tab));
    bar.updateButtonDesigns(KXTabWidgetType(GetParam().tab));
    EXPECT_EQ(bar.buttonText(KXAutoBookNavigationBar::BackButton), QString::fromUtf8(GetParam().back));
    EXPECT_EQ(bar.buttonText(KXAutoBookNavigationBar::NextButton), QString::fromUtf8(GetParam().next));
    EXPECT_EQ(bar.isNextButtonFinishing(), GetParam().finishing);
}

// The texts form a chain: the next text of tab 11 names the page count, and the back text of tab
// 21 names it too. Only the last tab finishes the book, so only its flag is true.
INSTANTIATE_TEST_SUITE_P(Tabs, NavigationBarTexts,
                         ::testing::Values(TabCase{6, false, "Zurück", "Weiter zu den Designstilen"},
                                           TabCase{11, false, "Zurück zu den Fotos", "Weiter zur Seitenanzahl"},
                                           TabCase{20, false, "Zurück zu den Designstilen", "Weiter zu den Landkarten"},
                                           TabCase{21, true, "Zurück zur Seitenanzahl", "Fotobuch fertigstellen"}));

TEST(NavigationBar, ShowsAndHidesItsTwoButtonsAndReportsTheirClicks)
{
    KXAutoBookNavigationBar bar(nullptr, true);
    bar.setButtonVisible(0, false);
    // The bar has buttons 0 and 1; an index such as 7 must be ignored and leave button 1 visible.
    bar.setButtonVisible(7, false);
    EXPECT_FALSE(bar.isButtonVisible(0));
    EXPECT_TRUE(bar.isButtonVisible(1));

    QSignalSpy next(&bar, &KXAutoBookNavigationBar::nextClicked);
    QSignalSpy back(&bar, &KXAutoBookNavigationBar::prevClicked);
    // The button is found by its object name, so renaming that object breaks this lookup although
    // the bar still works.
    bar.findChild<QPushButton*>(QStringLiteral("AutoBookNextButton"))->click();
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(back.count(), 0);
}

// The photo screen on the list of a book holding four test photos.
class PhotoScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myBook.addFotos(fotos({1, 2, 3, 4}));
        myScreen.setFotoListModel(myBook.fotoListModel());
    }
    QListView* list() const { return myScreen.findChild<QListView*>(QStringLiteral("autoBookFotoList")); }

    // The order of these members matters: the screen uses the list model of the book and the
    // controller points to the screen. Members are destroyed in reverse, so each user goes before
    // what it uses.
    KXFotiliModel myBook{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookScreenImages myScreen;
    KXAutoBookScreenImagesController myController{&myScreen};
};

TEST_F(PhotoScreen, ReportsTheSelectedPhotosInTheListsOrderToBeRemoved)
{
    QSignalSpy selection(&myScreen, &KXAutoBookScreenImages::fotoSelectionChanged);
    QSignalSpy removed(&myScreen, &KXAutoBookScreenImages::fotosToBeRemoved);
    // Row 3 is selected before row 0 on purpose: the report must follow the list, giving rows 0
    // and 3, not the order of selecting. Each select call changes the selection, hence two
    // signals.
    list()->selectionModel()->select(myBook.fotoListModel()->index(3), QItemSelectionModel::Select);
    list()->selectionModel()->select(myBook.fotoListModel()->index(0), QItemSelectionModel::Select);
    EXPECT_EQ(selection.count(), 2);

    myScreen.removeSelectedFotos();
    ASSERT_EQ(removed.count(), 1);
    const KXFotoList expected{myBook.fotos().at(0), myBook.fotos().at(3)};
    EXPECT_EQ(removed.at(0).at(0).value<KXFotoList>(), expected);
    // Reporting leaves the removing to the book.
    EXPECT_TRUE(myScreen.areFotosShown());
}

TEST_F(PhotoScreen, ReportsAnEmptyListToAddAsSuch)
{
    QSignalSpy added(&myScreen, &KXAutoBookScreenImages::fotosToBeAdded);
    QSignalSpy zero(&myScreen, &KXAutoBookScreenImages::triedToAddZeroFotoList);
    // An empty list goes out through its own signal and must not also appear as fotosToBeAdded, so
    // of the two calls each spy sees one.
    myScreen.addFotos(KXFotoList());
    myScreen.addFotos(fotos({5}));
    EXPECT_EQ(zero.count(), 1);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<KXFotoList>(), fotos({5}));
}

TEST_F(PhotoScreen, CountsSetFromOutsideAreNoChoiceOfTheUser)
{
    QSignalSpy userCount(&myScreen, &KXAutoBookScreenImages::userChangedPhotoCount);
    // Setting the count from code must update the text without raising userChangedPhotoCount;
    // otherwise a count set by the program would be taken for the user's own.
    myScreen.setFotoCount(3, KXIntRange(1, 4));
    myScreen.updateNextButton(true);
    EXPECT_EQ(myScreen.fotoCountText(), QStringLiteral("3 Fotos für Ihr Fotobuch ausgewählt"));
    EXPECT_TRUE(myScreen.isNextButtonEnabled());
    EXPECT_EQ(userCount.count(), 0);
}

TEST_F(PhotoScreen, ADoubleClickPutsAPhotoIntoTheBookByHandAndTakesItOutAgain)
{
    // The double click itself is not simulated; the controller's toggle is called with the row.
    // The first call puts the photo on the manual list, the second takes it off again.
    myController.toggleManualFoto(2);
    EXPECT_EQ(myBook.fotoListModel()->manualPositiveList(), KXFotoList{myBook.fotos().at(2)});
    myController.toggleManualFoto(2);
    EXPECT_TRUE(myBook.fotoListModel()->manualPositiveList().isEmpty());
}

// "Beste Auswahl" chooses among the listed photos: without any it cannot
// be pressed and says where the photos go.
TEST(PhotoScreenWithoutPhotos, OffersTheBestSelectionOnlyOnceThereArePhotos)
{
    KXFotiliModel book{KXArticle::createFromArticleId(1001), 0};
    KXAutoBookScreenImages screen;
    screen.setFotoListModel(book.fotoListModel());
    QPushButton* best = nullptr;
    // The button is looked up by its visible text, and the loop keeps the last match. If the text
    // changes, best stays null and the assertion below stops the test.
    for (QPushButton* button : screen.findChildren<QPushButton*>())
        best = button->text() == QStringLiteral("Beste Auswahl") ? button : best;
    ASSERT_NE(best, nullptr);
    EXPECT_FALSE(best->isEnabled());
    EXPECT_TRUE(best->toolTip().contains(QStringLiteral("Fotos in die Liste")));
    book.addFotos(fotos({1, 2}));
    EXPECT_TRUE(best->isEnabled());
    // Removing the last photo must disable the button again, so its state has to follow the model
    // in both directions and not just the first filling.
    book.removeFotos(book.fotos());
    EXPECT_FALSE(best->isEnabled());
}

TEST(CentralWidget, ADesignStyleDroppedOnThePreviewIsReportedButNotOnThePhotoScreen)
{
    KXAutoBookCentralWidget central(nullptr, nullptr, nullptr);
    QSignalSpy dropped(&central, &KXAutoBookCentralWidget::designStyleDroppedOnWorkInstruction);
    QMimeData data;
    // Style and colour are written into the same mime data, since one drop has to deliver both as
    // the two arguments of the signal.
    KXDesignStyleList{KXDesignStyle(KXDesignElementID(QStringLiteral("125116")), QStringLiteral("Modern"))}.writeTo(&data);
    KXSpotColor(QStringLiteral("gold")).writeTo(&data);

    central.showImagesScreen(true);
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&central, &refused);
    EXPECT_FALSE(refused.isAccepted());

    central.showPreviewScreen(true);
    // A new event is needed, as each event carries its own accepted state. sendEvent delivers at
    // once, so the result can be read on the following line.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&central, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&central, &drop);

    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<KXDesignStyle>().designElementID(), KXDesignElementID(QStringLiteral("125116")));
    EXPECT_EQ(dropped.at(0).at(1).value<KXSpotColor>(), KXSpotColor(QStringLiteral("gold")));
}

TEST(MapOptions, TheMapSwitchedOffComesBackWhenThePhotosHavePlaces)
{
    KXExtrasSelctionWidget options(nullptr, KXMoney(100));
    auto* landMap = options.findChild<QCheckBox*>();
    ASSERT_TRUE(landMap);

    // The map is switched off first, then the photos lose their places, which greys out the box.
    // Once there are places it can be pressed again; whether it is ticked is not checked.
    options.activateLandMapsOption(false);
    options.geoDataPhotoInModel(false);
    EXPECT_FALSE(landMap->isEnabled());

    options.geoDataPhotoInModel(true);
    EXPECT_TRUE(landMap->isEnabled());
}
