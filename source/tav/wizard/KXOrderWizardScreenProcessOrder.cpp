/*
 * Runs the order in a worker thread and shows its stages in a stack of slide show, payment page
 * and burn page above a progress display. autoRun() starts the run, and onFinish() ends it when
 * the thread has ended and decides between the confirmation, the payment screen and leaving the
 * wizard. In between the worker speaks through signals; its questions block it until the user has
 * answered in the GUI thread. The flags for running, aborted and handled keep the start, cancel()
 * and onFinish() from getting in each other's way.
 */
#include "KXOrderWizardScreenProcessOrder.h"

#include "KXFileHandler.h"
#include "KXImageDiskHandling.h"
#include "KXOptimizeJob.h"
#include "KXOrderGroup.h"
#include "KXOrderWizard.h"
#include "KXPlatformIndependent.h"
#include "KXPreparationFailureDialog.h"
#include "KXProcessOrderThread.h"
#include "KXProcessOrderWidgetBurn.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXProcessOrderWidgetPrepare.h"
#include "KXProcessOrderWidgetShowProgress.h"
#include "KXRequestCommon.h"
#include "KXRequestNetwork.h"
#include "KXRequestNetworkXTCI.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Belongs to a label on the slide show page that the worker shows or hides with isLatePayment.
const char* const PAYMENT_AFTER_UPLOAD_HINT =
    "<h3>Bitte beachten Sie, dass der Zahlungsvorgang erst nach dem Upload der Fotos erfolgt.<br>"
    "Die finale Auftragsbestätigung wird Ihnen per E-Mail zugesandt.</h3>";
// A networking error of this severity sends the user back to the payment.
constexpr int PAYMENT_SEVERITY = 9;
}

