#include "KXHelpSystem.h"

#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetriever.h"
#include "KXPlatformIndependent.h"
#include "KXRequest.h"

#include <QCoreApplication>

void KXHelpSystem::showHelp()
{
    KXOnlineHelpConfigRetriever* retriever = KXOnlineHelpConfig::instance()->retriever();
    const QUrl url = retriever ? retriever->helpUrl(QStringLiteral("index")) : QUrl();
    emit helpShown(url);
    if (url.isValid() && !url.isEmpty()) {
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(url.toString());
        return;
    }
    // A link of the start page may ask for help that this installation
    // cannot give: say so instead of doing nothing.
    KXRequest().information(QCoreApplication::translate("KXHelpSystem", "Hilfe"),
                            QCoreApplication::translate("KXHelpSystem",
                                                        "Die Online-Hilfe ist nicht verfügbar: Für diese Installation "
                                                        "ist kein Server eingerichtet, der sie bereitstellt."));
}
