/*
 * Builds the registration page and, on Next, sends the new customer's data off as a user insert.
 * The constructor assembles three blocks of editors, and a change in an editor comes back through
 * checkFieldText to the wizard's integrity check, which refreshes the hints. Values travel through
 * the KXCustomer singleton: atShow writes presets there and copies them to the page, atNext copies
 * the page back and runs the networking actions. Both use the new billing address id, so they work
 * on the same record. Hints reach their labels by signals, so the class keeps no label pointers.
 */
#include "KXOrderWizardScreenRegistration.h"

#include "KXPasswordQualityDisplayWidget.h"

#include "KXAddressType.h"
#include "KXAddressWidget.h"
#include "KXApplicationConfig.h"
#include "KXBillRendererTextResource.h"
#include "KXCountryList.h"
#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXCustomerConfig.h"
#include "KXCustomerWidgetHandler.h"
#include "KXMath.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {
// Every editor and label of the blocks sits at the top of its cell.
constexpr Qt::Alignment REGISTRATION_ALIGNMENT = Qt::AlignTop;
// Shared by the editors, the salutation list and the required-field test. The three must name the
// same layout, or the test would look at a different set of fields than the page was built with.
const KXAddressLayoutType REGISTRATION_LAYOUT(64);

QLabel* createHeadline(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("HeadlineLabel"));
    label->setProperty("cssstyle", QStringLiteral("HeadlineLabel"));
    return label;
}
}

// Spacers sit in rows 0, 2 and 4, the headline in row 1 and the blocks in rows 3, 5 and 6. The
// wizard may be null, in which case the summary bar is left alone.
KXOrderWizardScreenRegistration::KXOrderWizardScreenRegistration(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Login, KXOrderProcessor::REGISTRATION)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenRegistration"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenRegistration"));
    auto* grid = new QGridLayout(page);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    auto* headline = new QLabel(tr("Bitte geben Sie Ihre persönlichen Daten ein"), page);
    headline->setProperty("cssstyle", QStringLiteral("order_headline"));
    headline->setAlignment(Qt::AlignCenter);
    grid->addWidget(headline, 1, 1);
    grid->addItem(new QSpacerItem(10, 10), 0, 1);
    grid->addItem(new QSpacerItem(10, 10), 2, 1);
    grid->addWidget(createAccountBlock(page), 3, 1);
    grid->addItem(new QSpacerItem(10, 10), 4, 1);
    grid->addWidget(createPersonalBlock(page), 5, 1);
    QWidget* newsletter = createNewsletterBlock(page);
    grid->addWidget(newsletter, 6, 1);
    // A suppressed newsletter field is still built and just hidden, so atShow and the copying to
    // and from the page work the same way in both cases.
    if (KXCustomerConfig::instance()->isSuppressedField(QStringLiteral("accept_news_letter")))
        newsletter->hide();
    if (wizard)
        wizard->setSummaryBarVisible(widget(), false);
}

// Passes this screen as the field receiver, which is how edits arrive in checkFieldText. The
// result can be null, so callers test it before adding it to a layout.
QWidget* KXOrderWizardScreenRegistration::createEditWidget(QWidget* parent, int kind)
{
    return KXAddressWidget::createEditWidget(parent, KXCustomerFieldType(kind), REGISTRATION_LAYOUT, wizard(),
                                             KXCustomer::instance(), true, this, QString());
}

QWidget* KXOrderWizardScreenRegistration::createAccountBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("AccountDataFrame"));
    auto* layout = new QVBoxLayout(block);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(createHeadline(tr("Ihre Anmeldedaten"), block), 0, REGISTRATION_ALIGNMENT);
    // Field 1 is the e-mail address used as login and 61 its repetition; updateLoginHint compares
    // the two.
    for (int kind : {1, 61})
        if (QWidget* editor = createEditWidget(block, kind))
            layout->addWidget(editor, 0, REGISTRATION_ALIGNMENT);
    auto* loginHint = new QLabel(block);
    loginHint->setObjectName(QStringLiteral("loginHintLabel"));
    loginHint->setContentsMargins(20, 0, 20, 0);
    QSizePolicy keepSize = loginHint->sizePolicy();
    // The hint appears and vanishes while the customer types. Keeping its space when hidden stops
    // the password editors below from jumping.
    keepSize.setRetainSizeWhenHidden(true);
    loginHint->setSizePolicy(keepSize);
    loginHint->hide();
    connect(this, &KXOrderWizardScreenRegistration::setLoginHint, loginHint, &QLabel::setText);
    connect(this, &KXOrderWizardScreenRegistration::setLoginHintVisible, loginHint, &QWidget::setVisible);
    layout->addWidget(loginHint, 0, REGISTRATION_ALIGNMENT);
    layout->addItem(new QSpacerItem(10, 18));
    // The password and its repetition, compared in updatePasswordHint.
    for (int kind : {3, 4})
        if (QWidget* editor = createEditWidget(block, kind))
            layout->addWidget(editor, 0, REGISTRATION_ALIGNMENT);
    auto* passwordHint = new QLabel(block);
    passwordHint->setObjectName(QStringLiteral("passwordHintLabel"));
    passwordHint->setContentsMargins(20, 0, 20, 0);
    connect(this, &KXOrderWizardScreenRegistration::setPasswordHint, passwordHint, &QLabel::setText);
    layout->addWidget(passwordHint, 0, REGISTRATION_ALIGNMENT);
    layout->addItem(new QSpacerItem(10, 10));
    auto* saveBox = new QCheckBox(tr("Anmeldedaten speichern", "CHECKBOX"), block);
    saveBox->setObjectName(QStringLiteral("saveAccountDataCheckBox"));
    // The state is set before toggled is connected, so building the page does not call
    // setSaveAccountData.
    saveBox->setChecked(mySaveAccountData);
    connect(saveBox, &QAbstractButton::toggled, this, &KXOrderWizardScreenRegistration::setSaveAccountData);
    // The other widgets here have stretch 0, so this cell with stretch 10 takes the spare height
    // and the box sits at its lower edge.
    layout->addWidget(saveBox, 10, Qt::AlignBottom);
    return block;
}

