/*
 * Builds the preferences dialog from boxes grouped under tabs and carries out what must follow
 * once it has closed. createDialog() assembles the tabs and leaves the legal and service tabs to
 * two helpers. The boxes work on shared settings objects, so exec() notes a few values before
 * showing the dialog and compares them afterwards to decide whether to reload the photo sources or
 * pass on a new decoration. The folder and cache boxes instead get store functions that apply
 * their change themselves. While the dialog is open, the service tab follows the program mode and
 * the cart through signals.
 */
#include "KXImageLoaderInfo.h"
#include "KXPreferencesControllerTAV.h"

#include "KXAPMDataBase.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXAreaSettingController.h"
#include "KXBasisSettings.h"
#include "KXCSSSkinManager.h"
#include "KXFotoCacheManager.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoSettings.h"
#include "KXGenericKeyAccountController.h"
#include "KXMainWindow.h"
#include "KXModelBaseSettings.h"
#include "KXOrderGroup.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunDialogFactory.h"
#include "KXPreferencesABK.h"
#include "KXPreferencesAbout.h"
#include "KXPreferencesBoxCompositum.h"
#include "KXPreferencesCleanVBK.h"
#include "KXPreferencesCloud.h"
#include "KXPreferencesCopyright.h"
#include "KXPreferencesCustomerSupport.h"
#include "KXPreferencesDialog.h"
#include "KXPreferencesDoubleClick.h"
#include "KXPreferencesEditor.h"
#include "KXPreferencesExplorer.h"
#include "KXPreferencesFotoEditor.h"
#include "KXPreferencesFotoHome.h"
#include "KXPreferencesGeneral.h"
#include "KXPreferencesGeoLocation.h"
#include "KXPreferencesImageProcessing.h"
#include "KXPreferencesInsertFotos.h"
#include "KXPreferencesNetworkingTest.h"
#include "KXPreferencesProactiveHelp.h"
#include "KXPreferencesProxy.h"
#include "KXPreferencesRedEye.h"
#include "KXPreferencesServerAddress.h"
#include "KXPreferencesSkin.h"
#include "KXPreferencesSlideShow.h"
#include "KXPreferencesSpellchecker.h"
#include "KXPreferencesSpotColor.h"
#include "KXPreferencesStartScreen.h"
#include "KXPreferencesTabCompositum.h"
#include "KXPreferencesTempDir.h"
#include "KXPreferencesTerms.h"
#include "KXPreferencesThumbnail.h"
#include "KXPriceListDialogController.h"
#include "KXSpellChecker.h"
#include "KXSpellCheckerConfig.h"
#include "KXTextSettings.h"

#include <QApplication>
#include <QPair>

namespace {
const int PREFERENCES_SKIN_GROUP = 1;
const qint64 PREFERENCES_SPOT_COLOR_ADD_ONS = 0x800000;

// The photo browser's sort option and its direction.
QPair<int, bool> photoBrowserSorting()
{
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    // The direction is looked up for the option in force, so the pair changes when either part
    // does: (3, true) differs from (3, false) as well as from (4, true).
    return qMakePair(settings->sortOption(), settings->isAscending(settings->sortOption()));
}

// A folder the person chose is theirs: the browser opens it from now on.
void storePicturesHome(const QString& folder)
{
    KXFotoSettings* settings = KXFotoSettings::instance();
    settings->setPicturesHome(folder);
    settings->setPicturesHomeWasChosenByUser(true);
    settings->saveSettings();
    // The reload is needed here because exec() compares only the external services and the
    // sorting, and would not notice a new folder. It comes last so that the sources find the new
    // folder already set.
    KXApplicationController::instance()->reloadFotoSourceControllers();
}

// The photo cache takes the new bound at once, not only at the next start.
void storePhotoCacheSize(int kilobytes)
{
    KXFotoSettings::instance()->setMaxCacheSize(kilobytes);
    KXFotoSettings::instance()->saveSettings();
    // The setting is in kilobytes, the cache bound in bytes. The cast must come before the
    // multiplication: 2097152 KB times 1024 is 2147483648, one more than a 32-bit int can hold.
    KXFotoCacheManager::setMaximumCacheSize(qint64(kilobytes) * 1024);
}

// The libraries whose notes the program must show, then the spell checker's.
QStringList preferencesCopyrightLines()
{
    return KXImageLoaderInfo().copyrights() << KXSpellChecker::instance()->copyright();
}
}

