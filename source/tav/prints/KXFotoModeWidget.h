#pragma once

#include "KXArticle.h"
#include "KXArticleClass.h"
#include "KXCropType.h"
#include "KXFotoPaperType.h"
#include "KXMoney.h"

#include <QItemSelection>
#include <QWidget>

class KXAmountLineEdit;
class KXColorListEditor;
class KXFotoModeController;
class KXHelpButton;
class KXNavBar;
class KXOrderListView;
class KXProductListModel;
class KXToolButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The page of the photo prints mode: a tool bar with the settings for new
// and selected prints (amount, aspect ratio, format, border colour, paper,
// optimisation, file names, remove), the grid of prints, a bar with
// "Alle auswählen" and the zoom, and the price with "In den Warenkorb".
// It keeps no order data: every choice goes to the mode's controller,
// which writes it into the cart and pushes its state back here.
class KXFotoModeWidget : public QWidget
{
    Q_OBJECT

public:
    // What the help texts say about one print format.
    struct FotoSizeProperties
    {
        QString key;
        QString shortName;
        QString rollWidth;
        QString size4to3;
        QString size16to9;
        QString size3to2;
    };

    KXFotoModeWidget(QWidget* parent, KXFotoModeController* controller);

    QComboBox* cropSelection() const { return myCropSelection; }
    KXAmountLineEdit* quantityEdit() const { return myQuantityEdit; }
    KXToolButton* abkButton() const { return myAbkButton; }
    QComboBox* productEdit() const { return myProductEdit; }
    KXOrderListView* fotoListView() const { return myFotoListView; }
    QCheckBox* selectAllBox() const { return mySelectAllBox; }
    KXFotoModeController* controller() const { return myController; }
    QComboBox* paperBox() const { return myPaperBox; }
    KXColorListEditor* borderColorEditor() const { return myBorderColorEditor; }
    QLabel* priceText() const { return myPriceText; }
    QLabel* taxMessage() const { return myTaxMessage; }
    KXHelpButton* formatHelpButton() const { return myFormatHelpButton; }
    KXHelpButton* aspectRatioHelpButton() const { return myAspectRatioHelpButton; }
    KXHelpButton* priceHelpButton() const { return myPriceHelpButton; }
    QPushButton* addToCartButton() const { return myAddToCartButton; }
    QPushButton* multiColorTestButton() const { return myMultiColorTestButton; }
    KXNavBar* zoomBar() const { return myZoomBar; }
    // Whether the border colour and the optimisation are offered (their
    // captions follow them).
    bool isBorderColorOffered() const;
    bool isOptimizationOffered() const;
    bool isPaperOffered() const;

    void setArticleClass(const KXArticleClass& articleClass);
    void updateProductInfo();
    static QString priceListHint(const QString& style);
    // The help texts of the format whose order-text head the article has;
    // six empty texts for a format not in the table.
    static FotoSizeProperties findProperties(const KXArticle& article);

public slots:
    void updateCropType(const KXCropType& cropType);
    void updatePaperType(KXFotoPaperType paperType);
    void doMultiColorTest();

protected slots:
    void userChangedPaperType(int index);
    void userChangedCurrentProduct(int index);
    void setBorderColorState(bool enabled, const QColor& color);
    void userChangedCropping(int index);
    void photoSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void updateProductButton(const QString& text, const KXMoney& price);
    void updateHandlingLabel();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildPage();
    QWidget* buildToolBar();
    QWidget* buildBottomToolBar();
    QWidget* buildFooter();
    void connectControls();
    void fillPaperBox(const KXArticleClass& articleClass);
    // Posters name the classic cut by its ratio alone.
    bool articleClassIsPoster() const;
    // A caption with a help button beside it; the button is made when
    // none is given, its pop-up set to the title and text.
    QWidget* captionWithHelp(QLabel* caption, KXHelpButton* button, const QString& title = QString(),
                             const QString& text = QString());

    KXFotoModeController* myController;
    QLabel* myBorderColorLabel = nullptr;
    QLabel* myAspectRatioLabel = nullptr;
    QLabel* myTaxMessage = nullptr;
    QLabel* myOptimizationLabel = nullptr;
    KXAmountLineEdit* myQuantityEdit = nullptr;
    KXColorListEditor* myBorderColorEditor = nullptr;
    KXOrderListView* myFotoListView = nullptr;
    KXToolButton* myAbkButton = nullptr;
    KXToolButton* myFileNameButton = nullptr;
    QComboBox* myProductEdit = nullptr;
    QLabel* myPaperLabel = nullptr;
    QComboBox* myPaperBox = nullptr;
    KXToolButton* myRemoveButton = nullptr;
    QCheckBox* mySelectAllBox = nullptr;
    QComboBox* myCropSelection = nullptr;
    QLabel* myPriceText = nullptr;
    KXHelpButton* myFormatHelpButton = nullptr;
    KXHelpButton* myAspectRatioHelpButton = nullptr;
    KXHelpButton* myPriceHelpButton = nullptr;
    // The containers of the captions that hide with their control.
    QWidget* myBorderColorCaption = nullptr;
    QWidget* myOptimizationCaption = nullptr;
    KXProductListModel* myProductModel = nullptr;
    KXNavBar* myZoomBar = nullptr;
    QPushButton* myAddToCartButton = nullptr;
    QPushButton* myMultiColorTestButton = nullptr;
};
