/*
 * Fetches the customer's orders when asked whether the screen is appropriate, and keeps them in
 * myOrders. atShow sends no request of its own: it renders that list into one label, so
 * appropriateForMyAccountWizard has to run first for orders to appear.
 */
#include "KXOrderWizardScreenMyAccountShowOrders.h"

#include "KXNetworkingActionOrderInfoList.h"
#include "KXNetworkingController.h"
#include "KXOrderRendererLastOrders.h"
#include "KXOrderWizard.h"

#include <QLabel>
#include <QVBoxLayout>

KXOrderWizardScreenMyAccountShowOrders::KXOrderWizardScreenMyAccountShowOrders(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    auto* layout = new QVBoxLayout(page);
    myTextLabel = new QLabel(page);
    myTextLabel->setObjectName(QStringLiteral("ordersLabel"));
    // The label opens clicked links itself; otherwise it would only emit linkActivated, to which
    // nothing here is connected.
    myTextLabel->setOpenExternalLinks(true);
    layout->addWidget(myTextLabel, 0, Qt::AlignCenter);
}

bool KXOrderWizardScreenMyAccountShowOrders::appropriateForMyAccountWizard()
{
    // The request runs before the base class is asked, so myOrders is refreshed even when the base
    // class then refuses the screen.
    KXNetworkingController fetch(new KXNetworkingActionOrderInfoList());
    fetch.run();
    // Whatever the outcome: a failed request leaves the list empty.
    myOrders = KXOPSOrderList(fetch.result().contentNode());
    return KXOrderWizardScreenTrampolinTarget::appropriateForMyAccountWizard() && !myOrders.isEmpty();
}

QString KXOrderWizardScreenMyAccountShowOrders::buildOrderTable() const
{
    KXOrderRendererLastOrders renderer;
    return renderer.render(myOrders);
}

bool KXOrderWizardScreenMyAccountShowOrders::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountShowOrders"));
    // Read only: the page offers Back alone. The wizard keeps this per page
    // once the page belongs to it.
    if (KXOrderWizard* wizard = orderWizard())
        wizard->setNextVisible(widget(), false);
    myTextLabel->setText(buildOrderTable());
    return true;
}
