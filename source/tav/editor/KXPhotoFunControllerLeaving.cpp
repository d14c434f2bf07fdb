#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXAreaSettingController.h"
#include "KXAreaStacking.h"
#include "KXAutoBookController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXUniqueFilenameMaker.h"
#include "KXPageNavigationController.h"
#include "KXLogger.h"
#include "KXRequestDiskAccess.h"
#include "KXApplicationController.h"
#include "KXPage.h"
#include "KXRequest.h"
#include "KXRequestEditor.h"
#include "KXDirectoryConfig.h"
#include "KXDiskSpaceChecker.h"
#include "KXErrorHistory.h"
#include "KXItemPrintFun.h"
#include "KXModelLoadController.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectRegistry.h"
#include "KXModelSlipcase.h"
#include "KXModelFotoBook.h"
#include "KXModelCard.h"
#include "KXMacroChangePageCount.h"
#include "KXModelPriceCalculator.h"
#include "KXPhotoFunDialogFactory.h"
#include "KXPhotoFunPreviewController.h"
#include "KXCartPreviewWriter.h"
#include "KXProgramModeAbstract.h"
#include "KXScene.h"

#include <QDir>

// ---- leaving the editor, and the cart

bool KXPhotoFunController::checkLeaveCondition(KXProgramModeAbstract* newMode)
{
    // The checks move empty photo areas to the back for what is saved or
    // ordered; an editor that is not left shows its areas as before, or
    // other areas would cover them.
    const KXAreaStacking stacking(hasProduct() ? model() : nullptr);
    const bool result = checkLeaveConditionInternal(newMode);
    if (!result)
        stacking.restore();
    if (isAssistantRunning()) {
        if (modeIsCart(newMode))
            myAutoBookController->logLeaving(QStringLiteral("leaveAssistantByCart"), result);
        else if (modeIsStartScreen(newMode))
            myAutoBookController->logLeaving(QStringLiteral("cancelAssistantByHomePage"), result);
    }
    return result;
}

bool KXPhotoFunController::putCurrentModelIntoCart() const
{
    if (!hasProduct())
        return false;
    KXModel* product = model();
    const bool required = product->bundledProjectRequired();
    std::unique_ptr<KXModel> partner;
    if (!findBundledModelInOrder(product)) {
        partner.reset(loadBundledModel(product));
        if (!partner && required) {
            KXRequestEditor::instance()->warnBundledProjectNotFound(true);
            return false;
        }
        if (!partner && product->belongsToBundle())
            KXRequestEditor::instance()->warnBundledProjectNotFound(required);
        ensureUniqueBundleIds(product, partner.get());
    }
    // A required partner is ordered first: the cart gives the second of a
    // bundle the first one's amount.
    QList<KXModel*> products{product};
    if (partner) {
        if (required)
            products.prepend(partner.get());
        else
            products.append(partner.get());
    }
    for (KXModel* each : products) {
        if (!putModelIntoCart(each))
            return false;
    }
    return true;
}

namespace {
void removePreviewOf(const KXItemPrintFun* item)
{
    if (!item->iconFile().filePath().isEmpty())
        KXCartPreviewWriter::instance()->remove(item->iconFile().absoluteFilePath());
}
}

