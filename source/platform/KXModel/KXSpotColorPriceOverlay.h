#pragma once

#include "KXOverlayFrame.h"

class QLabel;

// The price of the spot colour, shown over the book assistant when the
// product's spot colour changed its price.
class KXSpotColorPriceOverlay : public KXOverlayFrame
{
    Q_OBJECT

public:
    explicit KXSpotColorPriceOverlay(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* myLabel;
};
