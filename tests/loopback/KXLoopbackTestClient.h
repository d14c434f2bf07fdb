#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

// Talks plain HTTP to the loopback order server, one request per
// connection, so that a connection closed without an answer shows as such.
class KXLoopbackTestClient
{
public:
    struct Reply
    {
        // False when the connection was closed without an answer.
        bool answered = false;
        int status = 0;
        QByteArray contentType;
        // Of a redirect.
        QByteArray location;
        QByteArray body;
        // The answer's <error>, null when none; its <content>, null when none.
        QDomElement error() const;
        QDomElement content() const;
        QDomDocument document() const;
        // The error's code, 0 without one; the text of a content element.
        int errorCode() const { return error().attribute(QStringLiteral("code")).toInt(); }
        QString contentText(const QString& name) const { return content().firstChildElement(name).text(); }
    };

    explicit KXLoopbackTestClient(const QUrl& baseUrl) : myBaseUrl(baseUrl) {}

    using Headers = QList<QPair<QByteArray, QByteArray>>;

    Reply post(const QByteArray& path, const QByteArray& body, const QByteArray& requestKey = QByteArray()) const;
    Reply get(const QByteArray& path) const;
    // POST /upload of a declared file, as the client's upload sends it.
    Reply upload(const QString& orderId, const QString& name, const QByteArray& bytes,
                 const QByteArray& requestKey = QByteArray()) const;
    // Sends without waiting; waitForReply() reads the answer.
    std::unique_ptr<QTcpSocket> send(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                                     const QByteArray& requestKey = QByteArray(), const Headers& headers = {}) const;
    static Reply waitForReply(QTcpSocket* socket);

private:
    QUrl myBaseUrl;
};

// A declaration written by hand in the client's element order. Its
// elements are listed by name in "elements"; a test reorders or drops them.
struct KXDeclarationText
{
    QString sessionId = QStringLiteral("sitzung-1");
    bool formBasedPayment = true;
    bool checkForDuplicates = true;
    // No family element for 0 parts.
    int currentPart = 0;
    int totalParts = 0;
    QString familyId;
    int quantity = 1;
    // Declared in the position's parts as filename and filesize.
    QList<QPair<QString, QByteArray>> files;
    // Each element's attributes in reverse order, indented by tabs: the
    // same declaration as another process may write it.
    bool otherLayout = false;
    QStringList elements = defaultElements();

    static QStringList defaultElements();
    QByteArray toXml() const;
};

// The finish of the order.
QByteArray orderFinishXml(const QString& orderId);

// A calculation request for positions given as (article id, quantity).
QByteArray calculationXml(const QList<QPair<int, int>>& positions, const QStringList& couponCodes = QStringList());
