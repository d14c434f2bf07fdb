#pragma once

#include "KXSpotColor.h"

#include <QPushButton>

// Switches the product's spot colour on or off for the selection; shows
// the name of the spot colour it switches.
class KXSpotColorActivationButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KXSpotColorActivationButton(QWidget* parent = nullptr);
    KXSpotColor spotColor() const { return mySpotColor; }

public slots:
    void setSpotColor(const KXSpotColor& color);

private:
    KXSpotColor mySpotColor;
};
