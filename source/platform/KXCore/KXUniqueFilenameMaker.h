#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// Names for files the program writes beside others of the same kind
// ("X.png", "part.vbk"). A name is unique against the files that exist and
// against every name handed out earlier in the run, so two callers that
// have not written their files yet never get the same one. The first free
// name of "base.ext", "base_1.ext", "base_2.ext", ... is taken.
class KXUniqueFilenameMaker
{
public:
    // A ".xvbk/data.vbk" path is made unique by its bundle folder.
    static QFileInfo makeUniqueFileName(const QFileInfo& file, bool reserve = true);
    // The same with " (2)", " (3)", ... for names people read. For a
    // ".xvbk/data.vbk" path the unique bundle folder itself is answered,
    // so the caller can make it.
    static QFileInfo makeHumanCompatibleUniqueFileName(const QFileInfo& file, bool reserve = true);
    // A new folder in parent, named for people like the files above:
    // "name", "name (2)", "name (3)", ...; made at once.
    static QDir uniqueDirectory(const QDir& parent, const QString& name);

private:
    static bool isTaken(const QString& path);
};