// Needs a wizard: it is dereferenced here without a test. The failure dialog has no parent and is
// therefore deleted in the destructor.
KXOrderWizardScreenProcessOrder::KXOrderWizardScreenProcessOrder(KXOrderWizard* wizard,
                                                                 KXWizardStatusWidget::Id statusId,
                                                                 KXOrderProcessor::OrderWizardScreenId screenId)
    : KXOrderWizardScreen(wizard, statusId, screenId), myFailureDialog(new KXPreparationFailureDialog(nullptr))
{
    connect(this, &KXOrderWizardScreenProcessOrder::enableTermsAndConditionsCheckBox, wizard,
            &KXOrderWizard::enableTermsAndConditionsCheckBox);
    // Queued, because onFinish() emits it in the middle of its work: the page changes only after
    // the folder is emptied and the run is marked as ended.
    connect(this, &KXOrderWizardScreenProcessOrder::raiseWizardScreen, wizard,
            [wizard](const QString& name) { wizard->gotoPage(name); }, Qt::QueuedConnection);
    // Must come before the pages are created, since they connect themselves to myThread.
    createThread(wizard->apmStatus());

    auto* page = new QWidget(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenProcessOrder"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenProcessOrder"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    layout->addWidget(createStack(), 1);
    layout->addWidget(createShowProgressWidget(), 0);
    setWidget(page);
    // The user does not step through this screen: the run itself leads on or back.
    setNextEnabled(false);
    setBackEnabled(false);
}

KXOrderWizardScreenProcessOrder::~KXOrderWizardScreenProcessOrder()
{
    delete myFailureDialog;
    if (myThread->isRunning()) {
        // From here on no slot of the dying screen may be called by the worker that is still
        // running.
        disconnect(myThread, nullptr, this, nullptr);
        // Deleted in this thread once it has ended: the worker object lives
        // in its own thread, which cannot wait for itself.
        KXProcessOrderThread* worker = myThread;
        // The application object is the context because this screen will be gone by then; its
        // thread is where the deletion happens.
        connect(worker, &QThread::finished, QCoreApplication::instance(), [worker] {
            // finished is emitted shortly before the thread has really ended, and destroying a
            // QThread that still runs aborts the program.
            worker->wait();
            delete worker;
        });
        // The cancel request makes the work stop, the exit ends an event loop that may be open;
        // which of them is needed depends on what the worker is doing.
        worker->userCancel();
        worker->exit(1);
    } else {
        delete myThread;
    }
}

// Creates the worker and wires it to the screen. Queued connections pass things on without
// waiting, blocking ones hold the worker until the slot returns. The blocking kind needs sender
// and receiver in different threads, and a GUI thread that goes on handling events, or both sides
// wait for ever.
void KXOrderWizardScreenProcessOrder::createThread(const KXAPMStatus& status)
{
    myThread = new KXProcessOrderThread(orderWizard() ? orderWizard()->orderProcessor() : nullptr, status);
    KXProcessOrderThread* worker = myThread;
    // Queued, so that the order starts in the worker's event loop and not in the thread that emits
    // the signal.
    connect(this, &KXOrderWizardScreenProcessOrder::startOrder, worker, &KXProcessOrderThread::startOrder,
            Qt::QueuedConnection);
    connect(worker, &KXProcessOrderThread::startFormBasedPayment, this,
            &KXOrderWizardScreenProcessOrder::raiseFormBasedPayment, Qt::QueuedConnection);
    connect(worker, &KXProcessOrderThread::raiseCDBurn, this, &KXOrderWizardScreenProcessOrder::raiseBurnCD);
    connect(worker, &KXProcessOrderThread::raiseDiashow, this, &KXOrderWizardScreenProcessOrder::raiseDiashow);
    // Blocking, so the worker does not go on before the user has closed the message. The same
    // holds for the three connections that follow.
    connect(worker, &KXProcessOrderThread::failure, this, &KXOrderWizardScreenProcessOrder::displayFailure,
            Qt::BlockingQueuedConnection);
    connect(worker, &KXProcessOrderThread::message, this, &KXOrderWizardScreenProcessOrder::displayMessage,
            Qt::BlockingQueuedConnection);
    connect(worker, &KXProcessOrderThread::networkingError, this,
            &KXOrderWizardScreenProcessOrder::showNetworkingError, Qt::BlockingQueuedConnection);
    connect(worker, &KXProcessOrderThread::duplicateOrderError, this,
            &KXOrderWizardScreenProcessOrder::showDuplicateOrderError, Qt::BlockingQueuedConnection);
    connect(worker, &KXProcessOrderThread::preparationFailure, myFailureDialog,
            &KXPreparationFailureDialog::showFailureList);
    // Not blocking: the worker waits in its own event loop for blankCDReady, which a blocked
    // thread could not receive.
    connect(worker, &KXProcessOrderThread::requestBlankCD, this, &KXOrderWizardScreenProcessOrder::requestBlankCD,
            Qt::QueuedConnection);
    connect(this, &KXOrderWizardScreenProcessOrder::blankCDReady, worker,
            &KXProcessOrderThread::legacyBurnOnMedium);
    if (KXOrderWizard* wizard = orderWizard())
        connect(worker, &KXProcessOrderThread::isoFileCreated, wizard, &KXOrderWizard::setIsoFileName);
    connect(worker, &KXProcessOrderThread::isoFileSizeOverCapacity, KXRequestCommon::instance(),
            &KXRequestCommon::warnISOFileSizeOverCapacity);
    connect(worker, &KXProcessOrderThread::cancelPossible, this, &KXOrderWizardScreenProcessOrder::enableCancel);
    // A queued signal can carry only registered types, and the statusChanged connection below is
    // queued.
    qRegisterMetaType<KXWizardStatusWidget::Id>("KXWizardStatusWidget::Id");
    qRegisterMetaType<KXWizardStatusWidget::Status>("KXWizardStatusWidget::Status");
    connect(worker, &KXProcessOrderThread::statusChanged, this, &KXOrderWizardScreen::statusChanged,
            Qt::QueuedConnection);
    connect(worker, &KXProcessOrderThread::pleasePrepareInMainThread, this,
            &KXOrderWizardScreenProcessOrder::prepareInMainThread, Qt::QueuedConnection);
    // The run ends once, when the thread has ended. The worker's
    // threadCancelled is not taken as an end: it comes (directly, in the
    // GUI thread) while the worker still runs, and emptying the preparation
    // folder then would pull the files from under its last steps.
    connect(worker, &QThread::finished, this, &KXOrderWizardScreenProcessOrder::onFinish);
}

QStackedWidget* KXOrderWizardScreenProcessOrder::createStack()
{
    myStack = new QStackedWidget;
    myStack->addWidget(createDiashowWidget());
    // The payment page gets its web view only when a payment comes: most
    // orders never show one, and the web engine is heavy to start.
    myPaymentPlaceholder = new QWidget;
    // The placeholder holds the position in the stack that createFormBasedPaymentWidget() later
    // gives to the real page.
    myStack->addWidget(myPaymentPlaceholder);
    myStack->addWidget(createBurnWidget());
    myStack->setCurrentWidget(mySlideshowPage);
    return myStack;
}

// Shows what the worker is busy with: images by file name or as data, and texts. The connections
// for them are queued, as widgets may be touched only in the GUI thread.
QWidget* KXOrderWizardScreenProcessOrder::createDiashowWidget()
{
    mySlideshowPage = new QWidget;
    auto* layout = new QVBoxLayout(mySlideshowPage);
    auto* hint = new QLabel(QString::fromUtf8(PAYMENT_AFTER_UPLOAD_HINT));
    hint->setWordWrap(true);
    hint->hide();
    myPrepareWidget = new KXProcessOrderWidgetPrepare;
    layout->addWidget(hint, 0);
    layout->addWidget(myPrepareWidget, 1);
    KXProcessOrderWidgetPrepare* prepare = myPrepareWidget;
    // showImage() exists for a file name and for an image; qOverload picks the one that fits the
    // signal.
    connect(myThread, &KXProcessOrderThread::currentlyProcessedImage, prepare,
            qOverload<QString>(&KXProcessOrderWidgetPrepare::showImage), Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::workingOnImage, prepare,
            qOverload<QImage>(&KXProcessOrderWidgetPrepare::showImage), Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::expectedEmitCountWorkingOnImageKnown, prepare,
            &KXProcessOrderWidgetPrepare::setTotalImageCount);
    connect(myThread, &KXProcessOrderThread::currentlyProcessedThing, prepare,
            &KXProcessOrderWidgetPrepare::showText, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::slideShowMessage, prepare, &KXProcessOrderWidgetPrepare::showText,
            Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::isLatePayment, hint, &QLabel::setVisible);
    return mySlideshowPage;
}

// Replaces the placeholder with the real payment page. It may run only while the placeholder
// exists, which raiseFormBasedPayment() ensures by testing myPaymentWidget.
QWidget* KXOrderWizardScreenProcessOrder::createFormBasedPaymentWidget()
{
    myPaymentWidget = new KXProcessOrderWidgetFormBasedPayment;
    // Inserted while the placeholder is still there to give the index. removeWidget() only takes
    // it out of the stack, so it has to be deleted separately.
    myStack->insertWidget(myStack->indexOf(myPaymentPlaceholder), myPaymentWidget);
    myStack->removeWidget(myPaymentPlaceholder);
    delete myPaymentPlaceholder;
    myPaymentPlaceholder = nullptr;
    // Success goes straight to the worker; failure comes to the screen first, because the user may
    // be offered another try.
    connect(myPaymentWidget, &KXProcessOrderWidgetFormBasedPayment::formBasedPaymentSuccess, myThread,
            &KXProcessOrderThread::formBasedPaymentSuccess, Qt::QueuedConnection);
    connect(myPaymentWidget, &KXProcessOrderWidgetFormBasedPayment::formBasedPaymentFailed, this,
            &KXOrderWizardScreenProcessOrder::formBasedPaymentFailure, Qt::QueuedConnection);
    return myPaymentWidget;
}

QWidget* KXOrderWizardScreenProcessOrder::createBurnWidget()
{
    myBurnWidget = new KXProcessOrderWidgetBurn;
    // The worker announces the burn steps first and then marks the start and end of each. The
    // begin and end signals also go to the progress display.
    connect(myThread, &KXProcessOrderThread::setBurnActions, myBurnWidget,
            &KXProcessOrderWidgetBurn::configureBoxStack, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::beginAction, myBurnWidget, &KXProcessOrderWidgetBurn::beginAction,
            Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::endAction, myBurnWidget, &KXProcessOrderWidgetBurn::endAction,
            Qt::QueuedConnection);
    return myBurnWidget;
}

// Creates the progress display below the stack, so it stays visible when the stack changes pages.
// Its updates come from the worker by queued connections and so keep their order.
QWidget* KXOrderWizardScreenProcessOrder::createShowProgressWidget()
{
    myProgressWidget = new KXProcessOrderWidgetShowProgress;
    KXProcessOrderWidgetShowProgress* progress = myProgressWidget;
    connect(myThread, &KXProcessOrderThread::startNewTask, progress, &KXProcessOrderWidgetShowProgress::startNewTask,
            Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::endTask, progress, &KXProcessOrderWidgetShowProgress::endTask,
            Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::indicateProgress, progress,
            &KXProcessOrderWidgetShowProgress::indicateProgress, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::indicatePercentProgress, progress,
            &KXProcessOrderWidgetShowProgress::setProgressWithTime, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::incrementProgress, progress,
            &KXProcessOrderWidgetShowProgress::incrementProgress, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::beginAction, progress,
            &KXProcessOrderWidgetShowProgress::beginCDBurnAction, Qt::QueuedConnection);
    connect(myThread, &KXProcessOrderThread::endAction, progress, &KXProcessOrderWidgetShowProgress::endCDBurnAction,
            Qt::QueuedConnection);
    return myProgressWidget;
}

bool KXOrderWizardScreenProcessOrder::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenProcessOrder"));
    // The order is under way from here, so the consent is no longer open to change.
    emit enableTermsAndConditionsCheckBox(false);
    // Showing the screen again during a run leaves the buttons as the run has set them.
    if (!myRunning) {
        setBackEnabled(false);
        setNextEnabled(false);
    }
    return true;
}

