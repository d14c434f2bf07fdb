#pragma once

#include <QToolBar>

// A tool bar that holds one widget and is shown exactly while that widget
// is: whoever shows or hides the widget need not know the tool bar.
class KXWidgetToolBar : public QToolBar
{
    Q_OBJECT

public:
    KXWidgetToolBar(QWidget* widget, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* myWidget;
};
