/*
 * Shows the order with its current prices for a last look before buying, with coupon input,
 * newsletter consent and a status bar. atShow and every change of the coupon codes go through
 * updateAll, which requests the prices, rebuilds the summary and records in myPricesValid whether
 * the order may go on. Prices must be requested before the view is rebuilt, because the codes are
 * read from the coupon widget that the rebuild deletes. atNext redeems a coupon still waiting in
 * the input, checks terms and privacy policy, and stores a changed newsletter wish.
 */
#include "KXOrderWizardScreenOrderSummary.h"

#include "KXAppearanceConfig.h"
#include "KXBillRendererTextResource.h"
#include "KXCustomer.h"
#include "KXCustomerConfig.h"
#include "KXNetworkingActionCouponCheck.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderGroup.h"
#include "KXOrderRendererOrderSummary.h"
#include "KXOrderRendererWidget.h"
#include "KXOrderWizard.h"
#include "KXOrderWizardCouponInputWidget.h"
#include "KXOrderWizardStatusBar.h"
#include "KXOrderingDetails.h"
#include "KXRequestCommon.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const KXCustomerFieldType SUMMARY_NEWSLETTER_CONSENT(10);

// Reads "1" and "true" in any letter case as consent; everything else, an empty value included,
// counts as none. checkAcceptNewsletter writes "1" or "0".
bool summaryNewsletterConsent()
{
    const QString value = KXCustomer::instance()->get(SUMMARY_NEWSLETTER_CONSENT);
    return value == QLatin1String("1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// takeAt hands over the item but not its widget, so the widget is deleted separately. A nested
// layout is its own item: it is emptied first and then deleted by the same delete as the other
// items.
void clearSummaryLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        else if (QLayout* inner = item->layout())
            clearSummaryLayout(inner);
        delete item;
    }
}
}

KXOrderWizardScreenOrderSummary::KXOrderWizardScreenOrderSummary(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::OrderCheck, KXOrderProcessor::ORDER_SUMMARY)
{
    createScrollArea(wizard);
    configureNextButton();
    connect(this, &KXOrderWizardScreenOrderSummary::showTermsHint, wizard, &KXOrderWizard::showTermsHint);
    connect(this, &KXOrderWizardScreenOrderSummary::showPrivacyPoliciesHint, wizard,
            &KXOrderWizard::showPrivacyPolicyHint);
    wizard->checkIntegrity();
}

// Outside the net branch the button keeps its settings. Called from the constructor and again from
// atShow.
void KXOrderWizardScreenOrderSummary::configureNextButton()
{
    if (!orderWizard()->inNetBranch())
        return;
    setNextButtonText(tr("Jetzt kaufen", "BUTTON"));
    setNextButtonTooltip(false, tr("Bitte bestätigen Sie zuerst die AGB oberhalb dieses Buttons.", "BUTTON"));
}

KXOrderGroup* KXOrderWizardScreenOrderSummary::orderGroup() const
{
    return KXOrderGroup::instance();
}

bool KXOrderWizardScreenOrderSummary::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch();
}

// Each of the three conditions can block the order alone: an invalid order group, a deprecated
// product in it, or prices that could not be calculated.
bool KXOrderWizardScreenOrderSummary::checkIntegrity()
{
    return orderGroup()->isValid() && !orderGroup()->containsDeprecatedProducts() && myPricesValid;
}

void KXOrderWizardScreenOrderSummary::createScrollArea(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenOrderSummary"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenOrderSummary"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(5);
    grid->addItem(new QSpacerItem(0, 0), 0, 1);
    auto* headline = new QLabel(tr("Bestellung überprüfen"), page);
    headline->setProperty("cssstyle", QStringLiteral("order_headline"));
    grid->addWidget(headline, 1, 1, 1, 2, Qt::AlignCenter);
    grid->addItem(new QSpacerItem(0, 0), 2, 1);
    myScrollArea = new QScrollArea(page);
    myScrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    myScrollArea->setWidgetResizable(true);
    auto* inner = new QWidget(myScrollArea);
    inner->setProperty("cssstyle", QStringLiteral("OrderWizardBackground"));
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(5);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    mySummaryWidget = new QFrame(inner);
    mySummaryWidget->setObjectName(QStringLiteral("OrderSummaryWidget"));
    mySummaryLayout = new QVBoxLayout(mySummaryWidget);
    mySummaryLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->addWidget(mySummaryWidget);
    innerLayout->addWidget(createNewsletterRow(inner));
    innerLayout->addStretch(1);
    myScrollArea->setWidget(inner);
    // The filter watches the content, not the scroll area, because eventFilter derives the area's
    // minimum width from the size the content asks for.
    inner->installEventFilter(this);
    grid->addWidget(myScrollArea, 3, 1, 2, 1);
    myStatusBar = createSummaryBar(page);
    grid->addWidget(myStatusBar, 3, 2, 2, 1);
    grid->setRowStretch(3, 10);
    // Columns 1 and 2 hold the summary and the status bar and share the width equally; the outer
    // columns are margins. Of 200 spare pixels they would get 70 each and the margins 30 each, as
    // long as no minimum width interferes.
    const int stretches[] = {3, 7, 7, 3};
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, stretches[column]);
    setWidget(page);
}

