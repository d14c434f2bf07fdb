/*
 * Collects errors in the order they are appended and picks them out again by a bit mask over their
 * types. The append helpers supply a fixed type and a translated text.
 */
#include "KXErrorHistory.h"

#include <QCoreApplication>

void KXErrorHistory::append(KXErrorType type, const QString& text, int severity)
{
    myErrors.append(KXError{type, text, severity});
}

void KXErrorHistory::appendCoundNotCreatePDF(const QString& text)
{
    append(32768, QCoreApplication::translate("KXErrorHistory", "PDF konnte nicht erstellt werden: %1").arg(text));
}

void KXErrorHistory::appendCouldNotCreatePath(const QString& path)
{
    append(512, QCoreApplication::translate("KXErrorHistory", "Verzeichnis konnte nicht angelegt werden: %1").arg(path));
}

void KXErrorHistory::appendCouldNotRenameFile(const QString& from, const QString& to)
{
    // Both names are filled in by one arg() call, so a "%2" within the first file name is not
    // replaced by the second.
    append(4096, QCoreApplication::translate("KXErrorHistory", "Datei %1 konnte nicht in %2 umbenannt werden").arg(from, to));
}

bool KXErrorHistory::hasErrorsOfType(KXErrorType mask) const
{
    for (const KXError& error : myErrors) {
        // One common bit suffices: mask 4608 (512 + 4096) finds path and rename errors but not the
        // PDF error. Mask 0 finds nothing.
        if (error.type & mask)
            return true;
    }
    return false;
}

QList<KXError> KXErrorHistory::errorsOfType(KXErrorType mask) const
{
    QList<KXError> result;
    for (const KXError& error : myErrors) {
        if (error.type & mask)
            result << error;
    }
    return result;
}

QStringList KXErrorHistory::toStringList(KXErrorType mask) const
{
    QStringList lines;
    for (const KXError& error : errorsOfType(mask))
        lines << error.text;
    return lines;
}
