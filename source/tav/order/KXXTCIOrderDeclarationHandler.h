#pragma once

#include "KXDeclaredContent.h"
#include "KXXTCIOrderHandlerAbstract.h"

#include <QDomNode>
#include <QHash>
#include <QObject>

class KXAPMStatus;
class KXCustomer;
class KXCustomerFieldType;
class KXNetworkingResult;
class KXOCRBill;
class KXOptimizer;
class KXOrderCalculationResult;
class KXOrderItem;
class KXShippingGroupId;

// Declares the order of one bill to the order server
// ("orderdeclaration_request"). Every attempt first writes the request to
// the order log: a file "order_<yyyyMMddhhmmss>" in the resource folder
// "orderlog" holding "ODCC", the zlib-compressed Latin-1 request and their
// lengths and Adler-32 sums (big-endian). A name already taken gets "_1",
// "_2" ...; the file is made new, readable by its owner only. The log
// holds no session id (only its first characters, see maskedForLog).
//
// The caller sets a request key for each order it declares and keeps it
// over retries: the server answers a repeated key with its first answer,
// so an order is never declared twice. With a key the log's name ends in
// "_" and a tag drawn from the key (not the key), and each attempt's log
// replaces the one before it of the same key. After every log the folder
// is cut down to its newest ORDER_LOGS_KEPT files. A bill that is not
// valid is not declared at all: transmitOrder fails at once and sends
// nothing.
class KXXTCIOrderDeclarationHandler : public QObject, public KXXTCIOrderHandlerAbstract
{
    Q_OBJECT

public:
    explicit KXXTCIOrderDeclarationHandler(QObject* parent = nullptr);

    void setRequestKey(const QString& key) { myRequestKey = key; }
    QString requestKey() const { return myRequestKey; }
    // What the declaration holds, position by position, sent along as
    // "declared_content" after the payment information: the server keeps it
    // with the order and answers it when the key's order was finished
    // before, so that a later run compares its cart with what was really
    // ordered, not with what the cart file says was.
    void setDeclaredContent(const KXDeclaredContent& content) { myDeclaredContent = content; }
    static QString declaredContentElement() { return QStringLiteral("declared_content"); }

    KXNetworkingResult transmitOrder(KXOptimizer* optimizer, const KXOCRBill& bill, const KXAPMStatus& status,
                                     bool checkForDuplicates);
    QString buildOrderDeclarationRequest(KXOptimizer* optimizer, const KXOCRBill& bill, const KXAPMStatus& status,
                                         bool checkForDuplicates);
    void buildOrderHeader(QDomElement& root, const KXOrderCalculationResult& result,
                          const KXShippingGroupId& shippingGroupId) const;
    void buildOrderHeaderFamily(QDomElement& root) const;
    using KXXTCIOrderHandlerAbstract::buildOrderHeaderCoupon;
    void buildOrderHeaderCoupon(QDomElement& root, const KXShippingGroupId& shippingGroupId) const;
    void buildExtendedPaymentInfo(QDomElement& root, const KXAPMStatus& status) const;
    void buildOneProduct(QDomElement& root, KXOrderItem* item, const QHash<KXOrderItem*, int>& positions,
                         const KXOCRBill& bill) const;
    QDomElement buildCustomerElement(QDomNode& node, const KXCustomerFieldType& type) const;
    KXCustomer* customer() const;
    // Writes the order log file; true when the file was made and the
    // compression succeeded.
    bool printOrderDeclaration(const QString& request) const;

    // The request as the order log keeps it: the session id cut to its
    // first four characters and "..." (nothing of a short one).
    static QString maskedForLog(const QString& request);

    // The error of a declaration that was not sent because its bill is not valid.
    static constexpr int INVALID_BILL_ERROR = 5014;
    static constexpr int ORDER_LOGS_KEPT = 10;

signals:
    void indicatePercentProgress(int theProgress) const;
    void slideShowMessage(const QString& theMessage) const;
    void slideShowStarted(const QString& theTaskDescription, int theStepCount, bool theShowRemainingTime,
                          bool theShowSpeed) const;

private:
    // "" without a key: each attempt keeps its own log.
    QString logTag() const;
    static void removeOlderLogs(const QString& folder, const QString& written, const QString& tag);

    QString myRequestKey;
    KXDeclaredContent myDeclaredContent;
};