// The bar refreshes on two signals: the wizard's updateStatus and this screen's priceUpdated,
// which updateView emits after each rebuild.
KXOrderWizardStatusBar* KXOrderWizardScreenOrderSummary::createSummaryBar(QWidget* parent)
{
    KXOrderWizard* wizard = orderWizard();
    auto* bar = new KXOrderWizardStatusBar(parent, wizard);
    connect(wizard, &KXOrderWizard::updateStatus, bar, &KXOrderWizardStatusBar::update);
    connect(wizard, &KXOrderWizard::configureForPicVaultsUpload, bar, &KXOrderWizardStatusBar::configureForPicVaultsUpload);
    connect(wizard, &KXWizardAbstract::showSummaryBar, bar, &QWidget::setVisible);
    connect(this, &KXOrderWizardScreenOrderSummary::priceUpdated, bar, &KXOrderWizardStatusBar::update);
    return bar;
}

QWidget* KXOrderWizardScreenOrderSummary::createNewsletterRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("NewsletterRow"));
    connect(this, &KXOrderWizardScreenOrderSummary::showNewsletterRow, row, &QWidget::setVisible);
    // The row is returned empty when the field is suppressed or the account data cannot be
    // changed. myNewsletterBox is then not set, and checkAcceptNewsletter leaves the stored
    // consent alone.
    if (KXCustomerConfig::instance()->isSuppressedField(QStringLiteral("accept_news_letter"))
        || !KXOrderingDetails::instance()->canModifyAccountData())
        return row;
    auto* grid = new QGridLayout(row);
    const auto text = [](KXBillRendererTextResource::KXBillRendererTextResourceType type) {
        return KXBillRendererTextResource(type).text();
    };
    auto* title = new QLabel(text(KXBillRendererTextResource::NEWSLETTER), row);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(KXOrderRendererWidget::createHLine(row), 1, 0, 1, 2);
    myNewsletterBox = new QCheckBox(text(KXBillRendererTextResource::ACCEPT_NEWSLETTER), row);
    myNewsletterBox->setObjectName(QStringLiteral("NewsletterCheckBox"));
    myNewsletterBox->setChecked(summaryNewsletterConsent());
    grid->addWidget(myNewsletterBox, 2, 0, 1, 2);
    auto* benefits = new QLabel(text(KXBillRendererTextResource::NEWSLETTER_BENEFITS), row);
    benefits->setWordWrap(true);
    grid->addWidget(benefits, 3, 0, 1, 2);
    grid->addWidget(new QLabel(text(KXBillRendererTextResource::CANCEL_NEWSLETTER), row), 4, 0, 1, 2);
    grid->setColumnStretch(1, 10);
    connect(this, &KXOrderWizardScreenOrderSummary::setAcceptNewsletterChecked, myNewsletterBox,
            &QCheckBox::setChecked);
    return row;
}

bool KXOrderWizardScreenOrderSummary::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenOrderSummary"));
    // Handing the page to the wizard forgot the button's settings.
    configureNextButton();
    setStatus(KXWizardStatusWidget::Shown);
    // Next is disabled before the price request starts, so the order cannot be sent from the
    // button on old prices. Nothing here enables it again directly; that is left to the wizard's
    // integrity check.
    setNextEnabled(false);
    const bool valid = updateAll();
    orderWizard()->checkIntegrity();
    const bool consent = summaryNewsletterConsent();
    // A customer who has already consented does not see the row. The hidden box is still checked
    // to match, so checkAcceptNewsletter finds no difference and sends nothing.
    emit showNewsletterRow(!consent);
    emit setAcceptNewsletterChecked(consent);
    return valid;
}

bool KXOrderWizardScreenOrderSummary::updateAll()
{
    const KXNetworkingError error = updatePricesAndView();
    // A rejected coupon does not make the prices invalid: the order can still be placed without
    // it. Any other error blocks it through checkIntegrity.
    myPricesValid = !error.errorOccurred() || error.isCouponError();
    // The flag is set first, so a check that comes back to this screen already sees the new
    // result.
    if (KXOrderWizard* wizard = orderWizard())
        wizard->checkIntegrity();
    return myPricesValid;
}

KXNetworkingError KXOrderWizardScreenOrderSummary::updatePricesAndView()
{
    // Cancel is disabled while the request runs and the widgets are replaced, and enabled again
    // whether or not an error came back.
    setCancelEnabled(false);
    const KXNetworkingError error = updatePrices();
    updateView();
    setCancelEnabled(true);
    return error;
}

