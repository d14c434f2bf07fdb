#include "KXApplication.h"

#include <QFileOpenEvent>

KXApplication::KXApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tav"));
    setOrganizationName(QStringLiteral("tav"));
}

void KXApplication::executeDeepLink()
{
    if (!myDeepLink.isValid())
        return;
    const QUrl link = myDeepLink;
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
