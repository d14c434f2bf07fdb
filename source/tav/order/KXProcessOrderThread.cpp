#include "KXProcessOrderThread.h"

#include "KXBackgroundJobManager.h"
#include "KXBasisSettings.h"
#include "KXCDBurnHelper.h"
#include "KXCDBurner.h"
#include "KXCDFilesGenerator.h"
#include "KXCrashPoint.h"
#include "KXDirectoryConfig.h"
#include "KXFotoCacheManager.h"
#include "KXFotoModeController.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXNetworkingXTCI.h"
#include "KXOptimizer.h"
#include "KXOrder.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderRetryPolicy.h"
#include "KXOrderSaver.h"
#include "KXOrderTxtBuilder.h"
#include "KXSentLogArchive.h"
#include "KXStringHelper.h"
#include "KXXMLParser.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

namespace {
const QString NOT_WRITABLE = QStringLiteral("Es konnten keine Dateien nach %1 geschrieben werden");
constexpr int JOB_QUEUE_LIMIT = 1800;

// Faults that leave open whether the server did what was asked: the
// request may have arrived, its answer did not.
bool answerLost(const KXNetworkingError& error)
{
    switch (error.errorCode()) {
    case KXNetworkingError::SERVER_NOT_REACHABLE:
    case KXNetworkingError::ANSWER_UNREADABLE:
    case KXNetworkingError::ANSWER_TOO_LARGE:
    case KXNetworkingError::NO_ANSWER_FOR:
    case KXNetworkingError::SERVER_TOO_SLOW:
        return true;
    default:
        return false;
    }
}

QString listed(const QList<KXDeclaredContent::Rest>& rests)
{
    QStringList lines;
    for (const KXDeclaredContent::Rest& rest : rests)
        lines << QStringLiteral("• %1 × %2").arg(rest.notHeld).arg(rest.position.description);
    return lines.join(QLatin1Char('\n'));
}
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

void KXProcessOrderThread::markTransmittedAndSave(const KXShippingGroupIdList& groups,
                                                  const QString& crashPointBeforeSave, const QString& crashPointInSave)
{
    // Saved right after marking, so that a run killed afterwards does not
    // offer these groups again.
    setOrderTransmitted(groups);
    if (!crashPointBeforeSave.isEmpty())
        KXCrashPoint::reach(crashPointBeforeSave);
    if (saveCart(crashPointInSave))
        return;
    // The order stands; only the cart file still names it. Sent again, its
    // key has the server answer that it was finished: nothing twice.
    emit message(tr("Die Bestellung wurde abgeschlossen, aber der Warenkorb konnte im Ordner „%1“ nicht gespeichert "
                    "werden. Nach einem Neustart stehen die bestellten Positionen deshalb noch im Warenkorb; "
                    "werden sie erneut gesendet, bestellt der Server sie nicht ein zweites Mal.")
                     .arg(QDir::toNativeSeparators(KXDirectoryConfig::shopCartPath())));
}

bool KXProcessOrderThread::saveCart(const QString& crashPoint)
{
    bool saved = false;
    inGuiThread([crashPoint, &saved] {
        KXOrderSaver* saver = KXOrderSaver::instance();
        saved = saver->writeCart(saver->cartContent(), crashPoint);
    });
    if (!saved)
        qWarning().noquote() << "the cart could not be saved during the order run in" << KXDirectoryConfig::shopCartPath();
    return saved;
}

void KXProcessOrderThread::tellCartNotSaved()
{
    emit failure(tr("Der Warenkorb konnte im Ordner „%1“ nicht gespeichert werden. Die Bestellung wurde deshalb "
                    "nicht gesendet: ohne den gespeicherten Warenkorb könnte sie nach einem Absturz ein zweites Mal "
                    "bestellt werden.\n\nBitte prüfen Sie, ob in den Ordner geschrieben werden kann und ob genug "
                    "Platz frei ist, und senden Sie die Bestellung dann erneut.")
                     .arg(QDir::toNativeSeparators(KXDirectoryConfig::shopCartPath())));
}

QString KXProcessOrderThread::storedRequestKey(const KXShippingGroupId& group, bool renew)
{
    QString key;
    bool made = false;
    inGuiThread([group, renew, &key, &made] {
        KXOrder* order = KXOrderGroup::instance()->orderForShippingGroupId(group);
        if (renew || order->requestKey().isEmpty()) {
            order->setRequestKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
            order->setDeclaredOrderId(QString());
            order->setDeclaredContent(KXDeclaredContent());
            made = true;
        }
        key = order->requestKey();
    });
    // On disk before the first request with it leaves, or nothing leaves:
    // a run killed after the server got it finds the key again, and one
    // that never wrote it would declare a second order under a new key.
    if (made && !saveCart()) {
        tellCartNotSaved();
        return QString();
    }
    return key;
}

KXDeclaredContent KXProcessOrderThread::currentContent(const KXShippingGroupId& group) const
{
    QList<KXDeclaredContent::Source> sources;
    inGuiThread([group, &sources] {
        sources = KXDeclaredContent::sourcesOf(KXOrderGroup::instance()->allActiveOrderItems().filter(group));
    });
    // The files are read here, beside the window.
    return KXDeclaredContent::fromSources(sources);
}

QString KXProcessOrderThread::keptInCartReason() const
{
    QMutexLocker locker(&myReasonMutex);
    return myKeptInCartReason;
}

void KXProcessOrderThread::setKeptInCartReason(const QString& reason)
{
    QMutexLocker locker(&myReasonMutex);
    myKeptInCartReason = reason;
}

bool KXProcessOrderThread::isFinishedBefore(const KXNetworkingResult& result)
{
    return result.errorOccurred() && result.error().errorCode() == ORDER_FINISHED_BEFORE;
}

bool KXProcessOrderThread::acceptFinishedBefore(const KXShippingGroupId& group, const KXNetworkingResult& result,
                                                const KXDeclaredContent& current)
{
    const QDomElement content = result.contentNode();
    const QString answered = content.firstChildElement(QStringLiteral("order_id")).text().trimmed();
    // The family this order began: the bills still to come are its later
    // parts, also when the run that began it was killed.
    const QString familyId = content.firstChildElement(QStringLiteral("family_id")).text().trimmed();
    myDeclarationTransmitted = true;
    emit slideShowMessage(result.error().errorMessage());
    QString orderId;
    KXDeclaredContent recorded;
    inGuiThread([group, answered, familyId, &orderId, &recorded] {
        KXOrderGroup* cart = KXOrderGroup::instance();
        if (!familyId.isEmpty())
            cart->setOrderFamilyId(familyId);
        KXOrder* order = cart->orderForShippingGroupId(group);
        orderId = answered.isEmpty() ? order->declaredOrderId() : answered;
        order->setDeclaredOrderId(orderId);
        if (!orderId.isEmpty())
            cart->setOrderId(group, KXOrderId(orderId));
        recorded = order->declaredContent();
    });
    // What the server answers for the key is what was ordered: the cart
    // file's record may be older than the order's last declaration, or
    // altered. Only a server that keeps no content leaves the record.
    const KXDeclaredContent fromServer =
        KXDeclaredContent::read(content.firstChildElement(KXXTCIOrderDeclarationHandler::declaredContentElement()));
    const KXDeclaredContent ordered = fromServer.isEmpty() ? recorded : fromServer;
    // A cart of an older program kept no content: the group counts as ordered.
    if (ordered.isEmpty()) {
        markTransmittedAndSave({group});
        return true;
    }
    // Compared both ways: what the cart has beyond the order stays to be
    // ordered; what the order holds beyond the cart (a count lowered, a
    // print removed) was ordered all the same and cannot be taken back.
    const QList<KXDeclaredContent::Rest> notOrdered = ordered.restOf(current);
    const QList<KXDeclaredContent::Rest> orderedBeyond = current.restOf(ordered);
    if (notOrdered.isEmpty() && orderedBeyond.isEmpty()) {
        markTransmittedAndSave({group});
        return true;
    }
    if (notOrdered.isEmpty())
        markTransmittedAndSave({group});
    else
        keepWhatWasNotOrdered(group, notOrdered);
    tellChangedAfterFinish(orderId, notOrdered, orderedBeyond);
    return false;
}

void KXProcessOrderThread::keepWhatWasNotOrdered(const KXShippingGroupId& group,
                                                 const QList<KXDeclaredContent::Rest>& rests)
{
    inGuiThread([group, rests] {
        KXOrderGroup* cart = KXOrderGroup::instance();
        KXOrderItemList ordered;
        for (KXOrderItem* position : cart->allActiveOrderItems().filter(group)) {
            auto rest = std::find_if(rests.cbegin(), rests.cend(), [position](const KXDeclaredContent::Rest& r) {
                return r.position.id == position->ID();
            });
            if (rest == rests.cend())
                ordered << position;
            else if (rest->notHeld < position->amount())
                position->setAmount(rest->notHeld);
        }
        KXOrderSaver::instance()->removeOrdered(ordered);
        // The key's order is done with: what stays is a new order.
        cart->orderForShippingGroupId(group)->forgetDeclaration();
    });
    saveCart();
}

void KXProcessOrderThread::tellChangedAfterFinish(const QString& orderId,
                                                  const QList<KXDeclaredContent::Rest>& notOrdered,
                                                  const QList<KXDeclaredContent::Rest>& orderedBeyond)
{
    const QString order = orderId.isEmpty() ? tr("Die Bestellung") : tr("Die Bestellung %1").arg(orderId);
    QString sentence = tr("%1 war schon abgeschlossen, bevor der Warenkorb geändert wurde; sie enthält den Stand von "
                          "damals und kann nicht mehr zurückgenommen werden.")
                           .arg(order);
    if (!orderedBeyond.isEmpty())
        sentence += QStringLiteral("\n\n") +
                    tr("Darin bestellt, aber nicht mehr im Warenkorb (wird so geliefert und berechnet):\n\n%1")
                        .arg(listed(orderedBeyond));
    if (!notOrdered.isEmpty())
        sentence += QStringLiteral("\n\n") +
                    tr("Nicht darin enthalten und deshalb nicht bestellt:\n\n%1\n\nDiese Positionen bleiben im "
                       "Warenkorb und können erneut bestellt werden.")
                        .arg(listed(notOrdered));
    // Told when the run has ended (the processing screen shows it); the run
    // did not order what the cart holds, so it does not end as a success.
    setKeptInCartReason(sentence);
    myErrorHistory.append(ORDER_SERVER_ERROR, sentence, 0);
}

bool KXProcessOrderThread::retryAfter(const KXNetworkingResult& result, KXOrderRetryPolicy* policy)
{
    if (!result.errorOccurred())
        return false;
    const bool answeredYes = doNetworkingRetry(result);
    return policy->tryAgain(answeredYes, result.error().severity() == 1, [this] { return cancelled(); });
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
    myPaymentSucceeded = true;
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
    // A photo found broken while the run reads it must not raise a question
    // in the photo prints mode; the run reports its broken files itself.
    inGuiThread([] { KXFotoModeController::instance()->setWarningsEnabled(false); });
    waitForEmptyJobQueue();
    clearCaches();
    myErrorHistory = KXErrorHistory();
    setKeptInCartReason(QString());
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
    inGuiThread([] { KXFotoModeController::instance()->setWarningsEnabled(true); });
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
        // Every bill went out: the log starts afresh, the order's log stays here.
        KXSentLogArchive::keepAndRestart();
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
        // Named as the cart's group for transmission, the group the disc's
        // order text names too.
        KXShippingGroupId group;
        inGuiThread([&group] { group = KXOrderGroup::instance()->shippingGroupIdForTransmission(); });
        const QString name = QString::number(group.value());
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
    myPaymentSucceeded = false;
    switch (sendOrderDeclaration(bill)) {
    case Declaration::Failed:
        return false;
    case Declaration::FinishedBefore:
    case Declaration::PartlyFinishedBefore:
        // What stays is in the cart and named; the next bills go on.
        return !cancelled();
    case Declaration::Declared:
        break;
    }
    if (cancelled())
        return false;
    if (!uploadImages() || cancelled())
        return false;
    waitForFormBasedPayment();
    if (cancelled())
        return false;
    if (!orderFinish(bill.shippingGroupId()) || cancelled())
        return false;
    if (myPaymentSucceeded) {
        const KXShippingGroupId group = bill.shippingGroupId();
        inGuiThread([group] { KXOrderGroup::instance()->setFormPaymentCompleted(group); });
    }
    return true;
}

KXProcessOrderThread::Declaration KXProcessOrderThread::sendOrderDeclaration(const KXOCRBill& bill)
{
    const KXShippingGroupId group = bill.shippingGroupId();
    KXXTCIOrderDeclarationHandler handler;
    connect(&handler, &KXXTCIOrderDeclarationHandler::indicatePercentProgress, this,
            &KXProcessOrderThread::indicatePercentProgress, Qt::QueuedConnection);
    connect(&handler, &KXXTCIOrderDeclarationHandler::slideShowMessage, this,
            &KXProcessOrderThread::slideShowMessage, Qt::QueuedConnection);
    connect(&handler, &KXXTCIOrderDeclarationHandler::slideShowStarted, this, &KXProcessOrderThread::startNewTask,
            Qt::QueuedConnection);
    // One key for all attempts of this bill, in this run and later ones: a
    // repeated attempt whose first answer was lost gets that answer, or
    // code 13 once the order was finished, and makes no second order.
    const QString key = storedRequestKey(group);
    if (key.isEmpty())
        return Declaration::Failed;
    handler.setRequestKey(key);
    // What this declaration holds; the server keeps it with the key.
    const KXDeclaredContent declared = currentContent(group);
    handler.setDeclaredContent(declared);
    myReachedPaymentUrl.clear();
    QString startUrl, successUrl, failureUrl;
    bool latePayment = false;
    bool checkForDuplicates = !KXBasisSettings::instance()->hasRunOption(KXProgramOption::DuplicateCheckOff);
    KXNetworkingResult result;
    KXOrderRetryPolicy retries;
    bool retry = false;
    // A cancel ends a declaration the server keeps waiting for at once: the
    // key stays stored, so a later attempt gets that order's answer.
    KXNetworkingXTCI* client = KXNetworkingXTCI::instance();
    const QMetaObject::Connection cancelling =
        connect(this, &KXThread::threadCancelled, client, &KXNetworkingXTCI::setCancelled, Qt::DirectConnection);
    client->setCancelled(cancelled());
    const auto stopCancelling = qScopeGuard([client, cancelling] {
        disconnect(cancelling);
        client->setCancelled(false);
    });
    do {
        result = handler.transmitOrder(myOptimizer, bill, myStatus, checkForDuplicates);
        KXCrashPoint::reach(QStringLiteral("declaration-sent"));
        if (isFinishedBefore(result)) {
            const bool whole = acceptFinishedBefore(group, result, declared);
            inGuiThread([] { KXOrderGroup::instance()->increaseCurrentBillId(); });
            emit indicatePercentProgress(100);
            return whole ? Declaration::FinishedBefore : Declaration::PartlyFinishedBefore;
        }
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
            const QString orderId = content.firstChildElement(QStringLiteral("order_id")).text().trimmed();
            inGuiThread([familyId, group, orderId, declared] {
                KXOrderGroup* cart = KXOrderGroup::instance();
                cart->setOrderFamilyId(familyId);
                cart->increaseCurrentBillId();
                KXOrder* order = cart->orderForShippingGroupId(group);
                order->setDeclaredOrderId(orderId);
                order->setDeclaredContent(declared);
            });
            // What the order holds is on disk before the order can be
            // finished; else a later run could not tell what it holds.
            if (!saveCart()) {
                tellCartNotSaved();
                return Declaration::Failed;
            }
            KXCrashPoint::reach(QStringLiteral("declaration-answered"));
        }
        if (cancelled())
            return Declaration::Failed;
        if (result.errorOccurred() && result.error().errorCode() == 10)
            checkForDuplicates = false;
        retry = retryAfter(result, &retries);
        // Sent anyway: a new order, under a key of its own.
        if (retry && !checkForDuplicates && result.error().errorCode() == 10) {
            const QString renewed = storedRequestKey(group, true);
            if (renewed.isEmpty())
                return Declaration::Failed;
            handler.setRequestKey(renewed);
        }
    } while (retry);
    if (!result.errorOccurred() && !startUrl.isEmpty() && !latePayment) {
        myPaymentPending = true;
        emit startFormBasedPayment(startUrl, successUrl, failureUrl, false, true);
        emit isLatePayment(false);
    }
    if (result.errorOccurred()) {
        myErrorHistory.append(ORDER_SERVER_ERROR, result.error().errorMessage(), result.error().severity());
        // The progress shows what was done: no declaration was accepted.
        return Declaration::Failed;
    }
    emit indicatePercentProgress(100);
    return Declaration::Declared;
}

