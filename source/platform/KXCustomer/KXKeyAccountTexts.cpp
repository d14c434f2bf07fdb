#include "KXKeyAccountTexts.h"

#include <QDir>
#include <QStandardPaths>

QString KXKeyAccountTexts::defaultFilenameLoad()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Fotoprodukt.vbk");
}

QString KXKeyAccountTexts::defaultFilenameISO()
{
    return QStringLiteral("Bestellung.iso");
}
