#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

// The order that the last accepted declaration made: its order id and the
// files that its parts declared ("filename" and "filesize" of any element
// of the request), each once, with what has been uploaded so far.
class KXXTCIDeclaredOrder
{
public:
    struct File
    {
        QString name;
        qint64 declaredSize = 0;
        bool uploaded = false;
    };

    // Invalid when the answer names no order.
    static KXXTCIDeclaredOrder fromDeclaration(const QDomElement& request, const QDomElement& answerContent);

    bool isValid() const { return !myOrderId.isEmpty(); }
    QString orderId() const { return myOrderId; }
    const QList<File>& files() const { return myFiles; }
    void markUploaded(int index) { myFiles[index].uploaded = true; }
    qint64 bytesLeft() const;

private:
    QString myOrderId;
    QList<File> myFiles;
};