QWidget* KXOrderWizardScreenRegistration::createPersonalBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("PersonalDataFrame"));
    auto* layout = new QVBoxLayout(block);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(createHeadline(tr("Persönliche Informationen"), block), 0, REGISTRATION_ALIGNMENT);
    // Field 8 joins the list only when a minimum registration age is set: with an age of 18 the
    // editors are 30, 32, 34, 35, 8, with 0 the last one is left out.
    QList<int> kinds{30, 32, 34, 35};
    if (KXCustomer::instance()->minimumRegistrationAge() > 0)
        kinds << 8;
    for (int kind : kinds)
        if (QWidget* editor = createEditWidget(block, kind))
            layout->addWidget(editor, 0, REGISTRATION_ALIGNMENT);
    layout->addItem(new QSpacerItem(10, 10));
    layout->addWidget(
        new QLabel(tr("* Die mit einem Stern (*) gekennzeichneten Felder müssen ausgefüllt werden.", "LABEL"), block),
        0, REGISTRATION_ALIGNMENT);
    return block;
}

QWidget* KXOrderWizardScreenRegistration::createNewsletterBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("NewsletterFrame"));
    auto* grid = new QGridLayout(block);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    const KXCustomerFieldType newsletter(10);
    // The handler is needed only to create the editor and is deleted on return; the editor lives
    // on in the block's layout.
    std::unique_ptr<KXCustomerWidgetHandler> handler(KXCustomer::instance()->getWidgetHandler(block, newsletter));
    // Without a handler the block stays empty but is still returned, as the constructor places it
    // in the grid and may hide it.
    if (!handler)
        return block;
    QWidget* editor = handler->createEditWidget(wizard());
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        box->setText(KXBillRendererTextResource(10).text());
    grid->addWidget(editor, 0, 0, REGISTRATION_ALIGNMENT);
    grid->addWidget(new QLabel(KXBillRendererTextResource(11).text(), block), 1, 0, REGISTRATION_ALIGNMENT);
    grid->addWidget(new QLabel(KXBillRendererTextResource(12).text(), block), 2, 0, REGISTRATION_ALIGNMENT);
    // Column 1 holds nothing; its stretch takes the spare width and keeps the box and texts at the
    // left.
    grid->setColumnStretch(1, 10);
    return block;
}

// Once atNext has reported a successful registration to the wizard this turns false, so going
// through the wizard again does not register the customer twice.
bool KXOrderWizardScreenRegistration::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch() && wizard->wantsToRegister() && !wizard->registrationSucceed();
}

// Presets go into the customer record first and are copied to the page last; a value set after
// copyToScreen would not be seen there.
bool KXOrderWizardScreenRegistration::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenRegistration"));
    KXCustomer* customer = KXCustomer::instance();
    const QString id = KXCustomerAddress::newBillingAddressId();
    customer->set(KXCustomerFieldType(6),
                  KXOrderingDetails::instance()->requiresDOI() ? QStringLiteral("sendhash") : QStringLiteral("none"),
                  id);
    customer->set(KXCustomerFieldType(28), KXAddressType(KXAddressTypeEnum::Billing).encode(), id);
    customer->set(KXCustomerFieldType(50), QStringLiteral("trusted"), id);
    // The newsletter choice is stored under an empty id, unlike the fields around it, which belong
    // to the new billing address.
    customer->set(KXCustomerFieldType(10),
                  KXApplicationConfig::instance()->acceptNewsLetter() ? QStringLiteral("1") : QStringLiteral("0"),
                  QString());
    const QString country = KXCountryList::defaultCountry();
    customer->set(KXCustomerFieldType(40), country, id);
    customer->setLayoutType(id,
                            KXCustomerConfig::instance()->defaultLayoutType(KXAddressType(KXAddressTypeEnum::Billing)));
    // The salutations depend on layout and country, so they are filled before copyToScreen puts
    // the stored values into the editors.
    KXCustomer::fillSalutations(widget(), REGISTRATION_LAYOUT, country);
    customer->copyToScreen(widget(), id, false, false);
    return true;
}

