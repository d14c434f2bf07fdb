/*
 * Checks that a KXWidgetToolBar appears and disappears together with the widget it holds.
 */
#include "KXWidgetToolBar.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <gtest/gtest.h>

TEST(WidgetToolBar, IsShownExactlyWhileItsWidgetIs)
{
    QMainWindow window;
    auto* widget = new QLabel(QStringLiteral("Leiste"));
    widget->hide();
    auto* toolBar = new KXWidgetToolBar(widget, &window);
    window.addToolBar(Qt::BottomToolBarArea, toolBar);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(toolBar->isVisible());

    widget->show();
    QApplication::processEvents();
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(widget->isVisible());

    widget->hide();
    QApplication::processEvents();
    EXPECT_FALSE(toolBar->isVisible());

    // Under a hidden window the widget cannot become visible yet; the bar must still take up the
    // request, or the widget stays unseen when the window returns.
    window.hide();
    widget->setVisible(true);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(widget->isVisible()) << "shown while the window was hidden";
}
