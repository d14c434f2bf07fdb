/*
 * Sets the product's spot colour and brings everything that depends on it up to date: the menu
 * action, the prices, the text controls, the hints and the animation. Requests from outside run
 * through setSpotColor() and a choice in the menu comes in through the action's signal; both meet
 * in spotColorSelected(), which changes the product with undoable commands. Font families are
 * noted before a change and compared after it, to tell the user when the colour altered the type.
 * The last price and the last colour are kept between calls, so that a hint appears for a real
 * change.
 */
#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXActionStateController.h"
#include "KXAreaSettingController.h"
#include "KXAutoBookController.h"
#include "KXGraphicsPagesView.h"
#include "KXLogger.h"
#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXAreaText.h"
#include "KXArticlePriceCalculator.h"
#include "KXEditorOverlayHint.h"
#include "KXSpotColorAction.h"
#include "KXSpotColorPriceOverlay.h"
#include "KXTextFormatController.h"
#include "KXUndoCommandAreaSetDecoration.h"
#include "KXUndoCommandSetSpotColor.h"
#include "KXScene.h"

// ------------------------------------------------------------ spot colour

namespace {
// Serves both as the key in the action registry and as the number written to the action log.
const int SPOT_COLOR_ACTION = 335;
// How long the hints over the editor stay.
const int HINT_SECONDS = 15;
const int PRICE_OVERLAY_SECONDS = 10;
const int SPOT_COLOR_ANIMATION_MS = 5000;

// Runs with each notification, hence the unique connection: a hint would otherwise gather one more
// connection every time.
void closeOnProgramModeChange(KXEditorOverlayHint* hint)
{
    if (KXApplicationController::exists())
        QObject::connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, hint,
                         &QWidget::close, Qt::UniqueConnection);
}
}

void KXPhotoFunController::showSpotColorPopUp()
{
    myActionStateController->showSpotColorPopUp();
}

// The font families have to be read before the switch, as afterwards there would be nothing left
// to compare with. The comparison is made just when a text area is selected.
void KXPhotoFunController::enableSpotColor(bool enable)
{
    const QHash<KXAreaAbstract*, QString> before = areasFontFamilies();
    myAreaSettingController->enableSpotColor(enable);
    myActionStateController->pleaseHandleSpotColorOnCurrentElementTriggered(enable);
    if (selectedAreas().containsAreaOfType(KXAreaTypeText))
        notifyFontFamilyMightHaveChanged(model()->spotColor(), before);
}

bool KXPhotoFunController::isSpotColorAllowedHere() const
{
    const KXScene* scene = currentScene();
    return scene && scene->isSpotColorAllowed();
}

// The order of the two tests matters: the first one is false without a scene, which makes the
// dereference in the second possible.
bool KXPhotoFunController::isSpotColorEnabledHere() const
{
    return isSpotColorAllowedHere() && currentScene()->hasSpotColor();
}

void KXPhotoFunController::handleAnimateSpotColor(int theDuration) const
{
    if (!isSpotColorEnabledHere())
        return;
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->animateSpotColor(theDuration);
}

void KXPhotoFunController::openSpotColorMenu()
{
    KXLogger::instance()->legacyLog(QStringLiteral("SHOW_SPOTCOLOR_MENU"));
    if (KXSpotColorAction* action = spotColorAction())
        action->showPopUp();
}

// Gives null when the action is not registered or is of another class, so callers test the result
// before using it.
KXSpotColorAction* KXPhotoFunController::spotColorAction() const
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    return registry->hasAction(SPOT_COLOR_ACTION) ? qobject_cast<KXSpotColorAction*>(registry->action(SPOT_COLOR_ACTION))
                                                  : nullptr;
}

// May run again for another product: the colour and the titles are set anew and the connections do
// not pile up.
void KXPhotoFunController::setupSpotColor() const
{
    KXSpotColorAction* action = spotColorAction();
    if (!action)
        return;
    action->setSpotColor(model()->spotColor().name());
    // The colours are single bits, 1, 2, 4 and 8. The name of a colour is the key under which the
    // action keeps its title here and its price in updateSpotColorPrices().
    for (int value : {1, 2, 4, 8})
        action->setSpotColorTitle(KXSpotColor(value).name(), KXSpotColor(value).displayName());
    // This method is const, but connect() needs a receiver that is not.
    auto* self = const_cast<KXPhotoFunController*>(this);
    connect(action, &KXSpotColorAction::pleaseUpdateSpotColorPrices, self, &KXPhotoFunController::updateSpotColorPrices,
            Qt::UniqueConnection);
    // A lambda cannot be a unique connection: the old one goes first.
    disconnect(action, &KXSpotColorAction::spotColorChosen, self, nullptr);
    // With the controller as context object the connection ends when the controller is destroyed,
    // so the captured pointer is not used after that.
    connect(action, &KXSpotColorAction::spotColorChosen, self,
            [self](const QString& colour) { self->spotColorSelected(KXSpotColor(colour)); });
}

