/*
 * Gives the order screens their shared behaviour: status text and icon, the text of the Next
 * button and access to the typed wizard. Every status change goes through updateStatusWidget,
 * which asks the wizard's order processor by screen id and branch. The Next text changes in
 * atNextWrapper while the screen works and is set anew in afterShow.
 */
#include "KXOrderWizardScreen.h"

#include "KXLogger.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"

#include <QPushButton>
#include <QScrollArea>

KXOrderWizardScreen::KXOrderWizardScreen(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                         KXOrderProcessor::OrderWizardScreenId screenId)
    : KXWizardScreen(wizard, statusId)
    , myScreenId(screenId)
{
    // The wizard is the context object of the connection, so the lambda cannot run after the
    // wizard is gone.
    if (wizard)
        connect(this, &KXWizardScreen::updateStatus, wizard, [wizard] { emit wizard->updateStatus(); });
    updateStatusWidget(KXWizardStatusWidget::Constructed);
}

// A screen in a wizard of another kind is a programming error; it is logged
// and answered with null (every caller checks it) rather than ending the
// program with the user's work in it.
KXOrderWizard* KXOrderWizardScreen::orderWizard() const
{
    // A screen without any wizard also gives null, but without a log line.
    auto* orderWizard = qobject_cast<KXOrderWizard*>(wizard());
    if (!orderWizard && wizard())
        KXLogger::instance()->log(QStringLiteral("Der Wizard ist kein OrderWizard %1").arg(metaObject()->className()));
    return orderWizard;
}

KXClientStrategyException KXOrderWizardScreen::clientStrategyException() const
{
    return KXOrderingDetails::instance()->clientStrategyException();
}

QWidget* KXOrderWizardScreen::createWidgetOnScrollArea(QWidget* parent)
{
    auto* scrollArea = new QScrollArea(parent);
    auto* inner = new QWidget(scrollArea);
    scrollArea->setWidget(inner);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the screen's page, so widget() returns it and not the inner widget
    // handed back.
    setWidget(scrollArea);
    return inner;
}

void KXOrderWizardScreen::updateStatusWidget(KXWizardStatusWidget::Status status)
{
    KXOrderWizard* wizard = orderWizard();
    // Without an order processor the status display stays as it is.
    if (!wizard || !wizard->orderProcessor())
        return;
    const KXOrderProcessor* processor = wizard->orderProcessor();
    setStatusText(processor->statusText(myScreenId, status, wizard->inNetBranch(), wizard->inCDPOSBranch()));
    const QIcon icon = processor->statusIcon(myScreenId, wizard->inNetBranch(), wizard->inCDPOSBranch());
    setStatusIcon(icon.isNull() ? QPixmap() : icon.pixmap(32, 32));
}

void KXOrderWizardScreen::setStatus(KXWizardStatusWidget::Status status)
{
    // Text and icon are renewed before the base class takes over the status.
    updateStatusWidget(status);
    KXWizardScreen::setStatus(status);
}

bool KXOrderWizardScreen::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreen"));
    return true;
}

void KXOrderWizardScreen::afterShow()
{
    if (wizard() && widget())
        wizard()->nextButton()->setText(wizard()->nextButtonText(widget()));
}

bool KXOrderWizardScreen::atNextWrapper()
{
    return atNextShowingNextButtonText(
        tr("Bitte warten", "BUTTON Wizard is processing input, Next-Button displays 'waiting'"));
}

bool KXOrderWizardScreen::appropriate()
{
    return true;
}
