#pragma once

#include "KXPreferencesBox.h"

#include <QUrl>

class KXWebView;
class QLabel;
class QRadioButton;

// One legal text (type 256 privacy statement, 512 terms and conditions,
// 1024 imprint): the provider's page, which its content server holds
// beside the help pages, loaded when the tab is first shown. The flag says
// that the log may be sent on shutdown: the privacy statement then also
// shows the user's answer to the usage-data question and lets it be
// changed.
class KXPreferencesTerms : public KXPreferencesBox
{
    Q_OBJECT

public:
    KXPreferencesTerms(QWidget* parent, KXPreferencesType type, bool flag);
    bool flag() const { return myFlag; }

    // The content key of the provider's page for the type.
    static QString contentKey(KXPreferencesType type);
    // Where the provider's text is asked for; empty without a content server.
    QUrl textUrl() const { return myTextUrl; }
    KXWebView* webView() const { return myView; }
    QRadioButton* yesButton() const { return myYes; }
    QRadioButton* noButton() const { return myNo; }

    void readFromConfig() override;
    void writeToConfig() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addDecisionControls();

    bool myFlag;
    QUrl myTextUrl;
    KXWebView* myView = nullptr;
    bool myLoaded = false;
    QLabel* myDecisionState = nullptr;
    QRadioButton* myYes = nullptr;
    QRadioButton* myNo = nullptr;
};
