/*
 * Drives the cache watcher dialog through its widgets and checks them against the shared caches
 * and undo stacks behind it. The tests find a cache's row by its label, then read the bar and size
 * label or click the button in that row. Caches are filled directly, so updateDisplays has to run
 * before the widgets are read. Because the caches and the drawable maximum outlive a test, the
 * fixture resets those it uses afterwards.
 */
#include "KXCacheWatcherDialog.h"
#include "KXCssSheetCache.h"
#include "KXDocumentCache.h"
#include "KXFotoCacheManager.h"
#include "KXModel.h"
#include "KXMonitoredCache.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUndoCommand>
#include <QVariant>
#include <gtest/gtest.h>

class CacheWatcher : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KXFotoCacheManager::setMaximumCacheSize(myDrawableMaximum);
        KXFotoCacheManager::fotoCacheDrawableMonitor()->clearCache();
        KXCssSheetCache::instance()->clearCache();
        KXDocumentCache::instance()->clearCache();
    }

    // Row of the cache in the grid; -1 when missing.
    int rowOf(const QString& name) const
    {
        // The cast is unchecked: it relies on the dialog's top layout being a grid.
        auto* grid = static_cast<QGridLayout*>(dialog.layout());
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (label && label->text() == name)
                return row;
        }
        return -1;
    }
    template <class W>
    W* at(int row, int column) const
    {
        // Gives null for an empty cell and for a widget of another class. The tests use the result
        // directly, so a changed column order would show up as a null pointer.
        QLayoutItem* item = static_cast<QGridLayout*>(dialog.layout())->itemAtPosition(row, column);
        return item ? qobject_cast<W*>(item->widget()) : nullptr;
    }

    // Read while the fixture is constructed, before a test body can change the maximum, so that
    // TearDown can put the former value back.
    qint64 myDrawableMaximum = KXFotoCacheManager::maximumCacheSize();
    KXCacheWatcherDialog dialog;
};

TEST_F(CacheWatcher, RowsRunInNameOrderWithTheButtonsBelow)
{
    const QStringList names = {"CssSheet Cache",     "CssSheetRegistry Cache", "Document Cache",
                               "Drawable Cache",     "GraphicsItem Cache",     "MetaData Cache",
                               "Retriever Cache",    "SVGImageRenderer Cache", "TemplateThumbnailer Cache"};
    // Nine names fill rows 0 to 8, which is why the button for all caches is expected in row 9 and
    // the undo button in row 10.
    for (int row = 0; row < names.size(); ++row) {
        EXPECT_EQ(rowOf(names.at(row)), row);
        EXPECT_EQ(at<QPushButton>(row, 3)->objectName(), QStringLiteral("ClearCacheButton"));
    }
    EXPECT_EQ(at<QPushButton>(9, 3)->text(), QStringLiteral("Clear all Caches"));
    EXPECT_EQ(at<QPushButton>(10, 3)->objectName(), QStringLiteral("ClearUndoStackButton"));
    EXPECT_EQ(at<QPushButton>(10, 3)->property("cssstyle").toString(), QStringLiteral("global"));
    EXPECT_EQ(dialog.refreshTimer()->interval(), 1000);
    EXPECT_TRUE(dialog.refreshTimer()->isActive());
}

TEST_F(CacheWatcher, HugeMaximumKeepsItsLabelRight)
{
    // 8 GiB are 8589934592 bytes, or 8388608 KiB; with six significant digits that reads
    // 8.38861e+06.
    KXFotoCacheManager::setMaximumCacheSize(8LL * 1024 * 1024 * 1024);
    dialog.updateDisplays();
    const int row = rowOf(QStringLiteral("Drawable Cache"));
    EXPECT_EQ(at<QLabel>(row, 2)->text(), QStringLiteral("8.38861e+06"));
    EXPECT_EQ(at<QProgressBar>(row, 1)->maximum(), int(8LL * 1024 * 1024 * 1024));
}

TEST_F(CacheWatcher, ClearEmptiesOnlyItsOwnCache)
{
    KXCssSheetCache::instance()->insertEntry(QStringLiteral("skin.css"), 4000);
    KXDocumentCache::instance()->insertEntry(QStringLiteral("default.xml"), 6000);
    dialog.updateDisplays();
    const int css = rowOf(QStringLiteral("CssSheet Cache"));
    const int documents = rowOf(QStringLiteral("Document Cache"));
    EXPECT_EQ(at<QProgressBar>(css, 1)->value(), 4000);

    at<QPushButton>(css, 3)->click();
    // The test runs no event loop, so the dialog's refresh timer cannot fire and the bars have to
    // be updated by hand.
    dialog.updateDisplays();

    EXPECT_EQ(at<QProgressBar>(css, 1)->value(), 0);
    EXPECT_EQ(at<QProgressBar>(documents, 1)->value(), 6000);
    EXPECT_EQ(KXDocumentCache::instance()->currentCacheSize(), 6000);
}

TEST_F(CacheWatcher, ClearUndoStackTouchesOnlyTheUndoStacks)
{
    KXDocumentCache::instance()->insertEntry(QStringLiteral("default.xml"), 6000);
    KXModel product;
    KXUndoController* undo = KXUndoControllerManager::controller(&product);
    // The command is recorded inside a macro, and canUndo is asserted first: without a step on the
    // stack the later check would pass even if the button did nothing.
    undo->beginMacro();
    undo->record(new QUndoCommand(QStringLiteral("step")));
    undo->endMacro();
    ASSERT_TRUE(undo->canUndo());

    at<QPushButton>(10, 3)->click();

    EXPECT_FALSE(undo->canUndo());
    EXPECT_EQ(KXDocumentCache::instance()->currentCacheSize(), 6000);

    // The button for all caches comes second, as a counter-check: the entry that survived the undo
    // button is removed by this one.
    at<QPushButton>(9, 3)->click();
    EXPECT_EQ(KXDocumentCache::instance()->currentCacheSize(), 0);
}
