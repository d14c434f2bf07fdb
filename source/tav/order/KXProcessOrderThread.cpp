#include "KXProcessOrderThread.h"

#include "KXBackgroundJobManager.h"
#include "KXBasisSettings.h"
#include "KXCDBurnHelper.h"
#include "KXCDBurner.h"
#include "KXCDFilesGenerator.h"
#include "KXFotoCacheManager.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXNetworkingXTCI.h"
#include "KXOptimizer.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXOrderTxtBuilder.h"
#include "KXStringHelper.h"
#include "KXXMLParser.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

namespace {
const QString NOT_WRITABLE = QStringLiteral("Es konnten keine Dateien nach %1 geschrieben werden");
constexpr int JOB_QUEUE_LIMIT = 1800;
}

KXProcessOrderThread::KXProcessOrderThread(KXOrderProcessor* processor, const KXAPMStatus& status)
    : KXThread(QStringLiteral("KXProcessOrderThread")), myBurnHelper(new KXCDBurnHelper(nullptr)), myStatus(status),
      myProcessor(processor)
{
    qRegisterMetaType<KXNetworkingError>("KXNetworkingError");
    qRegisterMetaType<KXNetworkingResult>("KXNetworkingResult");
    qRegisterMetaType<KXErrorHistory*>("KXErrorHistory*");
    qRegisterMetaType<KXOptimizeJob*>("KXOptimizeJob*");
    connect(myBurnHelper, &KXCDBurnHelper::userCanceled, this, &KXProcessOrderThread::userCancel);
    moveToThread(this);
}

KXProcessOrderThread::~KXProcessOrderThread()
{
    stopAndWait();
    delete myOptimizer;
    delete myBurnHelper;
}

void KXProcessOrderThread::run()
{
    exec();
}

void KXProcessOrderThread::setAPMStatus(const KXAPMStatus& status)
{
    myStatus = status;
}

KXErrorHistory KXProcessOrderThread::errorHistroy() const
{
    return myErrorHistory;
}

QDir KXProcessOrderThread::tempDir() const
{
    return KXImageDiskHandling::instance()->preparationDirectory();
}

bool KXProcessOrderThread::burnISOOnly() const
{
    return myBurnHelper->writer() && myBurnHelper->burnISOOnly();
}

bool KXProcessOrderThread::setOrderTransmitted(const KXShippingGroupIdList& groups) const
{
    inGuiThread([groups] { KXOrderGroup::instance()->setOrderTransmitted(groups, true); });
    return true;
}

void KXProcessOrderThread::clearCaches()
{
    KXFotoCacheManager::clearCache();
}

void KXProcessOrderThread::inGuiThread(const std::function<void()>& call) const
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        call();
    else
        QMetaObject::invokeMethod(application, call, Qt::BlockingQueuedConnection);
}

void KXProcessOrderThread::markTransmittedAndSave(const KXShippingGroupIdList& groups)
{
    // Saved right after marking, so that a run killed afterwards does not
    // offer these groups again.
    setOrderTransmitted(groups);
    inGuiThread([] { KXOrderSaver::instance()->saveAll(); });
}

void KXProcessOrderThread::setBurnHelper(const KXCDBurnHelper& helper)
{
    disconnect(myBurnHelper, &KXCDBurnHelper::userCanceled, this, &KXProcessOrderThread::userCancel);
    *myBurnHelper = helper;
    connect(myBurnHelper, &KXCDBurnHelper::userCanceled, this, &KXProcessOrderThread::userCancel);
}

void KXProcessOrderThread::userCancel()
{
    KXThread::cancel();
    if (myBurnHelper->writer())
        myBurnHelper->writer()->userCancel();
}

void KXProcessOrderThread::formBasedPaymentSuccess(const QString& reachedUrl)
{
    myReachedPaymentUrl = reachedUrl;
    myPaymentPending = false;
    emit raiseDiashow();
}

