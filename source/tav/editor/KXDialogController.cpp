/*
 * Answers the editor's requests for content editing, price and colour choices, card names and
 * assistants by running a macro, opening a dialog or sending a signal. Requests about an area fall
 * back to the active area when none is given; requests about the product use the model last set
 * here, which follows the editor's modelChanged signal. A content editor is picked by area type in
 * editContent, and showEditActions leads there too after bringing up the details panel. A request
 * that lacks its product, area or scene ends without a message.
 */
#include "KXDialogController.h"
#include "KXTemplateRegistry.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXAreaAbstract.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXRequest.h"
#include "KXMenuFactory.h"
#include "KXColorListWidgetAction.h"
#include "KXDirectoryConfig.h"
#include "KXExclusiveChoiceDialog.h"
#include "KXGraphicsPagesView.h"
#include "KXMacroEditContentCalendarium.h"
#include "KXMacroEditContentFoto.h"
#include "KXMacroEditContentLocrMap.h"
#include "KXMacroEditVideoForAreaCreation.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXOnlineHelpConfig.h"
#include "KXPageNaming.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXPriceListDialogController.h"
#include "KXScene.h"
#include "KXUndoController.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace {
// The first panel action of the details dock.
const int DETAILS_PANEL_ACTION = 601;
// Article classes that startAssistant tells apart; a product in neither gets no assistant.
const int PHOTO_BOOKS = 1;
const int CALENDARS = 2;
// KXPageNamingStyle
const int POKER_NAMES = 0x800;
const int DOPPELKOPF_NAMES = 0x10000;
const int QUARTET_NAMES = 0x2000;
const int NUMBERED_NAMES = 0x4000;
// The card game's deck: cards of 202 x 315 pixels, 13 to a row.
const int CARD_WIDTH = 202;
const int CARD_HEIGHT = 315;
const int CARDS_PER_ROW = 13;
const int CARD_RENDERING = 8851840;

// Set only while an assistant is being started, for the whole process.
bool assistantStarting = false;

// Both editContent and showEditActions ask this list. A type added here also needs a branch in
// editContent, otherwise contentEditRequested goes out and no editor follows.
bool hasContentEditor(const KXAreaAbstract* area)
{
    return area->isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground | KXAreaTypeQRCode | KXAreaTypeLegacyMap |
                          KXAreaTypeLegacyMapBackground | KXAreaTypeCalendarium);
}

// Builds the sample line under a naming choice. A position past the end of the list gives an empty
// name instead of failing, so a shorter list shows as a gap between commas.
QString namesAt(const QStringList& names, const QList<int>& positions)
{
    QStringList picked;
    for (const int position : positions)
        picked << names.value(position);
    return picked.join(QStringLiteral(", ")) + QStringLiteral(", ...");
}
}

KXDialogController::KXDialogController(QObject* parent) : KXPhotoFunSubController(parent)
{
    setObjectName(QStringLiteral("dialogController"));
    // Made by the editor controller: it follows the editor's product.
    if (auto* editor = qobject_cast<KXPhotoFunController*>(parent)) {
        // With this controller as the context object, Qt drops the connection when it is
        // destroyed, so the lambda can't run on a dead controller. Under a parent of another class
        // no connection is made, and setModel has to be called from elsewhere.
        connect(editor, &KXPhotoFunController::modelChanged, this, [this](KXModel* product) { setModel(product); });
    }
}

void KXDialogController::editContent()
{
    editContent(nullptr);
}

void KXDialogController::editContent(KXAreaAbstract* theArea)
{
    KXAreaAbstract* area = theArea ? theArea : activeArea();
    if (!area || !hasContentEditor(area))
        return;
    // Goes out before the macro runs, so a directly connected receiver acts ahead of the editor.
    // It has to leave the area alive, because the branches below still use the pointer.
    emit contentEditRequested(area);
    if (area->isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground | KXAreaTypeQRCode))
        KXMacroEditContentFoto(area).execute();
    else if (area->isOfType(KXAreaTypeCalendarium))
        KXMacroEditContentCalendarium(area).execute();
    else if (area->isOfType(KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground))
        KXMacroEditContentLocrMap(area).execute();
}