bool KXOrderWizardScreenProcessOrder::autoRun()
{
    KXPlatformIndependent::instance()->beginOrderRun(false);
    // A second start during a run is refused, so the worker and its folder are not disturbed.
    if (myRunning)
        return false;
    // The flags are reset before the thread starts, because onFinish() reads them and an old
    // myFinishHandled would make it ignore this run's end.
    myRunning = true;
    myAborted = false;
    myFinishHandled = false;
    // Leftovers of an earlier run are removed while no worker is writing yet.
    cleanTempFolder();
    // The status given to the worker at its creation may be outdated; payment and other choices
    // can have changed since.
    if (orderWizard())
        myThread->setAPMStatus(orderWizard()->apmStatus());
    myThread->start();
    // The signal may be sent before the thread's event loop is running: being queued, it waits
    // there and is delivered once the loop starts.
    emit startOrder();
    return true;
}

bool KXOrderWizardScreenProcessOrder::isOrderDeclarationTransmitted() const
{
    return myDeclarationTransmitted || myThread->isOrderDeclarationTransmitted();
}

bool KXOrderWizardScreenProcessOrder::paymentShown() const
{
    // The payment page is created late, so it may be null. cancel() and accept() rely on this test
    // before they use it.
    return myPaymentWidget && myStack->currentWidget() == myPaymentWidget;
}

