/*
 * Builds the page from top to bottom and wires it to the controller. The build methods create the
 * controls and connectControls() runs last, since it dereferences them. Afterwards a choice in a
 * combo box passes through a userChanged slot, which turns the index into the value kept as item
 * data and hands it to the controller; in the other direction the update slots look up the index
 * for a value. setArticleClass() refits the page to another article class by refilling the papers
 * and products and hiding what the class does not offer. The methods that tell what is offered
 * read this back from the widgets, so there are no separate flags to maintain.
 */
#include "KXFotoModeWidget.h"

#include "KXAPMDataBase.h"
#include "KXAPMShippingGroupManager.h"
#include "KXActionRegistry.h"
#include "KXAmountLineEdit.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXArticleId.h"
#include "KXArticleList.h"
#include "KXBasisSettings.h"
#include "KXBillRendererTextResource.h"
#include "KXBorderColorConfig.h"
#include "KXCSSSkinManager.h"
#include "KXColorListEditor.h"
#include "KXFotoModeController.h"
#include "KXGUISettings.h"
#include "KXHelpButton.h"
#include "KXIconRegistry.h"
#include "KXRange.h"
#include "KXModelSettings.h"
#include "KXNavBar.h"
#include "KXOrderListModel.h"
#include "KXOrderListView.h"
#include "KXPriceListDialogController.h"
#include "KXProductListModel.h"
#include "KXSquish.h"
#include "KXToolButton.h"
#include "KXWidgetNamingManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const HELP_BUTTON_NAME = "help_button_popup_1";
const char* const FLAT_STYLE = "border: none; margin: 0px; padding: 0px; spacing: 0";
constexpr int FORMAT_TEXT_RESOURCE = 31;
constexpr int PRICE_HELP_WIDGET_TYPE = 24;

// Sets a dynamic property that style sheet selectors can match. Qt does not restyle a widget by
// itself when such a property changes later, so the calls here are made while the widgets are
// being built.
void setPrintsStyleClass(QWidget* widget, const QString& style)
{
    widget->setProperty("cssstyle", style);
}
}

KXFotoModeWidget::KXFotoModeWidget(QWidget* parent, KXFotoModeController* controller)
    : QWidget(parent), myController(controller)
{
    // The controls must exist before setWidget() makes the page known, because the controller
    // reaches them through the page's getters and uses the pointers unchecked.
    buildPage();
    myController->setWidget(this);
    KXActionRegistry* actions = KXActionRegistry::instance();
    // Adding the actions to the page lets their shortcuts work while it is in use. Types without a
    // registered action are skipped.
    for (int type : {KXFotoModeController::ACTION_PASTE, KXFotoModeController::ACTION_COPY, KXFotoModeController::ACTION_CUT}) {
        if (QAction* action = actions->action(type))
            addAction(action);
    }
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXFotoModeWidget::updateHandlingLabel);
}

void KXFotoModeWidget::buildPage()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(buildToolBar());

    myFotoListView = new KXOrderListView(this);
    KXSquish::setObjectName(myFotoListView, QStringLiteral("FotoModeOrderListView"));
    setPrintsStyleClass(myFotoListView, QStringLiteral("ListView"));
    myFotoListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Has to happen before connectControls(): setModel() gives the view a new selection model, and
    // the connection made there must attach to that one.
    myFotoListView->setModel(myController->listModel());
    // The column count comes from the same setting that gives the zoom bar its starting value, so
    // list and zoom agree from the start.
    myFotoListView->setColumnCount(KXGUISettings::instance()->userIconSizeRight());
    // The stretch factor of 1 hands the spare height to the list; the bars around it get none.
    layout->addWidget(myFotoListView, 1);
    layout->addWidget(buildBottomToolBar());
    layout->addWidget(buildFooter());
    connectControls();
}

