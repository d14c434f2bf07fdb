/*
 * Builds the single consent page anew on each call, so its texts follow the translation installed
 * at that moment.
 */
#include "KXWelcomeWizardData.h"

#include "KXGUIWidgetsConfig.h"

#include <QCoreApplication>

QList<KXWelcomeWizardPage> KXWelcomeWizardData::data()
{
    KXWelcomeWizardPage page;
    page.image = KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("usage_data_info"), 'a');
    page.headline = QCoreApplication::translate("KXWelcomeWizardData", "Bitte unterstützen Sie uns dabei, <br> besser zu werden!");
    // The German text is the lookup key together with the context name: changing it here loses its
    // translation until the translation files follow. Its HTML markup has to survive translation.
    page.text = QCoreApplication::translate("KXWelcomeWizardData",
                                            "Gerne würden wir Ihre allgemeinen Nutzungsdaten auswerten.<br>"
                                            "Hiermit helfen Sie uns,&nbsp;unseren Service zu verbessern.");
    page.closeIcon = KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_button_close"));
    page.note = QCoreApplication::translate("KXWelcomeWizardData",
                                            "Sie können Ihre Entscheidung unter Optionen → Rechtliches →  "
                                            "Datenschutzerklärung jederzeit ändern.");
    return {page};
}