void KXProcessOrderThread::formBasedPaymentFailure()
{
    myPaymentPending = false;
    cancel();
}

void KXProcessOrderThread::enableCancel()
{
    emit cancelPossible(true);
}

void KXProcessOrderThread::startOrder()
{
    waitForEmptyJobQueue();
    clearCaches();
    myErrorHistory = KXErrorHistory();
    if (runPreparation()) {
        setSuccess(!myErrorHistory.hasErrorsOfType(FAILURE_MASK));
        if (isDiscInput() && success())
            legacyBurn();
    } else {
        setSuccess(false);
        if (myErrorHistory.hasErrorsOfType(BROKEN_FILES_MASK) && !cancelled())
            emit preparationFailure(myErrorHistory.toStringList(BROKEN_FILES_MASK));
    }
    if (!myKeepRunning)
        exit(0);
    emit endTask();
}

QString KXProcessOrderThread::preparationPath()
{
    const QString path = QFileInfo(tempDir().path()).absoluteFilePath();
    if (!QDir().mkpath(path)) {
        emit failure(NOT_WRITABLE.arg(path));
        return QString();
    }
    return path;
}

bool KXProcessOrderThread::runPreparation()
{
    const QString folder = preparationPath();
    if (folder.isEmpty())
        return false;
    if (myStatus.isCDPointOfSale()) {
        KXShippingGroupIdList groups;
        inGuiThread([&groups] { groups = KXOrderGroup::instance()->orderedShippingGroups(); });
        KXOptimizer* optimizer = createOptimizer();
        optimizer->collectOptimizeJobs(groups);
        if (!runOptimizer(optimizer) || cancelled())
            return false;
        if (!buildOrderTxt(optimizer, folder))
            return false;
    } else {
        QList<KXOCRBill> bills;
        inGuiThread([&bills] { bills = KXOrderGroup::instance()->orderCalculationResult().billsInDeclarationOrder(); });
        KXNetworkingXTCI::instance()->forgetDeclaredOrder();
        for (const KXOCRBill& bill : bills) {
            if (cancelled())
                return false;
            if (!prepareOrder(bill) || cancelled())
                return false;
            if (!sendOrder(bill))
                return false;
        }
        // Every bill went out: the log of this order is not needed any more.
        KXLogger::instance()->deleteLog();
        // Settings belong to the GUI thread.
        inGuiThread([] { KXGeneralSettings::instance()->preenLogFilesNames(); });
    }
    if (isDiscInput())
        return KXCDFilesGenerator(QDir(tempDir().absolutePath()), nullptr).makeHelpFiles();
    return true;
}

KXOptimizer* KXProcessOrderThread::createOptimizer()
{
    delete myOptimizer;
    myOptimizer = new KXOptimizer(myStatus);
    return myOptimizer;
}

bool KXProcessOrderThread::runOptimizer(KXOptimizer* optimizer)
{
    if (cancelled())
        return false;
    const QList<QMetaObject::Connection> connections{
        connect(optimizer, &KXOptimizer::increaseProgress, this, &KXProcessOrderThread::indicateProgress),
        connect(optimizer, &KXOptimizer::workingOnImage, this, &KXProcessOrderThread::workingOnImage),
        connect(this, &KXThread::threadCancelled, optimizer, &KXOptimizer::cancel),
        connect(optimizer, &KXOptimizer::pleasePrepareInMainThread, this,
                &KXProcessOrderThread::pleasePrepareInMainThread)};
    emit startNewTask(QStringLiteral("Produkte vorbereiten"), optimizer->preparationCosts(), true, false);
    const bool ok = optimizer->run(&myErrorHistory);
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
    return ok;
}

