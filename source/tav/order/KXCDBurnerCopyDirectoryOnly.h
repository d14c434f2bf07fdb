#pragma once

#include "KXCDBurner.h"

// A burner for debugging: instead of an image it copies the order folder
// into a folder named after the image file. It never registers itself.
class KXCDBurnerCopyDirectoryOnly : public KXCDBurner
{
    Q_OBJECT

public:
    KXCDBurnerCopyDirectoryOnly();
    explicit KXCDBurnerCopyDirectoryOnly(int);

    QString name() const override { return QStringLiteral("JustCopyToDirectory"); }
    QString externalName() const override { return tr("Debug: alles in ein Verzeichnis kopieren."); }
    QString libraryName() const override { return QStringLiteral("None"); }
    int maxWriteSpeed() override { return 0; }
    int currentWriteSpeed() override { return 0; }
    bool setWriteSpeed(int) override { return true; }
    bool BUPsupported() override { return false; }
    bool BUPenabled() override { return false; }
    bool enableBUP(bool) override { return false; }
    qint64 bufferSizeInKB() override { return 0; }
    bool testWriteSupported() override { return false; }
    // Copies sourceDir to the image path without its ending ".iso".
    bool buildIsoImage(const QString& sourceDir, const QString& isoFile) override;
    bool burnISOOnly() override { return true; }
    bool burnCD(const QString&, bool) override { return true; }
    bool eject() override { return true; }
    bool unitReady() override { return true; }
    unsigned int actions() override { return 2; }

    // The folder that stands for the image: the path without its ending
    // ".iso" (in any case); empty when the path has no such ending.
    static QString targetFolder(const QString& isoFile);
};
