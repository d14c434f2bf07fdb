/*
 * Shows the help settings as check boxes and writes them back through the shared
 * KXProActiveHelpSettings instance. Three boxes mirror stored decisions; the fourth is an order to
 * reset the tours, carried out on writing and not stored itself. A decision can be something other
 * than yes or no, which a check box cannot show, so reading has to settle on one of the two.
 */
#include "KXPreferencesProactiveHelp.h"

#include "KXProActiveHelpSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
// The hints and news are shown unless the user said no; "ask" counts as shown.
bool proactiveHintShown(const KXDecision& decision)
{
    // Compared with no instead of being turned into a bool, so each value other than no gives
    // true.
    return decision.value() != KXDecision::fromBool(false).value();
}
}

KXPreferencesProactiveHelp::KXPreferencesProactiveHelp(QWidget* parent)
    : KXPreferencesBox(parent, tr("Hilfe")),
      myContextHelp(new QCheckBox(tr("Hinweise zum aktuellen Arbeitsschritt einblenden", "CHECKBOX"), this)),
      myNews(new QCheckBox(tr("Neuigkeiten im Editor anzeigen", "CHECKBOX"), this)),
      myHideCompletedTours(new QCheckBox(tr("Abgeschlossene Rundgänge nicht erneut anbieten", "CHECKBOX"), this)),
      myResetTours(new QCheckBox(tr("Alle Rundgänge wieder von vorn anbieten", "CHECKBOX"), this))
{
    setObjectName(QStringLiteral("KXPreferencesProactiveHelp"));
    myContextHelp->setObjectName(QStringLiteral("contextHelpCheckBox"));
    myNews->setObjectName(QStringLiteral("newsCheckBox"));
    myHideCompletedTours->setObjectName(QStringLiteral("hideCompletedToursCheckBox"));
    myResetTours->setObjectName(QStringLiteral("resetToursCheckBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myContextHelp);
    layout->addWidget(myNews);
    layout->addWidget(myHideCompletedTours);
    layout->addWidget(myResetTours);
}

void KXPreferencesProactiveHelp::readFromConfig()
{
    KXProActiveHelpSettings* settings = KXProActiveHelpSettings::instance();
    myContextHelp->setChecked(proactiveHintShown(settings->showContextSensitiveHelp()));
    myNews->setChecked(proactiveHintShown(settings->showNews()));
    // The rule that undecided counts as shown is for hints and news only; here toBool decides.
    myHideCompletedTours->setChecked(settings->dontShowToursIfCompleted().toBool());
    // A one-time action, done on accept only.
    myResetTours->setChecked(false);
}

void KXPreferencesProactiveHelp::writeToConfig()
{
    KXProActiveHelpSettings* settings = KXProActiveHelpSettings::instance();
    // Writing leaves a plain yes or no: an "ask" was read as ticked and, if the box is left alone,
    // goes back as yes.
    settings->setShowContextSensitiveHelp(KXDecision::fromBool(myContextHelp->isChecked()));
    settings->setShowNews(KXDecision::fromBool(myNews->isChecked()));
    settings->setDontShowToursIfCompleted(KXDecision::fromBool(myHideCompletedTours->isChecked()));
    // Runs only when the box is ticked, so an ordinary accept keeps the tours as they are.
    if (myResetTours->isChecked()) {
        settings->clearCompletedTours();
        settings->removeTourPositions();
        // Cleared after the reset, so another write does not reset the tours again.
        myResetTours->setChecked(false);
    }
}