int KXPreferencesControllerTAV::exec(KXPreferencesType type, bool flag)
{
    // These three values must be read before showDialog(), because afterwards the settings objects
    // already hold whatever the boxes wrote. Comparing the copies with the new state spares the
    // boxes from reporting their changes.
    const int externalServices = KXFotoSettings::instance()->visibleExternalServices();
    const QPair<int, bool> sorting = photoBrowserSorting();
    const KXAreaDecoration decoration = KXModelBaseSettings::instance()->defaultAreaDecoration();
    const int result = showDialog(type, flag);
    // Also after cancel: the spell-check box switches checking at once.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    // The area setting controller is used only with a product open; without one there are no text
    // areas on which to switch the checking.
    if (editor->model())
        editor->areaSettingController()->setSyntaxHighlightingEnabled(KXTextSettings::instance()->spellChecking());
    // The browser sorts while it loads: a new order needs a reload as well.
    if (KXFotoSettings::instance()->visibleExternalServices() != externalServices || photoBrowserSorting() != sorting)
        KXApplicationController::instance()->reloadFotoSourceControllers();
    const KXAreaDecoration newDecoration = KXModelBaseSettings::instance()->defaultAreaDecoration();
    // The factory hears of the decoration only when it differs from the copy taken before the
    // dialog, so an unchanged default is not set again.
    if (newDecoration != decoration)
        KXPhotoFunDialogFactory::instance()->setDefaultAreaDecoration(newDecoration);
    return result;
}

KXPreferencesDialog* KXPreferencesControllerTAV::createDialog()
{
    // Opened from a modal window (the order wizard's links to the terms),
    // the dialog stands above that window: with the main window as parent
    // it would lift the main window over the wizard.
    QWidget* parent = QApplication::activeModalWidget();
    // exists() is asked first so that instance() is not called without a main window. If there is
    // neither a modal window nor a main window, the parent stays null and the dialog becomes a
    // window of its own.
    if (!parent && KXMainWindow::exists())
        parent = KXMainWindow::instance();
    auto* dialog = new KXPreferencesDialog(parent, Qt::Dialog | Qt::WindowTitleHint);
    QWidget* tabs = dialog->parentOfTabs();

    auto* general = new KXPreferencesBoxCompositum(tabs, 1);
    // Conditions like this one are evaluated while the dialog is being built. A box left out here
    // does not appear later in the same dialog, even if the condition changes meanwhile.
    if (KXCSSSkinManager::instance()->hasSkins(PREFERENCES_SKIN_GROUP))
        general->addItem(new KXPreferencesSkin(general));
    general->addItem(new KXPreferencesGeneral(general));
    general->addItem(new KXPreferencesStartScreen(general));
    general->addItem(new KXPreferencesSlideShow(general));
    general->addItem(new KXPreferencesFotoEditor(general));
    general->addItem(new KXPreferencesProactiveHelp(general));
    dialog->addTab(tr("Allgemein", "TABTITLE"), QStringLiteral("ico_opt_directories"), general);

    auto* sources = new KXPreferencesBoxCompositum(tabs, 4);
    auto* fotoHome = new KXPreferencesFotoHome(sources);
    // The box receives one function to read the folder and one to store it. Storing goes through
    // storePicturesHome(), which also marks the folder as chosen by the person and reloads the
    // photo sources.
    fotoHome->setStore([] { return KXFotoSettings::instance()->picturesHome(); }, &storePicturesHome);
    sources->addItem(fotoHome);
    sources->addItem(new KXPreferencesCloud(sources));
    sources->addItem(new KXPreferencesExplorer(sources));
    dialog->addTab(tr("Fotoquellen", "TABTITLE"), QStringLiteral("ico_opt_pictures"), sources);

    auto* editor = new KXPreferencesBoxCompositum(tabs, 8);
    editor->addItem(new KXPreferencesEditor(editor));
    if (KXSpellCheckerConfig::instance()->spellCheckingFeatureActive())
        editor->addItem(new KXPreferencesSpellchecker(editor));
    if (KXAPMDataBase::instance()->existsAnyAddOn(KXArticleClass(PREFERENCES_SPOT_COLOR_ADD_ONS)))
        editor->addItem(new KXPreferencesSpotColor(editor));
    editor->addItem(new KXPreferencesDoubleClick(editor));
    if (KXBasisSettings::instance()->runsInMasterMode())
        editor->addItem(new KXPreferencesGeoLocation(editor));
    dialog->addTab(tr("Editor", "TABTITLE"), QStringLiteral("ico_opt_editor"), editor);

    auto* photos = new KXPreferencesBoxCompositum(tabs, 16);
    photos->addItem(new KXPreferencesRedEye(photos));
    photos->addItem(new KXPreferencesABK(photos));
    photos->addItem(new KXPreferencesInsertFotos(photos));
    dialog->addTab(tr("Fotos", "TABTITLE"), QStringLiteral("ico_opt_pictures"), photos);

    auto* system = new KXPreferencesBoxCompositum(tabs, 64);
    system->addItem(new KXPreferencesTempDir(system));
    auto* thumbnail = new KXPreferencesThumbnail(system);
    // Both functions work in kilobytes; the conversion to bytes happens only inside
    // storePhotoCacheSize(), on the way to the cache manager.
    thumbnail->setStore([] { return KXFotoSettings::instance()->maxCacheSize(); }, &storePhotoCacheSize);
    system->addItem(thumbnail);
    system->addItem(new KXPreferencesCleanVBK(system));
    system->addItem(new KXPreferencesImageProcessing(system));
    dialog->addTab(tr("System", "TABTITLE"), QStringLiteral("ico_opt_velocity"), system);

    auto* network = new KXPreferencesBoxCompositum(tabs, 128);
    // The proxy box is created before the networking test because the test takes a pointer to it
    // in its constructor.
    auto* proxy = new KXPreferencesProxy(network);
    network->addItem(proxy);
    auto* networkingTest = new KXPreferencesNetworkingTest(network, proxy);
    network->addItem(networkingTest);
    // The target function set below captures this pointer, so the address box must live as long as
    // the test can still ask for its target. Both are created with the same parent.
    auto* serverAddress = new KXPreferencesServerAddress(network);
    network->addItem(serverAddress);
    // The test reaches the address the person has just typed, before storing it.
    networkingTest->setTarget([serverAddress] { return serverAddress->shownAddress(); });
    dialog->addTab(tr("Netzwerk", "TABTITLE"), QStringLiteral("ico_opt_network"), network);

    addLegalTab(dialog);
    addServiceTab(dialog);
    dialog->addTab(tr("Informationen", "TABTITLE"), QStringLiteral("ico_opt_info_program"),
                   new KXPreferencesAbout(tabs));
    // The page is selected after the last addTab(), when the whole set of tabs is in place.
    dialog->showPage(1, false);
    return dialog;
}

