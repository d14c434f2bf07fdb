#pragma once

#include <QString>

class QWidget;

// What the program's dialogs share. For now the hint under prices that
// links to the price list ("pricelist"), in the caller's link style.
class KXDialogBase
{
public:
    // Prices include VAT; at a point of sale the goods are collected there,
    // elsewhere shipping comes on top. A given text follows the hint.
    static QString priceListHint(bool canPointOfSale, const QString& linkStyle, const QString& text);
    // The same hint in two lines, for narrow price boxes: the tax note,
    // then the link.
    static QString priceListHintDoubleLinerFormatted(bool canPointOfSale, const QString& linkStyle,
                                                     const QString& text);
    // Gives a dialog the size it asks for, at most most of the screen it
    // opens on, and centres it there.
    static void resizeDialogToPreferredGeometry(QWidget* dialog);
};
