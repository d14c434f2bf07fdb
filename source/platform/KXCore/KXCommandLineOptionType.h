#pragma once

// Option types of the command line; each library registers its own.
enum CommandLineOptionType : int {
    CLOT_EasyStartScreen = 0,
    CLOT_InstallUpdate = 5,
    CLOT_StartFolder = 9,
    // The importer's source and target folders.
    CLOT_ImporterStartDir = 13,
    CLOT_ImporterTargetDir = 14,
    CLOT_ClearAllSettings = 15,
    CLOT_MarkBadFonts = 17,
    CLOT_CreateProposal = 21,
    CLOT_ProposalSourcePath = 22,
    CLOT_ProposalTargetPath = 23,
    CLOT_SuppressLoadWarnings = 24,
    CLOT_Verbose = 25,
    CLOT_RunOption = 26
};
