/*
 * Sends raw HTTP/1.1 requests over a fresh socket to the loopback server and builds the XML bodies
 * the tests post. The post, get and upload calls each write a request through send() and hand the
 * socket to waitForReply(), which collects bytes until the connection ends and splits them into
 * status, headers and body. The reply's XML is parsed on demand by its accessors. The XML builders
 * put text together by hand, so that a test controls the order and layout of the elements down to
 * the byte.
 */
#include "KXLoopbackTestClient.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {
// An upper limit only: the wait ends as soon as the connection is closed.
const int ANSWER_WAIT_MS = 30000;

const char* const XML_HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Rewrites the layout but not the meaning: <payment id="3" type="paypal"/> becomes a payment tag
// with type first and id second, each on a line of its own behind two tabs. The result differs in
// its bytes and parses to the same elements and attributes.
QString withOtherLayout(const QString& text)
{
    // At least one attribute is required, so end tags, plain tags such as <parts> and the XML head
    // stay as they are. The third group keeps the slash of an empty element.
    static const QRegularExpression tag(QStringLiteral("<(\\w+)((?:\\s+\\w+=\"[^\"]*\")+)\\s*(/?)>"));
    static const QRegularExpression attribute(QStringLiteral("\\w+=\"[^\"]*\""));
    QString changed = text;
    QRegularExpressionMatch match;
    // The text changes length with each replacement, so the search runs on the changed text. It
    // goes on one character behind the start of the rewritten tag; from the start itself it would
    // match the same tag again without end.
    for (int from = 0; (match = tag.match(changed, from)).hasMatch(); from = match.capturedStart() + 1) {
        QStringList attributes;
        // Prepending is what reverses the order.
        for (QRegularExpressionMatchIterator it = attribute.globalMatch(match.captured(2)); it.hasNext();)
            attributes.prepend(it.next().captured());
        changed.replace(match.capturedStart(), match.capturedLength(),
                        QStringLiteral("<%1\n\t\t%2 %3>").arg(match.captured(1), attributes.join(QStringLiteral("\n\t\t")),
                                                             match.captured(3)));
    }
    // Turns the first space of each indented line into a tab; further spaces stay, so three spaces
    // become a tab and two spaces.
    return changed.replace(QStringLiteral("\n "), QStringLiteral("\n\t"));
}
}

// Parses the body anew at each call. An empty body gives a document without a root element, from
// which error() and content() come out as null elements.
QDomDocument KXLoopbackTestClient::Reply::document() const
{
    QDomDocument document;
    document.setContent(body);
    return document;
}

// Looks only at direct children of the root. On a null element the code attribute is empty and
// converts to 0, which is how errorCode() reports no error.
QDomElement KXLoopbackTestClient::Reply::error() const
{
    return document().documentElement().firstChildElement(QStringLiteral("error"));
}

QDomElement KXLoopbackTestClient::Reply::content() const
{
    return document().documentElement().firstChildElement(QStringLiteral("content"));
}

// Returns before anything has been answered or even connected. The caller owns the socket and has
// to keep it until the reply is read, since destroying it ends the connection.
std::unique_ptr<QTcpSocket> KXLoopbackTestClient::send(const QByteArray& method, const QByteArray& path,
                                                       const QByteArray& body, const QByteArray& requestKey,
                                                       const Headers& headers) const
{
    auto socket = std::make_unique<QTcpSocket>();
    // Only the port of the base URL is used; the host is the local one in every case. The call
    // doesn't block, and bytes written meanwhile are buffered until the connection stands.
    socket->connectToHost(QHostAddress::LocalHost, quint16(myBaseUrl.port()));
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!body.isEmpty())
        request += "Content-Type: text/xml; charset=utf-8\r\n";
    if (!requestKey.isEmpty())
        request += "X-Request-Key: " + requestKey + "\r\n";
    // Names and values go in as they are, so they must hold no line breaks; upload() encodes the
    // file name for that reason.
    for (const auto& header : headers)
        request += header.first + ": " + header.second + "\r\n";
    // The length counts bytes, zero bytes included, and is sent as 0 without a body. The empty
    // line after it ends the head.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(request);
    return socket;
}

