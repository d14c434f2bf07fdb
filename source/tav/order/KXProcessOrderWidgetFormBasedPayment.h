#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class KXWebView;
class QLabel;

// The web page on which the customer pays, with a hint line above it. The
// page reports the payment's outcome by the address it reaches: one that
// begins with the failure address means failure (tested first), one at or
// below the success address success; any other page changes nothing.
class KXProcessOrderWidgetFormBasedPayment : public QWidget
{
    Q_OBJECT

public:
    explicit KXProcessOrderWidgetFormBasedPayment(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void startFormBasedPayment(const QString& start, const QString& success, const QString& failure);
    void startChromium(const QString& url);
    void initPaymentHintLabel(bool isLatePayment, bool showPaymentHint);
    void waitForLoad() const;
    QString hintText() const;
    // The line above the form: a payment after the upload asks plainly,
    // one during the upload names the transfer.
    static QString paymentHint(bool isLatePayment);

    // Whether the page is the target: scheme, host and port equal, and the
    // path equal or continuing after a "/"; a target with a query needs
    // its path and a query that begins with the target's. Not a plain
    // prefix of the address: "https://h.example.evil/ok" would then reach
    // "https://h.example", and a page elsewhere could pass for the shop's
    // success page.
    //
    // The payment page is reached by its address only, whatever the load
    // reported: a form that fails to load stays on screen.
    static bool reaches(const QUrl& page, const QString& target);
    // Whether the page begins with the failure address, in any of the forms
    // either address may be written in: a page counted as failed too often
    // is asked again, one counted as paid too often is never paid.
    static bool beginsWith(const QUrl& page, const QString& target);
    enum class Outcome { None, Success, Failure };
    static Outcome outcomeOf(const QUrl& page, const QString& successUrl, const QString& failureUrl);

signals:
    void formBasedPaymentSuccess(QString navigatedUrl);
    void formBasedPaymentFailed();
    void showPaymentHintLabel(bool);
    void setPaymentHint(QString theHint);

public slots:
    // Loads the payment page again (after "Erneut versuchen").
    void restartFormBasedPayment();

protected slots:
    void loadFinished(bool theOk);
    void loadStarted();

private:
    KXWebView* myWebView = nullptr;
    QLabel* myHintLabel = nullptr;
    QString mySuccessUrl;
    QString myFailureUrl;
    QString myStartUrl;
    bool myLoading = false;
};
