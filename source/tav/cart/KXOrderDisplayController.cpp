/*
 * Keeps the cart page in step with the cart and carries out what the user does on it. A click on a
 * row arrives in followLink, which finds the position by its number, runs one operation and then
 * has the cart file written; the operations change the shared KXOrderGroup and redraw through
 * updateContent. Ordering runs through startWizard, which switches the models to print rendering,
 * shows the wizard, removes what was ordered and switches the rest back. A photo book and its
 * slipcase are two positions joined by a project identifier, and findSlipcaseItem is the one place
 * that follows this link. The page's widgets may be missing, so each use tests them first.
 */
#include "KXOrderDisplayController.h"

#include "KXAPMDataBase.h"
#include "KXAPMGlobalStatus.h"
#include "KXAPMShippingGroupManager.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXCustomer.h"
#include "KXDirectoryConfig.h"
#include "KXEditorLauncher.h"
#include "KXEditorStartParameter.h"
#include "KXFileHandler.h"
#include "KXFotoModeStartParameter.h"
#include "KXGenericKeyAccountController.h"
#include "KXItemPrintFun.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXMemoryFragmentationChecker.h"
#include "KXFotoSafeContainer.h"
#include "KXModel.h"
#include "KXModelFactory.h"
#include "KXModelFotoBook.h"
#include "KXModelSlipcase.h"
#include "KXModelLoadController.h"
#include "KXMyAccountDialogController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderRendererShopCart.h"
#include "KXOrderSaver.h"
#include "KXOrderSourceChoiceWidget.h"
#include "KXOrderStatisticMemo.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderingDetails.h"
#include "KXPlatformIndependent.h"
#include "KXProductPropertiesDialogController.h"
#include "KXProjectRegistry.h"
#include "KXRequest.h"
#include "KXRequestCommon.h"
#include "KXRequestEditor.h"
#include "KXRequestGenericKeyAccount.h"
#include "KXSelectAddOnVariantDialog.h"
#include "KXWizard.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <memory>

namespace {

// Classes are bit masks. The slipcase bit lies inside PRODUCT_CLASSES (bits 0 to 17), so slipcases
// are handled as designed products too. The supplement mask covers bits 22 to 36, which includes
// the video bit 24 and shares no bit with the product classes.
const KXArticleClass CART_SLIPCASE_CLASS(0x4000);
const KXArticleClass CART_VIDEO_ADD_ON_CLASS(0x1000000);
const KXArticleClass CART_SUPPLEMENT_CLASSES(0x1fffc00000LL);
const KXArticleClass CART_PHOTO_BOOK_CLASS(0x1);
// All classes of designed products.
const qint64 PRODUCT_CLASSES = 0x3ffff;

// Gives null for a null item, for a position without an ordered item and for one of another kind,
// because qobject_cast passes null through. Callers therefore need a single test, but must still
// check model() on their own.
KXItemPrintFun* designedProduct(const KXOrderItem* item)
{
    return item ? qobject_cast<KXItemPrintFun*>(item->orderedItem()) : nullptr;
}

} // namespace

KXOrderDisplayController::KXOrderDisplayController() : KXController(nullptr, nullptr)
{
    // Queued, so the redraw waits for a later turn of the event loop, after the code that
    // announced the new price list has returned. The two connections below use the default type
    // and run at once when emitted from the same thread.
    connect(KXAPMDataBase::instance(), &KXAPMDataBase::priceListUpdated, this,
            &KXOrderDisplayController::updateContent, Qt::QueuedConnection);
    connect(KXOrderGroup::instance(), &KXOrderGroup::pricesChanged, this, &KXOrderDisplayController::updateContent);
    connect(KXGenericKeyAccountController::instance(), &KXGenericKeyAccountController::updateOrderDisplayContent, this,
            &KXOrderDisplayController::updateContent);
}

// Fails in one case: the installation is generic, has no key account yet, and choosing one did not
// succeed. After a successful choice the page is redrawn at once, since logo, hint and prices are
// read anew there.
bool KXOrderDisplayController::checkEnterCondition()
{
    // Has to be a named variable: a temporary would end with this statement and cover none of the
    // calls below.
    const KXOrderStatisticMemo memo;
    KXGenericKeyAccountController* keyAccounts = KXGenericKeyAccountController::instance();
    if (KXKeyAccount::instance()->isGeneric() && !keyAccounts->hasBeenConfiguredToKeyAccount()) {
        if (!keyAccounts->selectKeyAccount()) {
            KXRequestGenericKeyAccount::instance()->keyAccountDownloadFailed();
            return false;
        }
        updateContent();
    }
    KXOrderGroup::instance()->ensureAllProductsAreOrderable();
    return true;
}

