#pragma once

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QStringList>


// The spot-colour choice of the tool bar: the colours offered for the
// product, each with its price, and the pop-up that offers them under the
// tool bar button that shows the action. Colours go by their names; the
// empty name is no spot colour.
class KXSpotColorAction : public QAction
{
    Q_OBJECT

public:
    explicit KXSpotColorAction(QObject* parent = nullptr);
    ~KXSpotColorAction() override;
    // The colours (by name) the pop-up offers; design-style products describe them differently.
    void adjustDescriptions(const QStringList& colours, bool designStyleProduct)
    {
        myColours = colours;
        myDesignStyleProduct = designStyleProduct;
    }
    QStringList colours() const { return myColours; }
    bool describesDesignStyleProduct() const { return myDesignStyleProduct; }
    // What the user reads for a colour; the name itself without one.
    void setSpotColorTitle(const QString& colour, const QString& title) { myTitles.insert(colour, title); }
    // The product's colour, checked in the pop-up.
    void setSpotColor(const QString& colour) { myColour = colour; }
    QString spotColor() const { return myColour; }
    // An open pop-up shows the new price at once.
    void setSpotColorPrice(const QString& colour, const QString& priceText);
    QString spotColorPrice(const QString& colour) const { return myPrices.value(colour); }
    // The pop-up while it is open (or last open); null before the first.
    QMenu* popUp() const { return myPopUp; }

public slots:
    // Asks for fresh prices, then opens the pop-up under the action's tool
    // bar button (at the mouse without one).
    void showPopUp();

signals:
    void popUpRequested();
    void pleaseUpdateSpotColorPrices();
    // The user chose the colour in the pop-up.
    void spotColorChosen(const QString& colour);
    void spotColorPriceChanged(const QString& colour, const QString& priceText);

private:
    QString entryText(const QString& colour) const;

    QStringList myColours;
    bool myDesignStyleProduct = false;
    QString myColour;
    QHash<QString, QString> myTitles;
    QHash<QString, QString> myPrices;
    QPointer<QMenu> myPopUp;
};
