#include "KXPriceListDialogController.h"

#include "KXAPMDataBase.h"
#include "KXAPMGlobalStatus.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXDialogBase.h"
#include "KXEditorLauncher.h"
#include "KXEditorStartParameter.h"
#include "KXFotoModeController.h"
#include "KXFotoModeStartParameter.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXKeyAccountTexts.h"
#include "KXMainWindow.h"
#include "KXOrderGroup.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXStartScreenControllerAbstract.h"

#include <QApplication>
#include <QCursor>

namespace {

const KXArticleClass PRICE_LIST_PRINT_CLASSES(0x38000);
const KXArticleClass PRICE_LIST_PRODUCT_CLASSES(0x3ffff);
// Articles offered to the price list's product checker.
const int PRICE_LIST_CHECKER_TYPE = 7;

} // namespace

KXPriceListDialogController::KXPriceListDialogController()
{
    connect(KXMainWindow::instance(), &KXMainWindow::aboutToCloseApplication, this,
            &KXPriceListDialogController::closePriceList);
}

bool KXPriceListDialogController::allPricesAreJustUVP()
{
    // A generic installation without a chosen partner knows only the
    // recommended prices.
    return KXKeyAccount::instance()->isGeneric() &&
           !KXGenericKeyAccountController::instance()->hasBeenConfiguredToKeyAccount();
}

QPixmap KXPriceListDialogController::keyAccountLogo()
{
    return KXGenericKeyAccountController::instance()->keyAccountLogo();
}

QString KXPriceListDialogController::keyAccountHint()
{
    return KXGenericKeyAccountController::instance()->keyAccountHint();
}

QString KXPriceListDialogController::keyAccountNameOfShop()
{
    return KXKeyAccountTexts::text(0);
}

KXArticle KXPriceListDialogController::detectArticle()
{
    const KXArticle article = findArticleInCurrentProgramMode();
    return article.isValid() ? article : detectDefaultArticle();
}

KXArticle KXPriceListDialogController::findArticleInCurrentProgramMode()
{
    switch (KXApplicationController::instance()->currentModeID()) {
    case 1:
        return detectStartScreenArticle();
    case 2: {
        KXPhotoFunController* editor = KXPhotoFunController::instance();
        return editor->model() ? editor->article() : KXArticle::null();
    }
    case 4:
        return KXOrderGroup::instance()->firstOrderedArticle();
    case 8:
        return KXFotoModeController::instance()->currentArticle();
    default:
        return KXArticle::null();
    }
}

KXArticle KXPriceListDialogController::detectStartScreenArticle()
{
    const KXArticleList articles = visibleArticlesOnStartScreen();
    return articles.isEmpty() ? KXArticle::null() : articles.first();
}

KXArticleList KXPriceListDialogController::visibleArticlesOnStartScreen()
{
    KXProgramMode* startPage = KXApplicationController::instance()->programMode(KXProgramModeStartPage);
    if (!startPage)
        return KXArticleList();
    auto* controller = qobject_cast<KXStartScreenControllerAbstract*>(startPage->abstractController());
    if (!controller)
        return KXArticleList();
    return KXArticleList::parseArticleClassesOrProductTypes(
        controller->visibleArticleClassesOrProductTypes(startPage->centralWidget()));
}

KXArticle KXPriceListDialogController::detectDefaultArticle()
{
    const KXArticle configured =
        KXArticle::createFromArticleId(KXApplicationConfig::instance()->defaultPriceListProductArtId());
    if (configured.isDefined(PRICE_LIST_CHECKER_TYPE))
        return configured;
    const KXArticleList products = KXArticleList::allArticlesInArticleClass(PRICE_LIST_PRODUCT_CLASSES);
    return products.isEmpty() ? KXArticle() : products.first();
}

void KXPriceListDialogController::showDialog(KXPriceListDialog::Widget theStartWidget)
{
    // Held while the dialog is being opened: a nested call from an event
    // loop run meanwhile returns at once instead of opening a second one.
    if (!myMutex.tryLock(0))
        return;
    myArticle = detectArticle();
    if (myDialog) {
        myDialog->setProduct(myArticle);
        myDialog->showWidget(theStartWidget);
        myDialog->show();
        myDialog->raise();
        myDialog->activateWindow();
        myMutex.unlock();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    myDialog = new KXPriceListDialog(theStartWidget, KXAPMGlobalStatus::instance()->orderSource(), myArticle,
                                     allPricesAreJustUVP(), nullptr, Qt::WindowFlags());
    myDialog->setObjectName(QStringLiteral("TAVPriceListDialog"));
    myDialog->setAttribute(Qt::WA_DeleteOnClose);
    myDialog->showAsUnconfiguredGeneric(KXKeyAccount::instance()->isGeneric() &&
                                        !KXGenericKeyAccountController::instance()->hasBeenConfiguredToKeyAccount());
    myDialog->setKeyAccount(keyAccountLogo(), keyAccountHint(), keyAccountNameOfShop());
    connect(KXAPMDataBase::instance(), &KXAPMDataBase::priceListUpdated, myDialog, &KXPriceListDialog::updateTree,
            Qt::QueuedConnection);
    // Closed when the program quits: once the application object is being
    // destroyed, closing a window is no longer possible.
    connect(qApp, &QCoreApplication::aboutToQuit, myDialog, &QWidget::close);
    connect(myDialog, &QObject::destroyed, this, &KXPriceListDialogController::dialogDestroyed);
    connect(myDialog, &KXPriceListDialog::articleDoubleClicked, this,
            &KXPriceListDialogController::productDoubleClicked);
    KXDialogBase::resizeDialogToPreferredGeometry(myDialog);
    myDialog->show();
    QApplication::restoreOverrideCursor();
    myMutex.unlock();
}

void KXPriceListDialogController::closePriceList()
{
    if (!myDialog)
        return;
    // Every call comes from the GUI thread: waiting for the mutex held by an
    // opening further up the same thread's stack would never end, so a
    // closing asked for during an opening is dropped like a second opening.
    if (!myMutex.tryLock(0))
        return;
    disconnect(myDialog, &QObject::destroyed, this, &KXPriceListDialogController::dialogDestroyed);
    KXPriceListDialog* dialog = myDialog;
    myDialog = nullptr;
    // Closing deletes it later; the application may be ending before then.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->close();
    delete dialog;
    myMutex.unlock();
}

void KXPriceListDialogController::dialogDestroyed()
{
    // All calls come from the GUI thread: a mutex held now is this thread's
    // own, further up its stack, and waiting for it would never end.
    const bool locked = myMutex.tryLock(0);
    myDialog = nullptr;
    if (locked)
        myMutex.unlock();
}

void KXPriceListDialogController::productDoubleClicked(KXArticleClass theArticleClass, KXArticle theArticle) const
{
    if (!KXApplicationController::instance()->raiseHomePage())
        return;
    if (theArticleClass.intersects(PRICE_LIST_PRINT_CLASSES)) {
        KXApplicationController::instance()->gotoFotoMode(KXFotoModeStartParameter(theArticleClass));
        return;
    }
    KXEditorStartParameter parameter;
    parameter.setSelectedArticle(theArticle);
    KXEditorLauncher::instance()->enterEditorMode(parameter);
}