// Null just detaches the page from the widget. Hand a widget over once only, since a repeated call
// would connect its signals a second time and run changeOrderSource twice for one choice.
void KXOrderDisplayController::setOrderSourceChoiceWidget(KXOrderSourceChoiceWidget* widget)
{
    myChoiceWidget = widget;
    if (!widget)
        return;
    connect(widget, &KXOrderSourceChoiceWidget::userChangedOrderSource, this,
            &KXOrderDisplayController::changeOrderSource);
    // The way back: a source set in the global status by other code reaches the widget as well.
    // The direct call below brings a new widget to the current source without waiting for a
    // change.
    connect(KXAPMGlobalStatus::instance(), &KXAPMGlobalStatus::orderSourceChanged, widget,
            &KXOrderSourceChoiceWidget::chooseOrderSource);
    widget->chooseOrderSource();
}

bool KXOrderDisplayController::isGenericKeyaccount()
{
    return KXKeyAccount::instance()->isGeneric();
}

bool KXOrderDisplayController::isNotUnconfiguredMultiCustomerVersion()
{
    return !KXGenericKeyAccountController::instance()->isUnconfiguredGeneric();
}

bool KXOrderDisplayController::canOnlyCdPointOfSale()
{
    return KXOrderingDetails::instance()->canOnlyCdPointOfSale();
}

bool KXOrderDisplayController::showPartnerList()
{
    return isNotUnconfiguredMultiCustomerVersion() && canOnlyCdPointOfSale();
}

void KXOrderDisplayController::showPricesMayVaryLabel(bool show)
{
    if (myVaryLabel)
        myVaryLabel->setVisible(show);
}

void KXOrderDisplayController::gotoMode(KXProgramModeID mode)
{
    KXApplicationController::instance()->changeTo(mode);
}

void KXOrderDisplayController::gotoFotoMode(const KXFotoModeStartParameter& parameter)
{
    KXApplicationController::instance()->gotoFotoMode(parameter);
}

KXAPMStatus KXOrderDisplayController::globalAPMStatus()
{
    return KXAPMGlobalStatus::instance()->status();
}

void KXOrderDisplayController::aboutToShow()
{
    const KXOrderStatisticMemo memo;
    updateContent();
    // Looks at every photo of the cart: a turn of the event loop later, so
    // that the page of a large cart is not built and checked in one block.
    QTimer::singleShot(0, KXMemoryFragmentationChecker::instance(),
                       &KXMemoryFragmentationChecker::checkFragmentationInCart);
}

// Rebuilds the whole page instead of patching rows, so it can be called after any change of the
// cart. The old row widgets are gone afterwards; no pointer to them may be kept across this call.
void KXOrderDisplayController::updateContent()
{
    if (!myUpdatesEnabled)
        return;
    // The page asks the cart for its prices many times: each order is walked once.
    const KXOrderStatisticMemo memo;
    // Counts only rebuilds that really run; calls made while updates are disabled do not show up
    // here.
    ++myContentUpdates;
    // Read before fillView, because the area gets a new content widget there and the position
    // would otherwise be lost.
    const int scrollValue = myScrollArea ? myScrollArea->verticalScrollBar()->value() : 0;
    updateKeyAccountLogo();
    fillView();
    updateTotalPrices();
    const KXAPMStatus status = globalAPMStatus();
    const bool showPrices = KXOrderGroup::showPrices(status);
    showPricesMayVaryLabel(status.isCDPointOfSale());
    // The members are guarded pointers, which turn null when the page's widgets are destroyed,
    // hence the test of each one.
    for (QLabel* label : {myVatLabel.data(), myTotalTextLabel.data(), myTotalPriceLabel.data()}) {
        if (label)
            label->setVisible(showPrices);
    }
    updateStartWizardButton();
    // The scroll bar limits the value to its range: if rows were removed and the old position lies
    // beyond the new end, the page stops at the end.
    if (myScrollArea)
        myScrollArea->verticalScrollBar()->setValue(scrollValue);
}

