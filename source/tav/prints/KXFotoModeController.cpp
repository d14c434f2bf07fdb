/*
 * Carries user input from the photo prints page into the order list and into the values kept for
 * later prints. setArticleClass() prepares the paper, border colour and crop type of a product
 * class, and setWidget() connects the page. The slots for amount, product, crop type and ABO state
 * share one pattern: remember the value, then pass it with the selected positions to the list
 * model. Price texts take a separate path: updateDisplay() starts a delay, after which
 * updateTotalImagesText() asks the cart and sends the answers out as signals. Photos enter through
 * addFotos() and leave again if they later turn out to be unhealthy.
 */
#include "KXFotoModeController.h"

#include "KXAPMGlobalStatus.h"
#include "KXAPMShippingGroupManager.h"
#include "KXAmountLineEdit.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXArticleClassPropertyManager.h"
#include "KXBorderColorConfig.h"
#include "KXComponentSelectionWidget.h"
#include "KXDockWidgetManager.h"
#include "KXFotoEditPoolItem.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoModeWidget.h"
#include "KXFotoOrderProject.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoStatusRegistry.h"
#include "KXGUISettings.h"
#include "KXLogger.h"
#include "KXModelSettings.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderListModel.h"
#include "KXOrderListView.h"
#include "KXPriceListDialogController.h"
#include "KXProactiveHelpController.h"
#include "KXProductDefaults.h"
#include "KXProductListModel.h"
#include "KXRequestFoto.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QToolTip>

namespace {
// The left dock's tabs that mode 8 hides: the content tabs and the
// page-count and map-options tabs; it shows the photos tab.
const int FOTO_MODE_HIDDEN_TABS[] = {3, 4, 5, 1, 2, 7, 8, 9, 10, 11, 18, 20, 21, 19};
constexpr int FOTO_MODE_PHOTOS_TAB = 6;
QString usageFlag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
}

