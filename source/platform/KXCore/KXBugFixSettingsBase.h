#pragma once

#include "KXSettings.h"

// Settings corrections applied at start: each rule number runs once per
// installation; the program decides what a rule does.
class KXBugFixSettingsBase : public KXSettings
{
public:
    explicit KXBugFixSettingsBase(const QString& group = QStringLiteral("BugFix")) : KXSettings(group) {}
    // Runs the rule unless it already ran; returns whether it ran now.
    bool applyStartupRule(int rule);

protected:
    virtual void applyStartupRuleForApplication(int rule) = 0;
};
