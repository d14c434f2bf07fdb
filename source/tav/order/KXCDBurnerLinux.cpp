/*
 * Finds the optical drives and burns images on them by running a command line tool and reading
 * what it prints. The default constructor scans: each device line found creates an object that
 * enters itself in burnerList(), and processBurnerList() then questions each one, passes the
 * usable ones to add() and deletes the rest. The readers, called through execute(), store what
 * they parse in the object's fields, and burnCD() later builds its arguments from these. The drive
 * queries must therefore come before a burn. During a burn the output becomes progress and action
 * signals.
 */
#include "KXCDBurnerLinux.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtGlobal>

namespace {
// A function-local static is built on first use, so a burner constructed before main runs would
// already find the folder set.
QString& theDriveDeviceFolder()
{
    static QString folder = QStringLiteral("/dev");
    return folder;
}
}

// The scanner does not enter itself in burnerList(), so processBurnerList() neither questions nor
// deletes it. Passing false keeps the base from registering a second image writer.
KXCDBurnerLinux::KXCDBurnerLinux()
    : KXCDBurnerLinuxIsoOnly(false), myBurnTool(detectCommandLineTool()), myDevice(QStringLiteral("/dev/null")),
      myModel(QStringLiteral("Dummy Brenner"))
{
    scan();
}

// The scan list holds the new object until processBurnerList() decides on it, which is why callers
// may drop the result of new.
KXCDBurnerLinux::KXCDBurnerLinux(const QString& device, const QString& model)
    : KXCDBurnerLinuxIsoOnly(false), myBurnTool(detectCommandLineTool()), myDevice(device), myModel(model),
      myExternalName(QStringLiteral("[%1] %2").arg(device, model))
{
    burnerList().append(this);
}

KXCDBurnerLinux::~KXCDBurnerLinux()
{
    burnerList().removeAll(this);
}

// The list is allocated once and not destroyed, because burners deleted while the program exits
// still reach for it in their destructor.
QList<KXCDBurnerLinux*>& KXCDBurnerLinux::burnerList()
{
    static QList<KXCDBurnerLinux*>* list = new QList<KXCDBurnerLinux*>();
    return *list;
}

void KXCDBurnerLinux::setDeviceFolder(const QString& folder)
{
    theDriveDeviceFolder() = folder;
}

QString KXCDBurnerLinux::deviceFolder()
{
    return theDriveDeviceFolder();
}

QString KXCDBurnerLinux::detectCommandLineTool()
{
    return findTool({QStringLiteral("wodim"), QStringLiteral("cdrecord")});
}

QString KXCDBurnerLinux::libraryName() const
{
    return QStringLiteral("%1 + %2").arg(isoTool(), myBurnTool);
}

// The maximum stays 0 until checkCapabilities() has read it, and until then each speed is refused.
// With a maximum of 48, 1 to 48 are accepted, while 0 and 49 leave the current speed as it was.
bool KXCDBurnerLinux::setWriteSpeed(int speed)
{
    if (speed < 1 || speed > myMaxWriteSpeed)
        return false;
    myCurrentWriteSpeed = speed;
    return true;
}

// The result tells whether the drive has the feature, not whether it is now on: switching it off
// on a supporting drive also returns true.
bool KXCDBurnerLinux::enableBUP(bool enable)
{
    if (myBUPSupported)
        myBUPEnabled = enable;
    return myBUPSupported;
}

void KXCDBurnerLinux::scan()
{
    // A drive needs both tools, one to build the image and one to write it, so without either no
    // drive is offered.
    if (isoTool().isEmpty() || myBurnTool.isEmpty())
        return;
    const QString named = qEnvironmentVariable("CDR_DEVICE");
    if (!named.isEmpty())
        new KXCDBurnerLinux(named, tr("via $%1 definiert").arg(QStringLiteral("CDR_DEVICE")));
    const QDir devices(deviceFolder());
    // Device nodes are not regular files; QDir lists them only with the System filter.
    const auto entries = devices.entryInfoList({QStringLiteral("sr*")}, QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        // The cast turns a member pointer of this class into one of the base, as execute()
        // expects. That is valid because execute() calls it on this same object.
        execute(myBurnTool, {QStringLiteral("dev=") + entry.absoluteFilePath(), QStringLiteral("-devices")},
                static_cast<OutputReader>(&KXCDBurnerLinux::readDeviceLine));
    }
    processBurnerList();
}

