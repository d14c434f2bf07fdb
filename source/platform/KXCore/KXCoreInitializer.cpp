/*
 * Connects command line options to the settings they change. The constructor builds one handler
 * for each option that acts at once, and addCommandLineOptionHandlers() gives the parser pointers
 * to these members, so this object must live as long as the parser may call them. The start folder
 * is registered without a handler, and setup() and teardown() do nothing.
 */
#include "KXCoreInitializer.h"

#include "KXBasisSettings.h"
#include "KXCommandLineOptionType.h"
#include "KXCommandLineParserAbstract.h"
#include "KXGeneralSettings.h"
#include "KXLogMessageHandler.h"

KXCoreInitializer::KXCoreInitializer()
    : myRunOptionHandler([](const QStringList& values) {
          bool ok = false;
          // When several values come in, the last one counts: "4", "8" gives 8. An empty list or
          // text that is no number leaves ok false, and the stored run option stays as it was.
          const int option = values.isEmpty() ? 0 : values.last().toInt(&ok);
          if (ok)
              KXBasisSettings::instance()->setRunOption(option);
      }),
      myClearAllSettingsHandler([](const QStringList&) {
          // Nothing is cleared here; the handler only records the request in the run option.
          KXBasisSettings::instance()->setRunOption(static_cast<int>(KXProgramOption::ClearAllSettings));
      }),
      myVerboseHandler([](const QStringList&) {
          KXGeneralSettings* general = KXGeneralSettings::instance();
          general->setVerbose(true);
          KXLogMessageHandler::instance()->setVerbose(true, general->logFile());
      })
{
}

void KXCoreInitializer::addCommandLineOptionHandlers(KXCommandLineParserAbstract* parser)
{
    parser->addOption(CLOT_RunOption, &myRunOptionHandler, {QStringLiteral("runoption")},
                      QStringLiteral("Startart: 2 Preise aktualisieren, 4 alle Einstellungen löschen, 8 Master-Modus, "
                                     "9 Buchvorschlag."),
                      QStringLiteral("Nummer"));
    parser->addOption(CLOT_ClearAllSettings, &myClearAllSettingsHandler, {QStringLiteral("Z")},
                      QStringLiteral("Löscht alle Einstellungen und beendet das Programm."));
    parser->addOption(CLOT_Verbose, &myVerboseHandler, {QStringLiteral("verbose")},
                      QStringLiteral("Schreibt auch Debug-Zeilen in die Protokolldatei."));
    parser->addOption(CLOT_StartFolder, {QStringLiteral("startfolder")},
                      QStringLiteral("Ordner, den die Fotoübersicht zuerst zeigt."), QStringLiteral("Ordner"));
}

void KXCoreInitializer::setup(KXInitializerOption)
{
}

void KXCoreInitializer::teardown()
{
}
