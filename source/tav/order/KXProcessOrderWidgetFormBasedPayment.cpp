/*
 * Shows a web payment form under a hint line and turns the address a finished load ends at into a
 * success or failure signal. startFormBasedPayment has to store the two outcome addresses before
 * the load, because loadFinished compares the view's address with them through outcomeOf. A
 * restart loads the stored start address again and keeps both outcomes. When no web view could be
 * created, the hint line still works, and the loading methods send no signal.
 */
#include "KXProcessOrderWidgetFormBasedPayment.h"

#include "KXWebView.h"

#include <QDebug>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int MAX_HEIGHT = 500;
const int EVENT_WAIT_MS = 100;
const int LOG_EVERY_PASSES = 20;

// Limits the height only: a hint of 900 x 700 becomes 900 x 500, so a tall page cannot claim more
// room from the surrounding layout.
QSize capped(QSize size)
{
    size.setHeight(qMin(size.height(), MAX_HEIGHT));
    return size;
}
}

KXProcessOrderWidgetFormBasedPayment::KXProcessOrderWidgetFormBasedPayment(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    myHintLabel = new QLabel(this);
    myHintLabel->setWordWrap(true);
    layout->addWidget(myHintLabel);
    // The label listens to the widget's own signals, so initPaymentHintLabel changes it just by
    // emitting them.
    connect(this, &KXProcessOrderWidgetFormBasedPayment::setPaymentHint, myHintLabel, &QLabel::setText);
    connect(this, &KXProcessOrderWidgetFormBasedPayment::showPaymentHintLabel, myHintLabel, &QLabel::setVisible);
    myWebView = KXWebView::createWebView(this);
    // myWebView stays null here, so each later use has to test it first; the label already exists,
    // and hintText needs no such test.
    if (!myWebView)
        return;
    layout->addWidget(myWebView->widget(), 1);
    connect(myWebView, &KXWebView::loadStarted, this, &KXProcessOrderWidgetFormBasedPayment::loadStarted);
    connect(myWebView, &KXWebView::loadFinished, this, &KXProcessOrderWidgetFormBasedPayment::loadFinished);
}

QSize KXProcessOrderWidgetFormBasedPayment::sizeHint() const
{
    return capped(QWidget::sizeHint());
}

QSize KXProcessOrderWidgetFormBasedPayment::minimumSizeHint() const
{
    return capped(QWidget::minimumSizeHint());
}

QString KXProcessOrderWidgetFormBasedPayment::hintText() const
{
    return myHintLabel->text();
}

void KXProcessOrderWidgetFormBasedPayment::startFormBasedPayment(const QString& start, const QString& success,
                                                                 const QString& failure)
{
    myStartUrl = start;
    mySuccessUrl = success;
    myFailureUrl = failure;
    startChromium(start);
}

void KXProcessOrderWidgetFormBasedPayment::startChromium(const QString& url)
{
    // Kept here too, so that a restart repeats an address passed directly to this method.
    myStartUrl = url;
    if (!myWebView)
        return;
    myWebView->setHtml(QStringLiteral("<html><div style=\"vertical-align:middle; text-align:center;\"><br/>%1</div></html>")
                           .arg(tr("Bitte warten Sie bis das Zahlungsformular geladen ist.")));
    myWebView->load(QUrl::fromUserInput(url));
}

void KXProcessOrderWidgetFormBasedPayment::restartFormBasedPayment()
{
    startChromium(myStartUrl);
}

QString KXProcessOrderWidgetFormBasedPayment::paymentHint(bool isLatePayment)
{
    return isLatePayment ? tr("Bitte füllen Sie dieses Formular aus, um zu bezahlen.")
                         : tr("Bitte füllen Sie während der Übertragung dieses Formular aus, um zu bezahlen.");
}

void KXProcessOrderWidgetFormBasedPayment::initPaymentHintLabel(bool isLatePayment, bool showPaymentHint)
{
    emit setPaymentHint(QStringLiteral("<h3>%1</h3>").arg(paymentHint(isLatePayment)));
    emit showPaymentHintLabel(showPaymentHint);
}

void KXProcessOrderWidgetFormBasedPayment::loadStarted()
{
    if (myWebView)
        myWebView->widget()->setCursor(Qt::WaitCursor);
    myLoading = true;
}

