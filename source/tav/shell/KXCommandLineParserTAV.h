#pragma once

#include "KXCommandLineOptionHandlers.h"
#include "KXCommandLineParserAbstract.h"

// The editor's command line: its own options and positional arguments,
// evaluated into settings and the start handler.
class KXCommandLineParserTAV : public KXCommandLineParserAbstract
{
public:
    KXCommandLineParserTAV();
    ~KXCommandLineParserTAV() override;

    virtual void addOptions();

protected:
    QStringList evaluateCommandLine() override;

private:
    // What --help says, in German: the registered descriptions are kept as
    // they are for everything else that lists the options.
    void describeForHelp();
    void evaluateMarkBadFonts();
    void evaluateEasyStartScreen();
    void evaluateInstallUpdate();
    void evaluateCreateBookProposal();
    QStringList evaluateStartFolder();

    KXCommandLineOptionHandlerCreateBookProposalSourcePath mySourcePathHandler;
    KXCommandLineOptionHandlerCreateBookProposalTargetPath myTargetPathHandler;
    KXCommandLineOptionHandlerSuppressLoadWarnings mySuppressLoadWarningsHandler;
};