void KXOrderDisplayController::updateKeyAccountLogo()
{
    const QPixmap logo = KXGenericKeyAccountController::instance()->keyAccountLogo();
    // The logo is sent even when it is null, so that the previous account's picture is replaced;
    // the last signal then tells receivers whether there is one to show.
    emit changeKeyAccountLogo(logo);
    emit changeKeyAccountHint(KXGenericKeyAccountController::instance()->keyAccountHint());
    emit enableKeyAccountLogo(!logo.isNull());
}

void KXOrderDisplayController::fillView()
{
    if (!myScrollArea)
        return;
    QWidget* content = KXOrderRendererShopCart().render(myScrollArea, globalAPMStatus());
    // Leaves room for the vertical scroll bar beside the rows: content at least 600 wide and a bar
    // of 17 give a minimum of 617.
    myScrollArea->setMinimumWidth(content->minimumSizeHint().width() +
                                  myScrollArea->verticalScrollBar()->sizeHint().width());
    // The scroll area takes ownership of the new content and deletes the one it held before.
    myScrollArea->setWidget(content);
}

// Can run without updateContent, and unlike it also works while updates are disabled.
void KXOrderDisplayController::updateTotalPrices()
{
    writePriceToLabel(myTotalPriceLabel, KXOrderGroup::instance()->totalFinalPrice(globalAPMStatus(), true));
    if (myChoiceWidget)
        myChoiceWidget->updatePriceLabels();
}

void KXOrderDisplayController::writePriceToLabel(QLabel* label, const KXMoney& price)
{
    if (!label)
        return;
    // The two price texts differ only in the last flag, which is set for the secondary currency.
    // Both go into one unbreakable line, so that the amounts are not torn apart in a narrow label.
    QString text = QStringLiteral("<b>%1</b>").arg(price.fullText(true, true, false));
    if (KXMoney::hasSecondaryCurrency())
        text += QStringLiteral(" / <b>%1</b>").arg(price.fullText(true, true, true));
    label->setText(QStringLiteral("<qt><nobr>%1</nobr></qt>").arg(text));
}

void KXOrderDisplayController::updateStartWizardButton()
{
    if (!myWizardButton)
        return;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const bool valid = cart->isValid();
    myWizardButton->setToolTip(valid ? tr("Startet den Bestellvorgang")
                                     : tr("Bitte wählen Sie eine andere Bezahlweise, um die Bestellung starten zu "
                                          "können."));
    // The tooltip depends on validity alone, but the button needs more: a valid cart that is empty
    // or holds deprecated products keeps the normal tooltip and a disabled button.
    myWizardButton->setEnabled(valid && !cart->isEmpty() && !cart->containsDeprecatedProducts());
}

QString KXOrderDisplayController::selectedOrderSourceLogText() const
{
    // Without a page the status knows the order way just as well.
    if (myChoiceWidget)
        return myChoiceWidget->selectedOrderSource().toLogString();
    return globalAPMStatus().orderSource().toLogString();
}

void KXOrderDisplayController::changeOrderSource(KXOrderSource theNewOrderSource)
{
    KXLogger::instance()->legacyLog(
        QStringLiteral("CART ACTION:changeOrderSource VALUE:%1").arg(selectedOrderSourceLogText()));
    // Must come before the two updates, which read the order source back from the global status.
    KXAPMGlobalStatus::instance()->setOrderSource(theNewOrderSource);
    // Not made redundant by the next call: updateContent returns early while updates are disabled,
    // and the total still has to follow the new source.
    updateTotalPrices();
    updateContent();
}

// Goes straight to the wizard, without the guard against a second start and without the change to
// the home page that the slot below adds.
void KXOrderDisplayController::startWizard()
{
    startWizard(globalAPMStatus(), true);
}

void KXOrderDisplayController::startWizardAndRaiseHomePageIfSuccess()
{
    startWizardAndRaiseHomePageIfSuccess(globalAPMStatus(), true);
}

// The one entry that passes false for net; the flag travels unchanged to the wizard factory, which
// chooses the wizard with it.
void KXOrderDisplayController::startTurboOrder()
{
    startWizardAndRaiseHomePageIfSuccess(globalAPMStatus(), false);
}

