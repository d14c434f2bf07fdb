#pragma once

#include "KXCustomer.h"
#include "KXLoopbackServer.h"
#include "KXNetworkingController.h"
#include "KXOrderingDetails.h"
#include "KXRequest.h"
#include "KXServerAddress.h"
#include "KXXTCISession.h"

#include <gtest/gtest.h>

// The order server's account requests against the loopback server, each
// test with a new server, no session, an empty customer record and no
// recorded prompts.
class AccountsAgainstLoopbackServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setScenario(scenario());
        KXServerAddress::setBaseUrl(server.baseUrl());
        KXXTCISession::instance()->close();
        KXCustomer::instance()->clear();
        KXRequest::clearRecording();
        KXNetworkingController::clearShownProgressTexts();
    }
    void TearDown() override
    {
        KXServerAddress::setBaseUrl(QUrl());
        KXXTCISession::instance()->close();
        KXCustomer::instance()->clear();
        KXOrderingDetails::instance()->setClientStrategyException(KXClientStrategyException());
    }
    static KXLoopbackScenario scenario();

    KXLoopbackServer server;
};
