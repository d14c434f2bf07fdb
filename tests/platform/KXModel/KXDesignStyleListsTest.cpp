/*
 * Checks the lists from which design styles and the pages of book templates are chosen and
 * dragged, and the delegate that draws buttons on their items. The models read the shared style
 * registry, which tests needing styles reload first, and they stay empty until they are given a
 * filter or a template. Dragged data is read back with the same classes that a drop would use,
 * together with the spot colour set on the model. The delegate is driven by mouse events made by
 * hand, without showing the view.
 */
#include "KXBookTemplateListModel.h"
#include "KXDesignStyleDisplayingFilter.h"
#include "KXDesignStyleListModel.h"
#include "KXDesignStyleListModelBookTemplates.h"
#include "KXDesignStyleListModelDelegate.h"
#include "KXDesignStyleListView.h"
#include "KXDesignStyleRegistry.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {
// One id for each kind: CLASSIC is a plain style and WEDDING a book template, so each must be
// missing from the other's list.
const KXDesignElementID CLASSIC(QStringLiteral("125115"));
const KXDesignElementID WEDDING(QStringLiteral("130101"));
const KXSpotColor GOLD(QStringLiteral("gold"));

// A filter that lets every style of the list's kind through.
void showAll(KXContentListModel& model)
{
    model.setFilter(new KXDesignStyleDisplayingFilter(
        KXContentFilterParameter(KXTemplateContext(), KXCategorization(), QString(), false), false));
}
} // namespace

TEST(DesignStyleLists, EachListsItsOwnKindAndMapsStylesToRows)
{
    // Reads the styles anew, so that the counts below do not depend on what an earlier test did to
    // the shared registry.
    KXDesignStyleRegistry::instance()->reload();
    KXDesignStyleListModel styles;
    KXDesignStyleListModelBookTemplates templates;
    showAll(styles);
    showAll(templates);

    ASSERT_EQ(templates.rowCount(), 1);
    EXPECT_EQ(templates.designStyleAt(templates.index(0)).designElementID(), WEDDING);
    // The row is looked up through the style, so the test does not rely on the order of the list.
    const QModelIndex classic = styles.modelIndex(KXDesignStyle(CLASSIC, QString()));
    ASSERT_TRUE(classic.isValid());
    EXPECT_EQ(styles.designStyleAt(classic).visibleName(), QStringLiteral("Klassisch"));
    EXPECT_EQ(classic.data(Qt::UserRole + 9).toString(), CLASSIC.toString());
    EXPECT_FALSE(templates.modelIndex(KXDesignStyle(CLASSIC, QString())).isValid());
    // Row 0 exists in both models, so the row number alone cannot decide; the index has to be
    // recognised as belonging to another model.
    EXPECT_FALSE(styles.designStyleAt(templates.index(0)).isValid()) << "a row of another list";
    EXPECT_FALSE(classic.data(Qt::DecorationRole).value<QPixmap>().isNull());

    // The colour is no part of the style's id and has to travel in the dragged data as an entry of
    // its own.
    styles.onSpotColorChanged(GOLD);
    std::unique_ptr<QMimeData> mime(styles.mimeData({classic}));
    ASSERT_TRUE(mime);
    EXPECT_EQ(KXDesignStyleList::firstStyleIn(mime.get()).designElementID(), CLASSIC);
    EXPECT_EQ(KXSpotColor::readFrom(mime.get()), GOLD);
}

TEST(DesignStyleLists, WithoutAFilterNothingIsListed)
{
    KXDesignStyleListModel styles;
    styles.update();
    EXPECT_EQ(styles.rowCount(), 0);
}

TEST(DesignStyleLists, RenewingAThumbnailRedrawsOnlyAShownStyle)
{
    KXDesignStyleRegistry::instance()->reload();
    KXDesignStyleListModel styles;
    showAll(styles);
    QSignalSpy changed(&styles, &QAbstractItemModel::dataChanged);

    // A book template has no row in this list, so there is nothing to redraw and no signal may
    // come.
    styles.invalidateThumbnailAllStyleKeys(KXDesignStyle(WEDDING, QString(), true));
    EXPECT_EQ(changed.count(), 0);
    styles.invalidateThumbnailAllStyleKeys(KXDesignStyle(CLASSIC, QString()));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), styles.modelIndex(KXDesignStyle(CLASSIC, QString())));
}

// Rows and double pages do not run in step: row 2 is alternative 1 of double page 1, so double
// page 2 only comes in row 3.
struct PageRow {
    int row;
    int doublePage;
    int alternative;
    const char* name;
};

class BookTemplatePageRows : public ::testing::TestWithParam<PageRow>
{
protected:
    void SetUp() override
    {
        KXDesignStyleRegistry::instance()->reload();
        pages.setBookTemplate(KXDesignStyle(WEDDING, QString(), true));
        pages.onSpotColorChanged(GOLD);
    }
    KXBookTemplateListModel pages;
};

