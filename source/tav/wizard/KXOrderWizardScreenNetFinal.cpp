/*
 * Shows the confirmation of a sent order and lets the customer print it, save it as PDF or open a
 * deposit form. atShow renders the confirmation into a temporary file and loads that file into a
 * web view, or hands the text to a text browser when no web view can be created. Both displays
 * report followed links to handleUrlChanged, which accepts only addresses of that same file. The
 * print and save actions reach the web view through this screen's own signals, so they can be set
 * up long before the view exists.
 */
#include "KXOrderWizardScreenNetFinal.h"

#include "KXActionRegistry.h"
#include "KXBasisSettings.h"
#include "KXCloudServiceConfig.h"
#include "KXOrderGroup.h"
#include "KXOrderRendererOrderConfirmation.h"
#include "KXOrderWizard.h"
#include "KXPlatformIndependent.h"
#include "KXRequestDiskAccess.h"
#include "KXWebView.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

KXOrderWizardScreenNetFinal::KXOrderWizardScreenNetFinal(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::NET_FINAL)
    , myConfirmationFile(KXBasisSettings::instance()->temporaryDirectory() + QDir::separator()
                         + QStringLiteral("orderconfirmation_XXXXXX.html"))
{
    auto* page = new QWidget(wizard);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createScrollArea(page));
    setWidget(page);
    configureButtons();
}

// Called by the constructor and again by atShow. With the upload allowed another step can follow,
// so the button only gets a new text; otherwise the screen is marked as the final one.
void KXOrderWizardScreenNetFinal::configureButtons()
{
    // The order is sent: stepping back would only reach the finished
    // processing screen.
    setBackEnabled(false);
    if (KXCloudServiceConfig::instance()->postOrderUploadToBrixPicVaultsAllowed())
        setNextButtonText(tr("Fertig", "BUTTON"));
    else
        setFinal(true);
}

bool KXOrderWizardScreenNetFinal::appropriate()
{
    // Once shown, stepping never comes back to it.
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch() && !myShown;
}

void KXOrderWizardScreenNetFinal::afterShow()
{
    setStatus(KXWizardStatusWidget::Done);
}