// Besides giving the verdict this refreshes the password display and the e-mail hint, so both
// follow each check of the screen.
bool KXOrderWizardScreenRegistration::checkIntegrity()
{
    updatePasswordQualityWidget();
    updateLoginHint();
    return KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), REGISTRATION_LAYOUT, QString());
}

// The signal takes password, e-mail, first name and last name in this order, hence fields 3, 1,
// 32, 34. An attached display answers with improvementHintsChanged, which leads to
// updatePasswordHint.
void KXOrderWizardScreenRegistration::updatePasswordQualityWidget()
{
    emit changePasswordQualityData(fieldText(KXCustomerFieldType(3)), fieldText(KXCustomerFieldType(1)),
                                   fieldText(KXCustomerFieldType(32)), fieldText(KXCustomerFieldType(34)));
}

// Two equal entries, also two empty ones, give no hint; the label is then cleared and hidden.
void KXOrderWizardScreenRegistration::updateLoginHint()
{
    QStringList hints;
    if (fieldText(KXCustomerFieldType(1)) != fieldText(KXCustomerFieldType(61)))
        hints << tr("Sie müssen zweimal die gleiche E-Mail-Adresse eingeben.");
    emit setLoginHint(hints.join(QStringLiteral("<br>")));
    emit setLoginHintVisible(!hints.isEmpty());
}

// The text itself is not needed: rules such as the repeated e-mail span two fields, so the whole
// screen is checked through the wizard.
void KXOrderWizardScreenRegistration::checkFieldText(const QString&)
{
    if (wizard())
        wizard()->checkIntegrity();
}

// Links both directions: field values go to the display, its improvement hints come back. No other
// code in this class triggers updatePasswordHint.
void KXOrderWizardScreenRegistration::attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display)
{
    connect(this, &KXOrderWizardScreenRegistration::changePasswordQualityData, display,
            &KXPasswordQualityDisplayWidget::setData);
    connect(display, &KXPasswordQualityDisplayWidget::improvementHintsChanged, this,
            &KXOrderWizardScreenRegistration::updatePasswordHint);
}

void KXOrderWizardScreenRegistration::updatePasswordHint(const QString& improvementHints)
{
    QStringList hints;
    // The empty second entry becomes a blank line in the join: hints "A" and the mismatch text "B"
    // give "A<br><br>B", while "A" alone gives "A<br>".
    if (!improvementHints.isEmpty())
        hints << improvementHints << QString();
    if (fieldText(KXCustomerFieldType(3)) != fieldText(KXCustomerFieldType(4)))
        hints << tr("Sie müssen zweimal das gleiche Passwort eingeben!");
    emit setPasswordHint(QStringLiteral("<html><i>%1</i></hmtl>").arg(hints.join(QStringLiteral("<br>"))));
}

void KXOrderWizardScreenRegistration::saveLoginData()
{
    if (mySaveAccountData)
        KXCustomer::instance()->saveLogin();
}

bool KXOrderWizardScreenRegistration::atNext()
{
    KXCustomer* customer = KXCustomer::instance();
    const QString id = KXCustomerAddress::newBillingAddressId();
    // The page is copied first, so the fixed values set below win over anything the copy brings
    // for the same fields.
    customer->copyFromScreen(widget(), KXOrderingDetails::instance()->requiresAddressCheck(), id);
    customer->set(KXCustomerFieldType(11), QStringLiteral("1"), id);
    customer->set(KXCustomerFieldType(12), QStringLiteral("1"), id);
    customer->set(KXCustomerFieldType(9), QStringLiteral("0"), id);
    customer->set(KXCustomerFieldType(50), QStringLiteral("trusted"), id);
    saveLoginData();
    // Generated accounts replace the login and password copied from the page. At second 1700000000
    // with "abc" in field 7 the login is "1700000000_abc". The password goes into fields 3 and 4
    // alike, so that entry and repetition agree.
    if (clientStrategyException().userInsertStrategy() == 6) {
        const QString login = QStringLiteral("%1_%2")
                                  .arg(QDateTime::currentDateTime().toTime_t())
                                  .arg(customer->get(KXCustomerFieldType(7), QString()));
        const QString password = KXMath::randString(8);
        customer->set(KXCustomerFieldType(1), login, id);
        customer->set(KXCustomerFieldType(3), password, id);
        customer->set(KXCustomerFieldType(4), password, id);
    }
    // Runs after the customer record is complete, including a generated login.
    KXNetworkingController controller(KXNetworkingFactory::createUserInsertActionList());
    const bool ok = controller.run();
    if (ok) {
        if (KXOrderWizard* wizard = orderWizard()) {
            wizard->setRegistrationSucceed(true);
            // A run can succeed and still carry error code 7; the wizard then has to ask for the
            // DOI input.
            wizard->setNeedDOIInput(controller.errorCode() == 7);
        }
    }
    // Sent on failure too; the return value alone decides whether the wizard may leave the screen.
    emit statusChanged();
    return ok;
}