KXNetworkingError KXOrderWizardScreenOrderSummary::updatePrices() const
{
    // Without a coupon widget, as at the first show or with coupons turned off, the calculation
    // runs with an empty list of codes.
    const QStringList codes = myCouponWidget ? myCouponWidget->couponCodes() : QStringList();
    const KXNetworkingError error =
        KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(orderWizard()->apmStatus(), false, codes);
    handleCouponError(error);
    emit statusChanged();
    return error;
}

// Checks the rejected code once more on its own to get the coupon's details for the warning. The
// controller is a named local, so it still exists when check->coupon() is read.
void KXOrderWizardScreenOrderSummary::handleCouponError(const KXNetworkingError& error) const
{
    if (!error.isCouponError())
        return;
    const QString code = error.defectiveCouponCode();
    auto* check = new KXNetworkingActionCouponCheck(code);
    // Not silent: a check that fails tells why before the coupon's warning.
    KXNetworkingController controller(check);
    controller.run();
    KXRequestCommon::instance()->warnUnusedCoupon(error, code, check->coupon());
}

void KXOrderWizardScreenOrderSummary::updateView()
{
    // Has to be read before the old widget is deleted, so that an input line the customer opened
    // stays open after the rebuild. The configured default applies only while there is no widget.
    const bool lineVisible =
        myCouponWidget ? myCouponWidget->isCouponInputLineVisible() : KXAppearanceConfig::instance()->showCouponInputLine();
    // The coupon widget is one of the removed children.
    myCouponWidget = nullptr;
    clearSummaryLayout(mySummaryLayout);
    if (KXAppearanceConfig::instance()->couponsEnabledOnlineOrder()) {
        myCouponWidget = new KXOrderWizardCouponInputWidget(widget(), lineVisible);
        // Queued: the widget that asks is deleted by the recalculation.
        connect(myCouponWidget, &KXOrderWizardCouponInputWidget::couponCodesChanged, this,
                &KXOrderWizardScreenOrderSummary::updateAll, Qt::QueuedConnection);
    }
    mySummaryLayout->addWidget(
        KXOrderRendererOrderSummary().render(mySummaryWidget, myCouponWidget, orderWizard()->apmStatus()));
    emit priceUpdated();
}

// Returns true only when both terms and privacy policy are accepted.
bool KXOrderWizardScreenOrderSummary::atNext()
{
    KXOrderWizard* wizard = orderWizard();
    const bool terms = wizard->termsAccepted();
    const bool privacy = wizard->privacyPoliciesAccepted();
    // A new code changes the prices, so they are calculated again first. The rebuild also replaces
    // myCouponWidget, so no pointer to it may be kept across this call.
    if (myCouponWidget && myCouponWidget->redeemUnusedCoupon()) {
        // The customer sees the new prices before the order goes out.
        const KXNetworkingError error = updatePricesAndView();
        if (error.errorOccurred())
            return false;
    }
    // Both hints are updated at every attempt: if both consents are missing both show at once, and
    // a hint from an earlier attempt goes away once its box is accepted.
    emit showTermsHint(!terms);
    emit showPrivacyPoliciesHint(!privacy);
    if (terms && privacy)
        checkAcceptNewsletter();
    return terms && privacy;
}

void KXOrderWizardScreenOrderSummary::checkAcceptNewsletter()
{
    // Without the row there is no wish to read: the stored consent stays.
    if (!myNewsletterBox)
        return;
    const bool wish = myNewsletterBox->isChecked();
    // The request is sent only for a changed wish. Comparing the meaning rather than the text
    // keeps a stored "true" from being rewritten as "1".
    if (wish == summaryNewsletterConsent())
        return;
    KXCustomer::instance()->set(SUMMARY_NEWSLETTER_CONSENT, wish ? QStringLiteral("1") : QStringLiteral("0"));
    KXNetworkingController(KXNetworkingFactory::createUserUpdateAction(QString())).run();
}

bool KXOrderWizardScreenOrderSummary::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize && myScrollArea && object == myScrollArea->widget()) {
        auto* inner = static_cast<QWidget*>(object);
        const KXOrderWizard* wizard = orderWizard();
        const QRect area = wizard ? wizard->availableGeometry() : QRect();
        // 1300 stands in when the wizard is gone or reports no valid geometry.
        const int available = area.isValid() ? area.width() : 1300;
        // The area's own frame takes room beside the scroll bar: without it the
        // table is a few pixels wider than its view and scrolls sideways.
        const int wanted = myScrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * myScrollArea->frameWidth() + inner->sizeHint().width();
        // The cap keeps 315 pixels of the available width free. With 1300 available it is 985: a
        // wanted width of 918 is used as it is, while 1218 is cut to 985 and the content scrolls
        // sideways.
        myScrollArea->setMinimumWidth(qMin(wanted, available - 290 - 25));
    }
    // The resize is only observed, not consumed: the base class decides about the event, as for
    // all others.
    return KXOrderWizardScreen::eventFilter(object, event);
}