void KXOrderDisplayController::startWizardAndRaiseHomePageIfSuccess(const KXAPMStatus& status, bool net)
{
    // The wizard runs in a nested loop; a second click there must not start another.
    static bool allreadyRunning = false;
    if (allreadyRunning)
        return;
    allreadyRunning = true;
    startWizard(status, net);
    // startWizard has already removed the ordered positions here, so an empty cart means there is
    // nothing left to show. Remaining positions, as after a cancelled wizard, keep the user on the
    // cart page.
    if (KXOrderGroup::instance()->isEmpty(status))
        KXApplicationController::instance()->raiseHomePage();
    allreadyRunning = false;
}

// The order of steps matters: customer data and print rendering have to be ready before the wizard
// opens, and the cart is cleared before it is redrawn and returned to editing. The steps after the
// dialog run for a cancelled wizard too.
void KXOrderDisplayController::startWizard(const KXAPMStatus& status, bool net)
{
    KXCustomer::instance()->init(KXApplicationConfig::instance()->acceptNewsLetter());
    prepareForOrder();
    KXLogger::instance()->legacyLog(
        QStringLiteral("CART ACTION:startWizard VALUE:%1").arg(selectedOrderSourceLogText()));
    // The factory may return null; then no dialog is shown, but the clean-up below still runs and
    // undoes prepareForOrder.
    std::unique_ptr<KXWizard> wizard(KXOrderWizardFactory::instance()->createAppropriateWizard(status, net));
    if (wizard)
        KXRequest::execDialog(wizard.get());
    // Destroyed here and not at the end of the method, so that no wizard page is alive while
    // positions are removed below.
    wizard.reset();
    // Only a first step: updateContent below sets the final state from the cart, for example
    // disabled when it is now empty.
    if (myWizardButton)
        myWizardButton->setEnabled(true);
    // Before the clean-up, which forgets the order ids.
    QString orderIds;
    QString eMail;
    orderIdsAndEmailForSatisfaction(&orderIds, &eMail);
    clearAllOrders(status);
    updateContent();
    // Reaches just the models still in the cart; those of removed positions need no switch back.
    prepareForEditing();
    KXRequestCommon::instance()->askForUserSatisfactionFeedbackIfNecessary(orderIds, eMail);
}

// Positions without a loaded model are left out, so the callers can use each entry untested. The
// models still belong to their products; do not keep the list across a change of the cart.
QList<KXModel*> KXOrderDisplayController::productsOfTheCart()
{
    QList<KXModel*> models;
    for (KXOrderableItem* item : KXOrderGroup::instance()->orderableContent(KXArticleClass(PRODUCT_CLASSES))) {
        if (auto* product = qobject_cast<KXItemPrintFun*>(item)) {
            if (KXModel* model = product->model())
                models << model;
        }
    }
    return models;
}

void KXOrderDisplayController::prepareForOrder()
{
    for (KXModel* model : productsOfTheCart())
        model->prepareForPdfRendering();
}

// The counterpart of prepareForOrder. A model left in print rendering would be drawn that way when
// it is edited again.
void KXOrderDisplayController::prepareForEditing()
{
    for (KXModel* model : productsOfTheCart())
        model->prepareForEditorRendering();
}

void KXOrderDisplayController::orderIdsAndEmailForSatisfaction(QString* orderIds, QString* eMail) const
{
    QStringList ids;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    // The id belongs to the shipping group, so positions of one group repeat it: two positions in
    // group 17's order and one in another give three entries, the first id twice.
    for (const KXOrderItem* item : cart->orderedItems())
        ids << cart->orderId(item->shippingGroupId()).toString(false);
    *orderIds = ids.join(QLatin1Char(','));
    *eMail = KXCustomer::instance()->get(KXCustomerFieldType(1));
}

// The status is not read; the group ids come from the shipping group manager alone.
void KXOrderDisplayController::clearAllOrders(const KXAPMStatus&)
{
    // Every status knows all shipping groups of the price model. The saver
    // rewrites the cart file (removing it when nothing is left) and removes
    // the ordered positions' own files.
    KXOrderSaver::instance()->removeTransmitted(KXAPMShippingGroupManager::instance()->shippingGroupIDs());
}

// Opens the same dialog as showMyAccount, but first initialises the customer with the newsletter
// setting of the configuration.
void KXOrderDisplayController::startMyAccountWizard()
{
    KXCustomer::instance()->init(KXApplicationConfig::instance()->acceptNewsLetter());
    KXMyAccountDialogController::instance()->showMyAccountDialog(0x40a901);
}

