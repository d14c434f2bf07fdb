// The processing screen in the order wizards: where the wizard goes when
// the order run ends.
#include "KXWizardFixture.h"

#include "KXCDBurnHelper.h"
#include "KXCDBurnerLinux.h"
#include "KXCartFixture.h"
#include "KXNetworkClient.h"
#include "KXOrderGroup.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXPlatformIndependent.h"
#include "KXProcessOrderThread.h"
#include "KXProcessOrderWidgetShowProgress.h"
#include "KXRequest.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct RunEnd
{
    const char* name;
    int severity;
    bool backToPayment;
};

class ProcessingScreenEnd : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<RunEnd>
{
protected:
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        WizardAgainstLoopbackServer::TearDown();
    }
};
}

// A refused declaration of severity 9 is a payment the server would not
// take: the user goes back to choose another; any other failure ends the
// wizard, telling the user that the order stays in the cart.
TEST_P(ProcessingScreenEnd, TheLastOrderServerErrorDecidesWhereTheWizardGoes)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    ASSERT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(wizard->apmStatus(), true, {})
                     .errorOccurred());
    server.failNextRequests(1, 50, GetParam().severity);
    // No retry ("Nein"), no abort reason: every question is declined.
    QStringList asked;
    QStringList promptNames;
    KXRequest::setAnswerer([&asked, &promptNames](const KXPrompt& prompt) {
        asked << prompt.text;
        promptNames << prompt.objectName;
        return KXPromptAnswer::cancelled();
    });
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());

    // The run starts once and holds the platform's order-run state until
    // it has ended.
    EXPECT_TRUE(screen->autoRun());
    EXPECT_FALSE(screen->autoRun());
    EXPECT_TRUE(KXPlatformIndependent::instance()->orderRunning());
    EXPECT_FALSE(KXPlatformIndependent::instance()->orderRunMayIdle());
    screen->thread()->waitAndProcessEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(KXPlatformIndependent::instance()->orderRunning());
    // The failed declaration was put to the user by the network prompts.
    EXPECT_TRUE(promptNames.contains(QStringLiteral("DlgOrderNetworkingError"))) << promptNames.join(' ').toStdString();
    EXPECT_FALSE(screen->thread()->success());
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(currentScreenName(wizard.get()) == QLatin1String("KXOrderWizardScreenPayment"),
              GetParam().backToPayment)
        << currentScreenName(wizard.get()).toStdString();
    EXPECT_FALSE(KXCartFixture::cart()->isTransmitted(KXShippingGroupId(1)));
    EXPECT_EQ(asked.contains(KXOrderWizardScreenProcessOrder::keptInCartText()), !GetParam().backToPayment)
        << asked.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Severity, ProcessingScreenEnd,
                         ::testing::Values(RunEnd{"Payment", 9, true}, RunEnd{"Other", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// How the declaration fares: accepted, refused by the server, or never
// answered; "Nein" to trying again.
enum class Declared { Accepted, Refused, Silent };

struct RunProgress
{
    const char* name;
    Declared declared;
};

class ProcessingProgress : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<RunProgress>
{
protected:
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        KXNetworkClient::setLongestSilence(0);
        WizardAgainstLoopbackServer::TearDown();
    }
};
}

// The progress line shows what was done: a run whose declaration was not
// accepted does not end at a full bar (nor a busy one), and the line says
// the task was not finished; a placed order ends at a full bar, whatever
// its last task reported.
TEST_P(ProcessingProgress, EndsAtWhatWasDone)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    ASSERT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(wizard->apmStatus(), true, {})
                     .errorOccurred());
    if (GetParam().declared == Declared::Silent) {
        KXNetworkClient::setLongestSilence(1);
        ASSERT_TRUE(server.control(QJsonObject{
            {QStringLiteral("hostile"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("silence")},
                                                    {QStringLiteral("on"), QStringLiteral("declaration")},
                                                    {QStringLiteral("count"), 100}}}}));
    } else if (GetParam().declared == Declared::Refused) {
        server.failNextRequests(1, 50, 2);
    }
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());
    auto* progress = screen->widget()->findChild<KXProcessOrderWidgetShowProgress*>();
    ASSERT_NE(progress, nullptr);

    ASSERT_TRUE(screen->autoRun());
    screen->thread()->waitAndProcessEvents();
    QCoreApplication::processEvents();

    const bool accepted = GetParam().declared == Declared::Accepted;
    ASSERT_EQ(screen->thread()->success(), accepted);
    EXPECT_GT(progress->barMaximum(), 0);
    EXPECT_EQ(progress->barValue(), accepted ? progress->barMaximum() : 0) << progress->barMaximum();
    if (accepted)
        EXPECT_FALSE(progress->labelText().contains(QStringLiteral("nicht abgeschlossen")))
            << progress->labelText().toStdString();
    else
        EXPECT_EQ(progress->labelText(), QStringLiteral("Bestellung wird übermittelt... – nicht abgeschlossen"));
}

