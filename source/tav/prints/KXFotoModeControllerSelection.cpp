// The photo prints controller's side of the selection: the master
// controls follow the selected rows, the select-all hint, the clipboard
// and the context menu.
#include "KXFotoModeController.h"

#include "KXActionRegistry.h"
#include "KXAmountLineEdit.h"
#include "KXApplicationController.h"
#include "KXFotoModeWidget.h"
#include "KXOrderListModel.h"
#include "KXOrderListView.h"
#include "KXProductListModel.h"
#include "KXToolButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

// Keeps the page's controls and the copy, cut and delete actions in step with the selected rows. A
// selection change or an edit in a row ends in adjustMasterControls(), which shows what the rows
// have in common and falls back to the controller's current values where they share nothing. The
// flag myHintArmed is lowered while code, not the user, changes controls or selection, and
// checkShowCheckAllHint() does nothing during that time. The clipboard methods exchange photos as
// file URLs, and cutting is a copy followed by a removal.
void KXFotoModeController::setActionsEnabledForSelection(bool enabled)
{
    KXActionRegistry* actions = KXActionRegistry::instance();
    // Paste is not in this list because it depends on the clipboard, not on the selection;
    // clipboardContentChanged() sets it.
    for (int type : {ACTION_COPY, ACTION_CUT, ACTION_DELETE}) {
        if (QAction* action = actions->action(type))
            action->setEnabled(enabled);
    }
}

// Both arguments are ignored and the selection is read afresh, which is why
// removeCurrentlySelected() can call this with two empty selections.
void KXFotoModeController::handleSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectedIndexes();
    setActionsEnabledForSelection(!rows.isEmpty());
    myHintArmed = false;
    adjustMasterControls(rows);
    myHintArmed = true;
}

// An edit made in one row's own editor makes that row the whole selection. With rows 2 and 5
// selected and an edit in row 5, only row 5 stays selected.
void KXFotoModeController::handleEditorValuesChanged(const QPersistentModelIndex& theModelIndex)
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    const QModelIndex row(theModelIndex);
    const QModelIndexList selected = selectedIndexes();
    if (!(selected.size() == 1 && selected.first() == row))
        selection->select(row, QItemSelectionModel::ClearAndSelect);
    // Needed even without a new selection: if the row was already the only one selected, select()
    // is skipped and no selection signal follows.
    adjustMasterControls({row});
}

void KXFotoModeController::adjustMasterControls(const QModelIndexList& rows)
{
    const KXOrderItemList positions = KXOrderItemList::createFrom(rows);
    if (!myPage)
        return;
    // A quantity of 0 means the rows share none, so the current amount stands in. A shared 3 is
    // shown and becomes the current amount; 0 with a current amount of 2 shows 2. Only a result
    // below 1 switches the edit to plus/minus mode.
    int quantity = positions.uniformQuantity();
    if (quantity == 0)
        quantity = myCurrentAmount;
    if (quantity < 1) {
        myPage->quantityEdit()->setPlusMinusMode(true, 0);
    } else {
        myPage->quantityEdit()->setPlusMinusMode(false, quantity);
        myCurrentAmount = quantity;
    }

    // A valid shared article replaces the current one; otherwise the combo box goes on showing the
    // article that was current before.
    const KXArticle article = positions.uniformArticle();
    if (article.isValid())
        myCurrentArticle = article;
    if (auto* products = qobject_cast<KXProductListModel*>(myPage->productEdit()->model()))
        myPage->productEdit()->setCurrentIndex(products->indexOf(myCurrentArticle));

    // Unlike amount and article, a shared crop type is only displayed here and not stored in the
    // controller's current value.
    const KXCropType cropping = positions.uniformCropping();
    myPage->updateCropType(cropping.value() != 0 ? cropping : myCurrentCropType);

    // A single photo with the option off is enough to uncheck the button. setChecked() does not
    // emit clicked, the signal the page listens to, so this does not count as a choice by the
    // user.
    myPage->abkButton()->setChecked(positions.containsAnyFotoWithAboOff() ? false : myABOState);
    updateProductInfoText();
}