void KXOrderDisplayController::showMyAccount()
{
    KXMyAccountDialogController::instance()->showMyAccountDialog(0x40a901);
}

void KXOrderDisplayController::followLink(const QUrl& url)
{
    if (url.scheme().toLower() == QLatin1String("http")) {
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(url.toString());
        return;
    }
    // A link is a command, a number and an optional payload: "amount-12-3" gives amount, 12 and 3.
    // The payload is group 4, because group 3 includes its dash. The dash after the command also
    // keeps "deleteall-5" from being taken for "delete".
    static const QRegularExpression linkPattern(
        QStringLiteral("^(save|edit|gotofoto|delete|deleteall|deletearticles|amount|addslipcase)-(\\d+)(-(.+))?$"));
    const QString link = url.fragment();
    const QRegularExpressionMatch match = linkPattern.match(link);
    if (!match.hasMatch()) {
        qWarning().noquote() << QStringLiteral("unbekannter Link: %1").arg(link);
        return;
    }
    const QString command = match.captured(1);
    const QString number = match.captured(2);
    const QString payload = match.captured(4);
    KXOrderGroup* cart = KXOrderGroup::instance();
    // The number is a position's id only for some commands. For deleteall and deletearticles it is
    // a shipping group, for gotofoto an article class, so a null or chance result is ignored for
    // those three.
    KXOrderItem* item = cart->findOrderItem(number.toInt());
    const bool needsItem = command != QLatin1String("gotofoto") && command != QLatin1String("deleteall") &&
                           command != QLatin1String("deletearticles");
    if (!item && needsItem) {
        qWarning().noquote() << QStringLiteral("Link zeigt auf ungueltige ID: %1").arg(link);
        return;
    }
    // save and gotofoto leave the cart as it is and return early, past the writing of the cart
    // file at the end.
    if (command == QLatin1String("save")) {
        save(item);
        return;
    }
    if (command == QLatin1String("gotofoto")) {
        // Read as a 64-bit number, since article classes can use bits above 31.
        KXApplicationController::instance()->gotoFotoMode(KXFotoModeStartParameter(KXArticleClass(number.toLongLong())));
        return;
    }
    if (command == QLatin1String("edit")) {
        edit(item);
    } else if (command == QLatin1String("delete")) {
        if (KXRequestCommon::instance()->askRemoveFromOrderOK())
            remove(item);
    } else if (command == QLatin1String("deleteall")) {
        if (KXRequestCommon::instance()->askRemoveImagesFromOrderOK())
            deleteOrder(KXShippingGroupId(number.toInt()));
    } else if (command == QLatin1String("deletearticles")) {
        // Created before the question, which shows the article's name to the user.
        const KXArticle article = KXArticle::createFromArticleId(payload.toInt());
        if (KXRequestCommon::instance()->askRemoveSomeImagesFromOrderOK(article.name()))
            deleteFromOrder(KXShippingGroupId(number.toInt()), article);
    } else if (command == QLatin1String("amount")) {
        // A missing or unreadable payload becomes 0, which changeAmount treats as no change:
        // "amount-12" just redraws the page.
        changeAmount(item, payload.toUInt());
    } else if (command == QLatin1String("addslipcase")) {
        // Silent, so a click on the link leads to the editor without a further question.
        addSlipcase(item, KXArticle::createFromArticleId(payload.toInt()), true);
    }
    // remove, changeAmount and the delete operations do not call the saver themselves. Code that
    // calls them directly has to do this step too.
    KXOrderSaver::instance()->updateOrder();
}

void KXOrderDisplayController::save(KXOrderItem* item)
{
    KXItemPrintFun* product = designedProduct(item);
    if (!product || !product->model())
        return;
    KXModel* model = product->model();
    // A book with its slipcase is saved with it, the slipcase beside the
    // book's file and linked to the book's id after the save.
    const KXItemPrintFun* slipcase = model->belongsToBundle() ? designedProduct(findSlipcaseItem(item)) : nullptr;
    // A slipcase that is saved itself takes the second branch, because findSlipcaseItem returns
    // null for it.
    if (slipcase && slipcase->model())
        KXModelLoadController::instance()->saveProjectAs(model, slipcase->model());
    else
        KXModelLoadController::instance()->saveProjectAs(model);
}