// Title and text are used only when the button is made here; a button passed in keeps its own
// texts. The caption may be null, as for the price help, and then the container holds just the
// button.
QWidget* KXFotoModeWidget::captionWithHelp(QLabel* caption, KXHelpButton* button, const QString& title,
                                           const QString& text)
{
    // Created without a parent; it gets one when the caller adds it to a grid that is installed on
    // a widget.
    auto* container = new QWidget;
    container->setStyleSheet(QString::fromLatin1(FLAT_STYLE));
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (caption)
        layout->addWidget(caption, 1);
    if (!button) {
        button = new KXHelpButton(QString::fromLatin1(HELP_BUTTON_NAME));
        button->setTextWithLabels(title, QStringLiteral("<div style=\"margin:14px\">") + text +
                                             QStringLiteral("<br></div>"));
    }
    button->setContentsMargins(0, 0, 0, 0);
    button->setStyleSheet(QString::fromLatin1(FLAT_STYLE));
    layout->addWidget(button, 0, Qt::AlignLeft);
    return container;
}

// Captions sit in row 0 of the grid and their controls below them in row 1. The file name and
// remove buttons have no caption and use row 1 only.
QWidget* KXFotoModeWidget::buildToolBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FotoModeOrderToolBar"));
    setPrintsStyleClass(bar, QStringLiteral("FotoModeOrderToolBar"));
    auto* grid = new QGridLayout(bar);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(10);

    grid->addWidget(new QLabel(tr("Anzahl"), bar), 0, 0);
    myQuantityEdit = new KXAmountLineEdit(bar);
    // No signal is connected yet, so this starting value does not return to the controller as a
    // user's change.
    myQuantityEdit->setAmount(myController->currentAmount());
    grid->addWidget(myQuantityEdit, 1, 0);

    myAspectRatioLabel = new QLabel(tr("Seitenverhältnis"), bar);
    myAspectRatioHelpButton = new KXHelpButton(QString::fromLatin1(HELP_BUTTON_NAME), bar);
    grid->addWidget(captionWithHelp(myAspectRatioLabel, myAspectRatioHelpButton), 0, 1, Qt::AlignLeft);
    myCropSelection = new QComboBox(bar);
    KXSquish::setObjectName(myCropSelection, QStringLiteral("aspectRatioComboBox"));
    // Its texts come with the format, after the page was first shown.
    myCropSelection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The texts are placeholders, but the item data is what counts: updateCropType() searches for
    // it and userChangedCropping() reads it. Texts may change later, the data must stay.
    myCropSelection->addItem(QIcon(), QStringLiteral("A"), int(KXCropTypeEnum::NoCrop));
    myCropSelection->addItem(QIcon(), QStringLiteral("B"), int(KXCropTypeEnum::Crop));
    grid->addWidget(myCropSelection, 1, 1);

    auto* formatLabel = new QLabel(KXBillRendererTextResource(FORMAT_TEXT_RESOURCE).text(0), bar);
    myFormatHelpButton = new KXHelpButton(QString::fromLatin1(HELP_BUTTON_NAME), bar);
    grid->addWidget(captionWithHelp(formatLabel, myFormatHelpButton), 0, 2, Qt::AlignLeft);
    myProductEdit = new QComboBox(bar);
    KXSquish::setObjectName(myProductEdit, QStringLiteral("formatComboBox"));
    myProductEdit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    myProductModel = new KXProductListModel(KXArticleClass(0));
    // QComboBox::setModel() does not take ownership, so the parent set here ensures that the model
    // is deleted together with the combo box.
    myProductModel->setParent(myProductEdit);
    myProductEdit->setModel(myProductModel);
    grid->addWidget(myProductEdit, 1, 2);

    myBorderColorLabel = new QLabel(tr("Randfarbe", "LABEL"), bar);
    myBorderColorCaption = captionWithHelp(
        myBorderColorLabel, nullptr, tr("Randfarbe"), tr("Die gewählte Randfarbe gilt für alle mit Rand bestellten Fotos."));
    grid->addWidget(myBorderColorCaption, 0, 3, Qt::AlignLeft);
    myBorderColorEditor = new KXColorListEditor(bar);
    myBorderColorEditor->setColors(KXBorderColorConfig::instance()->getBorderColors());
    // Starts disabled; the controller's borderColorStateChanged signal is later connected to
    // setBorderColorState().
    myBorderColorEditor->setEnabled(false);
    grid->addWidget(myBorderColorEditor, 1, 3);

    myPaperLabel = new QLabel(tr("Papier", "LABEL"), bar);
    grid->addWidget(myPaperLabel, 0, 4, Qt::AlignLeft);
    // Stays empty until setArticleClass() fills it through fillPaperBox().
    myPaperBox = new QComboBox(bar);
    grid->addWidget(myPaperBox, 1, 4);

    myOptimizationLabel = new QLabel(tr("Bildoptimierung", "LABEL"), bar);
    myOptimizationCaption = captionWithHelp(
        myOptimizationLabel, nullptr, tr("Automatische Bildoptimierung"),
        tr("Die Automatische Bildoptimierung im Labor optimiert<br>Belichtung, Weißabgleich, Kontrast und andere "
           "Bildeigenschaften, um die beste Bildqualität für Ihr ausbelichtetes Foto zu erreichen.<br><br>Wir "
           "empfehlen, die Automatische Bildoptimierung generell eingeschaltet zu lassen.<br>Wenn Sie Ihre Fotos "
           "bereits mit einem Bildbearbeitungsprogramm bearbeitet haben (z.B. Anpassung von Farbe, Helligkeit oder "
           "Kontrast), kann es sinnvoll sein, die Bildoptimierung abzuschalten."));
    grid->addWidget(myOptimizationCaption, 0, 5, Qt::AlignLeft);
    myAbkButton = new KXToolButton(bar);
    KXSquish::setObjectName(myAbkButton, QStringLiteral("abkButton"));
    setPrintsStyleClass(myAbkButton, QStringLiteral("3rdLevelToolButton"));
    KXIconRegistry::setIcon(myAbkButton, QStringLiteral("ico_abk"));
    myAbkButton->setCheckable(true);
    myAbkButton->setChecked(KXModelSettings::instance()->defaultABKSetting());
    myAbkButton->setToolTip(tr("Die Automatische Optimierung (Schärfe, Farbe, Kontrast)\nverbessert die Ausbelichtung "
                               "von Fotos, die direkt\naus einer Digitalkamera stammen.\nWenn Sie die Fotos "
                               "nachbearbeitet haben oder\neingescannte Fotos verwenden, sollten Sie die\nOptimierung "
                               "ausschalten."));
    grid->addWidget(myAbkButton, 1, 5);

    myFileNameButton = new KXToolButton(bar);
    KXSquish::setObjectName(myFileNameButton, QStringLiteral("showFileNamesButton"));
    setPrintsStyleClass(myFileNameButton, QStringLiteral("3rdLevelToolButton"));
    KXIconRegistry::setIcon(myFileNameButton, QStringLiteral("ico_show_name"));
    myFileNameButton->setCheckable(true);
    myFileNameButton->setChecked(false);
    myFileNameButton->setToolTip(tr("Dateinamen anzeigen", "TOOLTIP"));
    grid->addWidget(myFileNameButton, 1, 6, 1, 1, Qt::AlignRight);

    myRemoveButton = new KXToolButton(bar);
    KXSquish::setObjectName(myRemoveButton, QStringLiteral("trashcanButton"));
    setPrintsStyleClass(myRemoveButton, QStringLiteral("3rdLevelToolButton"));
    KXIconRegistry::setIcon(myRemoveButton, QStringLiteral("ico_delete"));
    myRemoveButton->setToolTip(tr("Ausgewählte Fotos entfernen", "TOOLTIP"));
    grid->addWidget(myRemoveButton, 1, 7);

    // These four columns share the extra width equally, while the amount, the optimisation and the
    // two buttons at the end keep their natural width.
    for (int column : {1, 2, 3, 4})
        grid->setColumnStretch(column, 1);
    // Needs the two crop entries added above. As nothing is connected yet, the controller does not
    // hear of this choice; the factory passes it the same default once the page is built.
    updateCropType(KXApplicationConfig::instance()->defaultCropType());
    return bar;
}