void KXFotoModeController::selectAll(bool on)
{
    myHintArmed = false;
    if (KXOrderListView* view = fotoListView()) {
        if (on)
            view->selectAll();
        else
            view->clearSelection();
    }
    myHintArmed = true;
}

// The control is remembered as anchor even when no hint is due; the timer starts only in the
// prints mode with nothing selected.
void KXFotoModeController::checkShowCheckAllHint(QWidget* control)
{
    if (!myHintArmed)
        return;
    myHintAnchor = control;
    if (KXApplicationController::instance()->currentModeID() == KXProgramModeFotos && !isSomethingSelected())
        myHintTimer.start();
}

void KXFotoModeController::showCheckAllHint()
{
    if (!myPage)
        return;
    QWidget* anchor = myHintAnchor ? myHintAnchor.data() : myPage->selectAllBox();
    QWidget* parent = anchor->parentWidget() ? anchor->parentWidget() : anchor;
    // pos() is relative to the parent, so the parent does the mapping. An anchor at (100, 40) puts
    // the tip at the global position of (105, 60).
    const QPoint at = parent->mapToGlobal(anchor->pos() + QPoint(5, 20));
    const QRect area(myPage->mapToGlobal(QPoint(0, 0)), myPage->size());
    QToolTip::showText(at, tr("Alle auswählen, um Produkteinstellungen auf alle Fotos anzuwenden."), myPage, area,
                       HINT_DURATION_MS);
}

QWidget* KXFotoModeController::amountControl() const
{
    return myPage ? myPage->quantityEdit() : nullptr;
}

QWidget* KXFotoModeController::productControl() const
{
    return myPage ? myPage->productEdit() : nullptr;
}

QWidget* KXFotoModeController::cropControl() const
{
    return myPage ? myPage->cropSelection() : nullptr;
}

QWidget* KXFotoModeController::aboControl() const
{
    return myPage ? myPage->abkButton() : nullptr;
}

// Reruns the selection handling after the removal so that actions and controls match the rows that
// are left.
void KXFotoModeController::removeCurrentlySelected()
{
    if (KXOrderListView* view = fotoListView())
        view->removeSelectedOrderItems();
    handleSelectionChanged(QItemSelection(), QItemSelection());
    updateBorderColorButtonEnable();
}

bool KXFotoModeController::clipboardHasPasteableContent() const
{
    return KXFotoList::containsFotos(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

void KXFotoModeController::clipboardCopy()
{
    QList<QUrl> urls;
    for (const QModelIndex& index : selectedIndexes()) {
        const KXFoto foto = listModel()->fotoAt(index.row());
        if (foto.isValid())
            urls << QUrl::fromLocalFile(foto.path());
    }
    // Leaves the previous clipboard content alone when no selected row has a valid photo.
    if (urls.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setUrls(urls);
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void KXFotoModeController::clipboardCut()
{
    if (!isSomethingSelected())
        return;
    // Copying has to come first, because the paths are read from the rows that the removal takes
    // away.
    clipboardCopy();
    removeCurrentlySelected();
}

void KXFotoModeController::clipboardPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (KXFotoList::containsFotos(data))
        addFotos(KXFotoList(data, currentSafeContainer()));
}

void KXFotoModeController::clipboardContentChanged(QClipboard::Mode mode)
{
    // Qt also reports changes of the mouse selection and the find buffer; neither affects pasting
    // here.
    if (mode != QClipboard::Clipboard)
        return;
    if (QAction* paste = KXActionRegistry::instance()->action(ACTION_PASTE))
        paste->setEnabled(clipboardHasPasteableContent());
}

void KXFotoModeController::showContextMenu(QWidget* theSender)
{
    // Brings the paste action up to date with the clipboard right before the menu shows it.
    clipboardContentChanged(QClipboard::Clipboard);
    QMenu* menu =
        KXActionRegistry::instance()->createMenu({ACTION_COPY, ACTION_PASTE, ACTION_CUT, ACTION_DELETE}, theSender,
                                                 QString());
    if (!menu)
        return;
    menu->exec(QCursor::pos());
    // exec() returns once the menu has closed; the deletion itself waits for the event loop.
    menu->deleteLater();
}