// The calculator is optional. A caller with several colours passes its own, which saves building
// one for each price.
QString KXPhotoFunController::spotColorPrice(const KXSpotColor& color, const KXArticlePriceCalculator* calculator) const
{
    if (calculator)
        return calculator->priceOfSpotColor(color).fullText(true, false, false);
    const KXArticlePriceCalculator own(article(), 0);
    return own.priceOfSpotColor(color).fullText(true, false, false);
}

void KXPhotoFunController::updateSpotColorPrices()
{
    KXSpotColorAction* action = spotColorAction();
    if (!action)
        return;
    const KXArticlePriceCalculator calculator(article(), 0);
    for (int value : {1, 4, 2, 8})
        action->setSpotColorPrice(KXSpotColor(value).name(), spotColorPrice(KXSpotColor(value), &calculator));
}

// The price counts for showing alone; when the overlay is closed it is ignored, so a caller may
// pass anything.
void KXPhotoFunController::setSpotColorPriceOverlayVisible(bool visible, const KXMoney& price)
{
    if (!visible) {
        mySpotColorPriceOverlay->close();
        return;
    }
    mySpotColorPriceOverlay->setText(price.fullText(true, false, false));
    mySpotColorPriceOverlay->show();
    mySpotColorPriceOverlay->closeAfter(PRICE_OVERLAY_SECONDS);
}

// The overlay appears while the assistant runs and the price differs from the last one. The price
// is remembered in either case: after 0, a price of 5 is shown, and a second request with 5 shows
// nothing.
void KXPhotoFunController::showPriceHasChangedPopup(const KXSpotColor& color)
{
    const KXMoney price = KXArticlePriceCalculator(article(), 0).priceOfSpotColor(color);
    if (isAssistantRunning() && !(price == myLastSpotColorPrice))
        setSpotColorPriceOverlayVisible(true, price);
    myLastSpotColorPrice = price;
}

// The one place where a colour enters the product. It notes the fonts, executes the commands, and
// then refreshes whatever displays colour or price. An invalid colour is set like the others, but
// gets no area decoration and no animation.
void KXPhotoFunController::spotColorSelected(const KXSpotColor& theSpotColor)
{
    KXLogger* logger = KXLogger::instance();
    logger->logAction(SPOT_COLOR_ACTION);
    logger->legacyLog(QStringLiteral("SPOTCOLOR ACTION:select VALUE:%1").arg(theSpotColor.encode()));
    const QHash<KXAreaAbstract*, QString> before = areasFontFamilies();
    KXModel* product = model();
    // The outer macro stays open until the refresh is done, so a command pushed by one of the
    // updates in between would join the same undo step. The inner one collects the commands of the
    // choice itself.
    KXMacroListOfCommands outer(product);
    outer.beginMacro();
    KXMacroListOfCommands inner(product);
    inner.add(new KXUndoCommandSetSpotColor(product, theSpotColor));
    if (theSpotColor.isValid()) {
        auto* decoration = new KXUndoCommandAreaSetDecoration(selectedAreas(),
                                                              KXUndoCommandAreaSetDecoration::SPOT_COLOR_PART, true,
                                                              KXPhotoFunControllerDetail::TEXT_AREA_KINDS);
        // A decoration command that covers no area is not worth an undo entry. It was not handed
        // to the macro, so it has to be deleted here.
        if (decoration->count() > 0)
            inner.add(decoration);
        else
            delete decoration;
    }
    inner.execute();
    if (theSpotColor.isValid()) {
        // The areas did not change themselves, but their look depends on the product's colour, so
        // each is announced as changed on the pages that allow spot colour.
        for (KXPage* page : product->pagesWithSpotColorAllowed())
            for (KXAreaAbstract* area : page->areas())
                emit area->areaChanged();
        handleAnimateSpotColor(SPOT_COLOR_ANIMATION_MS);
    }
    KXTextFormatController::instance()->updateTextControls();
    myActionStateController->updateSpotColorActions();
    notifyFontFamilyMightHaveChanged(theSpotColor, before);
    notifySpotColorGloss(theSpotColor);
    if (!selectedAreas().isEmpty())
        myActionStateController->handleSelectedAreasChanged(selectedAreas());
    if (isAssistantRunning())
        myAutoBookController->updateBookPrice();
    updateSpotColorPrices();
    outer.endMacro();
    // Sent after the macro is closed, so receivers find the change complete.
    emit spotColorChanged(theSpotColor);
}

