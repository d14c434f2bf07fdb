#include "KXCDBurnerLinuxIsoOnly.h"

#include "KXPlatformUnix.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

// The image writer of this process, registered before main runs.
static KXCDBurnerLinuxIsoOnly theIsoWriter(true);

KXCDBurnerLinuxIsoOnly::KXCDBurnerLinuxIsoOnly(bool registerWhenFound)
    : myIsoTool(findTool({QStringLiteral("genisoimage"), QStringLiteral("mkisofs")}))
{
    if (!myIsoTool.isEmpty() && registerWhenFound)
        add(this);
}

KXCDBurnerLinuxIsoOnly::~KXCDBurnerLinuxIsoOnly()
{
    delete myProcess;
}

QString KXCDBurnerLinuxIsoOnly::detectCommandLineTool()
{
    return findTool({QStringLiteral("genisoimage"), QStringLiteral("mkisofs")});
}

QString KXCDBurnerLinuxIsoOnly::findTool(const QStringList& candidates)
{
    // The lookup "which" does, without starting a program before main runs.
    for (const QString& candidate : candidates) {
        if (!QStandardPaths::findExecutable(candidate).isEmpty())
            return candidate;
    }
    return QString();
}

QString KXCDBurnerLinuxIsoOnly::graftPointPath(const QString& path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('='), QStringLiteral("\\="));
    return escaped;
}

bool KXCDBurnerLinuxIsoOnly::buildIsoImage(const QString& sourceDir, const QString& isoFile)
{
    return generateIsoImage(sourceDir, isoFile);
}

bool KXCDBurnerLinuxIsoOnly::generateIsoImage(const QString& sourceDir, const QString& isoFile)
{
    // Each image starts without a code: a drive keeps its object for the
    // whole program, and a failed image must not be reported as the disc
    // too small that an earlier order's burn found.
    setError(0);
    emit beginAction(2);
    // Written beside the image and moved over it only when complete: a
    // failed or cancelled run leaves an earlier image as it was.
    const QString partFile = partFileName(isoFile);
    QFile::remove(partFile);
    const QStringList arguments{
        QStringLiteral("-gui"), QStringLiteral("-graft-points"),
        QStringLiteral("-volid"), volumeName(),
        QStringLiteral("-appid"), applicationString(),
        QStringLiteral("-publisher"), publisherString(),
        QStringLiteral("-sysid"), QStringLiteral("LINUX"),
        QStringLiteral("-volset-size"), QStringLiteral("1"),
        QStringLiteral("-rational-rock"), QStringLiteral("-joliet"), QStringLiteral("-joliet-long"),
        QStringLiteral("-full-iso9660-filenames"),
        QStringLiteral("-iso-level"), QStringLiteral("2"),
        QStringLiteral("-o"), partFile,
        graftPointPath(sourceDir),
    };
    bool result = execute(myIsoTool, arguments, &KXCDBurnerLinuxIsoOnly::readIsoLine);
    // rename() replaces the old image in one step.
    if (result)
        result = std::rename(QFile::encodeName(partFile).constData(), QFile::encodeName(isoFile).constData()) == 0;
    if (!result)
        QFile::remove(partFile);
    emit endAction(2);
    return result;
}

bool KXCDBurnerLinuxIsoOnly::execute(const QString& program, const QStringList& arguments, OutputReader reader)
{
    delete myProcess;
    myProcess = new QProcess();
    myProcess->setProcessChannelMode(QProcess::MergedChannels);
    myLastCommand = QStringList(program) + arguments;
    const auto stopRequested = [this] { return cancelled(); };
    bool result = false;
    if (reader) {
        // Read where the tool is waited for: the process belongs to that thread.
        connect(myProcess, &QProcess::readyReadStandardOutput, this, reader, Qt::DirectConnection);
        result = KXPlatformUnix::runProcess(myProcess, program, arguments, stopRequested);
        if (myProcess->bytesAvailable() > 0)
            (this->*reader)();
    } else {
        result = KXPlatformUnix::runProcess(myProcess, program, arguments, stopRequested);
    }
    delete myProcess;
    myProcess = nullptr;
    return result;
}

void KXCDBurnerLinuxIsoOnly::readIsoLine()
{
    static const QRegularExpression done(QStringLiteral("^\\s*(\\d{1,3}).(\\d{2})%\\s+done"));
    QByteArray line;
    while (nextOutputLine(&line)) {
        const QRegularExpressionMatch match = done.match(QString::fromUtf8(line));
        bool isNumber = false;
        const int percent = match.hasMatch() ? match.captured(1).toInt(&isNumber) : 0;
        if (isNumber)
            emit progress(percent);
    }
}

bool KXCDBurnerLinuxIsoOnly::nextOutputLine(QByteArray* line)
{
    if (!myProcess)
        return false;
    // A line the tool has not ended yet waits for the next read, unless
    // the tool is gone.
    const bool ended = myProcess->state() == QProcess::NotRunning && myProcess->bytesAvailable() > 0;
    if (!myProcess->canReadLine() && !ended)
        return false;
    *line = myProcess->readLine();
    return true;
}
