#include "KXOnlineHelpController.h"

#include "KXLogger.h"
#include "KXPlatformIndependent.h"

void KXOnlineHelpController::show(const QString& title, const QUrl& url, const QString& openCode,
                                  const QString& closeCode)
{
    KXLogger* logger = KXLogger::instance();
    logger->legacyLog(openCode);
    emit pageShown(title, url);
    // Web pages open in the system browser: this build embeds no browser.
    KXPlatformIndependent::instance()->openUrlInSystemBrowser(url.toString());
    logger->legacyLog(closeCode);
}

void KXOnlineHelpController::showExternalUrl(const QUrl& url)
{
    show(QStringLiteral("EXTERNAL URL"), url, QStringLiteral("SURLDO"), QStringLiteral("SURLDC"));
}

void KXOnlineHelpController::showVideoHelp(const QUrl& url)
{
    show(QStringLiteral("Videohilfe"), url, QStringLiteral("VTDO"), QStringLiteral("VTDC"));
}