KXFotoModeController::KXFotoModeController()
    : KXController(nullptr, "KXFotoModeController"),
      myCurrentArticle(KXArticle::null()),
      myABOState(KXModelSettings::instance()->defaultABKSetting()),
      myProject(std::make_unique<KXFotoOrderProject>())
{
    // Single shot, so that a start leads to one timeout and the timer then rests until it is
    // started again.
    myRefreshTimer.setSingleShot(true);
    myHintTimer.setSingleShot(true);
    myHintTimer.setInterval(HINT_DELAY_MS);
    // Hands the list model this object as its source of print settings, so the model can ask for
    // the current article, crop type and ABO state when it needs them.
    myProject->listModel()->setNewPrintSettings(this);
    connect(&myRefreshTimer, &QTimer::timeout, this, &KXFotoModeController::updateDisplayNow);
    connect(&myHintTimer, &QTimer::timeout, this, &KXFotoModeController::showCheckAllHint);
    connect(&myFotoChangeListener, &KXFotoChangeListener::noticeNewAvailableBitmap, this,
            &KXFotoModeController::checkNewAvailableBitmap);
    connect(this, &KXFotoModeController::showPriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
    connect(this, &KXFotoModeController::longDiscountDescriptionChanged, KXProactiveHelpController::instance(),
            &KXProactiveHelpController::onPhotoModePhotosAmountChanged);
}

// The instance lives as long as the process; tests make it anew.
KXFotoModeController::~KXFotoModeController() = default;

QSize KXFotoModeController::iconSize() const
{
    KXOrderListView* view = fotoListView();
    // The fixed size stands in while there is no page, so callers get a usable size at any time.
    return view ? view->iconSize() : QSize(113, 113);
}

KXAPMPriceKey KXFotoModeController::currentPriceKey() const
{
    return KXAPMGlobalStatus::instance()->priceKey();
}

KXAPMStatus KXFotoModeController::currentAPMStatus() const
{
    return KXAPMGlobalStatus::instance()->status();
}

KXArticleClassPropertyManager* KXFotoModeController::productProperties() const
{
    return KXArticleClassPropertyManager::instance();
}

KXOrderListModel* KXFotoModeController::listModel() const
{
    return myProject->listModel();
}

KXOrderListView* KXFotoModeController::fotoListView() const
{
    // The page is a guarded pointer and may be null before setWidget() or after its deletion. The
    // view, selection and index getters pass that on as null or an empty list.
    return myPage ? myPage->fotoListView() : nullptr;
}

QItemSelectionModel* KXFotoModeController::selectionModel() const
{
    KXOrderListView* view = fotoListView();
    return view ? view->selectionModel() : nullptr;
}

QModelIndexList KXFotoModeController::selectedIndexes() const
{
    KXOrderListView* view = fotoListView();
    return view ? view->selectedIndexes() : QModelIndexList();
}

KXOrderItemList KXFotoModeController::selectedOrderItems() const
{
    // Without a page the selection is empty, so the user slots then change the remembered values
    // but no position.
    return listModel()->orderItems(selectedIndexes());
}

int KXFotoModeController::countFotos() const
{
    return listModel()->rowCount();
}

KXCropType KXFotoModeController::preferredCropping(const KXArticleClass& articleClass) const
{
    // Posters take the classic cut whatever the application configuration says; other classes get
    // the configured default.
    if (articleClass.mask() == POSTER_CLASS)
        return KXCropType(KXCropTypeEnum::Crop);
    return KXApplicationConfig::instance()->defaultCropType();
}

KXOrderItemList KXFotoModeController::orderItemsWithBorderColor() const
{
    KXOrderItemList result;
    for (KXOrderItem* position : listModel()->orderItems()) {
        // Decided per position by its article, so a list can hold prints with and without a border
        // colour side by side.
        if (position->article().canHaveBorderColor())
            result << position;
    }
    return result;
}

KXFotoSafeContainer* KXFotoModeController::currentSafeContainer() const
{
    return myProject->safeContainer();
}

KXProject* KXFotoModeController::project() const
{
    return myProject.get();
}

bool KXFotoModeController::checkLeaveCondition(KXProgramModeAbstract*)
{
    return true;
}

void KXFotoModeController::prepareModus()
{
    KXController::prepareModus();
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    // The component tabs may not exist; the rest of the preparation does not depend on them.
    if (KXComponentSelectionWidget* tabs = docks->componentSelection()) {
        for (int type : FOTO_MODE_HIDDEN_TABS)
            tabs->setTabVisible(KXTabWidgetType(type), false);
        tabs->raise(KXTabWidgetType(FOTO_MODE_PHOTOS_TAB));
    }
    // Entering the mode again resets the article to the default of the class, which replaces an
    // earlier choice of the user. Without a class there is no default to look up.
    if (myArticleClass != KXArticleClass(0)) {
        myCurrentArticle = KXProductDefaults::instance()->defaultArticle(myArticleClass);
        updateProductInfoText();
    }
    docks->showDockWidgets({KXDockWidgetManager::LeftDock, KXDockWidgetManager::LeftDockContainer});
}

void KXFotoModeController::setArticleClass(const KXFotoModeStartParameter& parameter)
{
    myCurrentAmount = 1;
    // Puts the list model on class 0 until the properties below are ready. The new class is set on
    // it after its paper type and border colour are stored.
    listModel()->setArticleClass(KXArticleClass(0));
    const KXArticleClass articleClass = parameter.articleClass();
    if (articleClass == KXArticleClass(0)) {
        qWarning() << " -- Unknown articleClass";
        return;
    }
    myArticleClass = articleClass;
    initializeArticleClassProperties(parameter);
    listModel()->setArticleClass(articleClass);
    // Must be set before croppingChanged() is emitted below, which carries this value to the
    // controls.
    myCurrentCropType = preferredCropping(articleClass);
    if (myPage)
        myPage->setArticleClass(articleClass);
    emit croppingChanged(myCurrentCropType);
    emit paperTypeChanged(productProperties()->paperType(articleClass));
    // Reads the border colour of myArticleClass, so it has to follow both the new class and its
    // properties.
    updateBorderColorButtonEnable();
}

void KXFotoModeController::initializeArticleClassProperties(const KXFotoModeStartParameter& parameter)
{
    KXArticleClassPropertyManager* properties = productProperties();
    const KXArticleClass articleClass = parameter.articleClass();
    // A colour chosen earlier for this class is kept; the configured default fills the gap for a
    // class that has none.
    if (!properties->hasBorderColor(articleClass))
        properties->setBorderColor(articleClass, KXBorderColorConfig::instance()->defaultBorderColor().second);

    KXAPMShippingGroupManager* groups = KXAPMShippingGroupManager::instance();
    const KXShippingGroupId group = articleClass.shippingGroup();
    KXFotoPaperType paper = parameter.fotoPaperType();
    // The paper is chosen in three steps: the one from the start parameter if the shipping group
    // offers it, else the one already stored for the class, else the group's default. If the
    // requested paper is not offered and the stored one has value 0, which counts as no paper, the
    // default wins.
    if (!groups->fotoPaperTypes(group).contains(paper)) {
        const KXFotoPaperType current = properties->paperType(articleClass);
        paper = properties->hasPaperType(articleClass) && current.value() != 0 ? current
                                                                               : groups->defaultFotoPaperType(group);
    }
    properties->setPaperType(articleClass, paper);
}

// Needs a page that already has its list view, selection model and select-all box. Call it once
// per page, since a second call with the same page would connect the slots twice and run them
// twice per signal.
void KXFotoModeController::setWidget(KXFotoModeWidget* page)
{
    myPage = page;
    KXOrderListView* view = page->fotoListView();
    connect(view, &KXOrderListView::editorValuesChanged, this, &KXFotoModeController::handleEditorValuesChanged);
    // Bound to the view's present selection model. Qt gives a view a new one when its model is
    // replaced, and this connection would not follow, so the model must be set before.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXFotoModeController::handleSelectionChanged);
    // clicked() comes from the user and not from setChecked(), so updating the box from the
    // program does not select or deselect anything.
    connect(page->selectAllBox(), &QAbstractButton::clicked, this, &KXFotoModeController::selectAll);
}

KXFotoModeWidget* KXFotoModeController::widget() const
{
    return myPage;
}

// Changes the article for later prints and the page's info text but leaves the selected positions
// alone, unlike userChangedCurrentProduct().
void KXFotoModeController::setCurrentArticle(const KXArticle& theArticle)
{
    myCurrentArticle = theArticle;
    updateProductInfoText();
}

void KXFotoModeController::setArticleClassInListView(const KXArticleClass& articleClass)
{
    listModel()->setArticleClass(articleClass);
}

void KXFotoModeController::updateProductInfoText()
{
    if (myPage)
        myPage->updateProductInfo();
}

void KXFotoModeController::setWarningsEnabled(bool enabled)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:setWarnings VALUE:%1").arg(usageFlag(enabled)));
    myWarningsEnabled = enabled;
}

