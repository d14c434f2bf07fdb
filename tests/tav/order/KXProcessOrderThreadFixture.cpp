/*
 * Gives each order-run test a clean cart, preparation folder, log and loopback server address,
 * then drives a worker thread through an order and reads back what it left behind. Much of this
 * state sits in process-wide singletons, so SetUp resets or remembers it and TearDown puts the log
 * file, waiting logs and server address back. A test fills and prices the cart, calls run, and
 * then queries the server's journal, the saved cart file or the logs. In between, restart can
 * replace the singletons to imitate a new program start on the same files.
 */
#include "KXProcessOrderThreadFixture.h"

#include "KXBackgroundJobManager.h"
#include "KXDirectoryConfig.h"
#include "KXGeneralSettings.h"
#include "KXImageDiskHandling.h"
#include "KXLogger.h"
#include "KXNetworkingXTCI.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXServerAddress.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace processorder {

void OrderRun::SetUp()
{
    KXCartFixture::clearCartFolders();
    freshPreparation();
    KXServerAddress::setBaseUrl(server.baseUrl());
    KXNetworkingXTCI::instance()->forgetDeclaredOrder();
    // The previous log file has to be read before the next line redirects logging; TearDown needs
    // it. The marker line written afterwards is what logKept searches for.
    myPreviousLog = KXLogger::instance()->logFile();
    KXLogger::instance()->setLogFile(folder.filePath(QStringLiteral("tav.log")));
    KXLogger::instance()->log(LINE_BEFORE_ORDER);
    QDir(orderLogFolder()).removeRecursively();
    myPreviousWaitingLogs = KXGeneralSettings::instance()->crashLogsYetToSend();
}

void OrderRun::TearDown()
{
    KXLogger::instance()->setLogFile(myPreviousLog);
    QList<QFileInfo> waiting;
    for (const QString& path : myPreviousWaitingLogs)
        waiting << QFileInfo(path);
    KXGeneralSettings::instance()->setCrashLogsYetToSend(waiting);
    KXServerAddress::setBaseUrl(QUrl());
    KXCartFixture::clearCartFolders();
}

// A book, a print and a canvas are expected to price into three bills. A failed assertion leaves
// only this helper, so the calling test continues unless it checks for fatal failures itself.
void OrderRun::fillThreeGroups()
{
    KXTestOrderableItem* book = fixture.item();
    book->jobLines = QStringList{QStringLiteral("book")};
    fixture.add(book, 1001);
    fixture.addPrint(KXCartFixture::writePhoto(folder.filePath(QStringLiteral("a.jpg")), Qt::red), 5001, 2);
    KXTestOrderableItem* canvas = fixture.item();
    canvas->jobLines = QStringList{QStringLiteral("canvas")};
    fixture.add(canvas, 6001);
    const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
    ASSERT_FALSE(error.errorOccurred()) << error.errorCode();
    ASSERT_EQ(cart->orderCalculationResult().bills().size(), 3);
}

void OrderRun::fillOneSavedGroup()
{
    fixture.addPrint(KXCartFixture::writePhoto(folder.filePath(QStringLiteral("a.jpg")), Qt::red), 5001, 2);
    price();
    ASSERT_EQ(cart->orderCalculationResult().bills().size(), 1);
}

void OrderRun::price()
{
    const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
    ASSERT_FALSE(error.errorOccurred()) << error.errorCode();
}

void OrderRun::freshPreparation()
{
    // The folder's path comes from the current instance, so the files are removed before that
    // instance is deleted.
    QDir(KXImageDiskHandling::instance()->preparationDirectory().absolutePath()).removeRecursively();
    KXImageDiskHandling::deleteInstance();
}

void OrderRun::restart()
{
    // Background jobs must finish first, since the singletons they may use are deleted next. The
    // cart files stay, unlike in SetUp, because restoreRecentOrder reads the order back at the
    // end, once the new cart has been fetched.
    KXBackgroundJobManager::instance()->waitUntilIdle(30000);
    freshPreparation();
    KXOrderSaver::deleteInstance();
    KXOrderGroup::deleteInstance();
    cart = KXCartFixture::cart();
    KXNetworkingXTCI::instance()->forgetDeclaredOrder();
    KXOrderSaver::instance()->restoreRecentOrder();
}

bool OrderRun::run(QuestionDesk* desk, const std::function<void(KXProcessOrderThread*)>& during)
{
    return run(&worker, desk, during);
}

bool OrderRun::run(KXProcessOrderThread* worker, QuestionDesk* desk,
                   const std::function<void(KXProcessOrderThread*)>& during)
{
    // Declared outside the block so that a desk created here lives until the worker has finished.
    std::unique_ptr<QuestionDesk> ownDesk;
    if (!desk) {
        ownDesk = std::make_unique<QuestionDesk>(worker);
        desk = ownDesk.get();
    }
    // Runs before the thread starts, so connections made in it miss none of the run's signals.
    if (during)
        during(worker);
    worker->start();
    // Queued, so startOrder runs from the event loop of the thread the worker object belongs to,
    // not inside this call.
    QMetaObject::invokeMethod(worker, &KXProcessOrderThread::startOrder, Qt::QueuedConnection);
    worker->waitAndProcessEvents();
    return worker->success();
}

// Returns the request key and order id, in that order. An unreadable file or unknown group gives
// an empty list, while a group without these attributes gives two empty strings.
QStringList OrderRun::savedDeclaration(int group)
{
    QFile file(KXOrderSaver::cartFile());
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    for (QDomElement element = document.documentElement().firstChildElement(QStringLiteral("shippinggroup"));
         !element.isNull(); element = element.nextSiblingElement(QStringLiteral("shippinggroup"))) {
        if (element.attribute(QStringLiteral("id")).toInt() == group)
            return {element.attribute(QStringLiteral("requestkey")), element.attribute(QStringLiteral("orderid"))};
    }
    return {};
}

int OrderRun::uploads(bool processedOnly) const
{
    int count = 0;
    // With three uploads in the journal, one of them replayed, this counts 3, or 2 when
    // processedOnly is set.
    for (const auto& entry : server.journal())
        count += entry.path == QLatin1String("/upload") && (!processedOnly || !entry.replayed) ? 1 : 0;
    return count;
}

QList<KXLoopbackJournal::Entry> OrderRun::entries(const QString& request, bool acceptedOnly) const
{
    QList<KXLoopbackJournal::Entry> found;
    // Accepted needs both conditions: a reply with status 200 that carries an error code is still
    // left out.
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        if (entry.request == request && (!acceptedOnly || (entry.status == 200 && entry.errorCode == 0)))
            found << entry;
    return found;
}

QString OrderRun::orderLogFolder()
{
    return KXDirectoryConfig::resource(QStringLiteral("orderlog"), true);
}

int OrderRun::orderLogs()
{
    return QDir(orderLogFolder()).entryList(QDir::Files).size();
}

bool OrderRun::transmitted(int group) const
{
    return KXCartFixture::cart()->isTransmitted(KXShippingGroupId(group));
}

bool OrderRun::logKept() const
{
    QFile log(folder.filePath(QStringLiteral("tav.log")));
    return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(LINE_BEFORE_ORDER);
}

void OrderRun::payOnWebForm(bool late)
{
    // The scenario is read, changed and written back so that its other settings survive.
    KXLoopbackScenario scenario = server.scenario();
    scenario.latePayment = late;
    server.setScenario(scenario);
    status.setPaymentMethod(FORM_PAYMENT);
    // Only the fixture's own worker gets the changed status; another worker handed to run has to
    // be given it separately.
    worker.setAPMStatus(status);
}

}
