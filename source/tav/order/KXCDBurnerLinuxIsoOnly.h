#pragma once

#include "KXCDBurnerImageOnly.h"

#include <QStringList>

class QProcess;

// Builds ISO 9660 images with "genisoimage" or, failing that, "mkisofs",
// and writes no disc. The process-wide object joins the burner list only
// when one of the tools is installed; it is offered as "CD-Abbild erstellen".
class KXCDBurnerLinuxIsoOnly : public KXCDBurnerImageOnly
{
    Q_OBJECT

public:
    explicit KXCDBurnerLinuxIsoOnly(bool registerWhenFound);
    ~KXCDBurnerLinuxIsoOnly() override;

    QString name() const override { return QStringLiteral("LinuxIsoOnly"); }
    QString externalName() const override { return tr("CD-Abbild erstellen"); }
    QString libraryName() const override { return myIsoTool; }
    bool buildIsoImage(const QString& sourceDir, const QString& isoFile) override;

    virtual bool generateIsoImage(const QString& sourceDir, const QString& isoFile);
    // The tool this kind of burner runs; empty when it is not installed.
    virtual QString detectCommandLineTool();
    QString isoTool() const { return myIsoTool; }
    // The command name of the first candidate found in PATH (not its
    // path: the tool is started by name); empty when none is installed.
    static QString findTool(const QStringList& candidates);
    // The last tool run: its program followed by its arguments.
    QStringList lastCommand() const { return myLastCommand; }
    // A folder as "-graft-points" reads it: "=" and "\" escaped.
    static QString graftPointPath(const QString& path);
    // Where an image is built before it replaces the one at isoFile.
    static QString partFileName(const QString& isoFile) { return isoFile + QStringLiteral(".part"); }

protected:
    using OutputReader = void (KXCDBurnerLinuxIsoOnly::*)();
    // Runs the tool to its end; with a reader, the tool's output (standard
    // error merged in) goes to it in the thread that runs the tool. A
    // cancel kills the tool. True when the tool succeeded.
    bool execute(const QString& program, const QStringList& arguments, OutputReader reader);
    // The tool running now; only the readers use it.
    QProcess* runningProcess() const { return myProcess; }
    // The next line of the running tool's output (with its LF); false
    // while none is complete. Once the tool has ended, the rest is a line.
    bool nextOutputLine(QByteArray* line);

protected slots:
    void readIsoLine();

private:
    QProcess* myProcess = nullptr;
    QString myIsoTool;
    QStringList myLastCommand;
};