void KXFotoModeController::setShowFilenames(bool on)
{
    if (KXOrderListView* view = fotoListView())
        view->setShowFilenames(on);
}

void KXFotoModeController::userChangedIconSize(int theColumnCount)
{
    if (KXOrderListView* view = fotoListView())
        view->setColumnCount(theColumnCount);
    // Stored even without a view, so the choice is not lost when there is no page.
    KXGUISettings::instance()->setUserIconSizeRight(theColumnCount);
}

void KXFotoModeController::linkActivated(const QString& theLink)
{
    // Matches by prefix, so a link with something after the word opens the price list too; other
    // links are ignored.
    if (theLink.startsWith(QLatin1String("pricelist")))
        emit showPriceList();
}

void KXFotoModeController::remove(const KXFoto& theFoto)
{
    // One photo can stand in several positions, and those the model finds for it go together.
    listModel()->removeOrderItems(listModel()->orderItems(theFoto));
}

// --- user changes -----------------------------------------------------------

void KXFotoModeController::userChangedCurrentAmount(int theAmount)
{
    KXAmountLineEdit* edit = myPage ? myPage->quantityEdit() : nullptr;
    // In plus-minus mode the number is a difference applied to the amounts the positions have. The
    // edit goes back to 0 for the next difference, and myCurrentAmount keeps its value because it
    // holds an absolute amount.
    if (edit && edit->plusMinusMode()) {
        listModel()->updateAmountsRelative(selectedOrderItems(), theAmount);
        edit->setAmount(0);
        return;
    }
    // Guards the log entry alone. The update below must run even for an equal value: with a
    // current amount of 2 and a selected position of 5, entering 2 still has to reach that
    // position.
    if (theAmount != myCurrentAmount)
        KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:userChangedCurrentAmount FROM:%1 TO:%2")
                                            .arg(myCurrentAmount)
                                            .arg(theAmount));
    myCurrentAmount = theAmount;
    listModel()->updateAmounts(selectedOrderItems(), theAmount);
    checkShowCheckAllHint(amountControl());
}

