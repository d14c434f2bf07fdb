#pragma once

// The kinds of advice the book assistant hands to the proactive help.
enum KXProactiveHelpAdviceEnum
{
    KXProactiveHelpAdviceFotoChoiceChanged = 71,
    KXProactiveHelpAdviceVideoChoiceChanged = 72,
    KXProactiveHelpAdviceManyFotosTagged = 73,
    KXProactiveHelpAdviceZeroFotosAdded = 74
};
