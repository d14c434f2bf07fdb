#pragma once

#include "KXHeadlineItem.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QMenu>
#include <QWidget>

// What a headline bar holds: the main window's recent-projects, price-list,
// help and options menus and the progress widget; a dialog's headline its
// items, style class, menu, side margins and height (-1: its natural one).
struct KXHeadlineConfig
{
    KXHeadlineConfig() = default;
    KXHeadlineConfig(const QList<KXHeadlineItem>& theItems, const QString& theStyle, QMenu* theMenu,
                     int theLeftMargin, int theRightMargin, int theHeight)
        : items(theItems), style(theStyle), menu(theMenu), leftMargin(theLeftMargin),
          rightMargin(theRightMargin), height(theHeight)
    {
    }

    // The headline of the dialogs that show prices: their title on the
    // left, the price-list link on the right.
    static KXHeadlineConfig createPricesHeadline()
    {
        const Qt::Alignment centred = Qt::AlignVCenter;
        return KXHeadlineConfig({KXHeadlineItem(KXHeadlineItemTitle, Qt::AlignLeft | centred),
                                 KXHeadlineItem(KXHeadlineItemSpacer, centred),
                                 KXHeadlineItem(KXHeadlineItemPriceList, Qt::AlignRight | centred)},
                                QStringLiteral("PricesHeadline"), nullptr, 0, 0, -1);
    }

    QList<KXHeadlineItem> items;
    QString style;
    QPointer<QMenu> menu;
    int leftMargin = 0;
    int rightMargin = 0;
    int height = -1;

    QPointer<QMenu> recentFilesMenu;
    QPointer<QMenu> priceListMenu;
    QPointer<QWidget> progressMainWidget;
    QPointer<QMenu> helpMenu;
    QPointer<QMenu> optionsMenu;
    void setRecentFilesMenu(QMenu* theMenu) { recentFilesMenu = theMenu; }
    void setPriceListMenu(QMenu* theMenu) { priceListMenu = theMenu; }
    void setProgressMainWidget(QWidget* theWidget) { progressMainWidget = theWidget; }
    void setHelpMenu(QMenu* theMenu) { helpMenu = theMenu; }
    void setOptionsMenu(QMenu* theMenu) { optionsMenu = theMenu; }
};
