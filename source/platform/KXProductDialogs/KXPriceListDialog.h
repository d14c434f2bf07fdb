#pragma once

#include "KXArticle.h"
#include "KXOrderSource.h"

#include <QDialog>
#include <QPixmap>

class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The price list of the catalogue's products: page 1 lists every
// orderable product with its price, grouped by shipping group; page 2
// works out what an amount of one product costs. A double click on a
// product asks the program to start working on it. Not modal.
class KXPriceListDialog : public QDialog
{
    Q_OBJECT

public:
    enum Widget { PriceList = 1, PriceCalculator = 2 };

    // uvp: every price is a recommended retail price, not the shop's own.
    KXPriceListDialog(Widget startWidget, const KXOrderSource& orderSource, const KXArticle& article, bool uvp,
                      QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Marks the product in the list and picks it in the calculator.
    void setProduct(const KXArticle& article);
    KXArticle product() const { return myArticle; }
    void showWidget(Widget widget);
    Widget currentWidget() const;
    // Without a chosen shop the prices are only recommendations.
    void showAsUnconfiguredGeneric(bool unconfigured);
    void setKeyAccount(const QPixmap& logo, const QString& hint, const QString& nameOfShop);
    // The calculator's result for the chosen product and amount.
    QString calculatedPrice() const;

public slots:
    // Rebuilds the list from the catalogue (after a price-list update).
    void updateTree();

signals:
    void articleDoubleClicked(KXArticleClass theArticleClass, KXArticle theArticle);

private:
    void itemDoubleClicked(QTreeWidgetItem* item);
    void fillCalculatorChoice();
    void calculate();
    void markProduct();
    QString priceHeader() const;

    KXArticle myArticle;
    KXOrderSource myOrderSource;
    bool myUvp;
    QTabWidget* myPages;
    QTreeWidget* myTree;
    QComboBox* myCalculatorProduct;
    QSpinBox* myCalculatorAmount;
    QLabel* myCalculatorResult;
    QLabel* myLogo;
    QLabel* myHint;
    QLabel* myUnconfiguredNote;
};
