#pragma once

#include "KXCommandLineParserAbstract.h"

#include <QString>
#include <QStringList>

// The importer's command line: the folder to copy from ("-s") and the
// folder to copy into ("-t"). Both are made absolute; the source counts
// only when it exists, the target is created by the copy when needed.
class KXCommandLineParserImporter : public KXCommandLineParserAbstract
{
public:
    // arguments: the command line to read (program name first); empty
    // means the process's own.
    explicit KXCommandLineParserImporter(const QStringList& arguments = QStringList());
    ~KXCommandLineParserImporter() override;

    // Parses the command line given at construction; the list is that of
    // evaluateCommandLine().
    QStringList processArguments();

    QString sourcePath() const { return mySourcePath; }
    QString targetPath() const { return myTargetPath; }

protected:
    virtual void addOptions();
    QStringList evaluateCommandLine() override;

private:
    void evaluateSourceDir();
    void evaluateTargetDir();

    QStringList myArguments;
    QString mySourcePath;
    QString myTargetPath;
};