// A book takes its slipcase along, but a slipcase goes alone and leaves the book's link to its
// caller, as in removeSlipcase. The item must not be used after this call.
void KXOrderDisplayController::remove(KXOrderItem* item)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    KXOrderItem* slipcase = findSlipcaseItem(item);
    if (slipcase) {
        // The link is dropped before the slipcase goes, so the book does not name a partner that
        // has left the cart.
        if (designedProduct(item))
            item->removeBundledProjectIdentifier();
        cart->remove(slipcase);
    }
    cart->remove(item);
    updateContent();
}

// An amount of 0 does not remove the position: the old amount stays, and the redraw puts it back
// on the page.
void KXOrderDisplayController::changeAmount(KXOrderItem* item, unsigned amount)
{
    if (amount != 0) {
        item->setAmount(amount);
        // Books and slipcases are kept in equal number: 3 books get 3 slipcases. It works in this
        // direction only, as a slipcase finds no partner.
        if (KXOrderItem* slipcase = findSlipcaseItem(item))
            slipcase->setAmount(amount);
    }
    updateContent();
}

void KXOrderDisplayController::deleteOrder(const KXShippingGroupId& id)
{
    KXOrderGroup::instance()->removeAll(KXShippingGroupIdList() << id);
    updateContent();
}

void KXOrderDisplayController::deleteFromOrder(const KXShippingGroupId& id, const KXArticle& article)
{
    KXOrderGroup::instance()->remove(id, article);
    updateContent();
}