QWidget* KXOrderWizardScreenNetFinal::createScrollArea(QWidget* parent)
{
    auto* scrollArea = new QScrollArea(parent);
    scrollArea->setWidgetResizable(true);
    auto* inner = new QWidget(scrollArea);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(5);
    // Both actions must be fetched before createWebEngineView runs further down, because it adds
    // them to the context menu of the frame.
    myPrintAction = KXActionRegistry::instance()->action(76);
    mySaveAction = KXActionRegistry::instance()->action(77);
    connect(myPrintAction, &QAction::triggered, this, &KXOrderWizardScreenNetFinal::printContent);
    connect(mySaveAction, &QAction::triggered, this, &KXOrderWizardScreenNetFinal::save);
    // The buttons take columns 1 and 2 of row 0. The thanks label and the web view frame below
    // span the same two columns, while columns 0 and 3 stay empty as side margins.
    int column = 1;
    for (QAction* action : {myPrintAction, mySaveAction}) {
        auto* button = new QToolButton(inner);
        button->setDefaultAction(action);
        grid->addWidget(button, 0, column++, Qt::AlignRight);
    }
    auto* thanks = new QLabel(tr("<font size=\"12\">Vielen Dank für Ihre Bestellung!</font>"), inner);
    thanks->setObjectName(QStringLiteral("ManyThanksLabel"));
    grid->addWidget(thanks, 1, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(createWebEngineView(inner), 2, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 10);
    scrollArea->setWidget(inner);
    return scrollArea;
}

QFrame* KXOrderWizardScreenNetFinal::createWebEngineView(QWidget* parent)
{
    myWebViewFrame = new QFrame(parent);
    myWebViewFrame->setFrameStyle(6);
    auto* layout = new QVBoxLayout(myWebViewFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    myWebViewFrame->setContextMenuPolicy(Qt::ActionsContextMenu);
    myWebViewFrame->addAction(myPrintAction);
    myWebViewFrame->addAction(mySaveAction);
    return myWebViewFrame;
}

// Creates the view at the first call and returns the same one afterwards, so the signals are
// connected once. If creation fails the result is null and myWebView stays null, so the next show
// tries again.
KXWebView* KXOrderWizardScreenNetFinal::ensureWebView()
{
    if (myWebView)
        return myWebView;
    myWebView = KXWebView::createWebView(myWebViewFrame);
    if (!myWebView)
        return nullptr;
    QWidget* view = myWebView->widget();
    view->setObjectName(QStringLiteral("OrderWizardScreenNetFinalWebView"));
    // The view covers the frame, so it needs the same actions for its own context menu.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addAction(myPrintAction);
    view->addAction(mySaveAction);
    myWebViewFrame->layout()->addWidget(view);
    connect(myWebView, &KXWebView::loadFinished, this, &KXOrderWizardScreenNetFinal::resizeWebView);
    connect(myWebView, &KXWebView::urlChanged, this, &KXOrderWizardScreenNetFinal::handleUrlChanged);
    connect(this, &KXOrderWizardScreenNetFinal::printContent, myWebView, &KXWebView::print);
    connect(this, &KXOrderWizardScreenNetFinal::saveContent, myWebView, &KXWebView::printToPdf);
    return myWebView;
}

bool KXOrderWizardScreenNetFinal::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenNetFinal"));
    // Handing the page to the wizard forgot the button's settings.
    configureButtons();
    KXWebView* view = ensureWebView();
    const KXAPMStatus status = orderWizard()->apmStatus();
    const KXOrderRendererOrderConfirmation renderer;
    // QTemporaryFile makes the file readable by its owner only.
    QUrl url;
    QString html;
    // The file has to be open before rendering, because its name is fixed only then and the
    // renderer needs the address.
    if (myConfirmationFile.open()) {
        url = QUrl::fromLocalFile(myConfirmationFile.fileName());
        html = renderer.render(status, url);
        // A later show opens the same file again. Without the cut, a shorter confirmation would
        // leave the tail of the longer one behind it.
        myConfirmationFile.resize(0);
        myConfirmationFile.write(html.toUtf8());
        // Closing flushes the text to disk before the view loads the file. The file itself stays
        // until the QTemporaryFile is destroyed.
        myConfirmationFile.close();
    } else {
        qWarning("Unable to open temporary file. Deposit form URLs wont work.");
        html = renderer.render(status, QUrl());
    }
    // The file is loaded by address so that the page has a local address for handleUrlChanged to
    // compare. Without a file the view gets the bare text.
    if (view && url.isValid())
        view->load(url);
    else if (view)
        view->setHtml(html);
    else
        showWithoutWebEngine(html, url);
    setStatus(KXWizardStatusWidget::Done);
    setCancelEnabled(false);
    // From here on appropriate() returns false.
    myShown = true;
    return true;
}

void KXOrderWizardScreenNetFinal::showWithoutWebEngine(const QString& html, const QUrl& baseUrl)
{
    // Without the web engine module the confirmation still shows, as rich
    // text whose links come back here.
    auto* browser = myWebViewFrame->findChild<QTextBrowser*>();
    // The browser is created once and found again by type at later shows, which then only replace
    // its text.
    if (!browser) {
        browser = new QTextBrowser(myWebViewFrame);
        browser->setObjectName(QStringLiteral("OrderWizardScreenNetFinalWebView"));
        // The browser must not follow links itself; it would try to load the address in place of
        // the confirmation. anchorClicked is emitted all the same.
        browser->setOpenLinks(false);
        myWebViewFrame->layout()->addWidget(browser);
        connect(browser, &QTextBrowser::anchorClicked, this, [this, baseUrl](const QUrl& link) {
            // Resolving gives a relative link the path of the confirmation file. A link of just
            // "?depositFormURL=1&shippingGroup=3" becomes the file's address with that query,
            // which passes the path test in handleUrlChanged.
            handleUrlChanged(baseUrl.resolved(link));
        });
    }
    browser->setHtml(html);
}

void KXOrderWizardScreenNetFinal::resizeWebView()
{
}

// Also called for the first load of the confirmation, which has no query and ends at the
// depositFormURL test. toLocalFile leaves the query out, so the path comparison holds with or
// without one.
void KXOrderWizardScreenNetFinal::handleUrlChanged(const QUrl& url) const
{
    // Only links of this screen's own confirmation ask for a deposit form.
    if (!url.isLocalFile() || myConfirmationFile.fileName().isEmpty()
        || QDir::cleanPath(url.toLocalFile()) != QDir::cleanPath(myConfirmationFile.fileName()))
        return;
    const QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("depositFormURL")) != QLatin1String("1"))
        return;
    // The link supplies just the number of the shipping group; the address to open comes from the
    // order group. A missing or non-numeric value becomes 0.
    const int group = query.queryItemValue(QStringLiteral("shippingGroup")).toInt();
    const QUrl formUrl = KXOrderGroup::instance()->depositFormUrl(KXShippingGroupId(group));
    // The address without its query and user part: these may carry the
    // customer's order token or login, which no log may hold.
    qDebug("%s", qPrintable(QStringLiteral("calling deposit form url for shipping group %1: %2")
                                .arg(group)
                                .arg(formUrl.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))));
    // A group without a valid form address is logged, but no browser is opened.
    if (formUrl.isValid())
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(formUrl.toString());
}

void KXOrderWizardScreenNetFinal::save()
{
    emit saveContent(KXRequestDiskAccess::instance()->getSaveFileName(3, tr("PDF-Files (*.pdf)"), tr("Sichern als..."),
                                                                      tr("Auftragsbestätigung.pdf")));
}
