// Prices the cart of a data folder against the order server (the address
// of TAV_SERVER_URL, else the configured one) with one calculation request
// and shows the order summary, the short summary and the confirmation of
// that answer in one window. The confirmation shows every bill as if it
// had been transmitted (KXBillPreviewConfirmation). Prints the bills and
// the total, then "shown" once the window is up.
// Exit code 0 when the window was closed, 1 when the cart could not be
// read or priced, 2 on wrong arguments.
//   bill-preview <data-folder>
#include "KXAPMStatus.h"
#include "KXBackgroundJobManager.h"
#include "KXBillPreviewWindow.h"
#include "KXCartPreviewWriter.h"
#include "KXNetworkingError.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXOrderSource.h"
#include "KXPaymentMethod.h"
#include "KXThumbnailCache.h"
#include "KXWebEngineSandbox.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QThreadPool>

#include <memory>

namespace {

// The restored cart starts work in the background (previews, thumbnails):
// it ends before the program does, on every way out.
struct BackgroundWorkEnd
{
    ~BackgroundWorkEnd()
    {
        if (KXCartPreviewWriter::exists())
            KXCartPreviewWriter::instance()->finishAll();
        QThreadPool::globalInstance()->clear();
        QThreadPool::globalInstance()->waitForDone();
        if (KXThumbnailCache::exists())
            KXThumbnailCache::instance()->stopReading();
        if (KXBackgroundJobManager::exists())
            KXBackgroundJobManager::prepareShutdown();
    }
};

int failWith(const QString& message)
{
    QTextStream(stderr) << "bill-preview: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: bill-preview <data-folder>\n";
        return 2;
    }
    const QDir dataFolder(QString::fromLocal8Bit(argv[1]));
    if (!dataFolder.exists()) {
        QTextStream(stderr) << "bill-preview: no data folder " << dataFolder.path() << "\n";
        return 2;
    }
    // The data folder is the program's own for this run.
    qputenv("TAV_DATA_HOME", dataFolder.absolutePath().toLocal8Bit());
    qputenv("TAV_PROMPTS", "defaults");
    KXWebEngineSandbox::switchOffForRoot();
    QApplication application(argc, argv);
    const BackgroundWorkEnd endBackgroundWork;

    KXOrderSaver* saver = KXOrderSaver::instance();
    saver->restoreRecentOrder();
    KXOrderGroup* cart = KXOrderGroup::instance();
    if (saver->restoreFailed())
        return failWith(QStringLiteral("the cart file %1 was not read completely").arg(KXOrderSaver::cartFile()));
    if (cart->isEmpty())
        return failWith(QStringLiteral("the cart of %1 is empty").arg(dataFolder.absolutePath()));

    // A parcel paid by invoice, the plainest online order.
    KXAPMStatus status(KXOrderSource::onlineMailOrder());
    status.setPaymentMethod(KXPaymentMethod(1));
    const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
    if (error.errorOccurred())
        return failWith(
            QStringLiteral("pricing failed with error %1: %2").arg(error.errorCode()).arg(error.errorMessage()));
    const KXOrderCalculationResult result = cart->orderCalculationResult();
    if (!result.isValid() || result.bills().isEmpty())
        return failWith(QStringLiteral("the server's answer holds no bill"));

    QTextStream out(stdout);
    for (const KXOCRBill& bill : result.bills())
        out << "bill: group " << bill.shippingGroupId().toString() << ", positions " << bill.positions().size()
            << ", total " << bill.total().fullText(true) << "\n";
    out << "total: " << result.totalBillSum().fullText(true) << "\n";

    auto window = std::make_unique<KXBillPreviewWindow>(status);
    window->resize(900, 700);
    window->show();
    out << "shown\n";
    out.flush();
    return application.exec() == 0 ? 0 : 1;
}