void KXProcessOrderWidgetFormBasedPayment::loadFinished(bool)
{
    // Cleared before the outcome signals go out: a slot that calls waitForLoad would otherwise
    // wait for a load that has already ended.
    myLoading = false;
    if (!myWebView)
        return;
    myWebView->widget()->unsetCursor();
    const QUrl page = myWebView->url();
    switch (outcomeOf(page, mySuccessUrl, myFailureUrl)) {
    case Outcome::Failure:
        emit formBasedPaymentFailed();
        break;
    case Outcome::Success:
        emit formBasedPaymentSuccess(QString::fromLatin1(page.toEncoded()));
        break;
    case Outcome::None:
        break;
    }
}

bool KXProcessOrderWidgetFormBasedPayment::reaches(const QUrl& page, const QString& target)
{
    if (target.isEmpty())
        return false;
    const QUrl wanted(target);
    // A port that is not written counts as -1 and so equals only another unwritten one. QUrl
    // lowers the case of scheme and host when parsing; the path is compared with its case.
    if (!page.isValid() || !wanted.isValid() || page.scheme() != wanted.scheme() || page.host() != wanted.host() ||
        page.port(-1) != wanted.port(-1))
        return false;
    const QString path = page.path(QUrl::FullyEncoded);
    QString wantedPath = wanted.path(QUrl::FullyEncoded);
    // A target with a query is reached on its own path only, by a query
    // that begins with the target's: shops tell success and failure apart
    // by the query alone ("pay?result=ok", "pay?result=failed").
    if (wanted.hasQuery())
        return path == wantedPath && page.hasQuery() &&
               page.query(QUrl::FullyEncoded).startsWith(wanted.query(QUrl::FullyEncoded));
    if (path == wantedPath || (wantedPath.isEmpty() && (path.isEmpty() || path.startsWith(QLatin1Char('/')))))
        return true;
    // The closing slash makes the match end at a path segment: "/pay/ok" takes "/pay/ok/done" but
    // not "/pay/okay".
    if (!wantedPath.endsWith(QLatin1Char('/')))
        wantedPath += QLatin1Char('/');
    return path.startsWith(wantedPath);
}

bool KXProcessOrderWidgetFormBasedPayment::beginsWith(const QUrl& page, const QString& target)
{
    if (target.isEmpty())
        return false;
    const QUrl wanted(target);
    const QStringList pageForms{QString::fromLatin1(page.toEncoded()), page.toString(QUrl::FullyDecoded)};
    const QStringList targetForms{target, QString::fromLatin1(wanted.toEncoded()), wanted.toString(QUrl::FullyDecoded)};
    for (const QString& pageForm : pageForms) {
        for (const QString& targetForm : targetForms) {
            // Every text begins with an empty one, so an empty form of the target would make any
            // page a failure.
            if (!targetForm.isEmpty() && pageForm.startsWith(targetForm))
                return true;
        }
    }
    return reaches(page, target);
}

KXProcessOrderWidgetFormBasedPayment::Outcome KXProcessOrderWidgetFormBasedPayment::outcomeOf(
    const QUrl& page, const QString& successUrl, const QString& failureUrl)
{
    // The plain prefix for the failure: ".../failureX" and ".../cancel.jsp"
    // below a failure address ".../cancel" are failures. The success needs
    // its own scheme, host, port and a path at or below its own, as a bare
    // host would else take every page of the shop, a failed one too.
    if (beginsWith(page, failureUrl))
        return Outcome::Failure;
    // Failure has to be tested first: with success at "/pay" and failure at "/pay/cancel", the
    // page "/pay/cancel" matches both.
    return reaches(page, successUrl) ? Outcome::Success : Outcome::None;
}

// Returns at once unless loadStarted has already run, and has no time limit. Other slots run
// during the wait, so a caller's state may have changed when it returns.
void KXProcessOrderWidgetFormBasedPayment::waitForLoad() const
{
    if (!myWebView)
        return;
    // Logs on the first pass and then on every 20th, which at 100 ms a pass is about every two
    // seconds.
    for (int pass = 0; myLoading; ++pass) {
        if (pass % LOG_EVERY_PASSES == 0)
            qWarning() << "WebView is loading, waiting ...";
        // Only the view's loadFinished ends the wait: let events run.
        QEventLoop loop;
        QTimer::singleShot(EVENT_WAIT_MS, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
