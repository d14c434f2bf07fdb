#pragma once

#include <QDialog>
#include <QUrl>

class KXWebView;
class QLabel;

// A web page in a dialog of its own. With followLinks the page may be
// browsed inside the dialog; without, a click on a link leaves the page
// where it is and only reports the address through linkActivated. With
// size adjustment the dialog takes the size of the loaded page, within the
// screen.
class KXBrowserDialog : public QDialog
{
    Q_OBJECT

public:
    KXBrowserDialog(QWidget* parent, bool withCloseButton, bool followLinks);
    ~KXBrowserDialog() override;

    void setAdjustSizeEnabled(bool enabled);
    bool adjustSizeEnabled() const { return myAdjustSize; }
    void setUrl(const QUrl& url);
    QUrl url() const { return myUrl; }
    // Null when the web engine is missing: the dialog then shows the address.
    KXWebView* webView() const { return myView; }

signals:
    void linkActivated(const QString& link);

private:
    void pageLoaded(bool ok);
    void pageUrlChanged(const QUrl& url);
    void adjustToContents(const QSize& contents);

    KXWebView* myView = nullptr;
    QLabel* myFallback = nullptr;
    QUrl myUrl;
    bool myFollowLinks;
    bool myAdjustSize = false;
};
