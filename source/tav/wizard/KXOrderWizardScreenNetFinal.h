#pragma once

#include "KXOrderWizardScreen.h"

#include <QTemporaryFile>
#include <QUrl>

class KXWebView;
class QAction;
class QFrame;

// Ends the online and the express order: thanks the customer and shows
// the order confirmation in a web view, with print and save-as-PDF. The
// confirmation is written to a private temporary file (0600, gone with the
// screen) so that its deposit-form links come back to this screen, which
// opens the recorded form address in the external browser. Followed by the
// cloud upload when the shop offers it, else the last screen.
class KXOrderWizardScreenNetFinal : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenNetFinal(KXOrderWizard* wizard);

    void afterShow() override;
    bool appropriate() override;
    // The file the confirmation was written to; empty before the show.
    QString confirmationFileName() const { return myConfirmationFile.fileName(); }
    KXWebView* webView() const { return myWebView; }
    QAction* printAction() const { return myPrintAction; }
    QAction* saveAction() const { return mySaveAction; }

public slots:
    bool atShow() override;
    void resizeWebView();
    void handleUrlChanged(const QUrl& url) const;
    void save();

signals:
    void printContent() const;
    void saveContent(const QString& fileName) const;

private:
    void configureButtons();
    QWidget* createScrollArea(QWidget* parent);
    QFrame* createWebEngineView(QWidget* parent);
    // The web engine is loaded only when a confirmation is shown.
    KXWebView* ensureWebView();
    void showWithoutWebEngine(const QString& html, const QUrl& baseUrl);

    KXWebView* myWebView = nullptr;
    QFrame* myWebViewFrame = nullptr;
    QTemporaryFile myConfirmationFile;
    bool myShown = false;
    QAction* myPrintAction = nullptr;
    QAction* mySaveAction = nullptr;
};
