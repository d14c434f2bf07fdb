/*
 * Registers the editor's command-line options and turns the ones that were given into program
 * state. The constructor adds the options with their descriptions and then the German texts for
 * --help. evaluateCommandLine() lets the base class evaluate first, then checks this class's
 * options one after another and passes their effects to shared singletons such as the start
 * handler and the settings. The list it returns holds the base class's startup files, followed by
 * the start folder if there is one.
 */
#include "KXCommandLineParserTAV.h"

#include "KXBasisSettings.h"
#include "KXCommandLineOptionType.h"
#include "KXFontTester.h"
#include "KXFotoSettings.h"
#include "KXProgramStartHandler.h"
#include "KXStartScreenConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

KXCommandLineParserTAV::KXCommandLineParserTAV()
{
    // addOptions() is virtual, but a call from a constructor runs this class's version even when a
    // derived class overrides it.
    addOptions();
    describeForHelp();
}

KXCommandLineParserTAV::~KXCommandLineParserTAV() = default;

void KXCommandLineParserTAV::addOptions()
{
    addOption(CLOT_EasyStartScreen, {QStringLiteral("0"), QStringLiteral("easy")},
              QStringLiteral("Easy startscreen. No frills."));
    addOption(CLOT_InstallUpdate, {QStringLiteral("i"), QStringLiteral("I"), QStringLiteral("install update")},
              QStringLiteral("Program moves itself to program directory (mac only)"));
    // The last argument names a value, so this option expects one; evaluateMarkBadFonts() reads it
    // back as the font to mark.
    addOption(CLOT_MarkBadFonts, {QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("markbadfonts")},
              QCoreApplication::translate("KXCommandLineParserTAV", "Mark font as bad."),
              QCoreApplication::translate("KXCommandLineParserTAV", "Font"));
    addOption(CLOT_CreateProposal, {QStringLiteral("createProposal")}, QStringLiteral("Creates a VELM proposal."));
    // The handler is a member passed by address. evaluateCreateBookProposal() later asks it, not
    // the parser, for the paths.
    addOption(CLOT_ProposalSourcePath, &mySourcePathHandler, {QStringLiteral("proposalSourcePath")},
              QStringLiteral("Source path for the VELM proposal."), QStringLiteral("VELM proposal source path"));
    addOption(CLOT_SuppressLoadWarnings, &mySuppressLoadWarningsHandler, {QStringLiteral("suppressLoadWarnings")},
              QStringLiteral("Suppress warnings when loading a project file"));
    addOption(CLOT_ProposalTargetPath, &myTargetPathHandler, {QStringLiteral("proposalTargetPath")},
              QStringLiteral("Target path for the VELM proposal."), QStringLiteral("VELM proposal target path"));

    // With QCommandLineParser these calls only describe positional arguments for the help; they
    // neither require nor check them.
    parser().addPositionalArgument(QStringLiteral("File"), QStringLiteral("The project file to open."), QString());
    parser().addPositionalArgument(QStringLiteral("Directory"),
                                   QStringLiteral("The start folder for the fotoexplorer (first node to be highlighted)."),
                                   QString());
}

void KXCommandLineParserTAV::describeForHelp()
{
    setHelpIntro(QStringLiteral("Editor für Fotobücher, Kalender, Karten, Wandbilder und Fotoabzüge, mit Bestellung."));
    setHelpDescription(CLOT_EasyStartScreen, QStringLiteral("Zeigt die einfache Startseite."));
    setHelpDescription(CLOT_InstallUpdate,
                       QStringLiteral("Installiert ein Update: das Programm verschiebt sich in seinen Programmordner "
                                      "(nur macOS)."));
    // The third text names the option's value. Options that act as plain switches leave it out.
    setHelpDescription(CLOT_MarkBadFonts, QStringLiteral("Kennzeichnet die Schrift als fehlerhaft."),
                       QStringLiteral("Schrift"));
    setHelpDescription(CLOT_CreateProposal,
                       QStringLiteral("Baut ein Fotobuch aus den Fotos von --proposalSourcePath (mit --runoption 9)."));
    setHelpDescription(CLOT_ProposalSourcePath, QStringLiteral("Fotoordner, aus dem der Buchvorschlag entsteht."),
                       QStringLiteral("Fotoordner"));
    setHelpDescription(CLOT_SuppressLoadWarnings,
                       QStringLiteral("Keine Warnungen beim Öffnen der Projektdatei."));
    setHelpDescription(CLOT_ProposalTargetPath,
                       QStringLiteral("Speichert den Buchvorschlag in dieser Datei und beendet das Programm."),
                       QStringLiteral("Datei"));
    addHelpArgument(QStringLiteral("Datei"),
                    QStringLiteral("Projektdatei (.vbk) oder Projektordner (.xvbk), die geöffnet wird."));
    addHelpArgument(QStringLiteral("Ordner"), QStringLiteral("Fotoordner, den die Fotoübersicht zuerst zeigt."));
}

QStringList KXCommandLineParserTAV::evaluateCommandLine()
{
    // The base class's list comes first and is extended below, so its entries keep their places
    // ahead of the start folder.
    QStringList startupFiles = KXCommandLineParserAbstract::evaluateCommandLine();
    evaluateMarkBadFonts();
    evaluateEasyStartScreen();
    evaluateInstallUpdate();
    evaluateCreateBookProposal();
    startupFiles << evaluateStartFolder();
    return startupFiles;
}

void KXCommandLineParserTAV::evaluateMarkBadFonts()
{
    if (isOptionUsed(CLOT_MarkBadFonts))
        KXFontTester::instance()->markFontBad(parser().value(option(CLOT_MarkBadFonts)));
}

void KXCommandLineParserTAV::evaluateEasyStartScreen()
{
    if (isOptionUsed(CLOT_EasyStartScreen))
        KXStartScreenConfig::instance()->setType(KXStartScreenEasy);
}

void KXCommandLineParserTAV::evaluateInstallUpdate()
{
    if (isOptionUsed(CLOT_InstallUpdate))
        KXBasisSettings::instance()->setRunInInstallUpdateMode(true);
}

// The two options are checked independently: a target path reaches the start handler even without
// the option that creates a proposal, while source paths are handed over only together with it.
void KXCommandLineParserTAV::evaluateCreateBookProposal()
{
    KXProgramStartHandler* startHandler = KXProgramStartHandler::instance();
    if (isOptionUsed(CLOT_CreateProposal))
        startHandler->setBookProposalSourcePaths(mySourcePathHandler.sourcePaths());
    if (isOptionUsed(CLOT_ProposalTargetPath))
        startHandler->setBookProposalTargetPath(myTargetPathHandler.targetPath());
}

// Returns the folder as a list of one path, or an empty list when the option is absent or the
// folder does not exist. In both empty cases the pictures home stays as it was.
QStringList KXCommandLineParserTAV::evaluateStartFolder()
{
    if (!isOptionUsed(CLOT_StartFolder))
        return {};
    const QFileInfo folder(parser().value(option(CLOT_StartFolder)));
    if (!folder.exists()) {
        qWarning().noquote() << "startfolder" << ('"' + folder.absoluteFilePath() + '"') << "does not exists.";
        return {};
    }
    // A relative path is resolved against the current directory: "Bilder" given in /home/x becomes
    // "/home/x/Bilder". The settings and the startup list get this same absolute form, so a later
    // change of directory does not affect them.
    const QString absolutePath = folder.absoluteFilePath();
    KXFotoSettings::instance()->setPicturesHome(absolutePath);
    return {absolutePath};
}
