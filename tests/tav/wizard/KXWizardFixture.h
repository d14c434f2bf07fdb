#pragma once

#include "KXClientStrategyException.h"
#include "KXLoopbackServer.h"
#include "KXMemorySecretBackend.h"
#include "KXOrderWizard.h"
#include "KXPrompt.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class KXOrderWizardScreen;

// The order wizard against the loopback order server: a new server per
// test with three accounts (Erika; one whose double opt-in is open; one
// whose e-mail bounced), the passwords in an in-memory keychain, no stored
// login, no session and no recorded prompts. Log lines are collected.
class WizardAgainstLoopbackServer : public ::testing::Test
{
protected:
    static const QString ERIKA;
    static const QString OPEN_DOI;
    static const QString BOUNCED;
    static const QString PASSWORD;
    static const QString DOI_CODE;

    void SetUp() override;
    void TearDown() override;

    void setStrategy(const KXClientStrategyException& strategy);
    // The wizard the cart asks for; deleted with the fixture.
    KXOrderWizard* createWizard(int inputSource, int deliveryType, bool netOrder = true);
    KXOrderWizard* adopt(KXOrderWizard* wizard);
    static QString currentScreenName(const KXWizard* wizard);
    static KXOrderWizardScreen* screenNamed(const KXWizard* wizard, const QString& className);
    // Requests of the journal by their root element name, in order.
    QList<KXLoopbackJournal::Entry> journalOf(const QString& request) const;
    static QList<KXPrompt> promptsOfKind(KXPrompt::Kind kind);
    // No secret in tav's log file, in a file of its data folder or in a
    // logged line.
    void expectNoSecretStored(const QStringList& secrets) const;

    KXLoopbackServer server;
    KXMemorySecretBackend* keychain = nullptr;
    QStringList logLines;
    std::unique_ptr<KXOrderWizard> wizard;

private:
    QMetaObject::Connection myLogConnection;
};
