#pragma once

// Run options chosen on the command line; they pick the start variant.
enum class KXProgramOption : int {
    None = 0,
    AutomaticPriceUpdate = 2,
    DuplicateCheckOff = 3,
    ClearAllSettings = 4,
    MasterMode = 8,
    BookProposal = 9,
    DeveloperMode = 10
};