void KXDialogController::editExplorerVideoForAreaCreation(const KXFoto& theVideo)
{
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    if (!theVideo.isValid() || !theVideo.isVideo() || !scene || !scene->model())
        return;
    KXUndoController* undo = scene->model()->undoController();
    // The count tells whether the failed macro left a step: 5 before and 6 after means one undo,
    // while 5 and 5 means none.
    const int before = undo->steps();
    // Only this edit's own step goes again, never an earlier one.
    if (!KXMacroEditVideoForAreaCreation(theVideo, scene).execute() && undo->steps() > before)
        undo->undo();
}

void KXDialogController::showEditActions(KXAreaAbstract* theArea)
{
    KXAreaAbstract* area = theArea ? theArea : activeArea();
    if (!area)
        return;
    // The calendarium has a content editor but is left out here: like a clipart it only brings up
    // the panel, and its editor opens through editContent alone.
    const bool withEditor = hasContentEditor(area) && !area->isOfType(KXAreaTypeCalendarium);
    if (!withEditor && !area->isOfType(KXAreaTypeCalendarium | KXAreaTypeClipart))
        return;
    if (QAction* details = KXActionRegistry::instance()->action(DETAILS_PANEL_ACTION))
        details->activate(QAction::Trigger);
    if (withEditor)
        editContent(area);
}

void KXDialogController::showPriceList()
{
    // Both price commands share one dialog controller; only the number passed tells them apart.
    KXPriceListDialogController::instance()->showDialog(1);
}

void KXDialogController::showPriceCalculator()
{
    KXPriceListDialogController::instance()->showDialog(2);
}

void KXDialogController::startUserProductExamplesDialog()
{
    const QUrl address = KXOnlineHelpConfig::instance()->copsContentUrl(QStringLiteral("ov-examples"));
    if (address.isValid())
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(address.toString());
}

void KXDialogController::startAssistant(KXDesignElementID dId)
{
    // A second request while one is being started is dropped, and the next one is taken again.
    if (assistantStarting) {
        assistantStarting = false;
        return;
    }
    assistantStarting = true;
    KXApplicationController* application = KXApplicationController::instance();
    // Autosave would save the product while the assistant rebuilds it.
    application->setAutosaveEnabled(false);
    // A product in both classes is treated as a photo book. Autosave is held off only until the
    // signal or call returns, so a receiver that put its work off until later would run with
    // autosave on again.
    const KXModel* product = model();
    if (product && product->hasArticleClass(KXArticleClass(PHOTO_BOOKS)))
        emit startFotoBookAssistant(dId);
    else if (product && product->hasArticleClass(KXArticleClass(CALENDARS)))
        startCalendarAssistant(false);
    application->setAutosaveEnabled(true);
    assistantStarting = false;
}

void KXDialogController::selectDifferentTemplateCategoryGroupForCalendar(bool hideSplitPage)
{
    // A new design starts from the templates' own style sheets.
    KXTemplateRegistry::instance()->resetDefaultStyleSheets();
    startCalendarAssistant(hideSplitPage);
}

void KXDialogController::startCalendarAssistant(bool hideSplitPage)
{
    KXPhotoFunController::instance()->calendarDesignSelectionController()
        ->selectDifferentTemplateCategoryGroupForCalendar(hideSplitPage);
    // Sent after the selection call has returned and whatever came of it, as no result is looked
    // at.
    emit calendarDesignSelectionRequested(hideSplitPage);
}

void KXDialogController::startStartDesignSelectionDialog(KXSpotColor theSpotColor)
{
    emit startFotoBookTemplateSelection(theSpotColor);
}

void KXDialogController::startVBKAssistant(QStringList theProductIDs)
{
    emit vbkAssistantRequested(theProductIDs);
}

void KXDialogController::showCustomColorConfig(QPoint theScreenPosition)
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    KXScene* scene = canvas ? canvas->currentScene() : nullptr;
    if (!scene || !scene->areas().firstSVGWithCustomColor())
        return;
    QMenu menu(tr("Grundfarbe"));
    menu.setStyleSheet(QStringLiteral("*{margin: 0px;border: none;padding: 0px;}"));
    menu.setContentsMargins(0, 0, 0, 0);
    KXColorListWidgetAction* colors = KXMenuFactory::instance()->createCustomColorWidgetAction(canvas, true);
    colors->setProperty("title", tr("Designgrundfarbe ändern"));
    menu.addAction(colors);
    KXRequest::execMenu(&menu, theScreenPosition);
    // QMenu::addAction does not take ownership, so the action is freed here, once the menu has
    // closed. Its destructor also takes it out of the menu, which is destroyed after it.
    delete colors;
}