bool KXProcessOrderThread::prepareOrder(const KXOCRBill& bill)
{
    KXOptimizer* optimizer = createOptimizer();
    if (isDiscInput()) {
        const QString name = QString::number(bill.shippingGroupId().value());
        QDir folder = tempDir();
        if (!folder.mkpath(name) || !folder.cd(name))
            return false;
        KXImageDiskHandling::instance()->useTempDir(folder);
    }
    optimizer->collectOptimizeJobs(bill);
    emit expectedEmitCountWorkingOnImageKnown(2 * optimizer->expectedEmitCountWorkingOnImage());
    const int errorsBefore = myErrorHistory.errorsOfType(FAILURE_MASK).size();
    bool ok = runOptimizer(optimizer);
    if (isDiscInput())
        KXImageDiskHandling::instance()->resetTempDir();
    // A bill whose production logged errors is not declared: its files
    // would be incomplete.
    if (myErrorHistory.errorsOfType(FAILURE_MASK).size() > errorsBefore)
        ok = false;
    return ok;
}

bool KXProcessOrderThread::sendOrder(const KXOCRBill& bill)
{
    if (!sendOrderDeclaration(bill) || cancelled())
        return false;
    if (!uploadImages() || cancelled())
        return false;
    waitForFormBasedPayment();
    if (cancelled())
        return false;
    if (!orderFinish(bill.shippingGroupId()) || cancelled())
        return false;
    return true;
}

bool KXProcessOrderThread::sendOrderDeclaration(const KXOCRBill& bill)
{
    KXXTCIOrderDeclarationHandler handler;
    connect(&handler, &KXXTCIOrderDeclarationHandler::indicatePercentProgress, this,
            &KXProcessOrderThread::indicatePercentProgress, Qt::QueuedConnection);
    connect(&handler, &KXXTCIOrderDeclarationHandler::slideShowMessage, this,
            &KXProcessOrderThread::slideShowMessage, Qt::QueuedConnection);
    connect(&handler, &KXXTCIOrderDeclarationHandler::slideShowStarted, this, &KXProcessOrderThread::startNewTask,
            Qt::QueuedConnection);
    // One key for all attempts of this bill: a repeated attempt whose first
    // answer was lost gets that answer and makes no second order.
    handler.setRequestKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
    myReachedPaymentUrl.clear();
    QString startUrl, successUrl, failureUrl;
    bool latePayment = false;
    bool checkForDuplicates = !KXBasisSettings::instance()->hasRunOption(KXProgramOption::DuplicateCheckOff);
    KXNetworkingResult result;
    bool retry = false;
    do {
        result = handler.transmitOrder(myOptimizer, bill, myStatus, checkForDuplicates);
        myDeclarationTransmitted = result.isSuccess();
        if (result.isSuccess()) {
            // Recorded before the cancel test: the wizard then reports the
            // abort of a declared order.
            const QDomNode content = result.contentNode();
            startUrl = content.firstChildElement(QStringLiteral("form_based_payment_url")).text();
            successUrl = content.firstChildElement(QStringLiteral("url_success")).text();
            failureUrl = content.firstChildElement(QStringLiteral("url_failure")).text();
            latePayment = KXXMLParser::booleanValue(content.firstChildElement(QStringLiteral("late_payment")).text(),
                                                    false);
            const QString familyId = content.firstChildElement(QStringLiteral("family_id")).text();
            inGuiThread([familyId] {
                KXOrderGroup::instance()->setOrderFamilyId(familyId);
                KXOrderGroup::instance()->increaseCurrentBillId();
            });
        }
        if (cancelled())
            return false;
        if (result.errorOccurred() && result.error().errorCode() == 10)
            checkForDuplicates = false;
        retry = doNetworkingRetry(result);
        if (retry && !checkForDuplicates && result.error().errorCode() == 10)
            handler.setRequestKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
    } while (retry);
    if (!result.errorOccurred() && !startUrl.isEmpty() && !latePayment) {
        myPaymentPending = true;
        emit startFormBasedPayment(startUrl, successUrl, failureUrl, false, true);
        emit isLatePayment(false);
    }
    if (result.errorOccurred())
        myErrorHistory.append(ORDER_SERVER_ERROR, result.error().errorMessage(), result.error().severity());
    emit indicatePercentProgress(100);
    return !result.errorOccurred();
}