TEST_P(BookTemplatePageRows, NameTheDoublePageAndItsAlternativeAndDragThem)
{
    const QModelIndex row = pages.index(GetParam().row);
    // Qt::UserRole is 256, so these are the first two roles after it: 257 for the double page and
    // 258 for the alternative.
    EXPECT_EQ(row.data(257).toInt(), GetParam().doublePage);
    EXPECT_EQ(row.data(258).toInt(), GetParam().alternative);
    // The expected names contain "ß", so the bytes are read as UTF-8 explicitly.
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QString::fromUtf8(GetParam().name));

    std::unique_ptr<QMimeData> mime(pages.mimeData({row}));
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("text/tav.bookTemplatesDesignElementId")));
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("text/tav.bookTemplatesDoublePageIndex")));
    KXDesignStyle dragged;
    // Zero is a valid double page and a valid alternative; starting at -1 shows whether
    // readMimeData really wrote the values.
    int doublePage = -1;
    int alternative = -1;
    ASSERT_TRUE(KXBookTemplateListModel::readMimeData(mime.get(), dragged, doublePage, alternative));
    EXPECT_EQ(dragged.designElementID(), WEDDING);
    EXPECT_EQ(doublePage, GetParam().doublePage);
    EXPECT_EQ(alternative, GetParam().alternative);
    EXPECT_EQ(KXSpotColor::readFrom(mime.get()), GOLD);
}

INSTANTIATE_TEST_SUITE_P(Rows, BookTemplatePageRows,
                         ::testing::Values(PageRow{0, 0, 0, "Einband"}, PageRow{1, 1, 0, "Kennenlernen"},
                                           PageRow{2, 1, 1, "Kennenlernen hell (Alternative 1)"},
                                           PageRow{3, 2, 0, "Der große Tag"}));

TEST(BookTemplatePageList, AnIndexWithoutTheRolesReadsAsZero)
{
    KXBookTemplateListModel pages;
    pages.setBookTemplate(KXDesignStyle());
    EXPECT_EQ(pages.rowCount(), 0);
    // index(0) of an empty list is invalid and yields an empty QVariant, which toInt() turns into
    // 0. The cover also reads as 0, so the number alone does not prove that a row exists.
    EXPECT_EQ(pages.index(0).data(257).toInt(), 0);
    EXPECT_EQ(pages.mimeData({}), nullptr);
}

// Which buttons an item of each mode has, and where a click on them goes.
struct DelegateMode {
    int mode;
    int infoClicks;
    int openClicks;
};

// The mode decides which buttons exist: 0 has the info button, 1 has info and open, 2 has neither.
class DesignStyleDelegate : public ::testing::TestWithParam<DelegateMode>
{
};

TEST_P(DesignStyleDelegate, PassesTheButtonsClicksOnAsTheViewsSignals)
{
    KXDesignStyleRegistry::instance()->reload();
    KXDesignStyleListModelBookTemplates templates;
    showAll(templates);
    KXDesignStyleListView view;
    view.setModel(&templates);
    auto* delegate = new KXDesignStyleListModelDelegate(true, GetParam().mode, QMargins(0, 0, 0, 21), &view);
    view.setItemDelegate(delegate);
    QSignalSpy info(&view, &KXDesignStyleListView::infoItemClicked);
    QSignalSpy open(&view, &KXDesignStyleListView::openContent);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 121);
    const QModelIndex item = templates.index(0);
    // Calls the delegate directly with a release event. For a button that the mode lacks the
    // rectangle is empty, so the click goes to (1, 1) instead and must not set off a signal.
    const auto click = [&](const QRect& target) {
        QMouseEvent release(QEvent::MouseButtonRelease, target.isEmpty() ? QPointF(1, 1) : QPointF(target.center()),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        delegate->editorEvent(&release, &templates, option, item);
    };

    click(delegate->infoButtonRect(option.rect));
    click(delegate->openButtonRect(option.rect));
    // A click on the item away from both buttons must add to neither count.
    click(QRect(50, 50, 1, 1));

    EXPECT_EQ(info.count(), GetParam().infoClicks);
    EXPECT_EQ(open.count(), GetParam().openClicks);
    // The item is 121 high and its bottom margin 21, which leaves the rows 0 to 99 for the
    // picture; y = 110 lies in the strip of the name.
    EXPECT_FALSE(option.rect.marginsRemoved(delegate->margins()).contains(QPoint(100, 110)))
        << "the name has the bottom margin";
}

INSTANTIATE_TEST_SUITE_P(Modes, DesignStyleDelegate,
                         ::testing::Values(DelegateMode{0, 1, 0}, DelegateMode{1, 1, 1}, DelegateMode{2, 0, 0}));
