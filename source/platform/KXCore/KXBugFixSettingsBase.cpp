/*
 * Runs a numbered rule and remembers it under a key of its own, for example rule_7_applied for
 * rule 7.
 */
#include "KXBugFixSettingsBase.h"

bool KXBugFixSettingsBase::applyStartupRule(int rule)
{
    const QString key = QStringLiteral("rule_%1_applied").arg(rule);
    if (value(key, false).toBool())
        return false;
    applyStartupRuleForApplication(rule);
    // Marked after the rule has returned, so a rule cut short by an exception or a crash runs
    // again at the next start.
    writeEntry(key, true, true);
    return true;
}
