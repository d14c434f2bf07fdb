#include "KXApplication.h"
#include "KXCommandLineParserTAV.h"
#include "KXInitializer.h"
#include "KXOSHooks.h"
#include "KXPlatformIndependent.h"
#include "KXProgramConfig.h"
#include "KXProgramInitializer.h"
#include "KXProgramStartEnvironment.h"

#include <QSurfaceFormat>
#include <QThreadPool>
#include <memory>

int main(int argc, char** argv)
{
    setWebEngineFlags();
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

    const std::unique_ptr<KXProgramInitializer> initializer(createProgramInitializer());
    const int result = initializer->run(startupFiles);
    // Jobs of the shared pool (reading a photo folder, say) use Qt's and
    // our objects that go when the program ends: those not started are
    // dropped, the running ones end first.
    QThreadPool::globalInstance()->clear();
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