bool KXProcessOrderThread::uploadImages()
{
    if (isDiscInput())
        return true;
    KXNetworkingXTCI* client = KXNetworkingXTCI::instance();
    int uploaded = 0;
    const QList<QMetaObject::Connection> connections{
        connect(client, &KXNetworkingXTCI::startNewTask, this, &KXProcessOrderThread::startNewTask,
                Qt::DirectConnection),
        connect(client, &KXNetworkingXTCI::indicateProgress, this, &KXProcessOrderThread::indicateProgress,
                Qt::DirectConnection),
        connect(client, &KXNetworkingXTCI::processingImage, this, &KXProcessOrderThread::currentlyProcessedImage,
                Qt::DirectConnection),
        connect(this, &KXThread::threadCancelled, client, &KXNetworkingXTCI::setCancelled, Qt::DirectConnection),
        // The client reports each file it got accepted.
        connect(client, &KXNetworkingXTCI::indicateProgress, this,
                [&uploaded] { KXCrashPoint::reach(QStringLiteral("upload-%1-done").arg(++uploaded)); },
                Qt::DirectConnection)};
    // After connecting: a cancel given before the upload starts is not lost.
    client->setCancelled(cancelled());
    KXNetworkingError error;
    KXOrderRetryPolicy retries;
    bool retry = false;
    do {
        retry = false;
        error = client->bulkUpload();
        if (error.errorOccurred() && !cancelled()) {
            bool answeredYes = false;
            emit networkingError(error, &answeredYes);
            // An error the client calls final (severity 1) is never sent
            // again, whatever the answer: the same files would fail the same
            // way.
            retry = error.severity() != 1 && retries.tryAgain(answeredYes, false, [this] { return cancelled(); });
        }
    } while (retry && !cancelled());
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
    const QString finishKey = QStringLiteral("finish-") + storedRequestKey(group);
    KXNetworkingResult result;
    KXOrderRetryPolicy retries;
    bool finishedBefore = false;
    bool retry = false;
    do {
        QString orderId, startUrl, successUrl, failureUrl, depositUrl;
        result = client->sendOrderFinish(myReachedPaymentUrl, &orderId, &startUrl, &successUrl, &failureUrl,
                                         &depositUrl, finishKey);
        KXCrashPoint::reach(QStringLiteral("finish-sent"));
        // Finished by an earlier attempt: nothing to finish twice.
        finishedBefore = isFinishedBefore(result);
        inGuiThread([group, orderId, depositUrl] {
            KXOrderGroup::instance()->setOrderId(group, KXOrderId(orderId));
            KXOrderGroup::instance()->setDepositFormUrl(group, QUrl(depositUrl));
        });
        // Only a finished order asks for its payment: an attempt that
        // failed would have the customer pay for an order that the run
        // then reports as not placed, and a retry would ask a second time.
        if (!startUrl.isEmpty() && result.isSuccess()) {
            myPaymentPending = true;
            emit startFormBasedPayment(startUrl, successUrl, failureUrl, true, true);
        }
        retry = !finishedBefore && retryAfter(result, &retries);
    } while (retry && !cancelled());
    for (const QMetaObject::Connection& connection : connections)
        disconnect(connection);
    emit cancelPossible(true);
    // Transmitted as soon as the server finished it, before any payment
    // after the upload: the order exists whatever the payment does.
    const bool finished = result.isSuccess() || finishedBefore;
    if (finished)
        markTransmittedAndSave({group}, QStringLiteral("finish-answered"), QStringLiteral("cart-saving"));
    else if (answerLost(result.error()))
        setKeptInCartReason(
            tr("Der Abschluss der Bestellung wurde gesendet, aber keine Antwort des Servers kam an (%1). Ob die "
               "Bestellung abgeschlossen wurde, ist deshalb offen. Sie bleibt im Warenkorb; wenn Sie sie erneut "
               "senden, erkennt der Server sie wieder und sie wird nicht ein zweites Mal bestellt.")
                .arg(result.error().errorMessage()));
    waitForFormBasedPayment();
    return finished;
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
    KXCrashPoint::reach(QStringLiteral("image-written"));
    if (myBurnHelper->burnISOOnly()) {
        setSuccess(true);
        // Marked and saved before the message waits for the user: the
        // image is the order. (A run killed before the save makes the image
        // again in a later run; the writer replaces it only when complete.)
        KXShippingGroupIdList groups;
        inGuiThread([&groups] { groups = KXOrderGroup::instance()->orderedShippingGroups(); });
        markTransmittedAndSave(groups);
        emit isoFileCreated(isoFile);
        emit message(QStringLiteral("%1 %2").arg(
            QStringLiteral("Es wurde ein ISO-Image erzeugt. Dieses muß auf eine CD gebrannt werden."),
            QStringLiteral("Hierfür können Sie z. B. die Programme K3b, Brasero oder jedes andere Programm zum "
                           "Brennen von CDs benutzen.")));
        finishBurn();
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
