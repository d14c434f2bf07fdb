#include "KXApplication.h"
#include "KXBackgroundWorkEnd.h"
#include "KXCommandLineParserTAV.h"
#include "KXDataFolderLock.h"
#include "KXDirectoryConfig.h"
#include "KXInitializer.h"
#include "KXLaterStart.h"
#include "KXOSHooks.h"
#include "KXPlatformIndependent.h"
#include "KXProgramConfig.h"
#include "KXProgramInitializer.h"
#include "KXProgramStartEnvironment.h"
#include "KXProxyConfiguration.h"
#include "KXWebEngineSandbox.h"

#include <QSurfaceFormat>

namespace {
// --help is answered before anything needs a display.
bool printHelpWhenAsked(int argc, char** argv)
{
    const QStringList arguments = KXCommandLineParserAbstract::argumentsOf(argc, argv);
    if (!KXCommandLineParserAbstract::asksForHelp(arguments))
        return false;
    KXCommandLineParserTAV parser;
    KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
    return parser.printHelpWhenAsked(arguments);
}
}

int main(int argc, char** argv)
{
    if (printHelpWhenAsked(argc, argv))
        return 0;
    setWebEngineFlags();
    KXWebEngineSandbox::switchOffForRoot();
    initOSPreUI();

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setColorSpace(QSurfaceFormat::sRGBColorSpace);
    QSurfaceFormat::setDefaultFormat(format);

    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    platform->setup(argv[0] ? QString::fromLocal8Bit(argv[0]) : QString());
    platform->setup();

    new KXApplication(argc, argv);
    KXProgramConfig::instance()->setProgramID(KXProgramID(1));
    initOSHandlers();

    QStringList startupFiles;
    {
        KXCommandLineParserTAV parser;
        KXInitializer::instance()->addCommandLineOptionHandlers(&parser);
        startupFiles = parser.processCommandLine();
    }
    // One program at a time on a data folder, held until it ends; a later
    // start hands its files to the program that runs and ends.
    KXDataFolderLock dataFolderLock(KXDirectoryConfig::dataHome());
    if (!dataFolderLock.tryLock())
        return KXLaterStart::handOver(startupFiles, dataFolderLock);
    if (KXLaterStart::isInteractiveStart())
        KXLaterStart::instance()->listen();
    // The stored proxy is in force before any start variant's set-up
    // reaches a server (the reloadable resources, the automatic update's
    // downloads); the settings it comes from are there once the
    // application object is.
    KXProxyConfiguration::stored().apply();

    // Never deleted: the variant's objects live until the process ends (held
    // by a static, so that it stays reachable to the end).
    static KXProgramInitializer* const initializer = createProgramInitializer();
    const int result = initializer->run(startupFiles);
    KXBackgroundWorkEnd::endNow();
    return result;
}
