/*
 * Registers the importer's two folder options and turns their values into absolute paths. The
 * constructor declares the options, processArguments() parses the command line, and
 * evaluateCommandLine() then fills the two paths. Until then, and for an option that was not
 * given, a path stays empty.
 */
#include "KXCommandLineParserImporter.h"

#include "KXCommandLineOptionType.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

KXCommandLineParserImporter::KXCommandLineParserImporter(const QStringList& arguments) : myArguments(arguments)
{
    // A virtual call in a constructor reaches this class's version, so an override in a derived
    // class would not run here.
    addOptions();
    // The options other initializers add (run option, settings) are the
    // editor's: they are understood but not offered here.
    setHelpIntro(QStringLiteral("Kopiert Fotos und Videos von einer Kamera, einer Speicherkarte oder aus einem Ordner "
                                "in einen Zielordner, ordnet sie nach Ereignissen und bewertet sie."));
    showOnlyInHelp({CLOT_ImporterStartDir, CLOT_ImporterTargetDir});
}

KXCommandLineParserImporter::~KXCommandLineParserImporter() = default;

void KXCommandLineParserImporter::addOptions()
{
    addOption(CLOT_ImporterStartDir,
              {QStringLiteral("s"), QStringLiteral("start"), QStringLiteral("startDir"), QStringLiteral("startDirectory")},
              QCoreApplication::translate("KXCommandLineParserImporter",
                                          "Startverzeichnis aus dem die Fotos kopiert werden sollen."),
              QCoreApplication::translate("KXCommandLineParserImporter", "Startverzeichnis"), QString());
    addOption(CLOT_ImporterTargetDir,
              {QStringLiteral("t"), QStringLiteral("target"), QStringLiteral("targetDir"),
               QStringLiteral("targetDirectory")},
              QCoreApplication::translate("KXCommandLineParserImporter",
                                          "Relativ zum Zielverzeichnis wird das endgültige Verzeichnis angelegt."),
              QCoreApplication::translate("KXCommandLineParserImporter", "Zielverzeichnis"), QString());
}

QStringList KXCommandLineParserImporter::processArguments()
{
    return myArguments.isEmpty() ? processCommandLine() : processCommandLine(myArguments);
}

// The returned list is empty even when the source folder is missing: that case is logged and
// leaves sourcePath() empty.
QStringList KXCommandLineParserImporter::evaluateCommandLine()
{
    evaluateSourceDir();
    evaluateTargetDir();
    return QStringList();
}

void KXCommandLineParserImporter::evaluateSourceDir()
{
    if (!isOptionUsed(CLOT_ImporterStartDir))
        return;
    // A relative value is resolved against the working directory: "fotos", started in "/home/a",
    // gives "/home/a/fotos".
    const QDir folder(value(CLOT_ImporterStartDir));
    if (folder.exists())
        mySourcePath = folder.absolutePath();
    else
        qWarning() << "source folder" << folder.absolutePath() << "does not exists.";
}

void KXCommandLineParserImporter::evaluateTargetDir()
{
    // Unlike the source, the target is taken without a check on the disk and without a warning.
    if (isOptionUsed(CLOT_ImporterTargetDir))
        myTargetPath = QFileInfo(value(CLOT_ImporterTargetDir)).absoluteFilePath();
}
