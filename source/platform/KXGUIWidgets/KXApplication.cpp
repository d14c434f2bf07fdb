/*
 * Prepares the program at start-up and turns requests from outside into two signals, one for files
 * and one for deep links. Such requests come from three sources: file-open events of the system
 * through event(), the arguments of a later start through the instance channel, and a link stored
 * beforehand, which waits for executeDeepLink(). Nothing arrives from later starts until
 * listenForLaterStarts() has been called.
 */
#include "KXApplication.h"

#include "KXFileDialogFitting.h"
#include "KXGUIWidgetsConfig.h"
#include "KXInstanceChannel.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KXApplication::KXApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tav"));
    setOrganizationName(QStringLiteral("tav"));
    installGermanQtTranslations();
    KXGUIWidgetsConfig::setUpIconTheme();
    KXFileDialogFitting::install();
}

QTranslator* KXApplication::installGermanQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // "qt_de" names the catalogues of Qt's modules it depends on.
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                          folder)
        || !QCoreApplication::installTranslator(translator)) {
        qWarning().noquote() << "Qt's German translations not found in" << folder;
        delete translator;
        return nullptr;
    }
    return translator;
}

bool KXApplication::listenForLaterStarts(const QString& dataFolder)
{
    // The channel is made and connected once; calling this again reuses it, so a later start is
    // not reported twice.
    if (!myInstanceChannel) {
        myInstanceChannel = new KXInstanceChannel(this);
        connect(myInstanceChannel, &KXInstanceChannel::argumentsArrived, this, &KXApplication::takeLaterStart);
    }
    return myInstanceChannel->listen(dataFolder);
}

void KXApplication::takeLaterStart(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        const QUrl url(argument, QUrl::TolerantMode);
        // QUrl gives the scheme in lower case, so "TAV-x:y" matches too, while a plain path has no
        // scheme and goes on to the file test.
        if (url.scheme().startsWith(QLatin1String("tav-"))) {
            emit externalApplicationRequest(url);
            continue;
        }
        const QFileInfo file(argument);
        if (file.isFile() || (file.isDir() && file.suffix() == QLatin1String("xvbk")))
            emit fileOpenRequest(file.absoluteFilePath());
    }
    emit laterStartArrived(arguments);
}

void KXApplication::executeDeepLink()
{
    if (!myDeepLink.isValid())
        return;
    const QUrl link = myDeepLink;
    // Cleared before the signal, so a slot that calls back in here finds no pending link and
    // cannot send it twice.
    myDeepLink = QUrl();
    emit externalApplicationRequest(link);
}

bool KXApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        auto* openEvent = static_cast<QFileOpenEvent*>(event);
        if (!openEvent->file().isEmpty())
            emit fileOpenRequest(openEvent->file());
        else if (openEvent->url().isValid())
            emit externalApplicationRequest(openEvent->url());
        return true;
    }
    return QApplication::event(event);
}
