#pragma once

#include <QDomDocument>
#include <QString>

// One answer of the loopback order server to an XTCI request:
// <xtci_response request="..."> with an <error .../>, a <content>, or both
// (a rejected coupon keeps the calculation).
class KXLoopbackAnswer
{
public:
    enum ErrorCode { DUPLICATE_ORDER = 10, ORDER_FINISHED = 13, REQUEST_FAULT = 95 };

    explicit KXLoopbackAnswer(const QString& request);
    // An answer with an error of severity 1 and no content.
    static KXLoopbackAnswer failure(const QString& request, int code, const QString& message);
    // Error 13 of severity 0 with <order_id> and, of an order family, its
    // <family_id>: the order was finished before, nothing more is done for
    // it; the family's later parts are declared under that id.
    static KXLoopbackAnswer orderFinished(const QString& request, const QString& orderId, const QString& familyId);

    // Created on first use.
    QDomElement content();
    QDomElement addContentElement(const QString& name, const QString& text = QString());
    // A copy of the element (with its children) into the content.
    void addContentCopy(const QDomElement& element);
    void setError(int code, int severity, const QString& message, const QString& couponCode = QString());
    void dropContent();

    QString request() const { return myRequest; }
    int errorCode() const { return myErrorCode; }
    QString orderId() const { return myOrderId; }
    void setOrderId(const QString& id) { myOrderId = id; }
    QByteArray toXml() const { return myDocument.toByteArray(1); }

private:
    QString myRequest;
    QDomDocument myDocument;
    QDomElement myRoot;
    QDomElement myContent;
    int myErrorCode = 0;
    QString myOrderId;
};
