/*
 * Makes the identity of a photo from the photo itself or from a stored entry, and writes it back
 * as XML. Stored attributes pass through fromText, so the DOM constructor and other readers treat
 * bad values alike.
 */
#include "KXAlreadyImportedFoto.h"

#include "KXFoto.h"
#include "KXFotoAccess.h"
#include "KXXMLBuilder.h"

#include <QDomElement>
#include <QHash>
#include <QUrl>

namespace {
const int BACKGROUND_PRIORITY = 4;
const int PICTURE_TAKEN_OPTION = 1;

qint64 number(const QString& text, qint64 missing)
{
    // Text such as "12a" clears ok and gives the missing value.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : missing;
}
}

KXAlreadyImportedFoto::KXAlreadyImportedFoto(const KXFoto& photo)
    : myName(extractFilename(photo)),
      myEpoch(KXFotoAccess::pictureTakenEpoch(photo, BACKGROUND_PRIORITY, false, PICTURE_TAKEN_OPTION)),
      mySize(photo.exists() ? photo.localFileInfo().size() : -1)
{
}

KXAlreadyImportedFoto::KXAlreadyImportedFoto(const QDomElement& element)
    : KXAlreadyImportedFoto(fromText(element.attribute(QStringLiteral("name")),
                                     element.attribute(QStringLiteral("epoch")),
                                     element.attribute(QStringLiteral("size"))))
{
}

KXAlreadyImportedFoto KXAlreadyImportedFoto::fromText(const QString& name, const QString& epoch, const QString& size)
{
    return KXAlreadyImportedFoto(name, number(epoch, 0), number(size, -1));
}

uint KXAlreadyImportedFoto::hash() const
{
    // The size stays out of the hash because equality ignores it, and equal identities must hash
    // alike. The unsigned copy gives a plain shift for negative epochs too; for 1,700,000,000 the
    // shifted part is 0.
    const quint64 epoch = quint64(myEpoch);
    return qHash(myName, 0) ^ uint((epoch & 0xffffffffu) ^ (epoch >> 31));
}

void KXAlreadyImportedFoto::toXml(QDomElement& parent) const
{
    QDomElement element = KXXMLBuilder::buildDomElement(parent, QStringLiteral("foto"));
    element.setAttribute(QStringLiteral("name"), myName);
    element.setAttribute(QStringLiteral("epoch"), QString::number(myEpoch));
    // Left out when unknown, so it reads back as -1.
    if (mySize >= 0)
        element.setAttribute(QStringLiteral("size"), QString::number(mySize));
}

QString KXAlreadyImportedFoto::extractFilename(const KXFoto& photo)
{
    const QString url = QUrl::fromLocalFile(photo.path()).toString();
    // Without a slash lastIndexOf gives -1, and the whole text is kept.
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}
