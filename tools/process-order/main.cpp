// Runs the cart of a data folder as an online order against the order
// server (the address of TAV_SERVER_URL, else the configured one): restores
// the cart file, prices it, fills in a prepared customer and opens the
// order wizard on its processing screen, which sends the order. Prints the
// run's outcome and the shipping groups transmitted. With --quit the
// program ends once the run has ended; else the window stays open.
// Exit code 0 for a successful run, 1 for a failed one or an unreadable
// cart, 2 on wrong arguments.
//   process-order [--quit] <data-folder>
#include "KXAPMStatus.h"
#include "KXCustomer.h"
#include "KXCustomerFieldType.h"
#include "KXNetworkingError.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXOrderSource.h"
#include "KXOrderWizard.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXProcessOrderThread.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

int failWith(const QString& message)
{
    QTextStream(stderr) << "process-order: " << message << "\n";
    return 1;
}

// The customer an order needs, as a login would have filled it in.
void prepareCustomer()
{
    KXCustomer* customer = KXCustomer::instance();
    customer->set(KXCustomerFieldType(32), QStringLiteral("Erika"));
    customer->set(KXCustomerFieldType(33), QStringLiteral("Mustermann"));
    customer->set(KXCustomerFieldType(45), QStringLiteral("Köln"));
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool quitWhenDone = arguments.removeAll(QStringLiteral("--quit")) > 0;
    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: process-order [--quit] <data-folder>\n";
        return 2;
    }
    const QDir dataFolder(arguments.first());
    if (!dataFolder.exists()) {
        QTextStream(stderr) << "process-order: no data folder " << dataFolder.path() << "\n";
        return 2;
    }
    // The data folder is the program's own for this run.
    qputenv("TAV_DATA_HOME", dataFolder.absolutePath().toLocal8Bit());
    qputenv("TAV_PROMPTS", "defaults");
    QApplication application(argc, argv);

    KXOrderSaver* saver = KXOrderSaver::instance();
    saver->restoreRecentOrder();
    KXOrderGroup* cart = KXOrderGroup::instance();
    if (saver->restoreFailed())
        return failWith(QStringLiteral("the cart file %1 was not read completely").arg(KXOrderSaver::cartFile()));
    if (cart->isEmpty())
        return failWith(QStringLiteral("the cart of %1 is empty").arg(dataFolder.absolutePath()));
    prepareCustomer();

    const KXAPMStatus status(KXOrderSource::onlineMailOrder());
    const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
    if (error.errorOccurred())
        return failWith(QStringLiteral("pricing failed with error %1: %2").arg(error.errorCode()).arg(error.errorMessage()));
    const KXShippingGroupIdList groups = cart->orderedShippingGroups();

    std::unique_ptr<KXOrderWizard> wizard(KXOrderWizardFactory::instance()->createNetOrderWizard(status));
    if (!wizard)
        return failWith(QStringLiteral("no order wizard for an online order"));
    wizard->resize(1000, 750);
    wizard->show();
    if (!wizard->gotoPage(QStringLiteral("KXOrderWizardScreenProcessOrder")))
        return failWith(QStringLiteral("the wizard has no processing screen"));
    auto* screen = qobject_cast<KXOrderWizardScreenProcessOrder*>(wizard->currentScreen());
    if (!screen)
        return failWith(QStringLiteral("the processing screen is not current"));

    QTextStream out(stdout);
    out << "processing " << groups.size() << " shipping groups\n";
    out.flush();
    bool succeeded = false;
    QObject::connect(screen->thread(), &QThread::finished, &application, [&] {
        succeeded = screen->thread()->success();
        out << "run: " << (succeeded ? "success" : "failure") << "\n";
        for (const KXShippingGroupId& group : groups)
            out << "group " << group.value() << ": " << (cart->isTransmitted(group) ? "transmitted" : "open") << "\n";
        out.flush();
        if (quitWhenDone)
            QTimer::singleShot(0, &application, &QApplication::quit);
    });
    application.exec();
    return succeeded ? 0 : 1;
}
