/*
 * Shows the map service's page in a dialog and turns the section picked there into a map
 * configuration. setMapConfig() keeps a configuration and loads a small page that forwards to the
 * service address, with that configuration in its query. Ok asks the loaded page by script for its
 * section; a usable answer replaces the kept configuration, is remembered in the editor settings
 * and closes the dialog. setupUi() runs in the constructor and may leave the web view null, in
 * which case Ok is disabled.
 */
#include "KXLocrMapDialog.h"

#include "KXApplicationLocale.h"
#include "KXArticle.h"
#include "KXDialogBase.h"
#include "KXDialogController.h"
#include "KXDialogHeadline.h"
#include "KXEditorSettings.h"
#include "KXJavaScriptExecutor.h"
#include "KXKeyAccount.h"
#include "KXLocrServiceAddress.h"
#include "KXMainWindowHandle.h"
#include "KXMoney.h"
#include "KXPhotoFunController.h"
#include "KXPreferencesControllerTAV.h"
#include "KXSquish.h"
#include "KXWebView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

// %1 lands in a quoted attribute, so the address must be escaped for HTML before it is filled in.
const QString KXLocrMapDialog::REDIRECT_WEBPAGE = QStringLiteral(
    "<html><head><meta http-equiv=\"Refresh\" content=\"0; url=%1\"></head><body>%2</body></html>");

namespace {

const QSize MAXIMUM_SIZE(1050, 750);
const QSize PAGE_SIZE(980, 600);

// Made before the dialog is: its base takes it.
KXDialogConfig sectionDialogConfig()
{
    const Qt::Alignment bottomCentre = Qt::AlignHCenter | Qt::AlignBottom;
    QList<KXHeadlineItem> items;
    for (KXHeadlineItemType type :
         {KXHeadlineItemTitle, KXHeadlineItemSpacer, KXHeadlineItemPriceList, KXHeadlineItemHelp})
        items << KXHeadlineItem(type, bottomCentre);
    return KXDialogConfig(KXHeadlineConfig(items, QString(), nullptr, 0, 0, -1), KXDialogConfig::WithHeadline,
                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
                          QDialogButtonBox::Ok);
}

// QUrlQuery takes values in percent-encoded form. A plus sign would otherwise pass through as it
// is, and form decoding reads it as a space; here it becomes %2B. The result is pure ASCII, so
// Latin-1 loses nothing.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

KXArticle editedArticle()
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    return editor->model() ? editor->article() : KXArticle();
}

} // namespace

KXLocrMapDialog::KXLocrMapDialog()
    : KXDialog(sectionDialogConfig(), KXMainWindowHandle::mainWindow(), QStringLiteral("Dia"))
{
    KXSquish::setObjectName(this, QStringLiteral("locrMapDialog"));
    setupUi(mainArea());
    setMaximumSize(MAXIMUM_SIZE);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Kartenausschnitt wählen"));
    renameOkButton(tr("Übernehmen", "BUTTON"));
    // The RestoreDefaults button is only borrowed: under this label buttonClicked() sends it to
    // changeNetworkSettings(), and nothing is reset.
    renameButton(QDialogButtonBox::RestoreDefaults, tr("Netzwerkeinstellungen ändern", "BUTTON"));
    if (KXDialogHeadline* headline = headlineBar()) {
        connect(headline, &KXDialogHeadline::priceListRequested, this,
                [] { KXPhotoFunController::instance()->dialogController()->showPriceList(); });
    }
    KXDialogBase::resizeDialogToPreferredGeometry(this);
}

KXDialogConfig KXLocrMapDialog::createConfig() const
{
    return sectionDialogConfig();
}

void KXLocrMapDialog::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("KXLocrMapDialog"));
    widget->resize(PAGE_SIZE);
    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    myWebView = KXWebView::createWebView(widget);
    if (!myWebView) {
        showMapUnavailable(grid);
        return;
    }
    QWidget* page = myWebView->widget();
    page->setObjectName(QStringLiteral("myWebView"));
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // A new policy has this flag off, so it is carried over from the page's old policy before that
    // is replaced.
    policy.setHeightForWidth(page->sizePolicy().hasHeightForWidth());
    page->setSizePolicy(policy);
    grid->addWidget(page, 0, 0);
}

