#pragma once

#include "KXArticle.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class KXItemPrintFun;
class KXOrderItem;
class QAbstractButton;
class QGridLayout;
class QLabel;

// A row showing one cart position: picture, name, unit price, amount,
// total, description, the parts of the price and a bar of buttons. The
// subclass gives the texts, the amount widget and the buttons and calls
// createProductRow() at the end of its constructor. A row is never
// updated; new prices mean new rows.
class KXOrderPositionWidget : public QWidget
{
    Q_OBJECT

public:
    KXOrderPositionWidget(QWidget* parent, KXOrderItem* item);

    // Rich text for a label; an empty text stays empty.
    QString embraceWithHtmlTag(const QString& text) const;

    static const QString STR_BEGIN_HTML;
    static const QString STR_END_HTML;

protected:
    virtual QWidget* createProductAmountWidget() = 0;
    virtual QAbstractButton* createEditButton() { return nullptr; }
    virtual QAbstractButton* createDeleteButton() { return nullptr; }
    virtual QAbstractButton* createSaveButton() { return nullptr; }
    virtual QAbstractButton* createEditCopyButton() { return nullptr; }
    virtual QAbstractButton* createFotoPackButton() { return nullptr; }
    virtual QString createNameString() const = 0;
    virtual QString createUnitPriceString() const = 0;
    virtual QString createTotalPriceString() const = 0;
    virtual QString createDescriptionString() const = 0;
    virtual QString createPartsDescriptionString() const = 0;
    virtual QString createToolTipText() const { return QString(); }

    void paintEvent(QPaintEvent* event) override;

    void createProductRow();
    QLabel* createProductPixmapLabel();
    QLabel* createProductNameLabel();
    QLabel* createProductUnitPriceLabel();
    QLabel* createProductTotalPriceLabel();
    QLabel* createProductDescriptionLabel();
    QLabel* createProductPartsDescriptionLabel();

    KXOrderItem* orderItem() const { return myItem; }
    KXItemPrintFun* printFunItem() const;
    KXArticle article() const;
    KXArticleClass articleClass() const { return article().articleClass(); }
    int itemId() const;
    QPixmap createPixmap() const;

private:
    KXOrderItem* myItem;
    QGridLayout* myGrid;
};
