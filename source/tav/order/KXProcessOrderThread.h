#pragma once

#include "KXAPMStatus.h"
#include "KXDeclaredContent.h"
#include "KXErrorHistory.h"
#include "KXNetworkingError.h"
#include "KXNetworkingResult.h"
#include "KXOCRBill.h"
#include "KXShippingGroupId.h"
#include "KXThread.h"
#include "KXWizardStatusWidget.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class KXCDBurnHelper;
class KXOptimizeJob;
class KXOptimizer;
class KXOrderProcessor;
class KXOrderRetryPolicy;

// Turns the cart into a placed order in a thread of its own. An online
// order goes bill by bill (prepare, declare, upload, payment, finish) and
// marks each finished group transmitted; a store order prepares all groups
// at once and leaves an ISO image or burns a disc. The object lives in its
// own thread: queued slots run there. Cart data belongs to the GUI thread,
// so every read or change of the cart is handed over to it, blocking.
//
// Each bill's order is placed once, whatever happens to the program: its
// group's request key is made once and saved with the cart before the
// declaration first goes out, and every later attempt (a retry, another
// wizard, a new start) declares with that key; the finish goes under
// "finish-" and that key. The key and the declared content are on disk
// before anything leaves that depends on them: a cart that cannot be saved
// stops the run with a message naming its folder, before the declaration.
//
// A group's declared content is bound to its key (KXDeclaredContent): a
// group changed after a declaration is declared anew under the key, which
// the server takes as long as the key's order is open. A server that
// answers code 13 (the key's order was finished already) has the group
// marked transmitted, with no upload and no second finish, when that order
// holds the whole group; otherwise the part it holds leaves the cart, and
// what it does not hold stays, under no key, with a sentence saying so.
// A failed step is tried again as the retry question's answer and
// KXOrderRetryPolicy say. KXCrashPoint names the moments a test may kill
// the run at.
class KXProcessOrderThread : public KXThread
{
    Q_OBJECT

public:
    KXProcessOrderThread(KXOrderProcessor* processor, const KXAPMStatus& status);
    ~KXProcessOrderThread() override;

    void setAPMStatus(const KXAPMStatus& status);
    KXErrorHistory errorHistroy() const;
    bool isOrderDeclarationTransmitted() const { return myDeclarationTransmitted; }
    bool isPaymentPending() const { return myPaymentPending; }
    // Why groups of an ended run stay in the cart when the run knows more
    // than that they were not sent (a finish whose answers were lost, a
    // group that changed after its order was finished), or what an order
    // finished before the cart was lowered holds beyond it; empty otherwise.
    QString keptInCartReason() const;
    KXOptimizer* optimizer() const { return myOptimizer; }
    QDir tempDir() const;
    bool burnISOOnly() const;
    bool setOrderTransmitted(const KXShippingGroupIdList& groups) const;
    static void clearCaches();

