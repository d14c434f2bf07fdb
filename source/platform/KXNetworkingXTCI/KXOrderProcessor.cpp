/*
 * Logs a customer in or opens a registration session, in both cases by handing a new action to a
 * networking controller, running it and passing back the controller's error. The login action is
 * built from the connect strategy's partner name and from the app id and connect target stored in
 * the processor, so both setters have to be called before login(). Separately, the file maps
 * wizard screens to side bar texts.
 */
#include "KXOrderProcessor.h"

#include "KXCredentials.h"
#include "KXNetworkingActionLogin.h"
#include "KXNetworkingActionRegistrationPrepare.h"
#include "KXNetworkingController.h"

#include <QCoreApplication>

namespace {
const int CDISCOUNT = 0x2;
const int FNAC = 0x4;
}

KXOrderProcessor::KXOrderProcessor(int connectStrategy) : myConnectStrategy(connectStrategy) {}

QString KXOrderProcessor::partnerName() const
{
    // The strategy is tested bit by bit with CDiscount first, so 6 (both bits) gives "cdiscount",
    // while 0 or 1 matches neither and gives an empty name.
    if (myConnectStrategy & CDISCOUNT)
        return QStringLiteral("cdiscount");
    if (myConnectStrategy & FNAC)
        return QStringLiteral("fnac");
    return QString();
}

KXNetworkingError KXOrderProcessor::login(const KXCredentials& credentials)
{
    KXNetworkingController controller(new KXNetworkingActionLogin(credentials, partnerName(), myAppId, myConnectTarget));
    controller.run();
    return controller.error();
}

KXNetworkingError KXOrderProcessor::prepareRegistration()
{
    KXNetworkingController controller(new KXNetworkingActionRegistrationPrepare());
    controller.run();
    return controller.error();
}

// Status and netBranch are ignored: a step reads the same whether it is to come, current or done.
QString KXOrderProcessor::statusText(int screenId, int, bool, bool cdposBranch) const
{
    auto text = [](const char* source) { return QCoreApplication::translate("KXOrderProcessor", source); };
    switch (screenId) {
    case LOGIN: case REGISTRATION: case DOUBLE_OPT_IN:
        return text("Anmeldung");
    case BILLING_ADDRESS: case SHIPPING_ADDRESS:
        return text("Adresse");
    case PAYMENT: case CUSTOMER_CARD: case LOYALTY_PARTNER:
        return text("Bezahlung");
    case STORE_SELECTION: case SHIPMENT_METHOD:
        return text("Versand");
    case PROCESS_ORDER: case ORDER_SUMMARY: case BURN_PARAMETER:
        return cdposBranch ? text("CD brennen") : text("Bestellung");
    case CD_FINAL: case NET_FINAL: case UPLOAD_TO_PIC_VAULTS:
        return text("Fertig");
    case TRAMPOLIN: case TRAMPOLIN_TARGET:
        return text("Mein Konto");
    // NO_SCREEN and numbers without an enumerator, such as 11, end here with a null string.
    default:
        return QString();
    }
}

QIcon KXOrderProcessor::statusIcon(int, bool, bool) const
{
    return QIcon();
}
