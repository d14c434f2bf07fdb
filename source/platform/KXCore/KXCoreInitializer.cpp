#include "KXCoreInitializer.h"

#include "KXBasisSettings.h"
#include "KXCommandLineOptionType.h"
#include "KXCommandLineParserAbstract.h"
#include "KXGeneralSettings.h"
#include "KXLogMessageHandler.h"

KXCoreInitializer::KXCoreInitializer()
    : myRunOptionHandler([](const QStringList& values) {
          bool ok = false;
          const int option = values.isEmpty() ? 0 : values.last().toInt(&ok);
          if (ok)
              KXBasisSettings::instance()->setRunOption(option);
      }),
      myClearAllSettingsHandler([](const QStringList&) {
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
                      QStringLiteral("Run option (2 price update, 4 clear settings, 9 book proposal)."),
                      QStringLiteral("Option"));
    parser->addOption(CLOT_ClearAllSettings, &myClearAllSettingsHandler, {QStringLiteral("Z")},
                      QStringLiteral("Clear all settings and quit."));
    parser->addOption(CLOT_Verbose, &myVerboseHandler, {QStringLiteral("verbose")},
                      QStringLiteral("Write debug lines to the log file."));
    parser->addOption(CLOT_StartFolder, {QStringLiteral("startfolder")},
                      QStringLiteral("Start folder of the photo browser."), QStringLiteral("Folder"));
}

void KXCoreInitializer::setup(KXInitializerOption)
{
}

void KXCoreInitializer::teardown()
{
}