// Disabling Ok keeps the buttons from reaching copyValuesToMapConfig(), which hands the web view
// straight to the script executor.
void KXLocrMapDialog::showMapUnavailable(QGridLayout* grid)
{
    auto* notice = new QLabel(tr("<center><b>Die Karte kann nicht angezeigt werden.</b><br><br>Ein Teil des Programms "
                                 "zur Anzeige von Webseiten fehlt. Bitte installieren Sie das Programm neu.</center>"),
                              grid->parentWidget());
    notice->setObjectName(QStringLiteral("mapUnavailableNotice"));
    notice->setWordWrap(true);
    grid->addWidget(notice, 0, 0);
    // Without a page there is no section to take.
    if (QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);
}

QUrl KXLocrMapDialog::locrBaseUrl() const
{
    return KXLocrServiceAddress::baseUrl();
}

QUrl KXLocrMapDialog::locrFullUrl() const
{
    QUrl url = locrBaseUrl();
    QUrlQuery query;
    // Replaces the whole item list, so it has to come before the items added below; after them it
    // would drop them.
    query.setQueryItems(myMapConfig.createLocrMapDialogQuery());
    query.addQueryItem(QStringLiteral("language"), encoded(KXApplicationLocale::name()));
    query.addQueryItem(QStringLiteral("keyaccount"), encoded(KXKeyAccount::instance()->keyAccountId()));
    const KXArticle mapAddOn = editedArticle().findMapAddOn();
    if (mapAddOn.isValid())
        query.addQueryItem(QStringLiteral("price"),
                           encoded(mapAddOn.price().fullText(true, true, false) + tr("*")));
    url.setQuery(query);
    return url;
}

// Keeps the configuration even without a web view, so that getMapConfig() still returns it. The
// assignment comes first because locrFullUrl() builds its query from myMapConfig.
void KXLocrMapDialog::setMapConfig(const KXLocrMapConfig& config)
{
    myMapConfig = config;
    if (!myWebView)
        return;
    // The encoded address can be full of percent signs. Address and hint therefore go into the
    // redirect page with a single arg() call: in a chain, a piece such as %20 from the address
    // could be taken for a place marker by the second call.
    const QString address = locrFullUrl().toString(QUrl::FullyEncoded).toHtmlEscaped();
    const QString hint =
        tr("<center><br><b>F&uuml;r dieses Angebot ist eine Internetverbindung erforderlich.</b><br><br>Sollte "
           "dieser Text l&auml;nger stehen bleiben, &uuml;berpr&uuml;fen Sie bitte Ihre Netzwerkeinstellungen in "
           "den Optionen und stellen Sie sicher, dass eine Verbindung ins Internet m&ouml;glich ist.<br><br><small>"
           "<a href=\"%1\">Hier</a> geht es weiter.</center>")
            .arg(address);
    // Without a configured service the hint stays: nothing is sent anywhere.
    if (locrBaseUrl().host().isEmpty())
        myWebView->setHtml(QStringLiteral("<html><body>%1</body></html>").arg(hint));
    else
        myWebView->setHtml(REDIRECT_WEBPAGE.arg(address, hint));
}

void KXLocrMapDialog::buttonClicked(int theButton)
{
    if (theButton == QDialogButtonBox::Ok)
        tryToAccept();
    else if (theButton == QDialogButtonBox::RestoreDefaults)
        changeNetworkSettings();
    else
        reject();
}

// Works in steps that may each fail: script answer, URL, configuration. myMapConfig is assigned
// only after the last of them, so a false result leaves the earlier configuration untouched.
bool KXLocrMapDialog::copyValuesToMapConfig()
{
    const QVariant answer = KXJavaScriptExecutor(myWebView).execute(QStringLiteral("getPrintMapUrl()"));
    if (!answer.isValid())
        return false;
    const QUrl url(answer.toString());
    if (!url.isValid() || url.isEmpty())
        return false;
    const KXLocrMapConfig config = KXLocrMapConfig::createFrom(url);
    if (config.isDefault())
        return false;
    myMapConfig = config;
    return true;
}

void KXLocrMapDialog::tryToAccept()
{
    // Without a section from the page (not reached, no answer) the dialog
    // stays open and nothing is stored.
    if (!copyValuesToMapConfig())
        return;
    KXEditorSettings::instance()->setLastLocrMapConfig(myMapConfig);
    accept();
}

void KXLocrMapDialog::changeNetworkSettings()
{
    // Only an answer of 1 loads the page again, so that it is fetched under the new settings. The
    // dialog stays open in either case.
    if (KXPreferencesControllerTAV::instance()->exec(128, false) == 1 && myWebView)
        myWebView->reload();
}