void KXOrderDisplayController::edit(KXOrderItem* item)
{
    // Asked before anything changes, because remove at the end takes the slipcase out of the cart
    // as well; a refusal leaves everything as it was.
    if (findSlipcaseItem(item) && !KXRequestCommon::instance()->askEditAndRemoveSlipcase())
        return;
    KXItemPrintFun* product = designedProduct(item);
    if (!product)
        return;
    KXModel* model = product->model();
    // Without its model or its project's files the product can only be
    // edited as a copy.
    const bool filesGone =
        model && model->file().isEmpty() &&
        QDir(model->safeContainer()->temporaryDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
            .isEmpty();
    // Files count as gone only if the project has no saved file and its temporary folder is empty;
    // a single hidden file there is enough to edit the original. The copy is requested first, as
    // it needs the model of the position.
    if (!model || filesGone) {
        editCopy(item);
        remove(item);
        return;
    }
    product->cleanupSupplements();
    KXEditorLauncher::instance()->enterEditorMode(model, nullptr, KXEditorStartParameter());
    // The project is about to leave the cart, so it counts as changed even if the user alters
    // nothing in the editor.
    model->setModified(true);
    // Comes last, since the item and its product are needed up to this point.
    remove(item);
}

// Only sends the request, with the position's own article as target; convertProduct sends the same
// signal with the article chosen by the user.
void KXOrderDisplayController::editCopy(const KXOrderItem* item)
{
    KXItemPrintFun* product = designedProduct(item);
    if (product && product->model())
        emit pleaseEditCopy(product->model(), item->article());
}

// Works from book to slipcase only. Returning null for a slipcase stops the pairwise operations,
// such as remove and changeAmount, from running back to the book.
KXOrderItem* KXOrderDisplayController::findSlipcaseItem(const KXOrderItem* item) const
{
    if (!item || item->hasArticleClass(CART_SLIPCASE_CLASS))
        return nullptr;
    const KXProjectIdentifier partnerId = item->bundledProjectIdentifier();
    if (!partnerId.isValid())
        return nullptr;
    KXOrderItem* partner = KXOrderGroup::instance()->findOrderItem(partnerId);
    // The identifier may name a project that is not in the cart, or a partner that is no slipcase;
    // both count as having none.
    return partner && partner->hasArticleClass(CART_SLIPCASE_CLASS) ? partner : nullptr;
}

void KXOrderDisplayController::addSlipcase(const KXOrderItem* theItem, KXArticle theAddOn, bool silent)
{
    if (!silent && !KXRequestCommon::instance()->askAddSlipcase()) {
        // Nothing was added, but the control the user clicked may show otherwise; the redraw
        // brings the page back to the cart's state.
        updateContent();
        return;
    }
    KXItemPrintFun* book = designedProduct(theItem);
    if (!book || !book->model()) {
        updateContent();
        return;
    }
    KXModel* bookModel = book->model();
    KXModel* model = KXModelFactory::createFullModel(theAddOn, false);
    auto* slipcase = qobject_cast<KXModelSlipcase*>(model);
    // The link and the cover are set up only for a real pair of slipcase and photo book. Any other
    // model goes to the editor without them.
    if (slipcase && qobject_cast<KXModelFotoBook*>(bookModel)) {
        slipcase->setBundledProjectIdentifier(bookModel->projectIdentifier(), bookModel);
        slipcase->copyMVDCover(bookModel);
        KXProjectRegistry* registry = KXProjectRegistry::instance();
        // The slipcase now carries the book's identifier. If the registry has no file for it, the
        // book's save file in the cart is entered, so that the identifier leads to a project.
        if (!registry->projectFileExists(bookModel->projectIdentifier()))
            registry->setPath(bookModel->projectId(), QUrl::fromLocalFile(book->saveFile().absoluteFilePath()));
    }
    // The editor puts the slipcase into the cart; until then the page stays.
    KXEditorLauncher::instance()->enterEditorMode(model, nullptr, KXEditorStartParameter());
}

void KXOrderDisplayController::removeSlipcase(const KXOrderItem* theItem, KXArticle theAddOn)
{
    KXOrderItem* slipcase = findSlipcaseItem(theItem);
    // Another slipcase than the one named is left alone, without a question.
    if (!slipcase || slipcase->article() != theAddOn)
        return;
    if (!KXRequestCommon::instance()->askRemoveSlipcaseFromOrderOK()) {
        updateContent();
        return;
    }
    remove(slipcase);
    // Needed here because remove was given the slipcase, not the book. During the redraw inside
    // remove the identifier is still set, but no partner is found for it in the cart.
    theItem->removeBundledProjectIdentifier();
}

void KXOrderDisplayController::addSupplement(const KXOrderItem* item, const KXArticle& addOn,
                                             const KXConfiguredArticleVariant& variant)
{
    // A slipcase has a design of its own and so becomes a position instead of a supplement; here
    // the user is asked first.
    if (addOn.hasArticleClass(CART_SLIPCASE_CLASS)) {
        addSlipcase(item, addOn, false);
        return;
    }
    KXItemPrintFun* product = designedProduct(item);
    if (!product || !addOn.isValid())
        return;
    product->addSupplement(addOn, variant.toArticleVariants());
    updateContent();
    // Written here because this method is also reached without followLink, for example from
    // selectAddOnVariant.
    KXOrderSaver::instance()->updateOrder();
}

void KXOrderDisplayController::addSupplement(const KXOrderItem* item, const KXPriceClass& priceClass,
                                             const KXConfiguredArticleVariant& variant)
{
    if (!item)
        return;
    const KXArticle addOn = findAddOn(item->article(), priceClass);
    if (designedProduct(item))
        addSupplement(item, addOn, variant);
    // The video runtime covers the book's slipcase as well.
    if (KXOrderItem* slipcase = findSlipcaseItem(item)) {
        // The price class is passed on, not the article found for the book, so that the add-on is
        // looked up again for the slipcase's own article. The recursion ends there, since a
        // slipcase has no slipcase.
        if (addOn.hasArticleClass(CART_VIDEO_ADD_ON_CLASS))
            addSupplement(slipcase, priceClass, variant);
    }
}

void KXOrderDisplayController::removeSupplement(const KXOrderItem* item, const KXArticle& addOn)
{
    if (addOn.hasArticleClass(CART_SLIPCASE_CLASS)) {
        removeSlipcase(item, addOn);
        return;
    }
    KXItemPrintFun* product = designedProduct(item);
    // Articles outside the supplement classes are ignored, so a wrong article cannot take anything
    // off the product.
    if (!product || !addOn.hasArticleClass(CART_SUPPLEMENT_CLASSES))
        return;
    product->removeSupplement(addOn);
    updateContent();
    KXOrderSaver::instance()->updateOrder();
}

KXArticle KXOrderDisplayController::findAddOn(const KXArticle& article, const KXPriceClass& priceClass)
{
    // The catalogue finds add-ons by price class alone; some are made for
    // certain products only.
    const KXArticle addOn = article.findDependentArticle(priceClass);
    // An empty list means the add-on fits any product. With a list of 101 and 102, article 101
    // gets the add-on and article 103 an invalid article, which callers test with isValid.
    if (addOn.addOnFor().isEmpty() || addOn.addOnFor().contains(article.articleId()))
        return addOn;
    return KXArticle();
}

void KXOrderDisplayController::selectAddOnVariant(const KXOrderItem* theItem, KXArticle theAddOn)
{
    KXItemPrintFun* product = designedProduct(theItem);
    if (!product || !theAddOn.isValid())
        return;
    const KXArticle productArticle = product->article();
    const QString priceClass = theAddOn.priceClass();
    // Without variants in this price class there is nothing to choose or toggle.
    if (!productArticle.hasVariants(priceClass))
        return;
    if (productArticle.hasMultipleVariants(priceClass)) {
        KXSelectAddOnVariantDialog dialog(nullptr, theAddOn, productArticle);
        dialog.setSelectedVariant(theAddOn.selectedVariants());
        // 1 is the dialog's accepted result; closing or cancelling it leaves the product
        // unchanged.
        if (dialog.exec() == 1)
            addSupplement(theItem, theAddOn, dialog.selectedVariant());
        return;
    }
    const KXConfiguredArticleVariant variant(theAddOn.possibleVariants(QString()).defaultVariants());
    // The catalogue's article carries no chosen variant; the product's own
    // copy of the add-on tells whether it is applied as well.
    const KXArticle applied = product->model() ? product->model()->addOn(KXPriceClass(priceClass)) : KXArticle();
    // One variant makes a switch: the first call adds the default variant, the next removes it.
    // The product's own copy is preferred for removal, because it carries the variant that was
    // applied.
    if (theItem->supplementIsApplied(theAddOn) || applied.isValid())
        removeSupplement(theItem, applied.isValid() ? applied : theAddOn);
    else
        addSupplement(theItem, theAddOn, variant);
}

KXArticle KXOrderDisplayController::findEnvelope(const KXArticle& article)
{
    const KXArticle envelope = findAddOn(article, KXPriceClass::create(QStringLiteral("ECC1")));
    if (envelope.isValid())
        return envelope;
    return findAddOn(article, KXPriceClass::create(QStringLiteral("ECC2")));
}

namespace {

// The one position of a cart of one position, when envelopes fit it.
KXOrderItem* envelopeCandidate(KXArticle* envelope)
{
    const KXOrderGroup* cart = KXOrderGroup::instance();
    if (cart->orderedArticles().size() != 1)
        return nullptr;
    const KXArticle article = cart->firstOrderedArticle();
    *envelope = KXOrderDisplayController::findEnvelope(article);
    if (!envelope->isValid())
        return nullptr;
    // Positions are counted as well as articles: two positions of this article class give null
    // although only one article was ordered. The envelope is already filled in then, so callers
    // must go by the returned item.
    const KXOrderItemList items = cart->orderItemsForArticleClass(article.articleClass());
    return items.size() == 1 ? items.first() : nullptr;
}

} // namespace

void KXOrderDisplayController::addEnvelopes()
{
    KXArticle envelope;
    // Ends in the switch of selectAddOnVariant, so with a single envelope variant a second call
    // takes the envelopes off again.
    if (KXOrderItem* item = envelopeCandidate(&envelope))
        selectAddOnVariant(item, envelope);
}

void KXOrderDisplayController::convertProduct()
{
    const KXOrderItemList books = KXOrderGroup::instance()->orderItemsForArticleClass(CART_PHOTO_BOOK_CLASS);
    if (books.isEmpty())
        return;
    KXOrderItem* item = books.first();
    KXItemPrintFun* product = designedProduct(item);
    if (!product || !product->model())
        return;
    KXModel* model = product->model();
    const KXArticle target = KXProductPropertiesDialogController::instance()->showBookDialogForConversion(model);
    if (!target.isValid())
        return;
    // The question comes up only when the same article was chosen. Another article, or a yes,
    // requests a copy and leaves this book in the cart; a no means one more of the same book, so
    // an amount of 2 becomes 3.
    if (target != model->article() || KXRequestEditor::instance()->askChangeExistingBook()) {
        emit pleaseEditCopy(model, target);
        return;
    }
    item->setAmount(item->amount() + 1);
    updateContent();
    KXOrderSaver::instance()->updateOrder();
}
