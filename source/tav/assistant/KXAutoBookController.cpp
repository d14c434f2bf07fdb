#include "KXAutoBookController.h"

#include "KXArticlePriceCalculator.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookScreenImages.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoFunController.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

const KXRealRange KXAutoBookController::myFotosPerPageRange(1.0, 8.0);

KXAutoBookController::KXAutoBookController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("autoBookController"));
    // The editor says where the assistant was invoked from once it is ready: the run begins.
    connect(this, &KXAutoBookController::invokedFromEditorNewProposal, this, [this] { setRunning(true); });
    connect(this, &KXAutoBookController::invokedFromSplitPage, this, [this] { setRunning(true); });
}

void KXAutoBookController::createProposal(const KXAutoBookProposalConfig& config)
{
    QStringList paths;
    for (const QDir& folder : config.photoSourcePaths())
        paths << folder.path();
    emit proposalRequested(paths);
}

void KXAutoBookController::onTabClosed()
{
}

void KXAutoBookController::onTabVisibilityChange(bool)
{
}

void KXAutoBookController::setRunning(bool running)
{
    if (running == myRunning)
        return;
    myRunning = running;
    emit assistantRunning(running);
}

bool KXAutoBookController::initProduct(const KXArticle& article, int usedPages,
                                       const KXDesignElementID& designElementId)
{
    if (myRunning || !article.hasArticleClass(KXArticleClass(1)))
        return false;
    myInitialUsedPages = usedPages;
    myInitialDesignElement = designElementId;
    emit aboutToStartAssistant();
    return true;
}

void KXAutoBookController::onPleaseQuitAssistant()
{
    if (!myRunning)
        return;
    emit aboutToLeaveAssistant();
    setRunning(false);
    emit assistantLeft();
}

void KXAutoBookController::onUserPageCountApply(int count)
{
    if (myRunning && count > 0)
        myRequestedPageCount = count;
}

void KXAutoBookController::onUserIsChangingPageCount(int count)
{
    if (myRunning && count > 0)
        myRequestedPageCount = count;
}

void KXAutoBookController::onUserAddLocrMapChange(bool wanted)
{
    myUserWantsLandMap = wanted;
    emit userWantsGeoMapInFotoBook(wanted);
}

void KXAutoBookController::run()
{
    myHasRun = true;
}

void KXAutoBookController::setCentralWidget(KXAutoBookCentralWidget* widget)
{
    myCentralWidget = widget;
}

void KXAutoBookController::setScreenImages(KXAutoBookScreenImages* screen)
{
    myScreenImages = screen;
}

void KXAutoBookController::updateSmallPrintedText()
{
    if (myCentralWidget)
        myCentralWidget->setSmallPrint(
            tr("Alle Preise inkl. MwSt., zzgl. <a href=\"pricelist\" style=\"text-decoration:none;\">Versandkosten</a>"));
}

void KXAutoBookController::onTriedToAddZeroFotoList()
{
    emit zeroFotosAdded();
}

void KXAutoBookController::addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener)
{
    if (listener && !myStateListeners.contains(listener))
        myStateListeners << listener;
}

void KXAutoBookController::onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor&)
{
    if (!myRunning || !style.isValid() || style.designElementID() == myBookStyle.designElementID())
        return;
    myBookStyle = style;
    emit styleChanged(style.designElementID());
}

void KXAutoBookController::onAddFotos(const KXFotoList& fotos)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (fotos.isEmpty() || !product)
        return;
    KXFotoList added = myBookFotos;
    for (const KXFoto& foto : fotos)
        if (!added.contains(foto))
            added << foto;
    QPointer<KXAutoBookController> self(this);
    KXMacroListOfCommands macro(product);
    macro.add(new KXPropertyCommand<KXFotoList>(product, myBookFotos, added, [self](const KXFotoList& list) {
        if (!self)
            return;
        self->myBookFotos = list;
        emit self->usedFotosCountUpdatedOrIncreased(list.size(), list.size());
    }));
    macro.execute();
}

void KXAutoBookController::updateBookPrice()
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    KXArticlePriceCalculator calculator(product->article(), product->pageCount());
    calculator.setSpotColorAddOn(product->spotColor());
    emit bookPriceChanged(calculator.unitPrice());
}

void KXAutoBookController::logLeaving(const QString& reason, bool value) const
{
    KXLogger::instance()->legacyLog(QStringLiteral("leaveAssistant REASON:%1 VALUE:%2").arg(reason).arg(value ? 1 : 0));
}
