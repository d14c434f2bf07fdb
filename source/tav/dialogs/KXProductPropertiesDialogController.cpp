/*
 * Picks a properties dialog by the article class of the edited product, runs it modally and
 * carries the accepted answers over to the model. The show methods share one course: build the
 * dialog from the current article and an add-on statistic, run it through runDialog, stop on
 * cancel, then convert the article before setting what depends on it, such as add-ons, page count
 * or start month. Model and article are fetched anew from the photo fun controller at each call,
 * so after a conversion the helpers see the new state. Listeners learn of changes through
 * modelChanged.
 */
#include "KXProductPropertiesDialogController.h"

#include "KXApplicationController.h"
#include "KXCalendariumHolidayConfigDefault.h"
#include "KXDesignElementMetaDataList.h"
#include "KXDialogBase.h"
#include "KXDlpProcessor.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXModelCard.h"
#include "KXModelDeco.h"
#include "KXModelGift.h"
#include "KXModelPriceCalculator.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPriceListDialogController.h"
#include "KXProductConverterArtPrint.h"
#include "KXProductConverterCalendar.h"
#include "KXProductConverterFotoBook.h"
#include "KXProductConverterGift.h"
#include "KXProductPropertiesDialogAgenda.h"
#include "KXProductPropertiesDialogArtPrint.h"
#include "KXProductPropertiesDialogArticleClass.h"
#include "KXProductPropertiesDialogBook.h"
#include "KXProductPropertiesDialogCalendar.h"
#include "KXProductPropertiesDialogCard.h"
#include "KXProductPropertiesDialogDeco.h"
#include "KXProductPropertiesDialogGift.h"
#include "KXProductPropertiesDialogPictureBox.h"
#include "KXProductPropertiesDialogVoid.h"
#include "KXProgressDialogController.h"
#include "KXRequestEditor.h"
#include "KXTemplateList.h"
#include "KXTemplateRegistry.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"

#include <QFileInfo>

namespace {
// Both sides negative make an invalid QSize. It stands for no custom size when converting, and
// adjustSceneOrientation leaves the view alone for it.
const QSize NO_SIZE(-1, -1);
// Theme contents (designs made for one size of calendar).
const int THEME_CONTENT_JIG = 4;
// The wooden strips of wall calendars.
const qint64 STRIP_CLASS = 0x40000000;
}

// Works on the given model, not on the editor's current one, and hands back the choice without
// converting or emitting modelChanged. A null model gives the null article without showing a
// dialog.
KXArticle KXProductPropertiesDialogController::showBookDialogForConversion(KXModel* model)
{
    if (!model)
        return KXArticle::null();
    KXModelPriceCalculator calculator(model);
    KXProductPropertiesDialogBook dialog(model->article(), model->rangeOfAllNormalPages().countElements(),
                                         calculator.createAddOnStatistic(), dialogParentWidget());
    dialog.switchToConversionOnlyMode();
    KXDialogBase::resizeDialogToPreferredGeometry(&dialog);
    if (!runDialog(&dialog))
        return KXArticle::null();
    return dialog.article();
}

void KXProductPropertiesDialogController::run()
{
    if (!currentModel())
        return;
    const KXArticle article = currentArticle();
    // The whole mask is compared, not single bits: a class with mask 0x3 matches neither the book
    // nor the calendar case and gets the default dialog.
    switch (article.articleClass().mask()) {
    case 0x1:
        showBookDialog();
        break;
    case 0x2:
        showCalendarDialog();
        break;
    case 0x4:
        showAgendaDialog();
        break;
    case 0x8:
        showVarioDialog();
        break;
    case 0x10:
    case 0x20:
        createDialogForDeco();
        break;
    case 0x40:
        showArtPrintDialog();
        break;
    case 0x80:
    case 0x100:
    case 0x200:
    case 0x400:
        // These four classes share one rule: the variant dialog needs variants to choose from, so
        // an article without any gets the dialog that changes nothing.
        if (article.hasVariants(QString()))
            showGiftWithVariantDialog();
        else
            showNakedDialog();
        break;
    case 0x800:
    case 0x1000:
        showPictureBoxDialog();
        break;
    case 0x2000:
        showArticleClassDialog();
        break;
    default:
        showNakedDialog();
        break;
    }
}