// Takes the closing of the connection as the end of the answer and doesn't look at a
// Content-Length. If the limit runs out first, it goes on with what has arrived so far.
KXLoopbackTestClient::Reply KXLoopbackTestClient::waitForReply(QTcpSocket* socket)
{
    // What the server wrote stays readable after it closed the connection.
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        // The wait runs an event loop, which also lets a server living in the same thread accept
        // the connection and answer.
        QSignalSpy closed(socket, &QTcpSocket::disconnected);
        closed.wait(ANSWER_WAIT_MS);
    }
    const QByteArray data = socket->readAll();
    Reply reply;
    const int headerEnd = data.indexOf("\r\n\r\n");
    // Without a complete head the reply keeps its defaults: answered is false and the status 0.
    if (headerEnd < 0)
        return reply;
    reply.answered = true;
    // Splitting at the line feed leaves a carriage return at the end of the lines, which trimmed()
    // removes from the values below.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    // "HTTP/1.1 200 OK" gives 200. Since value() returns an empty text for a missing part, a
    // malformed line gives 0 and doesn't fail.
    reply.status = lines.value(0).split(' ').value(1).toInt();
    for (const QByteArray& line : lines) {
        // Header names are compared in lower case, but the value is cut from the original line and
        // keeps its case. 13 is the length of the name with its colon, as 9 is for the location.
        if (line.toLower().startsWith("content-type:"))
            reply.contentType = line.mid(13).trimmed();
        else if (line.toLower().startsWith("location:"))
            reply.location = line.mid(9).trimmed();
    }
    // Skips the 4 bytes of the blank line; the rest is taken unchanged.
    reply.body = data.mid(headerEnd + 4);
    return reply;
}

KXLoopbackTestClient::Reply KXLoopbackTestClient::post(const QByteArray& path, const QByteArray& body,
                                                       const QByteArray& requestKey) const
{
    const std::unique_ptr<QTcpSocket> socket = send("POST", path, body, requestKey);
    return waitForReply(socket.get());
}

KXLoopbackTestClient::Reply KXLoopbackTestClient::upload(const QString& orderId, const QString& name,
                                                         const QByteArray& bytes, const QByteArray& requestKey) const
{
    // Percent-encoding keeps the header plain ASCII and free of line breaks: /auftrag/rot.jpg is
    // sent as %2Fauftrag%2Frot.jpg. The body is the bare file.
    const std::unique_ptr<QTcpSocket> socket =
        send("POST", "/upload", bytes, requestKey,
             {{"X-Order-Id", orderId.toUtf8()}, {"X-File-Name", name.toUtf8().toPercentEncoding()}});
    return waitForReply(socket.get());
}

KXLoopbackTestClient::Reply KXLoopbackTestClient::get(const QByteArray& path) const
{
    const std::unique_ptr<QTcpSocket> socket = send("GET", path, QByteArray());
    return waitForReply(socket.get());
}

// The order here is the order in the XML. A name has to match a branch in toXml(), otherwise
// nothing is written for it.
QStringList KXDeclarationText::defaultElements()
{
    return {QStringLiteral("session"),       QStringLiteral("family"),          QStringLiteral("group"),
            QStringLiteral("input_source"),  QStringLiteral("delivery_type"),   QStringLiteral("payment"),
            QStringLiteral("location"),      QStringLiteral("shipment_method"), QStringLiteral("currency"),
            QStringLiteral("billing_address"), QStringLiteral("shipping_address"), QStringLiteral("transfer"),
            QStringLiteral("express"),       QStringLiteral("coupon_campaign"), QStringLiteral("orderposition"),
            QStringLiteral("extended_payment_info")};
}