// For a change that did not start in the menu, whose action therefore has to be told. The colour
// is compared first, so the action shows what the product really took on.
void KXPhotoFunController::setSpotColor(const KXSpotColor& color)
{
    spotColorSelected(color);
    KXSpotColorAction* action = spotColorAction();
    if (action && model()->spotColor() == color)
        action->setSpotColor(color.name());
}

void KXPhotoFunController::spotColorChangeRequested(const KXSpotColor& color)
{
    // The current colour or an invalid one leaves the product alone; the price is still compared
    // and remembered below.
    if (color != model()->spotColor() && color.isValid()) {
        setSpotColor(color);
        if (KXSpotColorAction* action = spotColorAction(); action && action->isEnabled())
            showSpotColorPopUp();
    }
    showPriceHasChangedPopup(color);
}

// The first entry is the preferred one. With colour 4 in the product and a request for 1 and 4,
// the product stays at 4 and the price looked at is that of 1.
void KXPhotoFunController::spotColorsChangeRequested(const QList<KXSpotColor>& colors)
{
    if (colors.contains(model()->spotColor())) {
        // The product keeps its colour; the price shown is the first
        // recommendation's.
        showPriceHasChangedPopup(colors.first());
        return;
    }
    // Must come before the calls of first() below, which an empty list does not allow. In the
    // branch above, the match already proves that the list has an entry.
    if (colors.isEmpty()) {
        setSpotColor(KXSpotColor());
        showPriceHasChangedPopup(KXSpotColor());
        return;
    }
    setSpotColor(colors.first());
    if (KXSpotColorAction* action = spotColorAction(); action && action->isEnabled())
        showSpotColorPopUp();
    showPriceHasChangedPopup(colors.first());
}

// Covers the text areas of the current scene, and the result is empty without a scene. Two results
// can be compared meaningfully just when they come from the same scene.
QHash<KXAreaAbstract*, QString> KXPhotoFunController::areasFontFamilies() const
{
    QHash<KXAreaAbstract*, QString> families;
    const KXScene* scene = currentScene();
    if (!scene)
        return families;
    for (KXAreaAbstract* area : scene->areas()) {
        if (auto* text = qobject_cast<KXAreaText*>(area)) {
            bool mixed = false;
            families.insert(area, text->detectFontFamily(text->html(), QString(), &mixed));
        }
    }
    return families;
}

void KXPhotoFunController::notifyFontFamilyMightHaveChanged(const KXSpotColor& color,
                                                            const QHash<KXAreaAbstract*, QString>& before) const
{
    KXEditorOverlayHint* hint = KXEditorOverlayHint::fontFamilyChangedOnSpotColor();
    const KXScene* scene = currentScene();
    bool changed = false;
    // The costly comparison is left for the case where a hint could be wanted: no assistant, a
    // colour other than 0, and a text area on the scene that shows spot colour.
    if (!isAssistantRunning() && color.value() != 0 && scene &&
        scene->areas().filter(KXPhotoFunControllerDetail::TEXT_AREA_KINDS).containsVisibleSpotColor())
        changed = !areValuesEqual(before, areasFontFamilies());
    hint->showOnfulfilled(changed, HINT_SECONDS);
    closeOnProgramModeChange(hint);
}

void KXPhotoFunController::notifySpotColorGloss(const KXSpotColor& color)
{
    // The colour before: the first one ever passed, then the last one.
    if (!myPreviousGlossSpotColor)
        myPreviousGlossSpotColor = color;
    const KXSpotColor previous = *myPreviousGlossSpotColor;
    const KXScene* scene = currentScene();
    // Holds on a cover when colour 1 follows one of the others. From 4 to 1 the mask 2|4|8 is 14
    // and 4 & 14 is 4, so the hint shows; from 1 to 1 the result is 0 and it does not. On the
    // first call the previous colour equals the new one, so no hint shows then either.
    const bool fromOtherInkToGold =
        scene && scene->isCover() && color.value() == 1 && (previous.value() & (2 | 4 | 8)) != 0;
    KXEditorOverlayHint* hint = KXEditorOverlayHint::spotColorGlossNotification();
    hint->showOnfulfilled(fromOtherInkToGold, HINT_SECONDS);
    closeOnProgramModeChange(hint);
    // Stored after the comparison, whatever the scene, so the next call measures against this
    // colour.
    myPreviousGlossSpotColor = color;
}
