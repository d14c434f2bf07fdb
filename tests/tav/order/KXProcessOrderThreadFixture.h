#pragma once

// The order worker against the loopback order server, with a cart of the
// cart tests' fixture: shared by the tests of a run and of its recovery.
#include "KXCartFixture.h"

#include "KXLoopbackServer.h"
#include "KXOptimizeJob.h"
#include "KXProcessOrderThread.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

class KXOrderGroup;

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace processorder {
// The requests in the server's journal.
inline const QString DECLARATION = QStringLiteral("orderdeclaration_request");
inline const QString FINISH = QStringLiteral("orderfinish_request");
// PayPal: paid on the provider's web form.
constexpr int FORM_PAYMENT = 3;

// Stands in for the screen: answers the worker's questions in the GUI
// thread, blocking the worker as the screen does, and notes them.
class QuestionDesk : public QObject
{
public:
    explicit QuestionDesk(KXProcessOrderThread* worker)
    {
        connect(worker, &KXProcessOrderThread::networkingError, this,
                [this](const KXNetworkingError& error, bool* retry) {
                    networkErrors << error.errorCode();
                    networkMessages << error.errorMessage();
                    *retry = !retries.isEmpty() && retries.takeFirst();
                },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::duplicateOrderError, this,
                [this](const KXNetworkingResult&, bool* retry) {
                    ++duplicateQuestions;
                    *retry = !retries.isEmpty() && retries.takeFirst();
                },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::failure, this, [this](const QString& text) { failures << text; },
                Qt::BlockingQueuedConnection);
        connect(worker, &KXProcessOrderThread::pleasePrepareInMainThread, this,
                [](KXOptimizeJob* job, KXErrorHistory* history) {
                    job->preparationFinishedInMainThread(job->prepareInMainThread(history));
                },
                Qt::QueuedConnection);
    }

    QList<bool> retries;
    QList<int> networkErrors;
    QStringList networkMessages;
    int duplicateQuestions = 0;
    QStringList failures;
};

class OrderRun : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A photo book (group 1), two prints of a photo (group 2) and a canvas
    // (group 3), priced by the server.
    void fillThreeGroups();
    // Two prints of a photo (group 2), priced by the server: a cart that
    // the cart file keeps whole.
    void fillOneSavedGroup();
    void price();
    // The preparation folder empty, as the processing screen leaves it, and
    // no file name of it taken yet, as at a start of the program.
    static void freshPreparation();
    // As a new start of the program finds the saved cart.
    void restart();

    // Runs the order to the end of the worker's thread.
    bool run(QuestionDesk* desk = nullptr, const std::function<void(KXProcessOrderThread*)>& during = {});
    static bool run(KXProcessOrderThread* worker, QuestionDesk* desk = nullptr,
                    const std::function<void(KXProcessOrderThread*)>& during = {});

    // The declaration the saved cart file keeps for the group: its request
    // key and order id; empty when it keeps none.
    static QStringList savedDeclaration(int group);
    int uploads(bool processedOnly = false) const;
    QList<KXLoopbackJournal::Entry> entries(const QString& request, bool acceptedOnly = false) const;

    // Each declaration attempt leaves its own order log.
    static QString orderLogFolder();
    static int orderLogs();

    bool transmitted(int group) const;
    // The log written before the run is still there.
    bool logKept() const;
    // Bills are paid on a web form; with a late payment only after the upload.
    void payOnWebForm(bool late);

    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    QTemporaryDir folder;
    KXLoopbackServer server;
    KXAPMStatus status;
    KXProcessOrderThread worker{nullptr, status};

private:
    const QString LINE_BEFORE_ORDER = QStringLiteral("ORDER TEST before the run");
    QString myPreviousLog;
    QStringList myPreviousWaitingLogs;
};
}
