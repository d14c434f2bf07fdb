#pragma once

#include <QByteArray>

class QIODevice;

// The KML document of a KMZ file (a zip archive): "doc.kml", else the first
// entry ending in ".kml". An entry that claims or inflates to more than the
// limit is refused before it fills the memory.
class KXKmzArchive
{
public:
    // The document, or a null array when the archive is unreadable, holds
    // no KML entry or the entry exceeds the limit (then beyondLimit, when
    // given, is set).
    static QByteArray readDocument(QIODevice* archive, qint64 sizeLimit, bool* beyondLimit = nullptr);
};