void KXFotoModeController::userChangedCurrentProduct(const KXArticle& newCurrentArticle)
{
    // Without an article class the new product is dropped and just the info text is refreshed.
    if (myArticleClass != KXArticleClass(0)) {
        if (newCurrentArticle != myCurrentArticle)
            KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:userChangedCurrentProduct FROM:%1 TO:%2")
                                                .arg(myCurrentArticle.orderTxtName(), newCurrentArticle.orderTxtName()));
        // Assigned after the log entry, which needs the old article for its FROM part.
        myCurrentArticle = newCurrentArticle;
        listModel()->changeProducts(selectedOrderItems(), newCurrentArticle);
        checkShowCheckAllHint(productControl());
    }
    updateProductInfoText();
}

void KXFotoModeController::userChangedCropping(const KXCropType& theCropType)
{
    if (theCropType != myCurrentCropType)
        KXLogger::instance()->legacyLog(
            QStringLiteral("FotoMode ACTION:userChangedCropping VALUE:%1").arg(theCropType.encode()));
    myCurrentCropType = theCropType;
    // Runs even if the crop type equals the remembered one, since selected positions may have
    // another.
    listModel()->updateCropping(selectedOrderItems(), theCropType);
    checkShowCheckAllHint(cropControl());
}

void KXFotoModeController::userChangedABO(bool theABOFlag)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FotoMode ACTION:userChangedABO VALUE:%1").arg(usageFlag(theABOFlag)));
    // Kept for later prints through currentABOState() as well as written into the selection below.
    myABOState = theABOFlag;
    listModel()->changeABOState(selectedOrderItems(), theABOFlag);
    checkShowCheckAllHint(aboControl());
}

void KXFotoModeController::userChangedPaperType(const KXFotoPaperType& thePaperType)
{
    KXLogger::instance()->legacyLog(
        QStringLiteral("FotoMode ACTION:userChangedPaperType VALUE:%1").arg(thePaperType.encode()));
    // A box standing on no entry names no paper: the class keeps its own.
    if (thePaperType.value() != 0)
        productProperties()->setPaperType(myArticleClass, thePaperType);
    // Paper belongs to the class and not to a position, so the whole list is marked as changed and
    // not just the selection.
    listModel()->markChangedItems(listModel()->orderItems());
}

void KXFotoModeController::setBorderColor(const QColor& theBorderColor)
{
    productProperties()->setBorderColor(myArticleClass, theBorderColor);
    // The colour is stored per class too, but it concerns just the positions whose article can
    // have one.
    listModel()->markChangedItems(orderItemsWithBorderColor());
}

void KXFotoModeController::updateBorderColorButtonEnable()
{
    // One suitable position is enough to enable the button; the colour is sent in both cases.
    emit borderColorStateChanged(!orderItemsWithBorderColor().isEmpty(),
                                 productProperties()->borderColor(myArticleClass));
}

// --- price texts ------------------------------------------------------------

void KXFotoModeController::updateDisplay()
{
    QMutexLocker locker(&myRefreshMutex);
    // Starting a running timer begins its delay anew, so a burst of calls ends in one refresh.
    // Calls at 0, 300 and 400 ms lead to a single run at about 900 ms.
    myRefreshTimer.start(REFRESH_DELAY_MS);
}

void KXFotoModeController::updateDisplayNow()
{
    // Held during the whole refresh. QMutex is not recursive by default, so nothing that runs
    // directly from the signals or cart calls below may call updateDisplay() on this thread.
    QMutexLocker locker(&myRefreshMutex);
    updateTotalImagesText();
}

