#pragma once

#include <QPointer>

#include <QMenu>
#include <QWidget>

// What the headline bar holds: the recent-projects, price-list, help and
// options menus and the progress widget.
struct KXHeadlineConfig
{
    QPointer<QMenu> recentFilesMenu;
    QPointer<QMenu> priceListMenu;
    QPointer<QWidget> progressMainWidget;
    QPointer<QMenu> helpMenu;
    QPointer<QMenu> optionsMenu;
    void setRecentFilesMenu(QMenu* menu) { recentFilesMenu = menu; }
    void setPriceListMenu(QMenu* menu) { priceListMenu = menu; }
    void setProgressMainWidget(QWidget* widget) { progressMainWidget = widget; }
    void setHelpMenu(QMenu* menu) { helpMenu = menu; }
    void setOptionsMenu(QMenu* menu) { optionsMenu = menu; }
};
