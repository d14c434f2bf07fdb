/*
 * Derives the list of files to upload from a declaration request and the server's answer. The
 * answer supplies the order id, and a recursive walk over the request gathers the files.
 */
#include "KXXTCIDeclaredOrder.h"

#include <QSet>

namespace {
void collectFiles(const QDomElement& element, QSet<QString>* seen, QList<KXXTCIDeclaredOrder::File>* files)
{
    const QString name = element.attribute(QStringLiteral("filename"));
    // The seen set is shared by the whole walk, which visits an element before its children, so a
    // repeated filename keeps the size of its first occurrence.
    if (!name.isEmpty() && !seen->contains(name)) {
        seen->insert(name);
        KXXTCIDeclaredOrder::File file;
        file.name = name;
        file.declaredSize = element.attribute(QStringLiteral("filesize")).toLongLong();
        files->append(file);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collectFiles(child, seen, files);
}
}

KXXTCIDeclaredOrder KXXTCIDeclaredOrder::fromDeclaration(const QDomElement& request, const QDomElement& answerContent)
{
    KXXTCIDeclaredOrder order;
    order.myOrderId = answerContent.firstChildElement(QStringLiteral("order_id")).text().trimmed();
    // Without an id the request is not walked, so an invalid order has no files.
    if (order.myOrderId.isEmpty())
        return order;
    QSet<QString> seen;
    collectFiles(request, &seen, &order.myFiles);
    return order;
}

qint64 KXXTCIDeclaredOrder::bytesLeft() const
{
    qint64 bytes = 0;
    // Counts whole files: with 100 bytes uploaded and 250 waiting, the result is 250.
    for (const File& file : myFiles)
        bytes += file.uploaded ? 0 : file.declaredSize;
    return bytes;
}
