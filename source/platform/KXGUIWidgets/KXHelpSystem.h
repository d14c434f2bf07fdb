#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QUrl>

// The program's help: opens the online help's start address in the
// system browser (the address comes from the program's help provider).
class KXHelpSystem : public QObject, public KXSingleton<KXHelpSystem>
{
    Q_OBJECT
    friend class KXSingleton<KXHelpSystem>;

public:
    // The property of a window that names the help topic shown for it.
    static const char* helpSystemTopicPropertyName() { return "helpSystemTopic"; }

public slots:
    void showHelp();

signals:
    void helpShown(const QUrl& url);

private:
    KXHelpSystem() = default;
};
