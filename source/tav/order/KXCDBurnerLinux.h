#pragma once

#include "KXCDBurnerLinuxIsoOnly.h"

#include <QList>

// One optical drive: builds the image like its base and writes discs with
// "wodim" or, failing that, "cdrecord". Built without arguments it is the
// scanner: it finds the drives ($CDR_DEVICE and the "sr*" entries of the
// device folder), qualifies them and registers each usable drive not yet
// listed (one per device).
class KXCDBurnerLinux : public KXCDBurnerLinuxIsoOnly
{
    Q_OBJECT

public:
    KXCDBurnerLinux();
    KXCDBurnerLinux(const QString& device, const QString& model);
    ~KXCDBurnerLinux() override;

    QString name() const override { return myDevice; }
    QString externalName() const override { return myExternalName; }
    QString libraryName() const override;
    int maxWriteSpeed() override { return myMaxWriteSpeed; }
    int currentWriteSpeed() override { return myCurrentWriteSpeed; }
    // Accepts 1 up to the maximum speed.
    bool setWriteSpeed(int speed) override;
    bool BUPsupported() override { return myBUPSupported; }
    bool BUPenabled() override { return myBUPEnabled; }
    bool enableBUP(bool enable) override;
    qint64 bufferSizeInKB() override { return myBufferSizeInKB; }
    bool testWriteSupported() override { return myTestWriteSupported; }
    bool burnISOOnly() override { return false; }
    bool burnCD(const QString& isoFile, bool testWrite) override;
    unsigned int actions() override { return 2 | 4 | 16 | 128; }
    QString detectCommandLineTool() override;

    QString burnTool() const { return myBurnTool; }
    QString model() const { return myModel; }
    // Reads what the drive can do ("-prcap").
    bool checkCapabilities();
    // Whether the tool can drive it ("-checkdrive").
    bool hasDriver();
    bool isBurner() const { return myIsBurner; }
    bool trackAtOnceSupported() const { return myTAOSupported; }
    // One line of the burn tool's output.
    void handleBurnLine(const QString& line);

    // Qualifies the drives of the scan list, registers the usable ones not
    // yet listed and empties the list; the others are deleted.
    static void processBurnerList();
    static QList<KXCDBurnerLinux*>& burnerList();
    // The folder whose "sr*" entries are scanned; "/dev" unless a test
    // points it elsewhere.
    static void setDeviceFolder(const QString& folder);
    static QString deviceFolder();

protected slots:
    void readCheckdriveLine();
    void readDeviceLine();
    void readCapabilityLine();
    void readBurnLine();

private:
    void switchToAction(unsigned int action);
    void scan();

    QString myBurnTool;
    QString myDevice;
    QString myModel;
    QString myExternalName;
    int myMaxWriteSpeed = 0;
    int myCurrentWriteSpeed = 0;
    bool myBUPSupported = false;
    bool myBUPEnabled = false;
    bool myTAOSupported = false;
    qint64 myBufferSizeInKB = 0;
    bool myTestWriteSupported = false;
    bool myIsBurner = false;
    unsigned int myCurrentAction = 0;
    // The burn output since the last CR or LF: a line may come in pieces.
    QString myPendingBurnLine;
};
