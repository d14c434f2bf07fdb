#pragma once

#include <QApplication>
#include <QUrl>

class KXInstanceChannel;
class QTranslator;

// The program's application object. Besides QApplication it takes file-open
// requests and deep links ("tav-" addresses) and hands them on: those the
// system sends, and those of a later start of the program with the same
// data folder (KXInstanceChannel), which hands its start-up arguments over
// and ends.
class KXApplication : public QApplication
{
    Q_OBJECT

public:
    KXApplication(int& argc, char** argv);

    void setDeepLink(const QUrl& url) { myDeepLink = url; }
    QUrl deepLink() const { return myDeepLink; }
    // Hands a pending deep link to whoever listens, once.
    void executeDeepLink();
    // Qt's own texts (standard dialogs, buttons, error texts) in German, from
    // the system's Qt translations; owned by the application object. Null,
    // and logged, when they are not installed.
    static QTranslator* installGermanQtTranslations();
    // Takes the start-up arguments of later starts with this data folder:
    // each file and bundle folder (".xvbk") becomes a fileOpenRequest, each
    // "tav-" address an externalApplicationRequest, and then
    // laterStartArrived() carries all of them. False when the folder's
    // socket cannot be opened (later starts then find no one to answer).
    bool listenForLaterStarts(const QString& dataFolder);

signals:
    void fileOpenRequest(QString path);
    void externalApplicationRequest(const QUrl& url);
    // A later start handed its arguments over (none: it was started plain).
    void laterStartArrived(const QStringList& arguments);

protected:
    bool event(QEvent* event) override;

private:
    void takeLaterStart(const QStringList& arguments);

    QUrl myDeepLink;
    KXInstanceChannel* myInstanceChannel = nullptr;
};
