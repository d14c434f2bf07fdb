#pragma once

#include "KXPreferencesBox.h"

#include <QUrl>

#include <functional>

class KXPreferencesProxy;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

// Tests the connection to the server with the settings of the proxy box
// beside it. The program says which address to test (the server address
// as the dialog shows it, before it is stored).
class KXPreferencesNetworkingTest : public KXPreferencesBox
{
    Q_OBJECT

public:
    KXPreferencesNetworkingTest(QWidget* parent, KXPreferencesProxy* proxy);
    KXPreferencesProxy* proxy() const { return myProxy; }
    void setTarget(const std::function<QUrl()>& target) { myTarget = target; }

    void writeToConfig() override {}
    // A result shown belongs to the last opening.
    void readFromConfig() override;

    QPushButton* testButton() const { return myTestButton; }
    QString resultText() const;

public slots:
    void startTest();

signals:
    void testFinished(bool reachable);

private:
    void finishTest(QNetworkReply* reply);

    KXPreferencesProxy* myProxy;
    std::function<QUrl()> myTarget;
    QNetworkAccessManager* myNetwork;
    QPushButton* myTestButton;
    QLabel* myResult;
};