bool KXProcessOrderThread::uploadImages()
{
    if (isDiscInput())
        return true;
    KXNetworkingXTCI* client = KXNetworkingXTCI::instance();
    client->setCancelled(cancelled());
    const QList<QMetaObject::Connection> connections{
        connect(client, &KXNetworkingXTCI::startNewTask, this, &KXProcessOrderThread::startNewTask,
                Qt::DirectConnection),
        connect(client, &KXNetworkingXTCI::indicateProgress, this, &KXProcessOrderThread::indicateProgress,
                Qt::DirectConnection),
        connect(client, &KXNetworkingXTCI::processingImage, this, &KXProcessOrderThread::currentlyProcessedImage,
                Qt::DirectConnection),
        connect(this, &KXThread::threadCancelled, client, &KXNetworkingXTCI::setCancelled, Qt::DirectConnection)};
    KXNetworkingError error;
    bool retry = false;
    do {
        retry = false;
        error = client->bulkUpload();
        if (error.errorOccurred() && !cancelled())
            emit networkingError(error, &retry);
    } while (retry && error.errorOccurred() && error.severity() != 1 && !cancelled());
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
    client->setCancelled(false);
    return !cancelled() && !error.errorOccurred();
}

bool KXProcessOrderThread::waitForFormBasedPayment()
{
    while (myPaymentPending && !cancelled()) {
        QThread::msleep(500);
        QCoreApplication::processEvents();
    }
    return true;
}

bool KXProcessOrderThread::orderFinish(const KXShippingGroupId& group)
{
    emit cancelPossible(false);
    KXNetworkingXTCI* client = KXNetworkingXTCI::instance();
    const QList<QMetaObject::Connection> connections{
        connect(client, &KXNetworkingXTCI::indicateProgress, this, &KXProcessOrderThread::indicatePercentProgress),
        connect(client, &KXNetworkingXTCI::slideShowMessage, this, &KXProcessOrderThread::slideShowMessage),
        connect(client, &KXNetworkingXTCI::slideShowFinished, this, &KXProcessOrderThread::enableCancel),
        connect(client, &KXNetworkingXTCI::startNewTask, this, &KXProcessOrderThread::startNewTask)};
    KXNetworkingResult result;
    bool retry = false;
    do {
        QString orderId, startUrl, successUrl, failureUrl, depositUrl;
        result = client->sendOrderFinish(myReachedPaymentUrl, &orderId, &startUrl, &successUrl, &failureUrl,
                                         &depositUrl);
        inGuiThread([group, orderId, depositUrl] {
            KXOrderGroup::instance()->setOrderId(group, KXOrderId(orderId));
            KXOrderGroup::instance()->setDepositFormUrl(group, QUrl(depositUrl));
        });
        if (!startUrl.isEmpty() && result.isSuccess()) {
            myPaymentPending = true;
            emit startFormBasedPayment(startUrl, successUrl, failureUrl, true, true);
        }
        retry = doNetworkingRetry(result);
    } while (retry && !cancelled());
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
    emit cancelPossible(true);
    // Transmitted as soon as the server finished it, before any payment
    // after the upload: the order exists whatever the payment does.
    if (result.isSuccess())
        markTransmittedAndSave({group});
    waitForFormBasedPayment();
    return result.isSuccess();
}

bool KXProcessOrderThread::buildOrderTxt(KXOptimizer* optimizer, const QString& folder)
{
    KXOrderTxtBuilder builder;
    builder.addImageStuff(optimizer->imageStuff());
    const QString text = builder.buildAll(myStatus);
    if (!KXStringHelper::writeUTF8File(QDir(folder).canonicalPath() + QStringLiteral("/order.txt"), text)) {
        emit failure(NOT_WRITABLE.arg(folder));
        return false;
    }
    return true;
}

