#pragma once

#include "KXCDBurnerImageOnly.h"

// A burner for debugging: instead of an image it copies the order folder
// into a folder named after the image file. It never registers itself.
class KXCDBurnerCopyDirectoryOnly : public KXCDBurnerImageOnly
{
    Q_OBJECT

public:
    KXCDBurnerCopyDirectoryOnly();
    explicit KXCDBurnerCopyDirectoryOnly(int);

    QString name() const override { return QStringLiteral("JustCopyToDirectory"); }
    QString externalName() const override { return tr("Debug: alles in ein Verzeichnis kopieren."); }
    QString libraryName() const override { return QStringLiteral("None"); }
    // Copies sourceDir to the image path without its ending ".iso".
    bool buildIsoImage(const QString& sourceDir, const QString& isoFile) override;

    // The folder that stands for the image: the path without its ending
    // ".iso" (in small letters); empty when the path has no such ending.
    static QString targetFolder(const QString& isoFile);
    // The one built at program start; not in the burner list.
    static KXCDBurnerCopyDirectoryOnly* processWide();
};