// Walks through the listed elements, so leaving a name out drops the element and listing it twice
// writes it twice.
QByteArray KXDeclarationText::toXml() const
{
    QString text = QString::fromLatin1(XML_HEAD);
    text += QStringLiteral("<orderdeclaration_request form_based_payment=\"%1\" check_for_duplicates=\"%2\">\n")
                .arg(formBasedPayment ? 1 : 0)
                .arg(checkForDuplicates ? 1 : 0);
    // Built ahead of the loop because it goes inside the order position. Without files it stays
    // one empty element.
    QString parts = QStringLiteral("<parts/>");
    if (!files.isEmpty()) {
        parts = QStringLiteral("<parts>\n");
        // The size comes from the real bytes, so declaration and upload agree: the 14-byte photo
        // is declared with filesize 14. File names are not escaped.
        for (const auto& file : files)
            parts += QStringLiteral("   <part filename=\"%1\" filesize=\"%2\"/>\n").arg(file.first).arg(file.second.size());
        parts += QStringLiteral("  </parts>");
    }
    // The family is skipped for 0 parts even when listed, and its id is written only when one is
    // set. The quantity goes into both the family and the position, while the sum is fixed at
    // 29.95 whatever the quantity.
    for (const QString& name : elements) {
        if (name == QLatin1String("session"))
            text += QStringLiteral(" <session id=\"%1\"/>\n").arg(sessionId);
        else if (name == QLatin1String("family") && totalParts > 0)
            text += QStringLiteral(" <family current_part=\"%1\" total_parts=\"%2\" total_products_quantity=\"%3\"%4"
                                   " total_products_sum=\"29.95\"/>\n")
                        .arg(currentPart)
                        .arg(totalParts)
                        .arg(quantity)
                        .arg(familyId.isEmpty() ? QString() : QStringLiteral(" id=\"%1\"").arg(familyId));
        else if (name == QLatin1String("group"))
            text += QStringLiteral(" <group id=\"1\"/>\n");
        else if (name == QLatin1String("input_source"))
            text += QStringLiteral(" <input_source id=\"0\"/>\n");
        else if (name == QLatin1String("delivery_type"))
            text += QStringLiteral(" <delivery_type id=\"standard\"/>\n");
        else if (name == QLatin1String("payment"))
            text += QStringLiteral(" <payment id=\"3\" type=\"paypal\"/>\n");
        else if (name == QLatin1String("location"))
            text += QStringLiteral(" <location id=\"0\"/>\n");
        else if (name == QLatin1String("shipment_method"))
            text += QStringLiteral(" <shipment_method id=\"1\"/>\n");
        else if (name == QLatin1String("currency"))
            text += QStringLiteral(" <currency id=\"EUR\"/>\n");
        else if (name == QLatin1String("billing_address"))
            text += QStringLiteral(" <billing_address id=\"4711\"/>\n");
        else if (name == QLatin1String("shipping_address"))
            text += QStringLiteral(" <shipping_address id=\"4712\"/>\n");
        else if (name == QLatin1String("transfer"))
            text += QStringLiteral(" <transfer model=\"1\"/>\n");
        else if (name == QLatin1String("express"))
            text += QStringLiteral(" <express id=\"0\"/>\n");
        else if (name == QLatin1String("coupon_campaign"))
            text += QStringLiteral(" <coupon_campaign code=\"SOMMER\"/>\n");
        else if (name == QLatin1String("orderposition"))
            text += QStringLiteral(" <orderposition artid=\"1001\" brand=\"0\" quantity=\"%1\" pos=\"0\" archive=\"0\""
                                   " optimize=\"1\" title=\"Urlaub\">\n  %2\n </orderposition>\n")
                        .arg(quantity)
                        .arg(parts);
        else if (name == QLatin1String("extended_payment_info"))
            text += QStringLiteral(" <extended_payment_info/>\n");
    }
    text += QStringLiteral("</orderdeclaration_request>\n");
    // The other layout is applied last, to the finished text, so it reaches the nested part
    // elements as well.
    return (otherLayout ? withOtherLayout(text) : text).toUtf8();
}

// The session is the default one of KXDeclarationText; a test that declares under another session
// id has to build its own finish.
QByteArray orderFinishXml(const QString& orderId)
{
    return (QString::fromLatin1(XML_HEAD) + QStringLiteral("<orderfinish_request>\n <session id=\"sitzung-1\"/>\n"
                                                           " <order id=\"%1\"/>\n</orderfinish_request>\n")
                                                .arg(orderId))
        .toUtf8();
}

// The pair (1001, 2) at the front of the list becomes artid 1001, pos 0 and quantity 2. Coupons
// come before the positions, one element per code, and an empty list writes none.
QByteArray calculationXml(const QList<QPair<int, int>>& positions, const QStringList& couponCodes)
{
    QString text = QString::fromLatin1(XML_HEAD);
    text += QStringLiteral("<orderfamilycalculation_request shipping_times_enabled=\"1\">\n"
                           " <session id=\"sitzung-1\"/>\n"
                           " <transfer_model>1</transfer_model>\n"
                           " <transfer_model>2</transfer_model>\n"
                           " <discount_type id=\"1\"/>\n"
                           " <group shippinggroup=\"0\"/>\n"
                           " <input_source id=\"0\"/>\n"
                           " <delivery_type id=\"standard\"/>\n"
                           " <location id=\"0\"/>\n"
                           " <currency id=\"EUR\"/>\n"
                           " <billing_address id=\"4711\"/>\n");
    for (const QString& code : couponCodes)
        text += QStringLiteral(" <coupon_campaign code=\"%1\"/>\n").arg(code);
    // The position number is the index in the list, so it counts from 0 without gaps.
    for (int pos = 0; pos < positions.size(); ++pos)
        text += QStringLiteral(" <orderposition artid=\"%1\" brand=\"0\" pos=\"%2\" quantity=\"%3\"/>\n")
                    .arg(positions.at(pos).first)
                    .arg(pos)
                    .arg(positions.at(pos).second);
    text += QStringLiteral("</orderfamilycalculation_request>\n");
    return text.toUtf8();
}