void KXOrderWizardScreenProcessOrder::raiseDiashow()
{
    myStack->setCurrentWidget(mySlideshowPage);
}

void KXOrderWizardScreenProcessOrder::raiseBurnCD()
{
    myStack->setCurrentWidget(myBurnWidget);
}

void KXOrderWizardScreenProcessOrder::raiseFormBasedPayment(QString urlStart, QString urlSuccess, QString urlFailure,
                                                            bool isLatePayment, bool showPaymentHint)
{
    // Created for the first payment and used again for later ones.
    if (!myPaymentWidget)
        createFormBasedPaymentWidget();
    myStack->setCurrentWidget(myPaymentWidget);
    // For a late payment the progress display is taken away and the payment page gets the room.
    if (isLatePayment)
        myProgressWidget->hide();
    myPaymentWidget->initPaymentHintLabel(isLatePayment, showPaymentHint);
    myPaymentWidget->startFormBasedPayment(urlStart, urlSuccess, urlFailure);
}

void KXOrderWizardScreenProcessOrder::displayMessage(QString message)
{
    KXRequestCommon::instance()->information(QStringLiteral("Hinweis"), message);
}

void KXOrderWizardScreenProcessOrder::displayFailure(QString message)
{
    KXRequestCommon::instance()->warning(QStringLiteral("Achtung"), message);
}