    // Disc action bits of beginAction/endAction/setBurnActions.
    static constexpr uint ACTION_ISO = 2;
    // Error types that fail a run, and those listed as broken files.
    static constexpr qint64 FAILURE_MASK = 0xdfffff;
    static constexpr qint64 BROKEN_FILES_MASK = 0xdbffff;
    static constexpr qint64 ORDER_SERVER_ERROR = 0x40000;
    // The server's answer to a declaration or finish of an order that was
    // finished already.
    static constexpr int ORDER_FINISHED_BEFORE = 13;

public slots:
    void setBurnHelper(const KXCDBurnHelper& helper);
    void userCancel();
    void startOrder();
    void formBasedPaymentSuccess(const QString& reachedUrl);
    void formBasedPaymentFailure();
    bool legacyBurnOnMedium();
    void enableCancel();

signals:
    void startNewTask(QString theTaskName, int theTotalSteps, bool theShowRemainingTime, bool theShowSpeed);
    void endTask();
    void indicateProgress(int step);
    void indicatePercentProgress(int thePercent);
    void incrementProgress();
    void beginAction(uint action);
    void endAction(uint action);
    void startFormBasedPayment(QString theStartUrl, QString theSuccessUrl, QString theFailureUrl, bool isLatePayment,
                               bool showPaymentHint);
    void isLatePayment(bool late);
    void raiseCDBurn();
    void raiseDiashow();
    void currentlyProcessedImage(QString filename);
    void workingOnImage(QImage image);
    void expectedEmitCountWorkingOnImageKnown(int count);
    void currentlyProcessedThing(QString text);
    // Relayed by the processing screen (to the disc-size warning and to
    // the wizard's status); the run's own steps do not emit them: a drive
    // refuses a too large image itself (its error 8), and the wizard's
    // steps follow the screens.
    void isoFileSizeOverCapacity();
    void slideShowMessage(QString theMessage);
    void failure(QString text);
    void message(QString text);
    void createISOImageFailed();
    void networkingError(KXNetworkingError theError, bool* theRetry);
    void duplicateOrderError(KXNetworkingResult theResult, bool* theRetry);
    void preparationFailure(QStringList theBrokenFileList);
    void setBurnActions(uint actions);
    void cancelPossible(bool possible);
    void requestBlankCD(int theFileSizeInMB);
    void isoFileCreated(QString theFileName);
    void pleasePrepareInMainThread(KXOptimizeJob* theJob, KXErrorHistory* theHistory);
    void statusChanged(KXWizardStatusWidget::Id id, KXWizardStatusWidget::Status status);

protected:
    void run() override;

private:
    bool isDiscInput() const { return myStatus.inputSource() == 1; }
    // Runs the call in the GUI thread and waits for it.
    void inGuiThread(const std::function<void()>& call) const;
    bool runPreparation();
    KXOptimizer* createOptimizer();
    bool runOptimizer(KXOptimizer* optimizer);
    bool prepareOrder(const KXOCRBill& bill);
    bool sendOrder(const KXOCRBill& bill);
    enum class Declaration { Failed, Declared, FinishedBefore, PartlyFinishedBefore };
    Declaration sendOrderDeclaration(const KXOCRBill& bill);
    bool uploadImages();
    bool waitForFormBasedPayment();
    bool orderFinish(const KXShippingGroupId& group);
    // The group's request key; a missing one is made and saved with the
    // cart first. A renewed key replaces the stored one (sent anyway after
    // the server found a duplicate). Empty, after the failure prompt, when
    // the cart could not be saved: then nothing may be sent.
    QString storedRequestKey(const KXShippingGroupId& group, bool renew = false);
    // What the group's positions are now.
    KXDeclaredContent currentContent(const KXShippingGroupId& group) const;
    // A declaration or finish answered with code 13: the group is ordered
    // as the key's finished order (the content the server answers) holds
    // it. False when the group changed after that order: the user is told
    // what the order holds beyond the cart and what of the cart it lacks,
    // which stays in the cart.
    bool acceptFinishedBefore(const KXShippingGroupId& group, const KXNetworkingResult& result,
                              const KXDeclaredContent& current);
    // The part of the group the finished order holds leaves the cart, the
    // rest stays under no key.
    void keepWhatWasNotOrdered(const KXShippingGroupId& group, const QList<KXDeclaredContent::Rest>& rests);
    // Names what the finished order holds that the cart no longer does, and
    // what of the cart it lacks; the run then fails.
    void tellChangedAfterFinish(const QString& orderId, const QList<KXDeclaredContent::Rest>& notOrdered,
                                const QList<KXDeclaredContent::Rest>& orderedBeyond);
    static bool isFinishedBefore(const KXNetworkingResult& result);
    // The retry question's answer, bounded and paced for scripted runs.
    bool retryAfter(const KXNetworkingResult& result, KXOrderRetryPolicy* policy);
    // Writes order.txt of a store order into the preparation folder.
    bool buildOrderTxt(KXOptimizer* optimizer, const QString& folder);
    void legacyBurn();
    void finishBurn();
    bool createIsoImage(QString* isoFile);
    bool doNetworkingRetry(const KXNetworkingResult& result);
    // False when the cart could not be written.
    bool saveCart(const QString& crashPoint = QString());
    // The failure prompt of a cart that could not be saved before sending.
    void tellCartNotSaved();
    void waitForEmptyJobQueue();
    // The preparation folder as an absolute path, created when missing;
    // empty (after the failure prompt) when it cannot be made.
    QString preparationPath();
    void markTransmittedAndSave(const KXShippingGroupIdList& groups, const QString& crashPointBeforeSave = QString(),
                                const QString& crashPointInSave = QString());
    void setKeptInCartReason(const QString& reason);

    std::atomic<bool> myPaymentPending{false};
    // A web-form payment of the bill in hand reached its success page.
    std::atomic<bool> myPaymentSucceeded{false};
    QString myReachedPaymentUrl;
    KXOptimizer* myOptimizer = nullptr;
    KXErrorHistory myErrorHistory;
    std::atomic<bool> myDeclarationTransmitted{false};
    bool myKeepRunning = false;
    KXCDBurnHelper* myBurnHelper = nullptr;
    KXAPMStatus myStatus;
    KXOrderProcessor* myProcessor = nullptr;
    mutable QMutex myReasonMutex;
    QString myKeptInCartReason;
};
