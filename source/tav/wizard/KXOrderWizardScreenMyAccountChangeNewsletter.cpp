/*
 * Edits the notification settings as check boxes and sends them when they differ from the customer
 * record. The boxes themselves hold the state: the lock is not stored in a field but read from the
 * objection box each time. atShow fills the boxes before applying the lock, and checkIntegrity
 * applies it again before comparing, so a tick in the objection box takes effect on the other
 * boxes at the next check.
 */
#include "KXOrderWizardScreenMyAccountChangeNewsletter.h"

#include "KXCustomer.h"
#include "KXCustomerWidgetHandlerCheckBox.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"

#include <QGridLayout>
#include <memory>

namespace {
const int ADVERTISING_OBJECTION = 9;
const int NOTIFICATION_KINDS[] = {10, 11, 12};

// The caller owns what getWidgetHandler returns. A handler of another type is deleted here and
// null is returned, so callers must test the result; a null handler passes through harmlessly, as
// deleting null does nothing.
std::unique_ptr<KXCustomerWidgetHandlerCheckBox> notificationBoxHandler(QWidget* page, const KXCustomerFieldType& kind)
{
    KXCustomerWidgetHandler* handler = KXCustomer::instance()->getWidgetHandler(page, kind);
    auto* box = dynamic_cast<KXCustomerWidgetHandlerCheckBox*>(handler);
    if (!box)
        delete handler;
    return std::unique_ptr<KXCustomerWidgetHandlerCheckBox>(box);
}
}

KXOrderWizardScreenMyAccountChangeNewsletter::KXOrderWizardScreenMyAccountChangeNewsletter(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    auto* page = new QWidget(wizard);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(20);
    grid->setRowStretch(0, 1);
    // The three kinds take rows 1 to 3, row 4 is a gap of at least 20 pixels and row 5 holds the
    // objection. A fourth kind would land in the gap, and a fifth would share row 5 with the
    // objection, so the fixed rows must move with the list.
    int row = 1;
    for (int kind : NOTIFICATION_KINDS)
        createInputLine(page, grid, KXCustomerFieldType(kind), row++, 0, false);
    grid->setRowMinimumHeight(4, 20);
    createInputLine(page, grid, KXCustomerFieldType(ADVERTISING_OBJECTION), 5, 0, false);
    grid->setRowStretch(6, 2);
    setWidget(page);
}

bool KXOrderWizardScreenMyAccountChangeNewsletter::advertisingIsLocked()
{
    const auto handler = notificationBoxHandler(widget(), KXCustomerFieldType(ADVERTISING_OBJECTION));
    return handler && handler->checkState() == Qt::Checked;
}

void KXOrderWizardScreenMyAccountChangeNewsletter::updateNewsletterCB(const KXCustomerFieldType& kind, bool locked)
{
    const auto handler = notificationBoxHandler(widget(), kind);
    if (!handler)
        return;
    // Locking removes the tick, but unlocking merely enables the box again: a tick lost to the
    // lock does not come back by itself.
    if (locked)
        handler->setCheckState(Qt::Unchecked);
    handler->setEnabled(!locked);
}

void KXOrderWizardScreenMyAccountChangeNewsletter::updateNewsletterCBs()
{
    const bool locked = advertisingIsLocked();
    for (int kind : NOTIFICATION_KINDS)
        updateNewsletterCB(KXCustomerFieldType(kind), locked);
}

bool KXOrderWizardScreenMyAccountChangeNewsletter::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeNewsletter"));
    // Set once the page belongs to the wizard, which keeps the text per page.
    setNextButtonText(tr("Änderung übernehmen", "BUTTON"));
    setStatus(KXWizardStatusWidget::Shown);
    KXCustomer::instance()->copyToScreen(widget(), QString(), false, false);
    updateNewsletterCBs();
    emit statusChanged();
    return true;
}

bool KXOrderWizardScreenMyAccountChangeNewsletter::checkIntegrity()
{
    // The lock must be applied first because it can change boxes that the comparison reads. With
    // the objection and kind 10 both ticked, kind 10 is cleared before the page is compared with
    // the record.
    updateNewsletterCBs();
    return !KXCustomer::instance()->isSameAsOnScreen(widget(), QString());
}

bool KXOrderWizardScreenMyAccountChangeNewsletter::atNext()
{
    if (!checkIntegrity())
        return true;
    // The action is given no box values, so they have to be in the customer record before it is
    // created.
    KXCustomer::instance()->copyFromScreen(widget(), false, QString());
    KXNetworkingController update(KXNetworkingFactory::createUserUpdateAction(QString()));
    return update.run();
}
