#include "KXTrackSelectionFactory.h"

QStringList KXTrackSelectionFactory::fileKinds() const
{
    return {QStringLiteral("*.gpx"), QStringLiteral("*.kml"), QStringLiteral("*.kmz")};
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::read(const QUrl& url) const
{
    Q_UNUSED(url)
    return KXGPXConfiguredTrackList();
}

KXGPXConfiguredTrackList KXTrackSelectionFactory::readData(const QByteArray& data, const QString& fileName) const
{
    Q_UNUSED(data)
    Q_UNUSED(fileName)
    return KXGPXConfiguredTrackList();
}
