/*
 * Wraps the star count in a small XMP packet and stores it in the photo's sidecar.
 */
#include "KXRatingSidecar.h"

#include <QSaveFile>

bool KXRatingSidecar::write(const QString& photoPath, int stars)
{
    const QByteArray packet =
        QByteArrayLiteral("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                          " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                          "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                          "   xmp:Rating=\"")
        + QByteArray::number(stars)
        + QByteArrayLiteral("\"/>\n"
                            " </rdf:RDF>\n"
                            "</x:xmpmeta>\n"
                            "<?xpacket end=\"w\"?>\n");
    QSaveFile file(pathFor(photoPath));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(packet);
    // QSaveFile writes to a temporary file and replaces the target only here. An earlier failed
    // write makes commit() return false, so the write needs no check of its own.
    return file.commit();
}
