#pragma once

#include <QApplication>
#include <QUrl>

class QTranslator;

// The program's application object. Besides QApplication it takes file-open
// requests and deep links ("tav-" addresses) and hands them on.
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

signals:
    void fileOpenRequest(QString path);
    void externalApplicationRequest(const QUrl& url);

protected:
    bool event(QEvent* event) override;

private:
    QUrl myDeepLink;
};
