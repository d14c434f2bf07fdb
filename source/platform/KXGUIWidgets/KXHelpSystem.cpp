#include "KXHelpSystem.h"

#include "KXBrowserDialog.h"
#include "KXOnlineHelpConfig.h"
#include "KXOnlineHelpConfigRetriever.h"
#include "KXRequest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

QString KXHelpSystem::topicOf(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        const QString topic = at->property(helpSystemTopicPropertyName()).toString();
        if (!topic.isEmpty())
            return topic;
    }
    return defaultTopic();
}

void KXHelpSystem::showHelp()
{
    KXOnlineHelpConfigRetriever* retriever = KXOnlineHelpConfig::instance()->retriever();
    QWidget* asking = QApplication::activeWindow();
    // The help window itself asks for nothing but the start page.
    if (myDialog && asking == myDialog)
        asking = nullptr;
    const QUrl url = retriever ? retriever->helpUrl(topicOf(asking)) : QUrl();
    emit helpShown(url);
    showInDialogOrSayMissing(url, QCoreApplication::translate("KXHelpSystem", "Hilfe"),
                             QCoreApplication::translate("KXHelpSystem",
                                                         "Die Online-Hilfe ist nicht verfügbar: Für diese Installation "
                                                         "ist kein Server eingerichtet, der sie bereitstellt."));
}

void KXHelpSystem::showNews()
{
    KXOnlineHelpConfigRetriever* retriever = KXOnlineHelpConfig::instance()->retriever();
    const QUrl url = retriever ? retriever->helpUrl(newsTopic()) : QUrl();
    showInDialogOrSayMissing(url, QCoreApplication::translate("KXHelpSystem", "Neuigkeiten"),
                             QCoreApplication::translate("KXHelpSystem",
                                                         "Die Neuigkeiten sind nicht verfügbar: Für diese Installation "
                                                         "ist kein Server eingerichtet, der sie bereitstellt."));
}

void KXHelpSystem::showInDialogOrSayMissing(const QUrl& url, const QString& title, const QString& missing)
{
    if (url.isValid() && !url.isEmpty()) {
        showInDialog(url);
        return;
    }
    // A link may ask for a page that this installation cannot give: say so
    // instead of doing nothing.
    KXRequest().information(title, missing);
}

void KXHelpSystem::showInDialog(const QUrl& url)
{
    // Shown in the program, so that help needs no browser of the desktop;
    // its links lead from topic to topic inside the window.
    if (!myDialog) {
        myDialog = new KXBrowserDialog(nullptr, true, true);
        myDialog->setObjectName(QStringLiteral("KXHelpDialog"));
        myDialog->setAttribute(Qt::WA_DeleteOnClose);
        myDialog->setWindowTitle(QCoreApplication::translate("KXHelpSystem", "Hilfe"));
    }
    myDialog->setUrl(url);
    myDialog->show();
    myDialog->raise();
    myDialog->activateWindow();
}
