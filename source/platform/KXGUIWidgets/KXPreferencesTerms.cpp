/*
 * Builds a box around one of the provider's texts, chosen by page type, and can put the usage-data
 * question above it. The constructor settles once whether a web view or a plain note stands for
 * the text; a web view starts loading in showEvent. With the flag set, readFromConfig fills in the
 * stored answer, and writeToConfig stores a changed one and switches the usage log to match.
 * Without the flag both return at once, since the answer controls were never created.
 */
#include "KXPreferencesTerms.h"

#include "KXGeneralSettings.h"
#include "KXLogger.h"
#include "KXOnlineHelpConfig.h"
#include "KXWebView.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The stored values of the answer, used as button ids too; any other value counts as not yet
// decided.
const int DECISION_YES = 1;
const int DECISION_NO = 2;

QString titleOf(KXPreferencesType type)
{
    switch (type) {
    case 256:
        return KXPreferencesTerms::tr("Datenschutzerklärung");
    case 512:
        return KXPreferencesTerms::tr("Allgemeine Geschäftsbedingungen");
    default:
        return KXPreferencesTerms::tr("Impressum");
    }
}

QString decisionStateText(int decision)
{
    if (decision == DECISION_YES)
        return KXPreferencesTerms::tr("Ihre Entscheidung: Ja, Ihre allgemeinen Nutzungsdaten werden ausgewertet.");
    if (decision == DECISION_NO)
        return KXPreferencesTerms::tr("Ihre Entscheidung: Nein, Ihre allgemeinen Nutzungsdaten werden nicht "
                                      "ausgewertet.");
    return KXPreferencesTerms::tr("Sie haben noch nicht entschieden.");
}
}

// A type not listed falls to the imprint, as it does in titleOf. The two switches have to stay in
// step, or a title would stand above the wrong text.
QString KXPreferencesTerms::contentKey(KXPreferencesType type)
{
    switch (type) {
    case 256:
        return QStringLiteral("datenschutz");
    case 512:
        return QStringLiteral("agb");
    default:
        return QStringLiteral("impressum");
    }
}

KXPreferencesTerms::KXPreferencesTerms(QWidget* parent, KXPreferencesType type, bool flag)
    : KXPreferencesBox(parent, titleOf(type), type),
      myFlag(flag),
      myTextUrl(KXOnlineHelpConfig::instance()->copsContentUrl(contentKey(type)))
{
    setObjectName(QStringLiteral("KXPreferencesTerms%1").arg(type));
    auto* layout = new QVBoxLayout(this);
    // The layout must exist by now, because addDecisionControls fetches it through layout().
    // Adding the controls first places them above the text.
    if (myFlag)
        addDecisionControls();
    if (myTextUrl.isValid() && !myTextUrl.isEmpty())
        myView = KXWebView::createWebView(this);
    if (myView) {
        layout->addWidget(myView->widget(), 10);
        return;
    }
    // Without a content server (or a web engine) the text cannot be shown:
    // the box says where it comes from, and its address when there is one.
    QString note = tr("Dieser Text wird von Ihrem Anbieter bereitgestellt.");
    // Both %1 of the link take the address, escaped so that an ampersand in it is not read as
    // markup.
    if (!myTextUrl.isEmpty())
        note += QStringLiteral("<br>") + tr("Sie finden ihn unter %1.")
                                             .arg(QStringLiteral("<a href=\"%1\">%1</a>")
                                                      .arg(myTextUrl.toString().toHtmlEscaped()));
    auto* label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("termsNote"));
    label->setWordWrap(true);
    label->setOpenExternalLinks(true);
    layout->addWidget(label);
    layout->addStretch(1);
}

void KXPreferencesTerms::addDecisionControls()
{
    auto* box = new QGroupBox(tr("Allgemeine Nutzungsdaten"), this);
    box->setObjectName(QStringLiteral("usageDataDecision"));
    auto* boxLayout = new QVBoxLayout(box);
    auto* question = new QLabel(tr("Dürfen wir Ihre allgemeinen Nutzungsdaten auswerten? Dann geht das "
                                   "Programmprotokoll beim Beenden und mit jeder Bestellung an uns."),
                                box);
    question->setWordWrap(true);
    boxLayout->addWidget(question);
    myDecisionState = new QLabel(box);
    myDecisionState->setObjectName(QStringLiteral("usageDataDecisionState"));
    myDecisionState->setWordWrap(true);
    boxLayout->addWidget(myDecisionState);
    myYes = new QRadioButton(tr("Ja, gerne"), box);
    myYes->setObjectName(QStringLiteral("usageDataYes"));
    myNo = new QRadioButton(tr("Nein, danke"), box);
    myNo->setObjectName(QStringLiteral("usageDataNo"));
    // The group is a child of the box and exclusive by default; readFromConfig finds it again
    // through myYes.
    auto* group = new QButtonGroup(box);
    group->addButton(myYes, DECISION_YES);
    group->addButton(myNo, DECISION_NO);
    boxLayout->addWidget(myYes);
    boxLayout->addWidget(myNo);
    static_cast<QVBoxLayout*>(layout())->addWidget(box);
}

void KXPreferencesTerms::readFromConfig()
{
    if (!myFlag)
        return;
    const int decision = KXGeneralSettings::instance()->sendLogOnShutDownDecision().value();
    // This line tells the stored answer, not the button just clicked, so it changes only with the
    // next read.
    myDecisionState->setText(decisionStateText(decision));
    // Not yet decided leaves both unchecked, which an exclusive group
    // allows only while it is switched off.
    QButtonGroup* group = myYes->group();
    group->setExclusive(false);
    myYes->setChecked(decision == DECISION_YES);
    myNo->setChecked(decision == DECISION_NO);
    group->setExclusive(true);
}

void KXPreferencesTerms::writeToConfig()
{
    // With neither button checked the question stays open, and nothing is stored.
    if (!myFlag || (!myYes->isChecked() && !myNo->isChecked()))
        return;
    KXGeneralSettings* settings = KXGeneralSettings::instance();
    const bool yes = myYes->isChecked();
    // An answer equal to the stored one ends here, so accepting the dialog again adds no further
    // line to the log.
    if (settings->sendLogOnShutDownDecision().value() == (yes ? DECISION_YES : DECISION_NO))
        return;
    // The same record as the answer to the question at the first start.
    // The usage log keeps only lines written while it is on: the line of
    // the change goes in after a yes has switched it on, before a no
    // switches it off.
    settings->setSendTrackingDataToBrix(yes);
    KXLogger* logger = KXLogger::instance();
    if (yes)
        logger->setLogging(true);
    logger->legacyLog(
        QStringLiteral("TAV LOGDECISION:%1 SOURCE:preferences").arg(yes ? QStringLiteral("yes") : QStringLiteral("no")));
    if (!yes)
        logger->setLogging(false);
}

void KXPreferencesTerms::showEvent(QShowEvent* event)
{
    KXPreferencesBox::showEvent(event);
    // Only a page that is looked at is asked for.
    if (myView && !myLoaded) {
        // Remembered so that coming back to the tab keeps the page instead of loading it anew.
        myLoaded = true;
        myView->load(myTextUrl);
    }
}
