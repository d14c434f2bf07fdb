// Runs the cart of a data folder as an online order against the order
// server (the address of TAV_SERVER_URL, else the configured one): restores
// the cart file, prices it, fills in a prepared customer and opens the
// order wizard on its processing screen, which sends the order. Prints the
// run's outcome and the shipping groups transmitted. With --iso the cart
// is a store order instead: no server is asked, and the order becomes the
// ISO image at that path through the writer "CD-Abbild erstellen". With
// --quit the program ends once the run has ended; else the window stays
// open. Prompts take their default answers (TAV_PROMPTS=defaults), so a
// failed step of the order is tried again only a few times, with growing
// pauses (TAV_ORDER_RETRY_BASE_MS), before the run fails; every prompt is
// written to standard error as a person would read it, and
// TAV_LONGEST_SILENCE_S caps how long a request waits for a silent server
// (60 s for a declaration otherwise). With
// --keep-production the files the run produced are copied into that folder
// when the run ends, before the processing screen empties the preparation
// folder. Exit code 0 for a successful run, 1 for a failed one or an
// unreadable cart, 2 on wrong arguments.
//   process-order [--quit] [--iso <image>] [--keep-production <folder>] <data-folder>
#include "KXAPMStatus.h"
#include "KXBackgroundWorkEnd.h"
#include "KXCDBurnHelper.h"
#include "KXCDBurner.h"
#include "KXCustomer.h"
#include "KXCustomerFieldType.h"
#include "KXDataFolderLock.h"
#include "KXImageDiskHandling.h"
#include "KXNetworkClient.h"
#include "KXNetworkingError.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXOrderSource.h"
#include "KXOrderWizard.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXProcessOrderThread.h"
#include "KXRequest.h"
#include "KXWebEngineSandbox.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

int failWith(const QString& message)
{
    QTextStream(stderr) << "process-order: " << message << "\n";
    return 1;
}

// What the run tells the user, who is not there to read it, on standard
// error as a person would read it in the box; then the box's default.
KXPromptAnswer tellAndAnswerByDefault(const KXPrompt& prompt)
{
    QString text = prompt.text;
    if (!prompt.details.isEmpty())
        text += QLatin1Char('\n') + prompt.details;
    const QString title = prompt.title.isEmpty() ? QString() : prompt.title + QStringLiteral(": ");
    QTextStream(stderr) << "process-order: " << title << text << "\n";
    return KXRequest::defaultAnswer(prompt);
}

// The customer an order needs, as a login would have filled it in.
void prepareCustomer()
{
    KXCustomer* customer = KXCustomer::instance();
    customer->set(KXCustomerFieldType(32), QStringLiteral("Erika"));
    customer->set(KXCustomerFieldType(33), QStringLiteral("Mustermann"));
    customer->set(KXCustomerFieldType(45), QStringLiteral("Köln"));
}

// The store order's writer: the ISO image at the path, as the burn
// parameter screen would hand it over.
bool chooseImageWriter(KXOrderWizardScreenProcessOrder* screen, const QString& image)
{
    KXCDBurner* writer = KXCDBurner::burner(QStringLiteral("CD-Abbild erstellen"));
    if (!writer)
        return false;
    writer->setIsoTarget(image);
    KXCDBurnHelper helper(writer);
    helper.setIsoFileName(image);
    screen->setBurnHelper(helper);
    return true;
}

// The value of the option, which leaves the arguments with it; empty when
// the option is missing. *wrong is set when it lacks its value.
QString takeOption(QStringList* arguments, const QString& option, bool* wrong)
{
    const int at = arguments->indexOf(option);
    if (at < 0)
        return QString();
    if (at + 1 >= arguments->size()) {
        *wrong = true;
        return QString();
    }
    const QString value = QFileInfo(arguments->at(at + 1)).absoluteFilePath();
    arguments->erase(arguments->begin() + at, arguments->begin() + at + 2);
    return value;
}