void KXOrderWizardScreenProcessOrder::showNetworkingError(KXNetworkingError theError, bool* theRetry)
{
    // The answer is the worker's retry decision: it waits for it.
    const bool retry = KXRequestNetwork::instance()->handleNetworkError(theError, wizard());
    // The pointer leads into the waiting worker. It stays valid because the connection is blocking
    // and the worker cannot go on before this slot returns.
    if (theRetry)
        *theRetry = retry;
}

void KXOrderWizardScreenProcessOrder::showDuplicateOrderError(KXNetworkingResult theResult, bool* theRetry) const
{
    // "Ja" sends the order once more without the server's duplicate check.
    const bool retry = KXRequestNetworkXTCI::instance()->handleDuplicateOrderError(theResult);
    if (theRetry)
        *theRetry = retry;
}

void KXOrderWizardScreenProcessOrder::formBasedPaymentFailure()
{
    // The user is asked only if the payment method permits another try; otherwise the failure
    // stands at once.
    const bool retry = orderWizard() && orderWizard()->apmStatus().paymentMethod().allowsFormBasedPaymentRetry() &&
                       KXRequestCommon::instance()->retryFormBasedPayment();
    // Started from the event loop, so this slot has returned before the page loads again. The
    // worker hears nothing of the failed try and keeps waiting for the result.
    if (retry && myPaymentWidget)
        QTimer::singleShot(0, myPaymentWidget, &KXProcessOrderWidgetFormBasedPayment::restartFormBasedPayment);
    else
        myThread->formBasedPaymentFailure();
}

void KXOrderWizardScreenProcessOrder::setBurnHelper(KXCDBurnHelper theHelper)
{
    myThread->setBurnHelper(theHelper);
}

void KXOrderWizardScreenProcessOrder::enableCancel(bool theEnableFlag)
{
    // One remembered state for all screens: a disabled phase may start
    // while another one is still open.
    static bool remembered = wizard() ? wizard()->cancelButton()->isEnabled() : true;
    if (!theEnableFlag) {
        // Taken from the button before it is switched off. A button that was enabled is enabled
        // again afterwards; one that was already disabled stays so, because the state is restored
        // and not simply set to true.
        if (wizard())
            remembered = wizard()->cancelButton()->isEnabled();
        setCancelEnabled(false);
    } else {
        setCancelEnabled(remembered);
    }
}

// Asks for a disc of the needed size. A yes lets the worker burn; a no ends the run and the wizard
// with it.
void KXOrderWizardScreenProcessOrder::requestBlankCD(int theFileSizeInMB)
{
    if (KXRequestCommon::instance()->insertBlankCD(theFileSizeInMB)) {
        emit blankCDReady();
        return;
    }
    // Marked as cancelled before the loop is ended, so the thread's end is not taken for a
    // success.
    myThread->userCancel();
    // The worker waits with its loop open for the disc: end it.
    myThread->exit(1);
    cancelWizard();
}

void KXOrderWizardScreenProcessOrder::prepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory)
{
    // Some preparation has to run in the GUI thread. The result goes back to the job in either
    // case, so a failure is reported just like a success.
    const bool ok = theJob->prepareInMainThread(theHistory);
    theJob->preparationFinishedInMainThread(ok);
}

void KXOrderWizardScreenProcessOrder::onFinish()
{
    // The end is handled once for each start; autoRun() clears the flag again.
    if (myFinishHandled)
        return;
    myFinishHandled = true;
    bool placed = false;
    // Three outcomes: success; failure without an abort, which leads to the payment or out of the
    // wizard; and failure after an abort, where nothing is shown here because cancel() informs the
    // user itself.
    if (!myThread->cancelled() && myThread->success()) {
        // The order is placed at the server: cancelling now would only
        // hide its confirmation and leave it in the cart to be sent twice.
        setCancelEnabled(false);
        myProgressWidget->completeTask();
        // After an abort the order may still have gone through, but the wizard then does not move
        // on to the confirmation by itself.
        placed = !myAborted;
    } else if (!myAborted) {
        myProgressWidget->stopUnfinished();
        const QList<KXError> serverErrors = myThread->errorHistroy().errorsOfType(KXProcessOrderThread::ORDER_SERVER_ERROR);
        // The last server error decides: severities 9 and then 4 give 4 and so the way out of the
        // wizard, while 4 and then 9 lead to the payment. Without a server error the value is 0.
        const int severity = serverErrors.isEmpty() ? 0 : serverErrors.last().severity;
        if (severity == PAYMENT_SEVERITY) {
            emit raiseWizardScreen(QStringLiteral("KXOrderWizardScreenPayment"));
        } else {
            tellKeptInCart();
            cancelWizard();
        }
    }
    // Emptied only now: the worker and its tools have stopped writing.
    cleanTempFolder();
    // Closes the run that autoRun() announced with beginOrderRun().
    KXPlatformIndependent::instance()->endOrderRun();
    myRunning = false;
    // Done, the wizard goes on to the confirmation by itself, once the run
    // has ended here too.
    if (placed)
        finished();
}