QWidget* KXFotoModeWidget::buildBottomToolBar()
{
    auto* bar = new QWidget(this);
    setPrintsStyleClass(bar, QStringLiteral("BottomToolbarWidget"));
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    mySelectAllBox = new QCheckBox(tr("Alle auswählen"), bar);
    KXSquish::setObjectName(mySelectAllBox, QStringLiteral("selectAllCheckBox"));
    layout->addWidget(mySelectAllBox);
    layout->addStretch(1);
    myZoomBar = new KXNavBar(bar, KXNavBar::buttonsZoomOnly());
    myZoomBar->setToolTip(QStringLiteral("KXFotoModeWidget::createNavBar"));
    // The zoom value is a number of columns from 1 to 10, and more columns leave less room for
    // each photo. A higher value thus means smaller pictures, the reverse of a usual zoom.
    myZoomBar->setInvertedZoomControls(true);
    myZoomBar->configureZoom(KXIntRange(1, 10), KXGUISettings::instance()->userIconSizeRight(), 1);
    layout->addWidget(myZoomBar);
    layout->addStretch(1);
    // Outside master mode the button is never made and its pointer stays null, so users of
    // multiColorTestButton() have to check it, as connectControls() does.
    if (KXBasisSettings::instance()->runsInMasterMode()) {
        myMultiColorTestButton = new QPushButton(tr("Multicolor-Test"), bar);
        layout->addWidget(myMultiColorTestButton);
    }
    return bar;
}