bool KXPhotoFunController::putModelIntoCart(KXModel* product) const
{
    if (!product)
        return false;
    const QDir cart(KXDirectoryConfig::shopCartPath());
    cart.mkpath(QStringLiteral("."));
    const QFileInfo file =
        KXUniqueFilenameMaker::makeUniqueFileName(QFileInfo(cart.filePath(QStringLiteral("part.vbk"))), true);
    // The user is warned of a full disk; writing is tried all the same.
    KXDiskSpaceChecker().check(file.absoluteDir(), 4, KXModelLoadController::occupiedDiskSpaceInKB(product));
    // The cart gets a product of its own, as it would read it from its copy:
    // the editor keeps editing (and, on leaving, empties) its product, which
    // it owns as a child, while the item shares its copy with the cart's
    // readers and frees it with the last of them. So nothing is freed twice,
    // and what the cart holds is what its file holds.
    KXItemPrintFun::startReadingPreviewPhotos(product);
    std::shared_ptr<KXModel> copy(KXModelLoadController::copyProduct(*product));
    if (!copy)
        return false;
    auto* item = new KXItemPrintFun(copy);
    KXErrorHistory errors;
    if (!item->saveModel(&errors, file)) {
        KXRequestDiskAccess::instance()->saveForShopCartFailed(errors);
        removePreviewOf(item);
        delete item;
        return false;
    }
    copy->setFile(file.absoluteFilePath());
    item->setSaveFile(file);
    // The item wrote its preview when it was made: the copy shows the same.
    if (!addItemToCart(item)) {
        // A refused item is not in the cart: answering true would take the
        // user out of the editor to a cart without the product. So the
        // insertion fails, and nothing of it stays in the cart folder.
        QFile::remove(file.absoluteFilePath());
        removePreviewOf(item);
        delete item;
        return false;
    }
    if (product->belongsToBundle())
        KXProjectRegistry::instance()->setPath(product->projectId(), QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

void KXPhotoFunController::putItemIntoCart(KXItemPrintFun* item) const
{
    addItemToCart(item);
}

KXOrderItem* KXPhotoFunController::addItemToCart(KXItemPrintFun* item) const
{
    KXOrderItem* position = item ? KXOrderGroup::instance()->addItem(item, item->article(), 1) : nullptr;
    if (!position) {
        KXRequestDiskAccess::instance()->fileCopyFailedNoMedium();
        return nullptr;
    }
    // The item lives as long as its cart position.
    item->setParent(position);
    return position;
}

KXModel* KXPhotoFunController::findBundledModelInOrder(KXModel* product) const
{
    if (!product || product->hasArticleClass(KXArticleClass(KXPhotoFunControllerDetail::PHOTO_BOOK_CLASS)))
        return nullptr;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    if (cart->findOrderItem(product->projectIdentifier()))
        return nullptr;
    const KXOrderItem* position = cart->findOrderItem(product->bundledProjectIdentifier());
    const auto* item = position ? qobject_cast<KXItemPrintFun*>(position->orderedItem()) : nullptr;
    return item ? item->model() : nullptr;
}

KXModel* KXPhotoFunController::loadBundledModel(KXModel* product) const
{
    const KXProjectIdentifier partnerId = product->bundledProjectIdentifier();
    if (!partnerId.isValid())
        return nullptr;
    const QFileInfo file(KXProjectRegistry::instance()->searchBundledProject(partnerId, product->file()));
    if (!file.exists() || !file.isFile())
        return nullptr;
    std::unique_ptr<KXModel> partner(KXModelLoadController::instance()->loadProjectFromFile(file, KXModelLoadNormal, true));
    if (!partner)
        return nullptr;
    const auto* slipcase = qobject_cast<KXModelSlipcase*>(product) ? qobject_cast<KXModelSlipcase*>(product)
                                                                     : qobject_cast<KXModelSlipcase*>(partner.get());
    const KXModel* book = qobject_cast<KXModelFotoBook*>(product) ? product
                                                                  : qobject_cast<KXModelFotoBook*>(partner.get());
    if (!slipcase || !book)
        return nullptr;
    const bool fits = (product->article().canBeAddedTo(partner->article())
                       || partner->article().canBeAddedTo(product->article()))
                      && book->pageCount() == slipcase->pageCountOfBundledBook();
    if (!fits) {
        product->removeBundledProjectIdentifier();
        return nullptr;
    }
    partner->setBundledProjectIdentifier(product->projectIdentifier(), product);
    return partner.release();
}

void KXPhotoFunController::ensureUniqueBundleIds(KXModel* product, KXModel* partner) const
{
    if (!product || !partner)
        return;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    const KXProjectIdentifier oldProductId = product->projectIdentifier();
    const KXProjectIdentifier oldPartnerId = partner->projectIdentifier();
    if (!cart->anyOrderContainsProjectId(oldProductId) && !cart->anyOrderContainsProjectId(oldPartnerId))
        return;
    const KXProjectIdentifier newProductId = KXProjectIdentifier::create();
    const KXProjectIdentifier newPartnerId = KXProjectIdentifier::create();
    product->setProjectIdentifier(newProductId);
    product->setBundledProjectIdentifier(newPartnerId, nullptr);
    partner->setProjectIdentifier(newPartnerId);
    partner->setBundledProjectIdentifier(newProductId, nullptr);
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->cloneEntry(oldProductId, newProductId, QFileInfo(product->file()).absoluteFilePath());
    registry->cloneEntry(oldPartnerId, newPartnerId, QFileInfo(partner->file()).absoluteFilePath());
}

// ---- leaving the editor and the preview

namespace {
// The numbered pages of every kind of product.
const int NUMBERED_PAGES = 2 | 4 | 8;
const int MULTI_CARD_CLASS = 8;
// What the product costs less without its last pages: nothing while the
// pages that stay are still within what the article includes.
KXMoney priceFallWithoutPages(KXModel* product, int removed)
{
    const KXModelPriceCalculator calculator(product);
    const KXMoney without = calculator.unitPriceWithPages(calculator.countPages() - removed);
    return KXMoney(calculator.unitPrice().cents() - without.cents());
}

// Answers of the question about empty pages at the end.
const int REMOVE_EMPTY_PAGES = 2;
const int GO_TO_EMPTY_PAGES = 4;
}

bool KXPhotoFunController::checkLeaveConditionInternal(KXProgramModeAbstract* target)
{
    if (hasProduct() && model()->hasBeenAbandoned())
        return true;
    const bool toCart = modeIsCart(target);
    const bool quitting = modeIsQuit(target);
    if (toCart && hasImpossibleNumberOfPages())
        return false;
    setSpotColorPriceOverlayVisible(false, KXMoney(0));
    KXModel* product = model();
    KXProjectRegistry::instance()->setLastPage(product->projectId(), myPageNavigation->currentIndex());
    product->moveEmptyFotosToBack();

    const KXDecision card = handleCardSpecificBehaviourOnLeave(target);
    if (card.value() == 1)
        return checkLeaveCondition(target);
    if (card.value() == 2)
        return false;
    product = model();

    bool leave = true;
    bool putIntoCart = false;
    bool saveFirst = false;
    if (toCart) {
        const int empty = product->countEmptyRemovablePages();
        if (empty > 0) {
            const KXExclusiveChoiceDialogResult answer =
                KXRequestEditor::instance()->askRemoveEmptyPages(empty, priceFallWithoutPages(product, empty));
            if (answer.isCanceled())
                return false;
            const int numbered = product->rangeOfAllNormalPages().countElements();
            if (answer.value() == REMOVE_EMPTY_PAGES) {
                KXMacroChangePageCount(product, numbered - empty, true).execute();
            } else if (answer.value() == GO_TO_EMPTY_PAGES) {
                KXPage* firstEmpty = product->nPagesBehind(product->firstPageOfType(NUMBERED_PAGES), numbered - empty);
                if (firstEmpty)
                    myPageNavigation->gotoScene(firstEmpty->scene());
                return false;
            }
        }
    }
    // The model check looks for every photo file on the disk: it runs only
    // where its result is used (going to the cart, a changed multi-card
    // product going to the start page), not for each book left.
    const bool multiCardToStart = modeIsStartScreen(target) && isCurrentArticleClass(KXArticleClass(MULTI_CARD_CLASS));
    const KXCheckModelResult check =
        toCart || (multiCardToStart && !quitting && isDirty()) ? product->checkModel() : KXCheckModelResult();
    if (toCart && !KXRequestEditor::instance()->warnCheckModelResult(check, article().requiresFotosForShopCart())) {
        myPageNavigation->gotoSceneAtIndex(0);
        if (!check.pagesWithOutOfDateLocrMaps().isEmpty())
            product->handleOutOfDateLocrMaps(check.pagesWithOutOfDateLocrMaps());
        return false;
    }

    if (quitting) {
        if (isDirty() && KXRequestDiskAccess::instance()->askSave(product->isValid(), &leave))
            leave = save();
    } else if (multiCardToStart) {
        if (isDirty()) {
            if (check.containsAbortSituation(false))
                saveFirst = KXRequestDiskAccess::instance()->askSavePretty(&leave);
            else
                leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialog(putIntoCart, saveFirst);
        }
    } else if (toCart) {
        if (isDirty())
            leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialogToCart(putIntoCart, saveFirst);
        else
            putIntoCart = true;
    } else if (isAssistantRunning()) {
        // Quitting the assistant was confirmed already: nothing more to ask.
        leave = myAutoBookController->isQuitUserConfirmed() || KXRequestEditor::instance()->discardAssistantProposal();
    } else if (isDirty()) {
        leave = KXPhotoFunDialogFactory::instance()->leaveEditorDialog(putIntoCart, saveFirst);
    }

    if (leave) {
        if (saveFirst)
            leave = save();
        if (leave) {
            if (putIntoCart)
                leave = putCurrentModelIntoCart();
            else if (!quitting && target->modeID() != 16)
                resetModel();
            // Whatever the cart insertion gave: its copy is taken, so the
            // undo history and the details dock of the left product go.
            if (!quitting) {
                clearUndoStack();
                KXDetailsDockWidgetManager::instance()->setVisible(false);
                myDetailsDockVisible = false;
            }
        }
    }

    KXLogger::instance()->legacyLog(
        QStringLiteral("LE: M=%1 OK=%2").arg(quitting ? -1 : int(target->modeID())).arg(leave ? 1 : 0));
    if (leave) {
        if (!quitting)
            KXStoryboardDockWidgetManager::instance()->setVisible(false);
        KXProjectRegistry* registry = KXProjectRegistry::instance();
        const QString projectId = model()->projectId();
        registry->logLeaveEditorForThisProject(projectId, model()->orderTxtName());
        if (registry->orderCounter(projectId) > 0)
            KXLogger::instance()->legacyLog(
                QStringLiteral("STATISTICS:tav ACTION:openedAfterOrdering ORDERID:%1 MINDATE:%2 MAXDATE:%3")
                    .arg(registry->orderId(projectId).toString(false),
                         registry->minShippingDate(projectId).toString(Qt::ISODate),
                         registry->maxShippingDate(projectId).toString(Qt::ISODate)));
    }
    return leave;
}

bool KXPhotoFunController::hasImpossibleNumberOfPages() const
{
    if (model()->hasPossibleNumberOfPages())
        return false;
    KXRequest::plainWarning(tr("Fataler Fehler"),
                            tr("Es gibt ein Problem mit Ihrem Projekt.\nBitte speichern Sie es es unter einem neuen "
                               "Namen und laden Sie es erneut.\nBitte überprüfen Sie nach dem Laden die Anzahl der "
                               "Seiten."),
                            QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

KXDecision KXPhotoFunController::handleCardSpecificBehaviourOnLeave(KXProgramModeAbstract* target)
{
    auto* card = qobject_cast<KXModelCard*>(model());
    if (!card || card->indexOfSingleDesignedVarioCard() == 0 || !modeIsCart(target))
        return KXDecision(0);
    const KXExclusiveChoiceDialogResult answer = KXRequestEditor::instance()->askChangeToEasyCard();
    if (!answer.isChoosen())
        return KXDecision(0);
    if (answer.value() != 1)
        return KXDecision(2);
    const KXModelConversionResult converted =
        card->convertTo(KXConfiguredArticle(card->varioEasyConversionTarget(), QSize(-1, -1)),
                        card->startScene(card->indexOfSingleDesignedVarioCard()), true);
    if (converted.isSuccess() && converted.youMustReloadTheModel())
        KXApplicationController::instance()->loadProjectFromFile(QFileInfo(card->file()).absoluteFilePath());
    return KXDecision(1);
}

void KXPhotoFunController::showPreview()
{
    myAreaSettingController->setSyntaxHighlightingEnabled(false);
    KXPhotoFunPreviewController::instance()->show(this, currentScene());
}
