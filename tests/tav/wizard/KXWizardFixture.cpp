/*
 * Gives wizard tests a shop to talk to: a loopback server with three accounts, a keychain in
 * memory, and a record of the log lines. SetUp puts the process-wide objects into a known state
 * and TearDown does so again, so tests can follow each other in one process. In between, a test
 * creates a wizard, which the fixture owns, and looks at screens, journal entries and prompts
 * through the helpers. The search for secrets reads log and data files as well as the recorded
 * lines.
 */
#include "KXWizardFixture.h"


#include "KXCustomer.h"
#include "KXLogger.h"
#include "KXNetworkingController.h"
#include "KXOrderWizardFactory.h"
#include "KXOrderWizardScreen.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"
#include "KXSecretStore.h"
#include "KXServerAddress.h"
#include "KXSettings.h"
#include "KXXTCISession.h"

#include <QDirIterator>
#include <QFile>

const QString WizardAgainstLoopbackServer::ERIKA = QStringLiteral("erika@example.com");
const QString WizardAgainstLoopbackServer::OPEN_DOI = QStringLiteral("offen@example.com");
const QString WizardAgainstLoopbackServer::BOUNCED = QStringLiteral("zurueck@example.com");
// Shared by all three accounts of the scenario.
const QString WizardAgainstLoopbackServer::PASSWORD = QStringLiteral("Tulpe-4711");
const QString WizardAgainstLoopbackServer::DOI_CODE = QStringLiteral("246810");

void WizardAgainstLoopbackServer::SetUp()
{
    KXLoopbackScenario scenario;
    QString error;
    // The arguments are filled in together, so %5 can stand in three places and a value containing
    // a percent sign is not replaced again.
    ASSERT_TRUE(scenario.parse(QStringLiteral(R"({"doi_code": "%1", "accounts": [
                       {"email": "%2", "password": "%5", "fields": {"32": "Erika", "34": "Muster"}},
                       {"email": "%3", "password": "%5", "double_opt_in": true},
                       {"email": "%4", "password": "%5", "email_bounced": true}]})")
                                   .arg(DOI_CODE, ERIKA, OPEN_DOI, BOUNCED, PASSWORD)
                                   .toUtf8(),
                               &error))
        << error.toStdString();
    server.setScenario(scenario);
    KXServerAddress::setBaseUrl(server.baseUrl());
    auto backend = std::make_unique<KXMemorySecretBackend>();
    // The plain pointer must be taken before the move, which leaves backend empty. The secret
    // store owns the object, so keychain is usable only while this backend is set.
    keychain = backend.get();
    KXSecretStore::instance()->setBackend(std::move(backend));
    KXXTCISession::instance()->close();
    KXCustomer::instance()->clearLogin();
    KXCustomer::instance()->clearCustomer();
    KXRequest::clearRecording();
    KXNetworkingController::clearShownProgressTexts();
    // Connected last, so the lines of this set-up are not recorded, while those of a derived SetUp
    // are.
    myLogConnection = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine,
                                       [this](const QString& line) { logLines << line; });
}

void WizardAgainstLoopbackServer::TearDown()
{
    // The wizard goes first, while server address, customer and log connection are still in place
    // for whatever it does on closing.
    wizard.reset();
    // The lambda holds a pointer to this test and must not be called once the test object is gone.
    QObject::disconnect(myLogConnection);
    KXRequest::setAnswerer(nullptr);
    KXServerAddress::setBaseUrl(QUrl());
    KXXTCISession::instance()->close();
    KXCustomer::instance()->clearLogin();
    KXCustomer::instance()->clearCustomer();
    // A new, empty backend drops the passwords a test has stored. From here on keychain must not
    // be used.
    KXSecretStore::instance()->setBackend(std::make_unique<KXMemorySecretBackend>());
    // Resets the ordering details a test may have changed, so they do not reach the next one.
    KXOrderingDetails::instance()->setClientStrategyException(KXClientStrategyException());
    KXOrderingDetails::instance()->setRequiresDOI(false);
    KXOrderingDetails::instance()->setCanModifyAccountData(true);
}

void WizardAgainstLoopbackServer::setStrategy(const KXClientStrategyException& strategy)
{
    KXOrderingDetails::instance()->setClientStrategyException(strategy);
}

// The cast is not checked at run time: source and delivery type must be a pair for which the
// factory makes a KXOrderWizard.
KXOrderWizard* WizardAgainstLoopbackServer::createWizard(int inputSource, int deliveryType, bool netOrder)
{
    const KXAPMStatus status{KXOrderSource(inputSource, deliveryType)};
    return adopt(
        static_cast<KXOrderWizard*>(KXOrderWizardFactory::instance()->createAppropriateWizard(status, netOrder)));
}

// Takes ownership and deletes the wizard held before, so pointers to that one or its screens are
// no longer valid. The returned pointer is for use only.
KXOrderWizard* WizardAgainstLoopbackServer::adopt(KXOrderWizard* created)
{
    wizard.reset(created);
    return created;
}

QString WizardAgainstLoopbackServer::currentScreenName(const KXWizard* wizard)
{
    const KXWizardScreen* screen = wizard->currentScreen();
    return screen ? QString::fromLatin1(screen->metaObject()->className()) : QString();
}

// Compares the full class name. The result is null if no screen has it, or if the one found is not
// a KXOrderWizardScreen.
KXOrderWizardScreen* WizardAgainstLoopbackServer::screenNamed(const KXWizard* wizard, const QString& className)
{
    for (KXWizardScreen* screen : wizard->screens())
        if (className == QLatin1String(screen->metaObject()->className()))
            return qobject_cast<KXOrderWizardScreen*>(screen);
    return nullptr;
}

QList<KXLoopbackJournal::Entry> WizardAgainstLoopbackServer::journalOf(const QString& request) const
{
    QList<KXLoopbackJournal::Entry> entries;
    for (const KXLoopbackJournal::Entry& entry : server.journal())
        if (entry.request == request)
            entries << entry;
    return entries;
}

QList<KXPrompt> WizardAgainstLoopbackServer::promptsOfKind(KXPrompt::Kind kind)
{
    QList<KXPrompt> prompts;
    for (const KXPrompt& prompt : KXRequest::recordedPrompts())
        if (prompt.kind == kind)
            prompts << prompt;
    return prompts;
}

// Looks for each secret as plain UTF-8 text, so an encoded copy would not be noticed. An empty
// secret would match everything and must be left out by the caller.
void WizardAgainstLoopbackServer::expectNoSecretStored(const QStringList& secrets) const
{
    // The settings file holds every value set so far, not only those its
    // writer has reached.
    KXSettings::flushSettings();
    QStringList files{KXLogger::instance()->logFile()};
    // Hidden files and all subfolders are included, so a secret in a dot file is found too.
    QDirIterator data(qEnvironmentVariable("TAV_DATA_HOME"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (data.hasNext())
        files << data.next();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        for (const QString& secret : secrets)
            EXPECT_FALSE(content.contains(secret.toUtf8())) << path.toStdString();
    }
    // The recorded lines are searched as well, so a secret shows up even if the log file does not
    // hold the line.
    for (const QString& line : logLines)
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}
