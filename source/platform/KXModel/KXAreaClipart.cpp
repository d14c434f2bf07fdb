/*
 * Saves and restores a placed clipart together with the photo a pin may carry. The clipart goes
 * through the inherited writeClipart() and readClipart(), the photo into an element of its own,
 * its path translated by the file context.
 */
#include "KXAreaClipart.h"

#include "KXMapPinDecorationConfiguration.h"
#include "KXModel.h"

#include <QDomDocument>

void KXAreaClipart::setFoto(const KXFoto& foto)
{
    changeMember(&KXAreaClipart::myFoto, foto);
}

void KXAreaClipart::writeContent(QDomElement& area, const KXAreaFileContext& context) const
{
    writeClipart(area);
    if (myFoto.isValid()) {
        QDomElement pinned = area.ownerDocument().createElement(QStringLiteral("pinnedfoto"));
        pinned.setAttribute(QStringLiteral("path"), context.photoPathToStore(myFoto.path()));
        area.appendChild(pinned);
    }
}

void KXAreaClipart::readContent(const QDomElement& area, const KXAreaFileContext& context)
{
    const QDomElement pinned = area.firstChildElement(QStringLiteral("pinnedfoto"));
    const QString path = pinned.isNull() ? QString() : context.photoPathFromStore(pinned.attribute(QStringLiteral("path")));
    // A missing element or an empty path clears the photo.
    setFoto(path.isEmpty() ? KXFoto() : KXFoto(path));
    // A clipart that readClipart() finds ends the reading here, so the element's text is used only
    // for earlier files.
    if (readClipart(area)) {
        KXMapPinDecorationConfiguration::makeKnown(configuredClipart().designElementID());
        return;
    }
    // Earlier files kept the clipart's id as the element's text.
    const QString id = area.text().trimmed();
    setConfiguredClipart(id.isEmpty() ? KXConfiguredDecoration() : KXConfiguredDecoration(KXDesignElementID(id)));
}