void KXDialogController::choosePlayingcardsNamingStyle()
{
    KXModel* product = model();
    if (!product)
        return;
    KXExclusiveChoiceDialog dialog(
        tr("Kartennamen auswählen"), tr("Wählen Sie die Benamung der Karten aus."),
        tr("Die Namen haben keinen Einfluss auf Ihre Gestaltung. Sie dienen nur zur Identifizierung der Karten im "
           "Storyboard."),
        2, QString(), QPixmap(), nullptr);
    const KXPageNaming* naming = KXPageNaming::instance();
    // Each choice carries the naming style itself as its value, so the result can be compared with
    // the product's style and written to it without a mapping.
    dialog.addChoice(tr("Skat/Poker-Karten", "CMDLNKTITLE"), namesAt(naming->pokerSuits(), {0, 49, 46, 43}),
                     POKER_NAMES, QString());
    dialog.addChoice(tr("Doppelkopf-Karten", "CMDLNKTITLE"),
                     namesAt(naming->sheepsheadSuits(), {0, 8, 16, 24, 32}), DOPPELKOPF_NAMES, QString());
    dialog.addChoice(tr("Quartett", "CMDLNKTITLE"), namesAt(naming->quartetSuits(), {0, 1, 2, 3, 4}), QUARTET_NAMES,
                     QString());
    dialog.addChoice(tr("Nummeriert", "CMDLNKTITLE"), tr("Karte 1, Karte 2, Karte 3, ...", "CMDLINKTEXT"),
                     NUMBERED_NAMES, QString());
    dialog.resize(450, 400);
    const KXExclusiveChoiceDialogResult result = dialog.execChoice();
    // Cancelling or picking the present style returns before a macro is opened, so a choice that
    // changes nothing leaves no step.
    if (result.isCanceled() || result.value() == product->pageNamingStyle())
        return;
    KXMacroListOfCommands macro(product);
    macro.beginMacro();
    product->setPageNamingStyle(result.value());
    macro.endMacro();
}

void KXDialogController::startPlayingCardDemo()
{
    const KXModel* product = model();
    if (!product)
        return;
    const QList<KXScene*> cards = product->allScenes();
    const int count = cards.size();
    // Thirteen cards of 202 pixels take 2626, which leaves 7 transparent at the right edge. The
    // height holds five rows of 315, so 65 cards fit and a later one would be painted outside the
    // image.
    QImage deck(2633, 1575, QImage::Format_ARGB32_Premultiplied);
    deck.fill(Qt::transparent);
    QPainter painter(&deck);
    // Without scenes the body is skipped, and with it the modulo by zero; a blank deck is then
    // saved.
    for (int k = 0; k < count; ++k) {
        // Takes every second scene and wraps round. With 52 scenes, k = 0 to 25 gives scenes 0, 2,
        // ... 50 and k = 26 starts at 0 again, so the even ones appear twice; with an odd count
        // each scene comes up once.
        const QImage card = cards.at((2 * k) % count)->renderIntoImage(QSize(CARD_WIDTH, CARD_HEIGHT), CARD_RENDERING);
        // Card 14 lands in column 1 of row 1, at (202, 315).
        painter.drawImage((k % CARDS_PER_ROW) * CARD_WIDTH, (k / CARDS_PER_ROW) * CARD_HEIGHT, card);
    }
    // Painting has to be finished before the image is saved; the painter's destructor would run
    // only at the end of the method.
    painter.end();
    const QString deckFile = KXDirectoryConfig::resource(QStringLiteral("freecell/plumaveri.png"), false);
    // Saving an image does not create missing folders.
    QDir().mkpath(QFileInfo(deckFile).absolutePath());
    // Without its cards the game page would show an old or no deck.
    if (!deck.save(deckFile, "PNG"))
        return;
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("file://") + KXDirectoryConfig::resource(QStringLiteral("freecell/index.html"), false)));
}