QWidget* KXFotoModeWidget::buildFooter()
{
    auto* footer = new QWidget(this);
    setPrintsStyleClass(footer, QStringLiteral("LeaveEditorWidgetFull"));
    auto* grid = new QGridLayout(footer);
    myPriceText = new QLabel(footer);
    setPrintsStyleClass(myPriceText, QStringLiteral("productDescriptionMessage"));
    myPriceText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(myPriceText, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    myPriceHelpButton = new KXHelpButton(QString::fromLatin1(HELP_BUTTON_NAME), footer);
    KXWidgetNamingManager::markWithATypeName(myPriceHelpButton, PRICE_HELP_WIDGET_TYPE);
    // Hidden at first; the controller's fotosAvailable signal drives its visibility from then on.
    myPriceHelpButton->setVisible(false);
    grid->addWidget(captionWithHelp(nullptr, myPriceHelpButton), 0, 1, Qt::AlignCenter);
    myAddToCartButton = new QPushButton(tr("In den Warenkorb", "PUSHBUTTON"), footer);
    KXSquish::setObjectName(myAddToCartButton, QStringLiteral("EnterShopCartButton"));
    myAddToCartButton->setProperty("CreateButtonClass", QStringLiteral("AddToCartButton"));
    grid->addWidget(myAddToCartButton, 0, 2, Qt::AlignRight);
    myTaxMessage = new QLabel(footer);
    setPrintsStyleClass(myTaxMessage, QStringLiteral("inclTaxMessage"));
    myTaxMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Spans all three columns, so the tax message lies under the price, the help button and the
    // cart button.
    grid->addWidget(myTaxMessage, 1, 0, 1, 3, Qt::AlignRight);
    // The price column takes the spare width, which pushes the help and cart buttons to the right
    // edge.
    grid->setColumnStretch(0, 5);
    return footer;
}

// Runs once, at the end of buildPage(). Which signal of a control is used matters: some fire on
// changes made by code as well, others only when the user acts.
void KXFotoModeWidget::connectControls()
{
    KXFotoModeController* controller = myController;
    connect(myQuantityEdit, &KXAmountLineEdit::amountChanged, controller,
            &KXFotoModeController::userChangedCurrentAmount);
    // currentIndexChanged also fires when updateCropType() sets the index, so a crop type set by
    // the controller comes back to it once. The circle ends there, because setting the index that
    // is already current emits nothing.
    connect(myCropSelection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXFotoModeWidget::userChangedCropping);
    connect(controller, &KXFotoModeController::croppingChanged, this, &KXFotoModeWidget::updateCropType);
    connect(controller, &KXFotoModeController::paperTypeChanged, this, &KXFotoModeWidget::updatePaperType);
    // activated fires only for a choice by the user. The index that adjustMasterControls() sets
    // for a new selection is therefore not taken for a change of product.
    connect(myProductEdit, QOverload<int>::of(&QComboBox::activated), this,
            &KXFotoModeWidget::userChangedCurrentProduct);
    // Queued, so the product list is rebuilt from the event loop after the code that reported the
    // new prices has returned.
    connect(KXAPMDataBase::instance(), &KXAPMDataBase::priceListUpdated, myProductModel,
            &KXProductListModel::updateProducts, Qt::QueuedConnection);
    connect(myProductModel, &KXProductListModel::productListIndexChanged, myProductEdit,
            &QComboBox::setCurrentIndex);
    connect(myProductModel, &KXProductListModel::productListChanged, controller,
            &KXFotoModeController::setCurrentArticle);
    connect(myBorderColorEditor, &KXColorListEditor::colorChanged, controller, &KXFotoModeController::setBorderColor);
    connect(controller, &KXFotoModeController::borderColorStateChanged, this, &KXFotoModeWidget::setBorderColorState);
    connect(myPaperBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXFotoModeWidget::userChangedPaperType);
    // clicked, not toggled: setChecked(), called for a new selection or a changed default, must
    // not look like a decision by the user.
    connect(myAbkButton, &QToolButton::clicked, controller, &KXFotoModeController::userChangedABO);
    connect(KXModelSettings::instance(), &KXModelSettings::defaultOptimizationChanged, myAbkButton,
            &QToolButton::setChecked);
    connect(myFileNameButton, &QToolButton::toggled, controller, &KXFotoModeController::setShowFilenames);
    // Goes through the shared delete action, so the button and the context menu entry run the same
    // handler. The action is looked up at each click, and without one the click has no effect.
    connect(myRemoveButton, &QToolButton::clicked, this, [] {
        if (QAction* remove = KXActionRegistry::instance()->action(KXFotoModeController::ACTION_DELETE))
            remove->trigger();
    });
    // Attaches to the selection model that exists now; giving the view another model later would
    // leave this connection on the old one.
    connect(myFotoListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXFotoModeWidget::photoSelectionChanged);
    connect(myFotoListView, &KXOrderListView::fotosDropped, controller, &KXFotoModeController::addFotos);
    KXOrderListModel* model = controller->listModel();
    connect(model, &QAbstractItemModel::dataChanged, controller, &KXFotoModeController::updateDisplay);
    connect(model, &QAbstractItemModel::modelReset, controller, &KXFotoModeController::updateDisplay);
    connect(model, &QAbstractItemModel::rowsInserted, controller, &KXFotoModeController::updateDisplay);
    connect(model, &QAbstractItemModel::dataChanged, controller,
            &KXFotoModeController::updateBorderColorButtonEnable);
    connect(myZoomBar, &KXNavBar::zoomChanged, controller, &KXFotoModeController::userChangedIconSize);
    if (myMultiColorTestButton)
        connect(myMultiColorTestButton, &QPushButton::clicked, this, &KXFotoModeWidget::doMultiColorTest);
    connect(controller, &KXFotoModeController::shortPriceDescriptionChanged, this,
            &KXFotoModeWidget::updateProductButton);
    connect(controller, &KXFotoModeController::fotosAvailable, myPriceHelpButton, &QWidget::setVisible);
    connect(controller, &KXFotoModeController::longPriceDesscriptionChanged, myPriceHelpButton,
            &KXHelpButton::setTextWithLabels);
    connect(myPriceHelpButton, &KXHelpButton::linkActivated, controller, &KXFotoModeController::linkActivated);
    // The lambda takes no argument, so the address of the clicked link is dropped and the price
    // list opens whichever link it was. The singleton given as context ends the connection when it
    // is destroyed.
    connect(myTaxMessage, &QLabel::linkActivated, KXPriceListDialogController::instance(),
            [] { KXPriceListDialogController::instance()->showPriceList(); });
    connect(myAddToCartButton, &QPushButton::clicked, KXApplicationController::instance(),
            [] { KXApplicationController::instance()->raiseOrderFinishScreen(); });
}

// Asks isHidden() because isVisible() is also false while the page itself is not on screen.
// isHidden() reflects the setVisible() call in setArticleClass(), whether or not the page is
// shown; the two methods below rely on the same difference.
bool KXFotoModeWidget::isBorderColorOffered() const
{
    return !myBorderColorEditor->isHidden();
}

bool KXFotoModeWidget::isOptimizationOffered() const
{
    return !myAbkButton->isHidden();
}

bool KXFotoModeWidget::isPaperOffered() const
{
    return !myPaperBox->isHidden();
}

// Must run for every change of article class, as it decides which controls are offered. The
// product model has to be switched before the combo box is measured and the border colours are
// decided, since both depend on the new articles.
void KXFotoModeWidget::setArticleClass(const KXArticleClass& articleClass)
{
    fillPaperBox(articleClass);
    myQuantityEdit->setAmount(1);
    updateHandlingLabel();
    myAbkButton->setVisible(articleClass.canModifyABK());
    // The caption's container is hidden along with the button; otherwise its text and help button
    // would stay behind above an empty cell.
    myOptimizationCaption->setVisible(articleClass.canModifyABK());
    updateProductInfo();
    myProductModel->setArticleClass(articleClass);
    // The size hint follows the entries, so it is taken after the refill; the minimum width then
    // keeps the longest format readable.
    myProductEdit->setMinimumWidth(myProductEdit->sizeHint().width());
    // One article that can have a border colour is enough to offer the editor for the whole class.
    const bool borderColors = KXArticleList(myProductModel->articles()).anyCanHaveBorderColor();
    myBorderColorEditor->setVisible(borderColors);
    myBorderColorCaption->setVisible(borderColors);
}

void KXFotoModeWidget::fillPaperBox(const KXArticleClass& articleClass)
{
    // clear() and the first addItem() both change the current index, to -1 and then to 0. Without
    // the block, each would reach the controller as a change of paper by the user.
    const bool wasBlocked = myPaperBox->blockSignals(true);
    myPaperBox->clear();
    const QList<KXFotoPaperType> papers =
        KXAPMShippingGroupManager::instance()->fotoPaperTypes(articleClass.shippingGroup());
    // A choice needs at least two papers. With one, box and label are hidden, but the entry is
    // still added, so updatePaperType() can find it.
    myPaperBox->setVisible(papers.size() >= 2);
    myPaperLabel->setVisible(papers.size() >= 2);
    for (const KXFotoPaperType& paper : papers)
        myPaperBox->addItem(paper.visibleName(), int(paper.value()));
    // Restores the earlier state instead of plainly unblocking, so a block set by a caller
    // survives.
    myPaperBox->blockSignals(wasBlocked);
}

void KXFotoModeWidget::updateCropType(const KXCropType& cropType)
{
    // findData() gives -1 for a value that is not in the list. The box then shows no entry, and
    // userChangedCropping() ignores that index.
    myCropSelection->setCurrentIndex(myCropSelection->findData(int(cropType.value())));
}

void KXFotoModeWidget::updatePaperType(KXFotoPaperType paperType)
{
    // The value 0 names no paper, so the current choice stays instead of being cleared by a failed
    // search.
    if (paperType.value() == 0)
        return;
    myPaperBox->setCurrentIndex(myPaperBox->findData(int(paperType.value())));
}

void KXFotoModeWidget::userChangedCropping(int index)
{
    if (index < 0)
        return;
    myController->userChangedCropping(KXCropType::fromValue(myCropSelection->itemData(index).toInt()));
}

void KXFotoModeWidget::userChangedPaperType(int index)
{
    // An index of -1 gives an invalid variant and is passed on as paper type 0, unlike in
    // userChangedCropping(), which drops it. updatePaperType() in turn ignores a 0 coming back.
    const QVariant data = myPaperBox->itemData(index);
    myController->userChangedPaperType(KXFotoPaperType::fromValue(data.isValid() ? data.toInt() : 0));
}

void KXFotoModeWidget::userChangedCurrentProduct(int index)
{
    // The product model keeps a KXArticleId as item data. If the variant holds nothing that
    // converts to it, value() returns a default-constructed id.
    const QVariant id = myProductEdit->itemData(index);
    myController->userChangedCurrentProduct(KXArticle::createFromArticleId(id.value<KXArticleId>().value));
}

void KXFotoModeWidget::photoSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The check box follows the list: with 12 prints, 12 selected ones check it, and deselecting
    // one leaves 11 and unchecks it.
    mySelectAllBox->setChecked(myFotoListView->selectedIndexes().size() == myController->listModel()->rowCount());
}

void KXFotoModeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    KXFotoModeController::instance()->showContextMenu(this);
    // Accepting the event keeps it from travelling on to the parent widget, which could otherwise
    // open a menu of its own.
    event->accept();
}
