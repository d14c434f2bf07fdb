/*
 * Drives a wizard through screen objects, each of which may supply one page of the base class's
 * stack. newScreen() registers a screen and its page; navigation looks for the nearest page on the
 * path and hands it to showPage(), which makes it current, updates the status area and calls the
 * screen's hooks. Which pages are on the path is asked anew at each step, so answers given on one
 * screen can change what follows. The base class calls back here to learn whether a page is final
 * or has a predecessor.
 */
#include "KXWizard.h"

#include "KXLogger.h"
#include "KXWizardScreen.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

class KXWizard::Private
{
public:
    // Guarded pointers: a screen deleted elsewhere leaves a null entry, so loops test each entry
    // before using it.
    QList<QPointer<KXWizardScreen>> screens;
};

KXWizard::KXWizard(KXWizardAbstractOptions options, const QString& name, QWidget* parent)
    : KXWizardAbstract(options, name, parent), d(std::make_unique<Private>())
{
}

KXWizard::~KXWizard()
{
    // Screens go before the dialog's widgets: their destructors may still
    // reach their pages.
    for (const QPointer<KXWizardScreen>& screen : qAsConst(d->screens))
        delete screen.data();
}

KXWizardScreen* KXWizard::findWizardScreen(QWidget* page) const
{
    // Without this test a null page would match a screen that has no page.
    if (!page)
        return nullptr;
    for (const QPointer<KXWizardScreen>& screen : d->screens)
        if (screen && screen->widget() == page)
            return screen;
    return nullptr;
}

int KXWizard::indexOfScreen(KXWizardScreen* screen) const
{
    return screen ? indexOf(screen->widget()) : -1;
}

KXWizardScreen* KXWizard::currentScreen() const
{
    return findWizardScreen(currentPage());
}

// Follows the page order of the stack. Pages without a screen and screens without a page are left
// out.
QList<KXWizardScreen*> KXWizard::screens() const
{
    QList<KXWizardScreen*> list;
    for (int i = 0; i < pageCount(); ++i)
        if (KXWizardScreen* screen = findWizardScreen(page(i)))
            list << screen;
    return list;
}

bool KXWizard::checkOverallStatus()
{
    bool complete = true;
    for (const QPointer<KXWizardScreen>& screen : qAsConst(d->screens)) {
        if (screen && !screen->widget()) {
            KXLogger::instance()->log(
                QStringLiteral("Wizard %1: screen %2 has no page").arg(objectName(), screen->metaObject()->className()));
            complete = false;
        }
    }
    checkWindowControls();
    return complete;
}

void KXWizard::resetStatus()
{
    for (const QPointer<KXWizardScreen>& screen : qAsConst(d->screens))
        if (screen)
            screen->setStatus(KXWizardStatusWidget::Constructed);
}

// The wizard finishes only when its current screen agrees.
void KXWizard::accept()
{
    KXWizardScreen* screen = currentScreen();
    if (screen && !screen->accept())
        return;
    QDialog::accept();
}

void KXWizard::reject()
{
    QDialog::reject();
}

void KXWizard::showPage(QWidget* page)
{
    // Also catches null, for which indexOf() gives -1; gotoPage() relies on this for a screen
    // without a page.
    if (indexOf(page) < 0)
        return;
    KXWizardScreen* screen = findWizardScreen(page);
    setCurrentPageWidget(page);
    statusWidget()->setCurrentStep(screen ? int(screen->statusId()) : -1);
    if (screen) {
        setStatusBarText(screen->statusText(), screen->statusIcon());
        screen->setStatus(KXWizardStatusWidget::Shown);
        screen->atShow();
    }
    // Runs after atShow(), so that the state of Next reflects what the screen set up there.
    checkIntegrity();
    if (!screen)
        return;
    screen->afterShow();
    // By the time the event loop turns, the screen may be deleted or the wizard may be on another
    // page; autoRun() is then dropped.
    QPointer<KXWizardScreen> shown(screen);
    QTimer::singleShot(0, this, [this, shown] {
        if (shown && currentScreen() == shown)
            shown->autoRun();
    });
}

void KXWizard::removePage(QWidget* page)
{
    // Must be read before takePage(), which clears the current page.
    const bool wasCurrent = page && page == currentPage();
    KXWizardScreen* screen = findWizardScreen(page);
    takePage(page);
    if (screen) {
        d->screens.removeAll(screen);
        // Deferred, so that a screen can have its page removed from within one of its own methods.
        screen->deleteLater();
    }
    if (wasCurrent)
        gotoFirstPage();
}

void KXWizard::back()
{
    KXWizardScreen* screen = currentScreen();
    // The target is chosen before atBack() runs, and atBack() is not called when there is nowhere
    // to go.
    const int previous = indexOfPreviousAppropriatePage();
    if (previous < 0)
        return;
    if (screen)
        screen->atBack();
    showPage(page(previous));
}

void KXWizard::next()
{
    KXWizardScreen* screen = currentScreen();
    if (screen && !screen->atNextWrapper())
        return;
    // Looked up after atNextWrapper(), which may have changed the path. From page 1, with page 2
    // no longer appropriate, the search skips it and gives 3.
    const int following = indexOfNextAppropriatePage();
    if (following < 0)
        return;
    if (screen)
        screen->setStatus(KXWizardStatusWidget::Done);
    showPage(page(following));
}

