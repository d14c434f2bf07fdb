/*
 * Builds nodes for folders and devices and derives their shown text and hash.
 */
#include "KXFotoSourceNode.h"

#include <QCoreApplication>
#include <QHash>

KXFotoSourceNode::KXFotoSourceNode(const QDir& folder) : myUrl(QUrl::fromLocalFile(folder.absolutePath())) {}

KXFotoSourceNode KXFotoSourceNode::fromDeviceUrl(const QUrl& url)
{
    KXFotoSourceNode node;
    node.myUrl = url;
    return node;
}

QString KXFotoSourceNode::displayName() const
{
    if (isSearch())
        return QCoreApplication::translate("KXFotoSourceNode", "Suchergebnis");

    return QDir::toNativeSeparators(myUrl.toLocalFile());
}

uint qHash(const KXFotoSourceNode& node, uint seed)
{
    // Equality compares only the URL, so the hash uses only the URL too; equal nodes must hash
    // alike.
    return qHash(node.url().toString(), seed);
}
