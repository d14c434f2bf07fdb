#pragma once

#include "KXDialog.h"
#include "KXLocrMapConfig.h"

#include <QString>
#include <QUrl>

class KXWebView;
class QGridLayout;

// Lets the user choose the section of a legacy map on the map service's
// page. The page hands the chosen section back through its script
// function getPrintMapUrl(); without an answer there the dialog stays open.
class KXLocrMapDialog : public KXDialog
{
    Q_OBJECT

public:
    // Page that sends the browser on to %1 at once; %2 is its body.
    static const QString REDIRECT_WEBPAGE;

    KXLocrMapDialog();

    void setMapConfig(const KXLocrMapConfig& config);
    KXLocrMapConfig getMapConfig() const { return myMapConfig; }
    QUrl locrBaseUrl() const;
    QUrl locrFullUrl() const;
    // nullptr when web pages cannot be shown (the web engine module is missing).
    KXWebView* webView() const { return myWebView; }

    // Takes the section the page shows; false when the page gave none.
    bool copyValuesToMapConfig();
    void tryToAccept();
    void changeNetworkSettings();
    KXDialogConfig createConfig() const;
    void setupUi(QWidget* widget);

protected:
    void buttonClicked(int theButton) override;

private:
    void showMapUnavailable(QGridLayout* grid);

    KXLocrMapConfig myMapConfig;
    KXWebView* myWebView = nullptr;
};
