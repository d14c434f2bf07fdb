#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// Names that come from devices or from the user (photo descriptions, event
// names) become one plain entry of the target folder: path separators and
// control characters are replaced, "." and ".." and empty names refused,
// blanks trimmed and the name cut to fit a file system's 255 bytes with
// room for a " (n)" that makes it unique.
class KXSafeFileName
{
public:
    // The safe form of the name; the fallback when nothing usable is left.
    static QString baseName(const QString& name, const QString& fallback);
    // The photo file for a description in the folder: the safe name, with
    // ".jpg" appended when it has no extension.
    static QFileInfo photoFileIn(const QDir& folder, const QString& description);
};