// Common last step of all dialogs here. Presets such as add-ons or the selected card must be made
// before this call, because it fills the contents and then blocks until the dialog closes. The
// dialogs live on the caller's stack, so the answers can be read afterwards and the price list
// connection ends with them.
bool KXProductPropertiesDialogController::runDialog(KXProductPropertiesDialogAbstract* dialog)
{
    connect(dialog, &KXProductPropertiesDialogAbstract::showPriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
    dialog->configureDialogContents();
    return dialog->exec() == QDialog::Accepted;
}

KXModelConversionResult KXProductPropertiesDialogController::convertProduct(const KXConfiguredArticle& target)
{
    // The result goes back to the caller, since a conversion that was not needed is no success
    // either, yet may be a reason to go on, as for books.
    const KXModelConversionResult result = photoFunController()->convert(target, true);
    if (result.isSuccess())
        photoFunController()->updateLeftSideTabs(false);
    return result;
}

void KXProductPropertiesDialogController::convertAddOns(const KXArticle& article, const KXArticleList& addOns)
{
    KXProductConverterFotoBook(currentModel(), article).convertAddOns(addOns);
}

void KXProductPropertiesDialogController::convertCalendarStrip(const KXArticle& article, const KXArticleList& addOns)
{
    // With strip A on the product and a new article offering B and C, of which C is chosen, the
    // first loop takes A off, and the second takes B off and puts C on.
    KXProductConverterCalendar converter(currentModel(), article);
    // Strips of the old article go; the new article's strip as chosen.
    for (const KXArticle& addOn : currentModel()->addOns()) {
        if (addOn.hasArticleClass(KXArticleClass(STRIP_CLASS)) && !addOns.contains(addOn))
            converter.updateCalendarStrip(addOn, false);
    }
    for (const KXArticle& strip : article.findDependentArticles(KXArticleClass(STRIP_CLASS)))
        converter.updateCalendarStrip(strip, addOns.contains(strip));
}

// Replaces each theme design that is not made for the new article by its sibling that is. The
// product must already be converted, because the converter below is built with the model's current
// article.
void KXProductPropertiesDialogController::convertCalendarDesign(const KXArticle& article,
                                                               const KXDesignElementMetaDataList& siblings)
{
    // The download of a sibling shows its progress.
    KXProgressDialogController progress;
    KXDlpProcessor portal;
    for (const KXConfiguredTemplate& theme : themeDesigns()) {
        if (theme.unconfiguredTemplate().articles().contains(article.articleId()))
            continue;
        const KXDesignElementID siblingId =
            portal.downloadDesignSibling(theme.designElementID(), siblings, article, &progress);
        // Without a sibling, or when the sibling is the design itself, the old design stays in
        // place.
        if (!siblingId.isValid() || siblingId == theme.designElementID())
            continue;
        KXConfiguredTemplate sibling(
            KXTemplateRegistry::instance()->findTemplateByDesignElementId(siblingId).unconfiguredTemplate(),
            KXTemplateConfiguration());
        // The sibling starts with an empty configuration and takes over that of the replaced
        // design, so the settings made for it are kept.
        sibling.setConfiguration(theme.configuration());
        // The left side is refreshed only for a design that was really applied.
        if (KXProductConverterCalendar(currentModel(), currentArticle()).applyTemplate(sibling))
            photoFunController()->updateLeftSideAfterCalendarDesignChange(sibling);
    }
}

KXTemplateList KXProductPropertiesDialogController::themeDesigns() const
{
    // Each design once: every sheet carries it, and one change replaces it
    // on all of them.
    KXTemplateList designs;
    QList<KXDesignElementID> ids;
    for (const KXConfiguredTemplate& used : productTemplates().filter(THEME_CONTENT_JIG)) {
        // Compared by design element ID, not by template: one design on twelve sheets gives one
        // entry, the first found. Designs without a valid ID are left out, as no sibling could be
        // looked up for them.
        if (used.designElementID().isValid() && !ids.contains(used.designElementID())) {
            ids << used.designElementID();
            designs << used;
        }
    }
    return designs;
}

KXTemplateList KXProductPropertiesDialogController::productTemplates() const
{
    KXTemplateList used = currentModel()->allTemplates();
    // Theme contents lie on page layers of their own, beside the layout.
    for (const KXPage* page : currentModel()->pages()) {
        for (const KXConfiguredTemplate& layer : page->currentTemplates()) {
            // The layers repeat templates that the model has listed already, so only new ones are
            // added.
            if (layer.isValid() && !used.contains(layer))
                used << layer;
        }
    }
    return used;
}

// Builds the union, not the intersection: if one template allows articles 1 and 2 and another 2
// and 3, all three are offered. A template that names no articles adds nothing, so the list is
// empty only if no template names a valid one.
KXArticleList KXProductPropertiesDialogController::convertibleArticles() const
{
    KXArticleList allowed;
    for (const KXConfiguredTemplate& used : productTemplates()) {
        for (int articleId : used.unconfiguredTemplate().articles()) {
            const KXArticle article = KXArticle::createFromArticleId(articleId);
            if (article.isValid() && !allowed.contains(article))
                allowed << article;
        }
    }
    return allowed;
}

KXArticleList KXProductPropertiesDialogController::convertibleCalendar(KXDesignElementMetaDataList* siblings)
{
    KXArticleList convertible = convertibleArticles();
    KXDlpProcessor portal(this);
    // Without the portal only the templates' own articles are offered, and the caller's sibling
    // list stays as it was.
    if (!portal.dlpAvailable())
        return convertible;
    // An empty list offers every article already.
    const bool everyArticle = convertible.isEmpty();
    // The siblings are fetched even if every article is offered, because convertCalendarDesign
    // needs them later. Nothing may be appended in that case: a single entry would turn the empty
    // list from "every article" into "only this one".
    for (const KXConfiguredTemplate& theme : themeDesigns()) {
        const KXDesignElementMetaDataList found = portal.downloadDesignSiblingsMetaData(theme.designElementID());
        for (const KXArticle& article : found.articles()) {
            if (!everyArticle && !convertible.contains(article))
                convertible << article;
        }
        if (siblings)
            *siblings = found;
    }
    return convertible;
}

QSize KXProductPropertiesDialogController::modelCustomSizeIfAny() const
{
    // Only wall decor carries a custom size. For other models the cast gives null and the result
    // is NO_SIZE.
    auto* deco = dynamic_cast<KXModelDeco*>(currentModel());
    if (deco && deco->customSize().isValid())
        return deco->customSize();
    return NO_SIZE;
}

void KXProductPropertiesDialogController::adjustSceneOrientation(const QSize& size, bool tilted)
{
    if (size.width() < 0 || size.height() < 0 || size.width() == size.height())
        return;
    const bool landscape = size.height() < size.width();
    // The flag tells how the view stood before the conversion. A size of 600 x 400 turns a tilted
    // view and 400 x 600 an untilted one; the other two combinations already fit. Squares have no
    // orientation to correct.
    if ((landscape && tilted) || (!landscape && !tilted))
        photoFunController()->tiltView();
}

void KXProductPropertiesDialogController::showBookDialog()
{
    KXModelPriceCalculator calculator(currentModel());
    KXProductPropertiesDialogBook dialog(currentArticle(), currentPageCount(), calculator.createAddOnStatistic(),
                                         dialogParentWidget());
    // Set before runDialog so that the add-ons already on the product are known when the dialog
    // fills its contents.
    dialog.setAddOns(currentModel()->addOns());
    if (!runDialog(&dialog))
        return;
    const KXModelConversionResult result = convertProduct(KXConfiguredArticle(dialog.article(), NO_SIZE));
    // An unneeded conversion means that the article stayed the same, and add-ons and page count
    // may still have changed. After a real failure none of them is applied.
    if (!result.isSuccess() && !result.conversionUnneccessary())
        return;
    // The add-ons and page count belong to the chosen article, so both follow its conversion.
    convertAddOns(dialog.article(), dialog.addOns());
    photoFunController()->pageNavigationController()->setPageCount(dialog.pageCount(), false);
    emit modelChanged();
}

void KXProductPropertiesDialogController::showGiftWithVariantDialog()
{
    KXModel* product = currentModel();
    // Refusing to lose templates leads back to the choice: the next round builds a new dialog from
    // the unchanged product, so it starts with the old variant again. Cancelling, or keeping the
    // present variant, ends the loop without a signal.
    for (;;) {
        KXModelPriceCalculator calculator(product);
        KXProductPropertiesDialogGift dialog(currentArticle(), calculator.createAddOnStatistic(), dialogParentWidget());
        if (!runDialog(&dialog))
            return;
        const KXArticleVariants variant = dialog.currentVariant();
        if (variant == product->productVariant())
            return;
        if (product->containsNotAllowedTemplates(variant) &&
            !KXRequestEditor::instance()->askRemoveNotAllowedTemplates(currentArticle(), variant))
            continue;
        product->setProductVariant(variant, false, false);
        emit modelChanged();
        return;
    }
}

void KXProductPropertiesDialogController::showArticleClassDialog()
{
    // This dialog gets a statistic of zeros instead of one calculated from the product.
    const KXModelAddOnStatistic statistic(KXContentStatistic(0, 0, QMap<KXPriceClass, int>()));
    KXProductPropertiesDialogArticleClass dialog(currentArticle(), statistic, dialogParentWidget());
    if (!runDialog(&dialog) || dialog.article() == currentArticle())
        return;
    auto* gift = dynamic_cast<KXModelGift*>(currentModel());
    KXProductConverterGift(gift, dialog.article()).convert();
    // The recorded steps belong to the product before its conversion, so undo starts afresh here.
    clearUndoStackOf(gift);
}

void KXProductPropertiesDialogController::showAgendaDialog()
{
    auto* calendar = qobject_cast<KXModelCalendar*>(currentModel());
    if (!calendar)
        return;
    KXModelPriceCalculator calculator(calendar);
    KXProductPropertiesDialogAgenda dialog(currentArticle(), calendar->effectiveContentConfig(),
                                           calculator.createAddOnStatistic(), dialogParentWidget());
    if (!runDialog(&dialog))
        return;
    // Converts only for another article; start month and variant are set in either case, because
    // they can change on their own.
    if (calendar->article() != dialog.article())
        convertProduct(KXConfiguredArticle(dialog.article(), NO_SIZE));
    photoFunController()->setStartMonth(dialog.startDate().month(), dialog.startDate().year(),
                                        dialog.stickPageContent());
    calendar->setProductVariant(dialog.currentVariant(), false, false);
    emit modelChanged();
}

void KXProductPropertiesDialogController::showNakedDialog()
{
    KXModelPriceCalculator calculator(currentModel());
    KXProductPropertiesDialogVoid dialog(currentArticle(), calculator.createAddOnStatistic(), dialogParentWidget());
    // The answer is not used: this dialog only shows the product, and accepting it changes
    // nothing.
    runDialog(&dialog);
}

void KXProductPropertiesDialogController::showArtPrintDialog()
{
    KXModel* product = currentModel();
    KXModelPriceCalculator calculator(product);
    KXProductPropertiesDialogArtPrint dialog(currentArticle(), calculator.createAddOnStatistic(), dialogParentWidget());
    if (!runDialog(&dialog))
        return;
    if (dialog.article() != currentArticle()) {
        // The editor goes back to its start scene before the converter works on the product, so it
        // does not stand on a later scene meanwhile.
        photoFunController()->pageNavigationController()->gotoEditorStartScene();
        KXProductConverterArtPrint(product, dialog.article()).convert();
        clearUndoStackOf(product);
    }
    // Compared after the conversion, so the variant is set only if the product does not already
    // have the chosen one.
    if (dialog.currentVariant() != product->productVariant())
        product->setProductVariant(dialog.currentVariant(), false, false);
}

void KXProductPropertiesDialogController::showPictureBoxDialog()
{
    KXModel* product = currentModel();
    KXModelPriceCalculator calculator(product);
    KXProductPropertiesDialogPictureBox dialog(currentArticle(), currentPageCount(), calculator.createAddOnStatistic(),
                                               dialogParentWidget());
    if (!runDialog(&dialog))
        return;
    if (dialog.article() != currentArticle()) {
        photoFunController()->pageNavigationController()->gotoEditorStartScene();
        KXProductConverterArtPrint(product, dialog.article()).convert();
        clearUndoStackOf(product);
    }
    // The page count is read anew after the conversion. If the conversion itself altered it, the
    // chosen count is still set, even when the user left that field alone.
    if (dialog.pageCount() != currentPageCount()) {
        photoFunController()->pageNavigationController()->setPageCount(dialog.pageCount(), false);
        emit modelChanged();
    }
    if (dialog.currentVariant() != product->productVariant())
        product->setProductVariant(dialog.currentVariant(), false, false);
}

void KXProductPropertiesDialogController::showVarioDialog()
{
    auto* card = qobject_cast<KXModelCard*>(currentModel());
    // A model that is no card still gets the dialog, with no empty cards and card 1 selected, but
    // its answers are dropped below.
    const QList<int> emptyCards = card ? card->listOfEmptyVarioCards() : QList<int>();
    KXModelPriceCalculator calculator(currentModel());
    KXProductPropertiesDialogCard dialog(currentArticle(), calculator.createAddOnStatistic(), dialogParentWidget(),
                                         convertibleArticles(), emptyCards, currentPageCount());
    const int currentCard = card ? card->cardNumberForScene(photoFunController()->currentScene()) : 1;
    // Avoids starting on an empty card while a filled one exists.
    dialog.setCurrentlySelectedCardNumber(updateCardToUseIfNecessary(emptyCards, currentCard));
    if (!runDialog(&dialog) || !card)
        return;
    KXScene* startScene = card->startScene(dialog.currentIndex());
    const KXModelConversionResult result =
        card->convertTo(KXConfiguredArticle(dialog.article(), NO_SIZE), startScene, true);
    if (result.isSuccess() && result.youMustReloadTheModel()) {
        // The project is read again from the card's own file, and the method ends here so that
        // nothing below works with the card from before the reload.
        KXApplicationController::instance()->loadProjectFromFile(QFileInfo(QFileInfo(card->file()).absoluteFilePath()),
                                                                 KXModelLoadNormal);
        return;
    }
    // A failed conversion leaves the history alone: what came before can
    // still be undone.
    if (result.isSuccess())
        photoFunController()->clearUndoStack();
}

void KXProductPropertiesDialogController::createDialogForDeco()
{
    showDekoDialog(currentArticle().articleClass());
}

void KXProductPropertiesDialogController::showDekoDialog(const KXArticleClass& articleClass)
{
    // Taken before the dialog and the conversion, since adjustSceneOrientation needs the
    // orientation from before them.
    const bool tilted = photoFunController()->currentSceneIsOrthogonallyTilted();
    QSize size = modelCustomSizeIfAny();
    KXModelPriceCalculator calculator(currentModel());
    KXProductPropertiesDialogDeco dialog(currentArticle(), articleClass, calculator.createAddOnStatistic(),
                                         dialogParentWidget(), size, tilted);
    if (!runDialog(&dialog))
        return;
    // The variable held the product's old size for the dialog; from here on it is the chosen one,
    // used for both the conversion and the orientation.
    size = dialog.customSize();
    convertProduct(KXConfiguredArticle(dialog.article(), size));
    adjustSceneOrientation(size, tilted);
    emit modelChanged();
}

void KXProductPropertiesDialogController::showCalendarDialog()
{
    // Starts as an empty list and is filled along with the convertible articles. It is kept until
    // after the dialog for the exchange of theme designs.
    KXDesignElementMetaDataList siblings{QJsonDocument()};
    const KXArticleList convertible = convertibleCalendar(&siblings);
    auto* calendar = qobject_cast<KXModelCalendar*>(currentModel());
    if (!calendar)
        return;
    KXModelPriceCalculator calculator(calendar);
    KXProductPropertiesDialogCalendar dialog(currentArticle(), calendar->effectiveContentConfig(),
                                             calculator.createAddOnStatistic(),
                                             calendar->detectHolidayAreaAbilities(), dialogParentWidget(),
                                             convertible);
    bool hasStrip = false;
    for (const KXArticle& addOn : calendar->addOns())
        hasStrip = hasStrip || addOn.hasArticleClass(KXArticleClass(STRIP_CLASS));
    dialog.setStripWanted(hasStrip);
    if (!runDialog(&dialog))
        return;
    // Copied before the conversion, as the model's article changes with it and the sizes of both
    // are compared.
    const KXArticle oldArticle = calendar->article();
    const KXArticle newArticle = dialog.article();
    const bool sizeChanges = oldArticle.spaceMagnitude() != newArticle.spaceMagnitude()
                             || oldArticle.usableSize().width() != newArticle.usableSize().width()
                             || oldArticle.usableSize().height() != newArticle.usableSize().height();
    // Theme designs are made for one size, so they need replacing only if the size changes and the
    // product has some. Another article of the same size keeps them.
    const bool designChange = sizeChanges && !themeDesigns().isEmpty();
    if (newArticle != oldArticle) {
        // The question comes only if designs would change on pages that have content. A refusal
        // skips the conversion alone; start month and holidays below are still taken over.
        const bool ask = designChange && !calendar->hasOnlyEmptyPages();
        if (!ask || KXRequestEditor::instance()->askChangeCalendarArticle()) {
            convertProduct(KXConfiguredArticle(newArticle, NO_SIZE));
            // Comes after convertProduct because the designs are applied for the article the model
            // has by then.
            if (designChange)
                convertCalendarDesign(newArticle, siblings);
        }
    }
    photoFunController()->setStartMonth(dialog.startDate().month(), dialog.startDate().year(),
                                        dialog.stickPageContent());
    calendar->setHolidayConfig(dialog.holidayConfig());
    // The chosen holidays also become the default configuration, beyond this one calendar.
    KXCalendariumHolidayConfigDefault::instance()->setDefaultConfig(dialog.holidayConfig());
    convertCalendarStrip(newArticle, dialog.addOns());
    emit modelChanged();
}

int KXProductPropertiesDialogController::updateCardToUseIfNecessary(const QList<int>& emptyCards, int card)
{
    if (emptyCards.isEmpty() || !emptyCards.contains(card))
        return card;
    // With cards 1, 2 and 4 empty, card 2 is replaced by 3, while card 3 would have been kept
    // above.
    for (int candidate = 1; candidate <= 10; ++candidate) {
        if (!emptyCards.contains(candidate))
            return candidate;
    }
    return 1;
}

KXArticle KXProductPropertiesDialogController::currentArticle() const
{
    KXArticle article = currentModel() ? currentModel()->article() : KXArticle::null();
    // The dialogs preselect the product's own variant.
    if (currentModel())
        article.setSelectedVariants(currentModel()->productVariant());
    return article;
}

KXModel* KXProductPropertiesDialogController::currentModel() const
{
    return photoFunController()->model();
}

int KXProductPropertiesDialogController::currentPageCount() const
{
    // Counts the normal pages only, the same range that showBookDialogForConversion uses for its
    // model.
    return currentModel() ? currentModel()->rangeOfAllNormalPages().countElements() : 0;
}

KXPhotoFunController* KXProductPropertiesDialogController::photoFunController() const
{
    return KXPhotoFunController::instance();
}

QWidget* KXProductPropertiesDialogController::dialogParentWidget() const
{
    // The existence check comes first so that the main window is asked for only when there is one.
    // A null parent makes the dialog a window of its own.
    return KXMainWindow::exists() ? KXMainWindow::instance() : nullptr;
}

void KXProductPropertiesDialogController::clearUndoStackOf(KXModel* model)
{
    if (!model)
        return;
    // Clears the history of this one model. A model without an undo controller, like a null model,
    // is passed over.
    if (KXUndoController* undo = KXUndoControllerManager::controller(model))
        undo->clearUndoStack();
}
