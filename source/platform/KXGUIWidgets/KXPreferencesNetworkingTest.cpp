/*
 * Checks whether the server answers a HEAD request sent with the proxy settings now on display.
 * startTest gets the address from the target function, disables the button and sends; finishTest
 * enables it again, shows the outcome and emits testFinished. The disabled button keeps further
 * clicks from starting a second test meanwhile.
 */
#include "KXPreferencesNetworkingTest.h"

#include "KXPreferencesProxy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>

namespace {
const int NETWORK_TEST_TIMEOUT_MS = 15000;
}

KXPreferencesNetworkingTest::KXPreferencesNetworkingTest(QWidget* parent, KXPreferencesProxy* proxy)
    : KXPreferencesBox(parent, tr("Verbindungstest")), myProxy(proxy), myNetwork(new QNetworkAccessManager(this)),
      myTestButton(new QPushButton(tr("Verbindung testen", "PUSHBUTTON"), this)), myResult(new QLabel(this))
{
    setObjectName(QStringLiteral("KXPreferencesNetworkingTest"));
    myTestButton->setObjectName(QStringLiteral("networkingTestButton"));
    myTestButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    myResult->setObjectName(QStringLiteral("networkingTestResult"));
    myResult->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(myTestButton);
    layout->addWidget(myResult, 1);
    connect(myTestButton, &QPushButton::clicked, this, &KXPreferencesNetworkingTest::startTest);
}

void KXPreferencesNetworkingTest::readFromConfig()
{
    myResult->clear();
}

QString KXPreferencesNetworkingTest::resultText() const
{
    return myResult->text();
}

void KXPreferencesNetworkingTest::startTest()
{
    // Without a target function the URL is empty and is treated like a bad address.
    const QUrl target = myTarget ? myTarget() : QUrl();
    if (!target.isValid() || target.host().isEmpty()) {
        myResult->setText(tr("Bitte geben Sie eine gültige Server-Adresse an."));
        emit testFinished(false);
        return;
    }
    myTestButton->setEnabled(false);
    myResult->setText(tr("Die Verbindung wird geprüft ..."));
    // The way the proxy box shows it, stored or not.
    if (myProxy)
        myNetwork->setProxy(myProxy->configuration().proxyFor(target));
    QNetworkRequest request(target);
    // A request on which nothing moves for 15 seconds is aborted, which also ends in finished, so
    // the button is enabled again.
    request.setTransferTimeout(NETWORK_TEST_TIMEOUT_MS);
    QNetworkReply* reply = myNetwork->head(request);
    // With this as context the connection ends with the box, so the lambda cannot run on a deleted
    // one.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishTest(reply); });
}

// Any answer of the server shows the way there works, whatever it says.
void KXPreferencesNetworkingTest::finishTest(QNetworkReply* reply)
{
    // Not a plain delete, because this runs inside a signal of the reply and the reply is still
    // read below.
    reply->deleteLater();
    myTestButton->setEnabled(true);
    // The attribute is set once an HTTP answer has arrived: a 404 counts as reachable, a refused
    // connection leaves it invalid.
    const bool reachable = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reachable)
        myResult->setText(tr("Der Server %1 ist erreichbar.").arg(reply->url().host()));
    else
        myResult->setText(tr("Keine Verbindung zum Server %1: %2").arg(reply->url().host(), reply->errorString()));
    emit testFinished(reachable);
}