QString KXOrderWizardScreenProcessOrder::keptInCartText()
{
    return tr("Die Bestellung wurde nicht abgeschlossen. Sie bleibt im Warenkorb und kann später erneut gesendet "
              "werden.");
}

void KXOrderWizardScreenProcessOrder::tellKeptInCart()
{
    // A store order is not sent; its run is simply made again.
    if (orderWizard() && !orderWizard()->inNetBranch())
        return;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    bool open = false;
    // One ordered group not yet transmitted is enough: with two groups, one sent and one not, the
    // cart still holds something to order.
    for (const KXShippingGroupId& group : cart->orderedShippingGroups())
        open = open || !cart->isTransmitted(group);
    // The worker may know more than that the run ended early, also when
    // nothing stays: an order finished before the cart was lowered.
    const QString reason = myThread->keptInCartReason();
    // The worker's reason replaces the general text and is shown even if nothing is open. With all
    // groups transmitted and no reason, the user gets no message.
    if (open || !reason.isEmpty())
        KXRequestCommon::instance()->information(KXRequest::hintString(), reason.isEmpty() ? keptInCartText() : reason);
}

// Empties the preparation folder and makes sure that it exists afterwards. It must not run while
// the worker is writing; autoRun() calls it before the start and onFinish() after the end.
void KXOrderWizardScreenProcessOrder::cleanTempFolder()
{
    const QDir folder = KXImageDiskHandling::instance()->preparationDirectory();
    const QString path = folder.absolutePath();
    KXFileHandler::recursiveRemove(path, false);
    QDir().mkpath(path);
}

void KXOrderWizardScreenProcessOrder::cancel()
{
    // A page still loading is waited for before the payment is broken off.
    if (paymentShown())
        myPaymentWidget->waitForLoad();
    // Set before the worker is stopped: onFinish() can run inside the event loop below and must
    // then neither show its own message nor cancel the wizard a second time.
    myAborted = true;
    // Without a running worker, or with one already cancelled, there is nothing to stop and the
    // message is left out too.
    if (myThread->isRunning() && !myThread->cancelled()) {
        myProgressWidget->startNewTask(QStringLiteral("Abbrechen..."), 100, false, false);
        myThread->userCancel();
        // A worker waiting for a disc has its loop open: end it.
        myThread->exit(1);
        // The worker's questions and last messages still reach the screen.
        while (myThread->isRunning()) {
            // Without this the worker could hang in a blocking signal that waits for this thread,
            // and the loop would never end.
            QCoreApplication::processEvents();
            KXPlatformIndependent::instance()->sleep(1000);
        }
        // What it sent in its last moments, its end included.
        QCoreApplication::processEvents();
        // Told only after the worker has ended, when it is settled which groups were transmitted.
        tellKeptInCart();
    }
    logThis(QStringLiteral("WIZARD cancel KXOrderWizardScreenProcessOrder"));
}

bool KXOrderWizardScreenProcessOrder::accept()
{
    if (paymentShown())
        myPaymentWidget->waitForLoad();
    // A payment still open is not released by an empty address: the order
    // is not paid.
    if (myThread->isPaymentPending())
        return false;
    // Reached only without a pending payment. Events are handled while waiting, so the worker's
    // blocking questions can still be answered and it can come to its end.
    myThread->waitAndProcessEvents();
    return true;
}
