#pragma once

#include "KXCartFixture.h"
#include "KXWizardFixture.h"

// An online order of a photo book by Erika, whose account holds a whole
// billing address, against the loopback order server. The payment offer
// is the test's own: 71 invoice (blockable), 72 direct debit and 73
// prepayment (no other shipping address, two-factor hint), offered
// everywhere. Nothing is remembered of earlier payments.
class OrderPathAgainstLoopbackServer : public WizardAgainstLoopbackServer
{
protected:
    static constexpr int INVOICE = 71;
    static constexpr int DIRECT_DEBIT = 72;
    static constexpr int PREPAYMENT = 73;

    void SetUp() override;
    void TearDown() override;

    // Scenario changes go in before the login; the wizard is an online
    // mail order unless another delivery type is given.
    void changeScenario(const std::function<void(KXLoopbackScenario&)>& change);
    void logIn(int deliveryType = 1);
    // Shows the screen of that class (a page of the wizard) and answers it.
    KXOrderWizardScreen* show(const QString& className);
    bool nextEnabled() const;

    KXCartFixture cart;
};
