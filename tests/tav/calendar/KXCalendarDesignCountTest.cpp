#include "KXArticle.h"
#include "KXArticleCatalogue.h"
#include "KXCalendarColorButton.h"
#include "KXCalendarColorSelectionWidget.h"
#include "KXCalendarDesignSelectionFilterWidget.h"
#include "KXCalendarDesignSelectionWidget.h"
#include "KXCalendarFilterInfoText.h"
#include "KXCalendarTypeWidget.h"
#include "KXCalendariumContentConfigEditor.h"
#include "KXExpandedCategoryGroupListView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What the design selection of the bundled catalogue counts beside
// "Designs" is what its list shows, and nothing in it paints black.
namespace designcount {
const int WALL_CALENDAR = 2001;
// A landscape desk calendar: a calendar shape for which the bundled
// templates hold no design.
const int DESK_CALENDAR = 2901;
// The page rebuilds its list 200 ms after a change, fits its columns
// 100 ms later and its height 200 ms after that.
const int SETTLE_MS = 700;

// The share of a picture's pixels that are (nearly) black, the picture
// laid on white as the page's light background would show it.
double blackShare(const QImage& picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, picture);
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 40)
                ++black;
        }
    }
    const int all = image.width() * image.height();
    return all == 0 ? 1.0 : double(black) / all;
}

// A colour button of the filter by its colour name.
QAbstractButton* colourNamed(KXCalendarDesignSelectionFilterWidget* filter, const QString& name)
{
    for (QAbstractButton* button : filter->colorSelection()->buttonGroup()->buttons()) {
        if (KXCalendarColorSelectionWidget::colorButton(button)->backgroundColorNames().value(0) == name)
            return button;
    }
    return nullptr;
}

struct CountCase
{
    const char* name;
    int article;
    // The holidays and own entries of the product the page opens for.
    int contentFeatures;
    // What the person then does in the filter column.
    std::function<void(KXCalendarDesignSelectionFilterWidget*)> choose;
    int listed;
};
} // namespace designcount

namespace {
using designcount::CountCase;

class KXCalendarDesignCountTest : public ::testing::TestWithParam<CountCase>
{
protected:
    static void SetUpTestSuite()
    {
        KXArticle desk(designcount::DESK_CALENDAR, QStringLiteral("Tischkalender quer"), KXArticleClass(2), 1);
        desk.setOrientation(2);
        desk.setPrintSizeInMM(QSizeF(210, 148));
        KXArticleCatalogue::instance()->add(desk);
    }

    void SetUp() override
    {
        const CountCase& c = GetParam();
        myPage = std::make_unique<KXCalendarDesignSelectionWidget>();
        myPage->resize(1200, 800);
        myPage->show();
        myPage->configure(KXArticle::createFromArticleId(c.article), KXSpotColor(), true, KXCalendariumFlow(), nullptr);
        myPage->setContentConfig(KXCalendariumContentConfig(
            KXCalendariumHolidayConfig(QStringLiteral("de"), QString(), c.contentFeatures), QDate(2027, 1, 1)));
        QTest::qWait(designcount::SETTLE_MS);
        if (c.choose) {
            c.choose(myPage->filterWidget());
            QTest::qWait(designcount::SETTLE_MS);
        }
    }

    std::unique_ptr<KXCalendarDesignSelectionWidget> myPage;
};
} // namespace

TEST_P(KXCalendarDesignCountTest, TheCountBesideDesignsIsTheNumberOfDesignsListed)
{
    const int rows = myPage->groupListModel()->rowCount();
    EXPECT_EQ(rows, GetParam().listed);
    EXPECT_EQ(myPage->filterWidget()->typeSectionHeader()->subLabel()->text(),
              QStringLiteral("(%1 verfügbar)").arg(rows));
}

TEST_P(KXCalendarDesignCountTest, EveryListedDesignShowsItsPreview)
{
    KXExpandedCategoryGroupListModel* model = myPage->groupListModel();
    KXExpandedCategoryGroupListView* view = myPage->listView();
    const QImage drawn = view->viewport()->grab().toImage();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        const QImage preview = model->data(index, Qt::DecorationRole).value<QImage>();
        ASSERT_FALSE(preview.isNull()) << "row " << row;
        EXPECT_LT(designcount::blackShare(preview), 0.5) << "row " << row;
        const QRect cell = view->visualRect(index);
        // Every design the count names lies whole in the list, none pushed out of sight.
        ASSERT_TRUE(view->viewport()->rect().contains(cell)) << "row " << row;
        EXPECT_LT(designcount::blackShare(drawn.copy(cell)), 0.5) << "row " << row;
    }
}

TEST_P(KXCalendarDesignCountTest, NoButtonOfThePageIsABlackSquare)
{
    int seen = 0;
    for (QAbstractButton* button : myPage->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(myPage.get()) || button->size().isEmpty())
            continue;
        ++seen;
        const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
        KXCalendarColorButton* colour = KXCalendarColorSelectionWidget::colorButton(button);
        // Colour buttons show their colour, check boxes their box.
        if (!colour && !qobject_cast<QCheckBox*>(button)) {
            EXPECT_FALSE(button->icon().isNull() && button->text().trimmed().isEmpty())
                << "a button without icon or text: " << qPrintable(name);
        }
        // A colour button of black is black by choice.
        if (colour && colour->backgroundColorNames().value(0) == QStringLiteral("Schwarz"))
            continue;
        EXPECT_LT(designcount::blackShare(button->grab().toImage()), 0.5) << qPrintable(name);
    }
    // The page control's buttons, the filter's help buttons and the colours at least.
    EXPECT_GT(seen, 10);
}

INSTANTIATE_TEST_SUITE_P(
    BundledDesigns, KXCalendarDesignCountTest,
    ::testing::Values(
        CountCase{"WallCalendarUnfiltered", designcount::WALL_CALENDAR, 0, nullptr, 6},
        // A new calendar marks holidays: the designs that cannot are not offered.
        CountCase{"WallCalendarWithHolidays", designcount::WALL_CALENDAR, KXCalendariumFeatureHolidays, nullptr, 3},
        CountCase{"WallCalendarWithOwnEntries", designcount::WALL_CALENDAR, 0,
                  [](KXCalendarDesignSelectionFilterWidget* filter) {
                      filter->contentConfigEditor()->personalEntriesBox()->setChecked(true);
                  },
                  4},
        CountCase{"WallCalendarMetallic", designcount::WALL_CALENDAR, 0,
                  [](KXCalendarDesignSelectionFilterWidget* filter) { filter->setSpotColorChecked(true); }, 1},
        CountCase{"WallCalendarInRed", designcount::WALL_CALENDAR, 0,
                  [](KXCalendarDesignSelectionFilterWidget* filter) {
                      designcount::colourNamed(filter, QStringLiteral("Rot"))->click();
                  },
                  3},
        CountCase{"WallCalendarDesignCalendarsOnly", designcount::WALL_CALENDAR, 0,
                  [](KXCalendarDesignSelectionFilterWidget* filter) {
                      filter->typeSelection()->setDesignChecked(true);
                  },
                  4},
        CountCase{"WallCalendarFreelyDesignableWithHolidays", designcount::WALL_CALENDAR, KXCalendariumFeatureHolidays,
                  [](KXCalendarDesignSelectionFilterWidget* filter) {
                      filter->typeSelection()->setCreativeChecked(true);
                  },
                  1},
        CountCase{"DeskCalendarHasNoDesignOfTheWallCalendar", designcount::DESK_CALENDAR, 0, nullptr, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });
