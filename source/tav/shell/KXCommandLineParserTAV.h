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
    void evaluateMarkBadFonts();
    void evaluateEasyStartScreen();
    void evaluateInstallUpdate();
    void evaluateCreateBookProposal();
    QStringList evaluateStartFolder();

    KXCommandLineOptionHandlerCreateBookProposalSourcePath mySourcePathHandler;
    KXCommandLineOptionHandlerCreateBookProposalTargetPath myTargetPathHandler;
    KXCommandLineOptionHandlerSuppressLoadWarnings mySuppressLoadWarningsHandler;
};