INSTANTIATE_TEST_SUITE_P(Declaration, ProcessingProgress,
                         ::testing::Values(RunProgress{"Accepted", Declared::Accepted},
                                           RunProgress{"Refused", Declared::Refused},
                                           RunProgress{"Silent", Declared::Silent}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the order is placed at the server, "Abbrechen" cannot be pressed
// any more: the order exists whatever the wizard does.
TEST_F(WizardAgainstLoopbackServer, AfterTheOrderIsSentCancellingIsNoLongerOffered)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    ASSERT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(wizard->apmStatus(), true, {})
                     .errorOccurred());
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());
    ASSERT_TRUE(screen->autoRun());
    screen->thread()->waitAndProcessEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->thread()->success());
    EXPECT_FALSE(wizard->cancelButton()->isEnabled()) << currentScreenName(wizard.get()).toStdString();
    KXRequest::setAnswerer(nullptr);
}

// A placed order goes on to its confirmation by itself: the processing
// screen does not wait for a click on "Weiter" nobody is asked for.
TEST_F(WizardAgainstLoopbackServer, APlacedOrderGoesOnToItsConfirmationByItself)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    ASSERT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(wizard->apmStatus(), true, {})
                     .errorOccurred());
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());
    ASSERT_TRUE(screen->autoRun());
    screen->thread()->waitAndProcessEvents();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return currentScreenName(wizard.get()) == QLatin1String("KXOrderWizardScreenNetFinal"); }, 10000))
        << currentScreenName(wizard.get()).toStdString();
    EXPECT_TRUE(screen->thread()->success());
    EXPECT_FALSE(screen->isRunning());
    KXRequest::setAnswerer(nullptr);
}

// Phases of the run that forbid cancelling may overlap: the button comes
// back as the last of them found it, so a phase ending inside another
// leaves cancelling forbidden.
TEST_F(WizardAgainstLoopbackServer, CancellingComesBackAsTheLastForbiddingPhaseFoundIt)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());
    QPushButton* cancel = wizard->cancelButton();
    cancel->setEnabled(true);

    screen->enableCancel(false);
    EXPECT_FALSE(cancel->isEnabled());
    screen->enableCancel(true);
    EXPECT_TRUE(cancel->isEnabled());

    screen->enableCancel(false);
    screen->enableCancel(false);
    screen->enableCancel(true);
    EXPECT_FALSE(cancel->isEnabled());
}

// Two worker signals the screen passes on: the disc-size warning to the
// user, the status (queued from the worker's thread) to the wizard.
TEST_F(WizardAgainstLoopbackServer, TheWorkersDiscSizeAndStatusReachTheUserAndTheWizard)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(1, 0, false);
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    ASSERT_NE(screen, nullptr);
    QStringList asked;
    KXRequest::setAnswerer([&asked](const KXPrompt& prompt) {
        asked << prompt.title + QLatin1Char('|') + prompt.text;
        return KXPromptAnswer::cancelled();
    });
    QSignalSpy status(screen, &KXOrderWizardScreen::statusChanged);

    emit screen->thread()->isoFileSizeOverCapacity();
    emit screen->thread()->statusChanged(KXWizardStatusWidget::OrderCheck, KXWizardStatusWidget::Shown);
    EXPECT_EQ(status.count(), 0);
    QCoreApplication::processEvents();

    EXPECT_EQ(asked, QStringList(QStringLiteral(
                         "Zu viele Daten|Die Daten passen nicht auf eine CD, bitte benutzen Sie einen DVD-Rohling.")));
    EXPECT_EQ(status.count(), 1);
    KXRequest::setAnswerer(nullptr);
}

namespace {
// A drive whose image has the given size, without building one: the image
// is a sparse file.
class DriveWithImageSize : public KXCDBurnerLinux
{
public:
    explicit DriveWithImageSize(qint64 size)
        : KXCDBurnerLinux(QStringLiteral("/dev/sr9"), QStringLiteral("Vendor")), mySize(size)
    {
    }
    ~DriveWithImageSize() override
    {
        if (!myImage.isEmpty())
            QFile::remove(myImage);
    }
    bool buildIsoImage(const QString&, const QString& isoFile) override
    {
        myImage = isoFile;
        QFile image(isoFile);
        return image.open(QIODevice::WriteOnly) && image.resize(mySize);
    }

private:
    qint64 mySize;
    QString myImage;
};

class StoreOrderScreen : public WizardAgainstLoopbackServer
{
};
}

// A store order that burns asks for a blank disc that takes the image
// (megabytes rounded up); refusing it ends the run and the wizard.
TEST_F(StoreOrderScreen, RefusingTheBlankDiscEndsRunAndWizard)
{
    KXCartFixture cart;
    QTemporaryDir photos;
    cart.addPrint(KXCartFixture::writePhoto(photos.filePath(QStringLiteral("a.jpg")), Qt::red), 5001);
    createWizard(1, 0, false);
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    ASSERT_NE(screen, nullptr);
    DriveWithImageSize drive(700000000);
    screen->setBurnHelper(KXCDBurnHelper(&drive));
    QStringList asked;
    KXRequest::setAnswerer([&asked](const KXPrompt& prompt) {
        asked << prompt.text;
        return KXPromptAnswer::cancelled();
    });
    wizard->show();
    wizard->showPage(screen->widget());

    screen->autoRun();
    screen->thread()->waitAndProcessEvents();
    QCoreApplication::processEvents();

    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(),
              QStringLiteral("Bitte legen Sie einen CD oder DVD Rohling mit mindestens 701 MB Kapazität ein."));
    EXPECT_TRUE(screen->thread()->cancelled());
    EXPECT_FALSE(screen->isRunning());
    EXPECT_FALSE(wizard->isVisible());
}
