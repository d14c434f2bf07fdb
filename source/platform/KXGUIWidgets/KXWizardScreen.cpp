/*
 * Gives a wizard step its default answers and passes its requests on to the wizard. Until a
 * derived screen overrides them, the hooks let the wizard go on and do no work of their own. The
 * wizard and the page are held through guarded pointers, so a request made after either is gone is
 * dropped. Next and Back settings are filed under the page and can be made while another page
 * shows; tooltip and status bar are touched only while this page is the current one.
 */
#include "KXWizardScreen.h"

#include "KXLogger.h"
#include "KXWizard.h"

#include <QPushButton>
#include <QWidget>

KXWizardScreen::KXWizardScreen(KXWizard* wizard, KXWizardStatusWidget::Id statusId)
    : QObject(wizard), myWizard(wizard), myStatusId(statusId)
{
}

// The guarded pointer reads null once the page was deleted by its parent, so a page is not deleted
// twice.
KXWizardScreen::~KXWizardScreen()
{
    // A page never handed to a wizard has no other owner.
    if (myWidget && !myWidget->parent())
        delete myWidget;
}

bool KXWizardScreen::atNext()
{
    return true;
}

// An override may call atNextShowingNextButtonText() here; doing so from atNext() would recurse,
// as that helper calls atNext() itself.
bool KXWizardScreen::atNextWrapper()
{
    return atNext();
}

void KXWizardScreen::atBack() {}

bool KXWizardScreen::atShow()
{
    return true;
}

void KXWizardScreen::afterShow() {}

bool KXWizardScreen::autoRun()
{
    return false;
}

bool KXWizardScreen::appropriate()
{
    return true;
}

void KXWizardScreen::setStatus(KXWizardStatusWidget::Status status)
{
    myStatus = status;
    // The status is stored first, so a slot that asks status() gets the new value. The signal also
    // goes out when the status is unchanged.
    emit updateStatus(myStatusId, status);
}

bool KXWizardScreen::checkIntegrity()
{
    return true;
}

void KXWizardScreen::cancel() {}

bool KXWizardScreen::accept()
{
    return true;
}

QWidget* KXWizardScreen::widget() const
{
    return myWidget;
}

void KXWizardScreen::setWidget(QWidget* page)
{
    myWidget = page;
}

KXWizard* KXWizardScreen::wizard() const
{
    return myWizard;
}

void KXWizardScreen::logThis(const QString& line) const
{
    KXLogger::instance()->legacyLog(line);
}

void KXWizardScreen::setNextButtonText(const QString& text)
{
    if (myWizard && myWidget)
        myWizard->setNextButtonText(myWidget, text);
}

void KXWizardScreen::setNextButtonTooltip(bool show, const QString& tooltip)
{
    // Nothing is stored here: a tooltip set while another page shows is lost, unlike the status
    // text and icon.
    if (myWizard && isCurrent())
        myWizard->nextButton()->setToolTip(show ? tooltip : QString());
}

void KXWizardScreen::setNextEnabled(bool enabled)
{
    if (myWizard && myWidget)
        myWizard->setNextEnabled(myWidget, enabled);
}

void KXWizardScreen::setBackEnabled(bool enabled)
{
    if (myWizard && myWidget)
        myWizard->setBackEnabled(myWidget, enabled);
}

void KXWizardScreen::setCancelEnabled(bool enabled)
{
    if (myWizard)
        myWizard->cancelButton()->setEnabled(enabled);
}

void KXWizardScreen::setFinal(bool final)
{
    myFinal = final;
    if (myWizard && isCurrent())
        myWizard->checkWindowControls();
}

void KXWizardScreen::finished()
{
    setStatus(KXWizardStatusWidget::Done);
    if (myWizard && myWidget)
        myWizard->setFinishEnabled(myWidget, true);
    // A screen that works by itself (the order run) ends by going on: left
    // standing, it would wait for a click on "Weiter" nobody is asked for.
    if (myWizard && isCurrent())
        myWizard->next();
}

void KXWizardScreen::cancelWizard()
{
    if (myWizard)
        myWizard->cancelPressed();
}

void KXWizardScreen::setHeadingText(const QString& text)
{
    if (myWizard)
        myWizard->setHeadingText(text);
}

void KXWizardScreen::setStatusText(const QString& text)
{
    // Kept even when the page is not current, so statusText() can supply it later.
    myStatusText = text;
    if (myWizard && isCurrent())
        myWizard->setStatusBarText(myStatusText, myStatusIcon);
}

void KXWizardScreen::setStatusIcon(const QPixmap& icon)
{
    myStatusIcon = icon;
    if (myWizard && isCurrent())
        myWizard->setStatusBarText(myStatusText, myStatusIcon);
}

bool KXWizardScreen::atNextShowingNextButtonText(const QString& text)
{
    // Events handled during atNext() may delete the button; the guarded pointer makes the second
    // check below reliable.
    QPointer<QPushButton> next = myWizard ? myWizard->nextButton() : nullptr;
    if (!next)
        return atNext();
    const QString normal = next->text();
    next->setText(text);
    // atNext() may block the event loop; the new text must be on screen first.
    next->repaint();
    const bool goOn = atNext();
    if (next)
        next->setText(normal);
    return goOn;
}

bool KXWizardScreen::isCurrent() const
{
    // Callers check myWizard first, as it is dereferenced here. A screen without a page is not
    // current, even if the wizard has no current page either.
    return myWidget && myWizard->currentPage() == myWidget;
}
