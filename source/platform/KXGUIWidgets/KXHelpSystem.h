#pragma once

#include "KXBrowserDialog.h"
#include "KXSingleton.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QWidget;

// The program's help: shows the help page of the active window's topic
// (the start page of the help when it names none) in a help window of
// the program's own, whose links lead on to the other pages. The address
// comes from the program's help provider. The window is reused while it
// is open; a program without a web engine shows the address instead.
class KXHelpSystem : public QObject, public KXSingleton<KXHelpSystem>
{
    Q_OBJECT
    friend class KXSingleton<KXHelpSystem>;

public:
    // The property of a window that names the help topic shown for it.
    static const char* helpSystemTopicPropertyName() { return "helpSystemTopic"; }
    static QString defaultTopic() { return QStringLiteral("index"); }
    // The topic of the widget or of the nearest of its parents that names
    // one; the default topic when none does.
    static QString topicOf(const QWidget* widget);
    // The help window while it is open.
    KXBrowserDialog* dialog() const { return myDialog; }
    // Shows a page of the help provider in the help window.
    void showInDialog(const QUrl& url);
    // The page in the help window, or the message that it is missing.
    void showInDialogOrSayMissing(const QUrl& url, const QString& title, const QString& missing);

    static QString newsTopic() { return QStringLiteral("neuigkeiten"); }

public slots:
    void showHelp();
    // The provider's news page in the help window.
    void showNews();

signals:
    void helpShown(const QUrl& url);

private:
    KXHelpSystem() = default;

    QPointer<KXBrowserDialog> myDialog;
};
