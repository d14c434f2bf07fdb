#include "KXHelpSystem.h"

#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetriever.h"
#include "KXPlatformIndependent.h"

void KXHelpSystem::showHelp()
{
    KXOnlineHelpConfigRetriever* retriever = KXOnlineHelpConfig::instance()->retriever();
    const QUrl url = retriever ? retriever->helpUrl(QStringLiteral("index")) : QUrl();
    emit helpShown(url);
    if (url.isValid() && !url.isEmpty())
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(url.toString());
}
