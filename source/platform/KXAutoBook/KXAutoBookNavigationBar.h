#pragma once

#include <QWidget>

// The book assistant's navigation bar at the bottom of the window.
class KXAutoBookNavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit KXAutoBookNavigationBar(bool superBar, QWidget* parent = nullptr);
    bool isSuperBar() const { return mySuperBar; }

signals:
    void requestShowPriceListInfo();

private:
    bool mySuperBar;
};