void KXCDBurnerLinux::processBurnerList()
{
    // The loop runs over a copy and the shared list is emptied first, since each delete below
    // calls removeAll() on that list.
    const QList<KXCDBurnerLinux*> found = burnerList();
    burnerList().clear();
    for (KXCDBurnerLinux* drive : found) {
        // The tool lists every drive it knows for each device entry: one
        // burner per name offered. The drive of $CDR_DEVICE carries its own
        // name and is offered beside the same drive found in the scan.
        const bool known = KXCDBurner::list().contains(drive->externalName());
        if (!known)
            drive->checkCapabilities();
        // The order matters: isBurner() relies on the capabilities read just above, and
        // hasDriver() starts the tool once more, so it runs last and only for a new drive that can
        // write. It also records track-at-once support, which burnCD() needs.
        if (known || !drive->isBurner() || !drive->hasDriver()) {
            delete drive;
            continue;
        }
        add(drive);
    }
}

// The result only says whether the tool succeeded. What the drive can do ends up in the fields, so
// processBurnerList() goes by isBurner() instead.
bool KXCDBurnerLinux::checkCapabilities()
{
    return execute(myBurnTool, {QStringLiteral("dev=") + myDevice, QStringLiteral("-prcap")},
                   static_cast<OutputReader>(&KXCDBurnerLinux::readCapabilityLine));
}

bool KXCDBurnerLinux::hasDriver()
{
    return execute(myBurnTool, {QStringLiteral("dev=") + myDevice, QStringLiteral("-checkdrive")},
                   static_cast<OutputReader>(&KXCDBurnerLinux::readCheckdriveLine));
}

bool KXCDBurnerLinux::burnCD(const QString& isoFile, bool testWrite)
{
    // Each attempt starts without a code: a later failure of an image that
    // fits must not be reported as a disc too small for an earlier one.
    setError(0);
    if (!discCapacityIsSufficient(QFileInfo(isoFile))) {
        setError(8);
        return false;
    }
    // No action has begun yet, so the first switchToAction() of a burn emits endAction(0) before
    // its beginAction().
    myCurrentAction = 0;
    myPendingBurnLine.clear();
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-eject"), QStringLiteral("gracetime=2"),
                          QStringLiteral("dev=") + myDevice,
                          QStringLiteral("speed=%1").arg(myCurrentWriteSpeed)};
    // The mode comes from the "-checkdrive" output; an object whose hasDriver() has not run burns
    // with "-dao".
    arguments << (myTAOSupported ? QStringLiteral("-tao") : QStringLiteral("-dao"));
    if (testWrite && myTestWriteSupported)
        arguments << QStringLiteral("-dummy");
    if (myBUPEnabled)
        arguments << QStringLiteral("driveropts=burnfree");
    arguments << isoFile;
    const bool result = execute(myBurnTool, arguments, static_cast<OutputReader>(&KXCDBurnerLinux::readBurnLine));
    // The tool's last words need no line end.
    const QString rest = myPendingBurnLine;
    myPendingBurnLine.clear();
    // An empty rest is ignored there, so output that did finish with a line end causes no extra
    // signal.
    handleBurnLine(rest);
    return result;
}

void KXCDBurnerLinux::readDeviceLine()
{
    // A line such as "0 dev='/dev/sr0' rwrw-- : 'VENDOR  ' 'DVD  RW '" gives the device "/dev/sr0"
    // and, once the padding is collapsed, the model "VENDOR DVD RW".
    static const QRegularExpression device(
        QStringLiteral("^\\s*\\d\\s+dev='([^']+)'\\s*[rw-]{6}\\s+:\\s+'(.*)'\\s+'(.*)'\\s*$"));
    QByteArray bytes;
    while (nextOutputLine(&bytes)) {
        const QString line = QString::fromUtf8(bytes).remove(QLatin1Char('\n'));
        const QRegularExpressionMatch match = device.match(line);
        if (match.hasMatch())
            new KXCDBurnerLinux(match.captured(1),
                                match.captured(2).simplified() + QLatin1Char(' ') + match.captured(3).simplified());
    }
}