// The legal texts are pages of a nested tab widget instead of boxes below one another, so each
// gets its own title through addPreferencesTab().
void KXPreferencesControllerTAV::addLegalTab(KXPreferencesDialog* dialog)
{
    auto* legal = new KXPreferencesTabCompositum(dialog->parentOfTabs(), 0);
    // Only the privacy page takes its last argument from the application configuration; the two
    // other terms pages pass a fixed false.
    legal->addPreferencesTab(new KXPreferencesTerms(legal, 256, KXApplicationConfig::instance()->allowLogOnShutdown()),
                             tr("Datenschutzerklärung"));
    legal->addPreferencesTab(new KXPreferencesTerms(legal, 512, false), tr("Allgemeine Geschäftsbedingungen"));
    legal->addPreferencesTab(new KXPreferencesTerms(legal, 1024, false), tr("Impressum"));
    legal->addPreferencesTab(new KXPreferencesCopyright(legal, preferencesCopyrightLines()), tr("Copyright-Hinweise"));
    dialog->addTab(tr("Rechtliches", "TABTITLE"), QStringLiteral("ico_opt_privacy_statement"), legal);
}

// The support box follows mode and cart while the dialog is open; the
// connections end with the box.
void KXPreferencesControllerTAV::addServiceTab(KXPreferencesDialog* dialog)
{
    auto* support = new KXPreferencesCustomerSupport(dialog->parentOfTabs());
    // The starting state is set directly, because the connections below report only later changes
    // of cart or mode.
    support->setKeyAccountChangeEnabled(keyAccountChangeAllowed());
    connect(support, &KXPreferencesCustomerSupport::closePriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::closeDialog);
    // A change of the cart runs through emitEnableKeyAccountChange() and the signal
    // enableKeyAccountChange to the setter of the box. The box is given as context object although
    // the lambda uses only this: the controller outlives the dialog, and without that context each
    // opening would leave another connection behind.
    connect(KXOrderGroup::instance(), &KXOrderGroup::orderContentChanged, support,
            [this] { emitEnableKeyAccountChange(); });
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, support,
            [this] { emitEnableKeyAccountChange(); });
    connect(this, &KXPreferencesControllerTAV::enableKeyAccountChange, support,
            &KXPreferencesCustomerSupport::setKeyAccountChangeEnabled);
    connect(support, &KXPreferencesCustomerSupport::changeKeyAccount, KXGenericKeyAccountController::instance(),
            &KXGenericKeyAccountController::selectKeyAccount);
    dialog->addTab(tr("Service", "TABTITLE"), QStringLiteral("ico_opt_info_support"), support);
}

bool KXPreferencesControllerTAV::keyAccountChangeAllowed() const
{
    // Both conditions are read afresh on each call: mode 1 with an item in the cart gives false,
    // and so does any other mode with an empty cart.
    return KXApplicationController::instance()->currentModeID() == 1 && KXOrderGroup::instance()->isEmpty();
}

// The state is worked out from both conditions, whichever of the two signals led here. Emptying
// the cart in a mode other than 1 therefore still reports false. The signal is declared const so
// that this const method can emit it.
void KXPreferencesControllerTAV::emitEnableKeyAccountChange() const
{
    emit enableKeyAccountChange(keyAccountChangeAllowed());
}
