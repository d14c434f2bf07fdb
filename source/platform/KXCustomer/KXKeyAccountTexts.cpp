/*
 * Supplies default file names, the one for loading as a path in the user's documents folder, and
 * the text for role 0; other roles give an empty string.
 */
#include "KXKeyAccountTexts.h"

#include <QDir>
#include <QStandardPaths>

QString KXKeyAccountTexts::defaultFilenameLoad()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Fotoprodukt.vbk");
}

QString KXKeyAccountTexts::text(int role)
{
    return role == 0 ? QStringLiteral("in Ihrer Filiale") : QString();
}

QString KXKeyAccountTexts::defaultFilenameISO()
{
    return QStringLiteral("Bestellung.iso");
}