void KXCDBurnerLinux::readCapabilityLine()
{
    // The optional "not" is captured: "Does write CD-R media" leaves the group empty and counts,
    // "Does not write CD-R media" fills it and is skipped.
    static const QRegularExpression writes(QStringLiteral("^\\s*Does\\s+(not)?\\s*write\\s+(\\S+)\\s+media\\s*$"));
    static const QRegularExpression supports(QStringLiteral("^\\s*Does\\s+(not)?\\s*support\\s+(.*)$"));
    // "Maximum write speed: 8467 kB/s (CD 48x, DVD 6x)" sets the maximum to 48. The DVD figure
    // must be present for a match but is not used.
    static const QRegularExpression speed(
        QStringLiteral("^\\s*(\\S+)\\s*write\\s+speed:.*\\(CD\\s+(\\d+)x,\\s+DVD\\s+(\\d+)x\\)\\s*$"));
    static const QRegularExpression buffer(QStringLiteral("^\\s*Buffer\\s+size\\s+in\\s+(\\S+):\\s+(\\d+)\\s*$"));
    QByteArray bytes;
    while (nextOutputLine(&bytes)) {
        const QString line = QString::fromUtf8(bytes).remove(QLatin1Char('\n'));
        QRegularExpressionMatch match = writes.match(line);
        if (match.hasMatch() && match.captured(1).isEmpty()) {
            const QString medium = match.captured(2).simplified();
            if (medium == QLatin1String("CD-R") || medium == QLatin1String("CD-RW"))
                myIsBurner = true;
        }
        match = supports.match(line);
        if (match.hasMatch() && match.captured(1).isEmpty()) {
            const QString feature = match.captured(2);
            if (feature.startsWith(QLatin1String("Buffer-Underrun-Free"))
                || feature.startsWith(QLatin1String("BURN-Proof")))
                myBUPSupported = true;
            else if (feature.startsWith(QLatin1String("test writing")))
                myTestWriteSupported = true;
        }
        match = speed.match(line);
        if (match.hasMatch()) {
            if (match.captured(1) == QLatin1String("Maximum"))
                myMaxWriteSpeed = match.captured(2).toInt();
            else if (match.captured(1) == QLatin1String("Current"))
                myCurrentWriteSpeed = match.captured(2).toInt();
        }
        match = buffer.match(line);
        if (match.hasMatch() && match.captured(1) == QLatin1String("KB"))
            myBufferSizeInKB = match.captured(2).toLongLong();
    }
}

void KXCDBurnerLinux::readCheckdriveLine()
{
    static const QRegularExpression modes(QStringLiteral("^\\s*Supported modes:\\s+(.*)\\s*$"));
    QByteArray bytes;
    while (nextOutputLine(&bytes)) {
        const QString line = QString::fromUtf8(bytes).remove(QLatin1Char('\n'));
        const QRegularExpressionMatch match = modes.match(line);
        // The modes are compared as whole words, so a longer mode name that merely contains "TAO"
        // does not count.
        if (match.hasMatch() && match.captured(1).split(QLatin1Char(' ')).contains(QStringLiteral("TAO")))
            myTAOSupported = true;
    }
}

// This reader takes raw bytes instead of calling nextOutputLine(), which waits for an LF and would
// hold back progress lines that end in CR.
void KXCDBurnerLinux::readBurnLine()
{
    QProcess* process = runningProcess();
    if (!process)
        return;
    // The tool redraws its progress line with CR; a read may end in the
    // middle of a line, whose rest comes with the next read.
    for (const char byte : process->readAll()) {
        // A CR followed by LF yields an empty second line, which handleBurnLine() drops.
        if (byte == '\r' || byte == '\n') {
            const QString line = myPendingBurnLine;
            myPendingBurnLine.clear();
            handleBurnLine(line);
        } else {
            // Bytes are widened one by one, so a read that ends inside a multi-byte character does
            // no harm; the patterns look for ASCII text only.
            myPendingBurnLine += QChar::fromLatin1(byte);
        }
    }
}

void KXCDBurnerLinux::handleBurnLine(const QString& line)
{
    static const QRegularExpression opc(QStringLiteral("^Performing OPC...$"));
    static const QRegularExpression track(QStringLiteral("^Starting new track at sector: \\d+$"));
    static const QRegularExpression written(
        QStringLiteral("^Track \\d{2}:\\s+(\\d+)\\s+of\\s+(\\d+)\\s+MB\\s+written"));
    static const QRegularExpression writingTime(QStringLiteral("^Writing\\s+time:"));
    static const QRegularExpression fixating(QStringLiteral("^Fixating\\.\\.\\.$"));
    static const QRegularExpression fixatingTime(QStringLiteral("^Fixating\\s+time:"));
    if (line.isEmpty())
        return;
    if (opc.match(line).hasMatch()) {
        switchToAction(4);
    } else if (track.match(line).hasMatch()) {
        switchToAction(16);
    } else if (const QRegularExpressionMatch match = written.match(line); match.hasMatch()) {
        // Multiplying before dividing keeps the integer percentage: "Track 01: 50 of 200 MB
        // written" gives 5000 / 200 = 25, whereas 50 / 200 would already be 0.
        const qint64 total = match.captured(2).toLongLong();
        // An empty track reports no progress.
        if (total > 0)
            emit progress(int(match.captured(1).toLongLong() * 100 / total));
    } else if (writingTime.match(line).hasMatch()) {
        emit progress(100);
        emit endAction(myCurrentAction);
    } else if (fixating.match(line).hasMatch()) {
        switchToAction(128);
    } else if (fixatingTime.match(line).hasMatch()) {
        // No action follows fixating, so no later switchToAction() would end it.
        emit endAction(myCurrentAction);
    }
}

// Ends the running action before the next begins: after "Performing OPC..." a new track emits
// endAction(4), then beginAction(16).
void KXCDBurnerLinux::switchToAction(unsigned int action)
{
    emit endAction(myCurrentAction);
    myCurrentAction = action;
    emit beginAction(action);
}