void KXProcessOrderThread::legacyBurn()
{
    KXCDBurner* burner = myBurnHelper->writer();
    if (!burner) {
        setSuccess(false);
        return;
    }
    connect(burner, &KXCDBurner::progress, this, &KXProcessOrderThread::indicatePercentProgress);
    connect(burner, &KXCDBurner::beginAction, this, &KXProcessOrderThread::beginAction);
    connect(burner, &KXCDBurner::endAction, this, &KXProcessOrderThread::endAction);
    emit raiseCDBurn();
    emit setBurnActions(burner->actions());
    emit startNewTask(QStringLiteral("CD Vorbereiten"), 100, true, false);
    QString isoFile;
    if (!createIsoImage(&isoFile)) {
        emit message(burner->lastErrorMessage());
        setSuccess(false);
        finishBurn();
        return;
    }
    if (myBurnHelper->burnISOOnly()) {
        setSuccess(true);
        emit isoFileCreated(isoFile);
        emit message(QStringLiteral("%1 %2").arg(
            QStringLiteral("Es wurde ein ISO-Image erzeugt. Dieses muß auf eine CD gebrannt werden."),
            QStringLiteral("Hierfür können Sie z. B. die Programme K3b, Brasero oder jedes andere Programm zum "
                           "Brennen von CDs benutzen.")));
        finishBurn();
        KXShippingGroupIdList groups;
        inGuiThread([&groups] { groups = KXOrderGroup::instance()->orderedShippingGroups(); });
        markTransmittedAndSave(groups);
        return;
    }
    myBurnHelper->setIsoFileName(isoFile);
    myKeepRunning = true;
    emit requestBlankCD(static_cast<int>(QFileInfo(isoFile).size() / 1000000 + 1));
}

void KXProcessOrderThread::finishBurn()
{
    if (KXCDBurner* burner = myBurnHelper->writer())
        disconnect(burner, nullptr, this, nullptr);
}

bool KXProcessOrderThread::createIsoImage(QString* isoFile)
{
    *isoFile = myBurnHelper->newIsoFileName();
    emit beginAction(ACTION_ISO);
    const bool ok = myBurnHelper->createIsoFile(tempDir().canonicalPath(), *isoFile);
    if (ok)
        emit endAction(ACTION_ISO);
    else
        emit createISOImageFailed();
    return ok;
}

bool KXProcessOrderThread::legacyBurnOnMedium()
{
    emit cancelPossible(false);
    emit startNewTask(QStringLiteral("CD Brennen und Prüfen"), 0, false, false);
    const bool ok = myBurnHelper->burnIsoFile(false);
    emit cancelPossible(true);
    myKeepRunning = false;
    KXCDBurner* burner = myBurnHelper->writer();
    finishBurn();
    setSuccess(ok);
    if (ok) {
        KXShippingGroupIdList groups;
        inGuiThread([&groups] { groups = KXOrderGroup::instance()->orderedShippingGroups(); });
        markTransmittedAndSave(groups);
        exit(0);
    } else {
        emit message(burner ? burner->lastErrorMessage() : QString());
        exit(1);
    }
    return ok;
}

bool KXProcessOrderThread::doNetworkingRetry(const KXNetworkingResult& result)
{
    if (!result.errorOccurred())
        return false;
    bool retry = false;
    if (result.error().errorCode() == 10)
        emit duplicateOrderError(result, &retry);
    else
        emit networkingError(result.error(), &retry);
    return retry;
}

void KXProcessOrderThread::waitForEmptyJobQueue()
{
    if (!KXBackgroundJobManager::instance()->waitUntilIdle(JOB_QUEUE_LIMIT))
        KXLogger::instance()->log(QStringLiteral(" there are still background jobs waiting or running !"));
}
