#pragma once

#include "KXProgramOption.h"
#include "KXSettings.h"
#include "KXSingleton.h"

// Settings of one run: the run option from the command line (not persisted;
// every start chooses anew) and the run's folders.
class KXBasisSettings : public KXSettings, public KXSingleton<KXBasisSettings>
{
    friend class KXSingleton<KXBasisSettings>;

public:
    int runOption() const { return myRunOption; }
    void setRunOption(int option) { myRunOption = option; }
    bool hasRunOption(KXProgramOption option) const { return myRunOption == static_cast<int>(option); }
    bool runsInMasterMode() const { return hasRunOption(KXProgramOption::MasterMode); }
    bool runInInstallUpdateMode() const { return myInstallUpdateMode; }
    void setRunInInstallUpdateMode(bool on) { myInstallUpdateMode = on; }
    QString temporaryDirectory() const;

private:
    KXBasisSettings() : KXSettings(QStringLiteral("Basis")) {}
    int myRunOption = 0;
    bool myInstallUpdateMode = false;
};