void KXFotoModeController::updateTotalImagesText()
{
    if (myArticleClass == KXArticleClass(0))
        return;
    KXOrderGroup* cart = KXOrderGroup::instance();
    // Has to come before the queries, so that count, texts, cost and discounts are all taken from
    // the cart after this step.
    cart->ensureAllProductsAreOrderable();
    const int count = cart->totalItemCount(myArticleClass, currentAPMStatus());
    const QString shortText = cart->shortFotoOrderDescription(myArticleClass, currentAPMStatus());
    const QString longText = cart->longFotoOrderDescription(myArticleClass, currentAPMStatus());
    const KXMoney cost = cart->totalItemCost(myArticleClass, currentAPMStatus());
    const QStringList discounts = cart->longFotoOrderDiscountDescriptions(myArticleClass, currentAPMStatus());
    emit longPriceDesscriptionChanged(tr("Preisübersicht"), longText);
    emit shortPriceDescriptionChanged(shortText, cost);
    // Depends on the count of this article class, so it is false when the cart holds prints of
    // other classes alone.
    emit fotosAvailable(count > 0);
    emit longDiscountDescriptionChanged(discounts);
}

// --- photos -----------------------------------------------------------------

void KXFotoModeController::addFotos(const KXFotoList& theList)
{
    // The row count before the insertion is the first new row: with 4 prints present the new ones
    // start at row 4. Taken later, it would point behind them.
    const int first = countFotos();
    KXFotoSafeContainer* container = currentSafeContainer();
    KXFotoList fotos = container->safeChildren(theList.withoutVideoFrames(), 3);
    // Video frames are left out of the call above because they are saved as new pictures here.
    // They follow the photos, so a mixed list does not keep its order.
    for (const KXFoto& frame : theList.videoFrames())
        fotos << container->saveChildInNewFormat(frame, 4096, 3, 2);
    // Filtering after the copies are made checks the photos that will really be listed.
    fotos = fotos.onlyHealthy();
    // Registered for notices about their bitmaps, so that checkNewAvailableBitmap() can remove a
    // photo found to be broken after it was added.
    for (const KXFoto& foto : fotos)
        myFotoChangeListener.addFoto(foto);
    listModel()->addItems(fotos);
    // The first prints of a grid may be the first that take a border colour.
    updateBorderColorButtonEnable();
    // Replaces the old selection by the new rows, so the next change of a control applies to the
    // prints just added. Without a page the photos are still added, but nothing is selected.
    if (QItemSelectionModel* selection = selectionModel())
        selection->select(listModel()->allItemsStartingAt(first), QItemSelectionModel::ClearAndSelect);
    if (KXOrderListView* view = fotoListView()) {
        view->scrollToBottom();
        view->setFocus(Qt::OtherFocusReason);
    }
}

void KXFotoModeController::checkNewAvailableBitmap(const KXFoto& theFoto)
{
    // The notice arrives for good photos as well; these need no action here.
    if (!KXFotoStatusRegistry::instance()->isFotoUnhealthy(theFoto))
        return;
    // Turning warnings off silences the message but not the removal below.
    if (myWarningsEnabled)
        KXRequestFoto::warnBrokenFotoRemoved(theFoto);
    remove(theFoto);
}

void KXFotoModeController::fotoEdited(const KXFotoEditPoolItem& theFoto)
{
    // The source location tells whether the edited photo came from this list: "fotoorder:17"
    // matches and yields 17, while a location with other text around it is ignored. The expression
    // is static and so is built once.
    static const QRegularExpression origin(QStringLiteral("^fotoorder:(\\d+)$"));
    const QRegularExpressionMatch match = origin.match(theFoto.sourceLocation().toString());
    if (match.hasMatch())
        listModel()->replaceFoto(match.captured(1).toInt(), theFoto.foto());
}

void KXFotoModeController::undo()
{
    // Forwarded to the photo editor, as is redo(); this controller keeps no steps of its own here.
    KXFotoEditorInterface::instance()->undo();
}

void KXFotoModeController::redo()
{
    KXFotoEditorInterface::instance()->redo();
}