void KXWizard::skip()
{
    const int following = indexOfNextAppropriatePage();
    if (following >= 0)
        showPage(page(following));
}

void KXWizard::setBackEnabled(QWidget* page, bool enabled)
{
    setPageBackEnabled(page, enabled);
}

void KXWizard::setFinishEnabled(QWidget* page, bool enabled)
{
    setPageFinishEnabled(page, enabled);
}

// For a page with a screen this lasts until the next checkIntegrity(), which overwrites the flag
// with the screen's answer.
void KXWizard::setNextEnabled(QWidget* page, bool enabled)
{
    setPageNextEnabled(page, enabled);
}

void KXWizard::setNextVisible(QWidget* page, bool visible)
{
    setPageNextVisible(page, visible);
}

void KXWizard::setNavigationVisible(QWidget* page, bool visible)
{
    setPageNavigationVisible(page, visible);
}

void KXWizard::setSummaryBarVisible(QWidget* page, bool visible)
{
    setPageSummaryBarVisible(page, visible);
}

void KXWizard::backToScreenForStatus(KXWizardStatusWidget::Id id)
{
    for (int i = 0; i < pageCount(); ++i) {
        KXWizardScreen* screen = findWizardScreen(page(i));
        if (screen && screen->statusId() == id && appropriate(page(i))) {
            showPage(page(i));
            return;
        }
    }
}

void KXWizard::cancelPressed()
{
    if (KXWizardScreen* screen = currentScreen())
        screen->cancel();
    reject();
}

// Wizards that finish differently say so in accept(), which asks the
// screen once.
void KXWizard::okPressed()
{
    accept();
}

// A page without a screen counts as being on the path.
bool KXWizard::appropriate(QWidget* page) const
{
    KXWizardScreen* screen = findWizardScreen(page);
    return !screen || screen->appropriate();
}

// With no current page indexOf() gives -1, so the search starts at page 0; gotoFirstPage() and
// this method then find the same page.
int KXWizard::indexOfNextAppropriatePage() const
{
    for (int i = indexOf(currentPage()) + 1; i < pageCount(); ++i)
        if (appropriate(page(i)))
            return i;
    return -1;
}

int KXWizard::indexOfPreviousAppropriatePage() const
{
    for (int i = indexOf(currentPage()) - 1; i >= 0; --i)
        if (appropriate(page(i)))
            return i;
    return -1;
}

void KXWizard::newScreen(KXWizardScreen* screen, bool countsAsStep)
{
    if (!screen || d->screens.contains(screen))
        return;
    screen->setParent(this);
    d->screens << screen;
    connect(screen, &KXWizardScreen::updateStatus, statusWidget(), &KXWizardStatusWidget::setStatus);
    if (countsAsStep)
        statusWidget()->addStep(screen->statusId());
    // A screen without a page stays registered but cannot be reached by navigation;
    // checkOverallStatus() reports it.
    if (screen->widget())
        addPage(screen->widget());
}

void KXWizard::show()
{
    setVisible(true);
}

void KXWizard::checkIntegrity()
{
    QWidget* page = currentPage();
    KXWizardScreen* screen = currentScreen();
    if (page && screen)
        setPageNextEnabled(page, screen->checkIntegrity());
    // Needed for a page without a screen too, where the setter above was not called.
    checkWindowControls();
}

void KXWizard::gotoPage(KXWizardScreen* screen)
{
    if (screen)
        showPage(screen->widget());
}

bool KXWizard::isCurrentScreen(KXWizardScreen* screen)
{
    return screen && currentScreen() == screen;
}

// Compares the exact name from the meta object, including any namespace. The path is not checked,
// so this can also open a screen that Next would skip.
bool KXWizard::gotoPage(const QString& className)
{
    for (int i = 0; i < pageCount(); ++i) {
        KXWizardScreen* screen = findWizardScreen(page(i));
        if (screen && className == QLatin1String(screen->metaObject()->className())) {
            showPage(page(i));
            return true;
        }
    }
    return false;
}

// When no page is appropriate, the current page stays as it was.
void KXWizard::gotoFirstPage()
{
    for (int i = 0; i < pageCount(); ++i) {
        if (appropriate(page(i))) {
            showPage(page(i));
            return;
        }
    }
}

void KXWizard::resetData()
{
    resetStatus();
}

// A wizard that is hidden and shown again stays on its current screen, since a first page is
// chosen only when there is no current screen.
void KXWizard::setVisible(bool visible)
{
    // exec() shows the dialog without our show(): the first screen is
    // chosen here for both.
    if (visible && !currentScreen())
        gotoFirstPage();
    KXWizardAbstract::setVisible(visible);
}

bool KXWizard::hasPreviousPage() const
{
    return indexOfPreviousAppropriatePage() >= 0;
}

bool KXWizard::currentPageDeclaredFinal() const
{
    KXWizardScreen* screen = currentScreen();
    return screen && screen->final();
}

// True also for a screen that does not call itself final but has nothing after it: on page 1 of 4
// with pages 2 and 3 off the path, Finish takes the place of Next. This can change while the page
// is open.
bool KXWizard::currentPageIsFinal() const
{
    KXWizardScreen* screen = currentScreen();
    return screen && (screen->final() || indexOfNextAppropriatePage() < 0);
}