// Copies the files of the preparation folder, those of its subfolders too,
// into the folder.
void keepProduction(const QString& folder)
{
    const QDir preparation = KXImageDiskHandling::instance()->preparationDirectory();
    QDirIterator files(preparation.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(folder).filePath(preparation.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(source, target);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        QTextStream(stdout)
            << "usage: process-order [--quit] [--iso <image>] <data-folder>\n"
               "Sends the cart of the data folder as an online order to the order server\n"
               "(TAV_SERVER_URL, else the configured address) from the order wizard's\n"
               "processing screen, with a prepared customer.\n"
               "  --iso <image>  a store order instead, written as the ISO image at that path\n"
               "  --quit         ends once the run has ended (else the window stays open)\n"
               "Exit code 0 for a successful run, 1 for a failed one, 2 on wrong arguments,\n"
               "3 when another program (tav, produce, process-order) uses the data folder.\n";
        return 0;
    }
    const bool quitWhenDone = arguments.removeAll(QStringLiteral("--quit")) > 0;
    bool wrongOption = false;
    const QString image = takeOption(&arguments, QStringLiteral("--iso"), &wrongOption);
    const QString keptProduction = takeOption(&arguments, QStringLiteral("--keep-production"), &wrongOption);
    if (arguments.size() != 1 || wrongOption) {
        QTextStream(stderr) << "usage: process-order [--quit] [--iso <image>] [--keep-production <folder>] "
                               "<data-folder>\n";
        return 2;
    }
    const bool storeOrder = !image.isEmpty();
    const QDir dataFolder(arguments.first());
    if (!dataFolder.exists()) {
        QTextStream(stderr) << "process-order: no data folder " << dataFolder.path() << "\n";
        return 2;
    }
    // The data folder is the program's own for this run.
    qputenv("TAV_DATA_HOME", dataFolder.absolutePath().toLocal8Bit());
    qputenv("TAV_PROMPTS", "defaults");
    // Every prompt, answered by its default: a failure, a note, a network
    // error with its question whether to try again ("Keine Antwort seit
    // ...", "Serverfehler (HTTP 500)."), the note on what stays in the cart.
    KXRequest::setAnswerer(tellAndAnswerByDefault);
    // The longest silence of a request in seconds, for scripted runs
    // against a silent server.
    bool silenceSet = false;
    const int longestSilence = qEnvironmentVariableIntValue("TAV_LONGEST_SILENCE_S", &silenceSet);
    if (silenceSet && longestSilence > 0)
        KXNetworkClient::setLongestSilence(longestSilence);
    KXWebEngineSandbox::switchOffForRoot();
    QApplication application(argc, argv);
    // Every thread the run started ends before main returns, whichever
    // way it returns (a failed pricing leaves its network thread).
    const KXBackgroundWorkEnd backgroundWorkEnd;
    // Held until the program ends: two runs on one cart would order twice.
    KXDataFolderLock dataFolderLock(dataFolder.absolutePath());
    if (!dataFolderLock.tryLock()) {
        QTextStream(stderr) << "process-order: the data folder " << dataFolder.absolutePath() << " is in use by "
                            << (dataFolderLock.holder().isEmpty() ? QStringLiteral("another program")
                                                                  : dataFolderLock.holder())
                            << "; nothing was sent\n";
        return 3;
    }

    KXOrderSaver* saver = KXOrderSaver::instance();
    saver->restoreRecentOrder();
    KXOrderGroup* cart = KXOrderGroup::instance();
    if (saver->restoreFailed())
        return failWith(QStringLiteral("the cart file %1 was not read completely").arg(KXOrderSaver::cartFile()));
    if (cart->isEmpty())
        return failWith(QStringLiteral("the cart of %1 is empty").arg(dataFolder.absolutePath()));
    prepareCustomer();

    // A store order is priced in the store: only an online order asks the server.
    const KXAPMStatus status(storeOrder ? KXOrderSource(1, 0) : KXOrderSource::onlineMailOrder());
    if (!storeOrder) {
        const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
        if (error.errorOccurred())
            return failWith(
                QStringLiteral("pricing failed with error %1: %2").arg(error.errorCode()).arg(error.errorMessage()));
    }
    const KXShippingGroupIdList groups = cart->orderedShippingGroups();

    KXOrderWizardFactory* factory = KXOrderWizardFactory::instance();
    std::unique_ptr<KXOrderWizard> wizard(storeOrder ? factory->createCDPOSOrderWizard(status)
                                                     : factory->createNetOrderWizard(status));
    if (!wizard)
        return failWith(QStringLiteral("no order wizard for this order"));
    // No dialog over tav's main window: its end is the program's end, with no
    // confirmation page to show and no shop session to close.
    wizard->setParent(nullptr, wizard->windowFlags());
    wizard->resize(1000, 750);
    wizard->show();
    // The writer is chosen before the processing screen starts the run.
    if (storeOrder) {
        KXOrderWizardScreenProcessOrder* processing = nullptr;
        for (KXWizardScreen* candidate : wizard->screens()) {
            if (!processing)
                processing = qobject_cast<KXOrderWizardScreenProcessOrder*>(candidate);
        }
        if (!processing)
            return failWith(QStringLiteral("the wizard has no processing screen"));
        if (!chooseImageWriter(processing, image))
            return failWith(QStringLiteral("no writer \"CD-Abbild erstellen\": genisoimage is not installed"));
    }
    // The program ends with the run: the screens after the processing one
    // (the confirmation, which a placed order goes on to) are never shown.
    int processingPage = -1;
    for (int i = 0; i < wizard->pageCount(); ++i) {
        if (qobject_cast<KXOrderWizardScreenProcessOrder*>(wizard->findWizardScreen(wizard->page(i))))
            processingPage = i;
    }
    while (processingPage >= 0 && wizard->pageCount() > processingPage + 1)
        wizard->removePage(wizard->page(processingPage + 1));
    if (!wizard->gotoPage(QStringLiteral("KXOrderWizardScreenProcessOrder")))
        return failWith(QStringLiteral("the wizard has no processing screen"));
    auto* screen = qobject_cast<KXOrderWizardScreenProcessOrder*>(wizard->currentScreen());
    if (!screen)
        return failWith(QStringLiteral("the processing screen is not current"));

    // In the worker thread as its run ends: the screen empties the
    // preparation folder only once the thread has ended.
    if (!keptProduction.isEmpty())
        QObject::connect(screen->thread(), &KXProcessOrderThread::endTask, screen->thread(),
                         [keptProduction] { keepProduction(keptProduction); }, Qt::DirectConnection);


    QTextStream out(stdout);
    out << "processing " << groups.size() << " shipping groups\n";
    out.flush();
    bool succeeded = false;
    QObject::connect(screen->thread(), &QThread::finished, &application, [&] {
        succeeded = screen->thread()->success();
        out << "run: " << (succeeded ? "success" : "failure") << "\n";
        for (const KXShippingGroupId& group : groups)
            out << "group " << group.value() << ": " << (cart->isTransmitted(group) ? "transmitted" : "open") << "\n";
        const QString kept = screen->thread()->keptInCartReason();
        if (!kept.isEmpty())
            out << "told: " << QString(kept).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
        out.flush();
        if (quitWhenDone)
            QTimer::singleShot(0, &application, &QApplication::quit);
    });
    application.exec();
    return succeeded ? 0 : 1;
}
