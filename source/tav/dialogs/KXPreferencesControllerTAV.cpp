#include "KXPreferencesControllerTAV.h"

#include "KXAPMDataBase.h"
#include "KXApplicationConfig.h"
#include "KXApplicationController.h"
#include "KXAreaSettingController.h"
#include "KXBasisSettings.h"
#include "KXCSSSkinManager.h"
#include "KXFotoSettings.h"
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

namespace {
const int PREFERENCES_SKIN_GROUP = 1;
const qint64 PREFERENCES_SPOT_COLOR_ADD_ONS = 0x800000;

// The libraries whose notes the program must show, then the spell checker's.
QStringList preferencesCopyrightLines()
{
    return {QStringLiteral("Qt 5.15, Copyright (C) The Qt Company Ltd. (LGPL 3)"),
            QStringLiteral("Exiv2, Copyright (C) Andreas Huggel and the Exiv2 authors (GPL 2)"),
            QStringLiteral("libheif, Copyright (C) struktur AG (LGPL 3)"), KXSpellChecker::instance()->copyright()};
}
}

int KXPreferencesControllerTAV::exec(KXPreferencesType type, bool flag)
{
    const int externalServices = KXFotoSettings::instance()->visibleExternalServices();
    const KXAreaDecoration decoration = KXModelBaseSettings::instance()->defaultAreaDecoration();
    const int result = showDialog(type, flag);
    // Also after cancel: the spell-check box switches checking at once.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (editor->model())
        editor->areaSettingController()->setSyntaxHighlightingEnabled(KXTextSettings::instance()->spellChecking());
    if (KXFotoSettings::instance()->visibleExternalServices() != externalServices)
        KXApplicationController::instance()->reloadFotoSourceControllers();
    const KXAreaDecoration newDecoration = KXModelBaseSettings::instance()->defaultAreaDecoration();
    if (newDecoration != decoration)
        KXPhotoFunDialogFactory::instance()->setDefaultAreaDecoration(newDecoration);
    return result;
}

KXPreferencesDialog* KXPreferencesControllerTAV::createDialog()
{
    QWidget* mainWindow = KXMainWindow::exists() ? KXMainWindow::instance() : nullptr;
    auto* dialog = new KXPreferencesDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint);
    QWidget* tabs = dialog->parentOfTabs();

    auto* general = new KXPreferencesBoxCompositum(tabs, 1);
    if (KXCSSSkinManager::instance()->hasSkins(PREFERENCES_SKIN_GROUP))
        general->addItem(new KXPreferencesSkin(general));
    general->addItem(new KXPreferencesGeneral(general));
    general->addItem(new KXPreferencesStartScreen(general));
    general->addItem(new KXPreferencesSlideShow(general));
    general->addItem(new KXPreferencesFotoEditor(general));
    general->addItem(new KXPreferencesProactiveHelp(general));
    dialog->addTab(tr("Allgemein", "TABTITLE"), QStringLiteral("ico_opt_directories"), general);

    auto* sources = new KXPreferencesBoxCompositum(tabs, 4);
    sources->addItem(new KXPreferencesFotoHome(sources));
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
    system->addItem(new KXPreferencesThumbnail(system));
    system->addItem(new KXPreferencesCleanVBK(system));
    system->addItem(new KXPreferencesImageProcessing(system));
    dialog->addTab(tr("System", "TABTITLE"), QStringLiteral("ico_opt_velocity"), system);

    auto* network = new KXPreferencesBoxCompositum(tabs, 128);
    auto* proxy = new KXPreferencesProxy(network);
    network->addItem(proxy);
    network->addItem(new KXPreferencesNetworkingTest(network, proxy));
    network->addItem(new KXPreferencesServerAddress(network));
    dialog->addTab(tr("Netzwerk", "TABTITLE"), QStringLiteral("ico_opt_network"), network);

    addLegalTab(dialog);
    addServiceTab(dialog);
    dialog->addTab(tr("Informationen", "TABTITLE"), QStringLiteral("ico_opt_info_program"),
                   new KXPreferencesAbout(tabs));
    dialog->showPage(1, false);
    return dialog;
}

void KXPreferencesControllerTAV::addLegalTab(KXPreferencesDialog* dialog)
{
    auto* legal = new KXPreferencesTabCompositum(dialog->parentOfTabs(), 0);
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
    support->setKeyAccountChangeEnabled(keyAccountChangeAllowed());
    connect(support, &KXPreferencesCustomerSupport::closePriceList, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::closeDialog);
    connect(KXOrderGroup::instance(), &KXOrderGroup::orderContentChanged, support,
            [this] { emitEnableKeyAccountChange(); });
    connect(KXApplicationController::instance(), &KXApplicationController::programModeChanged, support,
            [this] { emitEnableKeyAccountChange(); });
    connect(this, &KXPreferencesControllerTAV::enableKeyAccountChange, support,
            &KXPreferencesCustomerSupport::setKeyAccountChangeEnabled);
    dialog->addTab(tr("Service", "TABTITLE"), QStringLiteral("ico_opt_info_support"), support);
}

bool KXPreferencesControllerTAV::keyAccountChangeAllowed() const
{
    return KXApplicationController::instance()->currentModeID() == 1 && KXOrderGroup::instance()->isEmpty();
}

void KXPreferencesControllerTAV::emitEnableKeyAccountChange() const
{
    emit enableKeyAccountChange(keyAccountChangeAllowed());
}
