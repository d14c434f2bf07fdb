/*
 * Shows the active customer card and, if the card can be edited, takes its number into the
 * customer record. The card is fetched once in the constructor, and the other methods depend on
 * that pointer, which may be null. atShow() fills the page from the record, checkIntegrity() lets
 * the card judge the typed number, and atNext() writes a changed number back and sends the
 * customer data to the server.
 */
#include "KXOrderWizardScreenCustomerCard.h"

#include "KXCustomer.h"
#include "KXCustomerCardFactory.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"
#include "KXPlatformIndependent.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
const KXCustomerFieldType CARD_NUMBER_KIND(14);
}

KXOrderWizardScreenCustomerCard::KXOrderWizardScreenCustomerCard(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::CUSTOMER_CARD)
    , myCard(KXCustomerCardFactory::instance()->getActiveCustomerCard())
{
    auto* page = new QWidget(wizard);
    page->setProperty("cssstyle", QStringLiteral("dialogBackgroundWizard"));
    setWidget(page);
    // The page widget is already set at this point, so a screen without a card still has a valid,
    // empty page.
    if (!myCard)
        return;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(5);
    grid->setContentsMargins(10, 10, 10, 10);
    auto* description = new QLabel(myCard->description(), page);
    description->setWordWrap(true);
    description->setOpenExternalLinks(true);
    connect(description, &QLabel::linkActivated, this, &KXOrderWizardScreenCustomerCard::openUrlInExternalBrowser);
    grid->addWidget(description, 1, 1, 1, 5);
    auto* picture = new QLabel(page);
    picture->setPixmap(myCard->pixmap());
    picture->setAlignment(Qt::AlignCenter);
    grid->addWidget(picture, 2, 1, 1, 5);
    // The label lands in row 3, column 2, and the editor spans columns 3 and 4. If the field gets
    // no line, myNumberEdit stays null.
    if (myCard->isEditable() && createInputLine(page, grid, CARD_NUMBER_KIND, 3, 2, false)) {
        myNumberEdit =
            qobject_cast<QLineEdit*>(KXCustomer::findWidget(page, CARD_NUMBER_KIND, KXCustomerFieldType::Editor));
        if (myNumberEdit)
            myNumberEdit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(myCard->numberPattern()), myNumberEdit));
        // The field's general description gives way to the card's own name, followed by a colon.
        if (auto* label =
                qobject_cast<QLabel*>(KXCustomer::findWidget(page, CARD_NUMBER_KIND, KXCustomerFieldType::Label)))
            label->setText(QStringLiteral("%1:").arg(myCard->name()));
    }
    // The large outer stretches, 5 against 1 or less for the rows between, keep the content near
    // the middle.
    const int rowStretches[] = {5, 1, 1, 1, 5};
    for (int row = 0; row < 5; ++row)
        grid->setRowStretch(row, rowStretches[row]);
    const int columnStretches[] = {5, 2, 0, 0, 0, 2, 5};
    for (int column = 0; column < 7; ++column)
        grid->setColumnStretch(column, columnStretches[column]);
}

bool KXOrderWizardScreenCustomerCard::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->apmStatus().paymentMethod().paymentType() != 0 && myCard;
}

bool KXOrderWizardScreenCustomerCard::checkIntegrity()
{
    // A card that cannot be edited has nothing to check and passes. For an editable one without an
    // editor, the card judges an empty number.
    if (myCard && myCard->isEditable())
        return myCard->isValid(myNumberEdit ? myNumberEdit->text() : QString());
    return true;
}

bool KXOrderWizardScreenCustomerCard::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenCustomerCard"));
    KXCustomer::instance()->copyToScreen(widget(), QString(), false, false);
    return true;
}

bool KXOrderWizardScreenCustomerCard::atNext()
{
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard || !wizard->inNetBranch())
        return true;
    if (!myCard || !myCard->isEditable())
        return true;
    KXCustomer* customer = KXCustomer::instance();
    // An unchanged page costs no request to the server.
    if (customer->isSameAsOnScreen(widget(), QString()))
        return true;
    // The record must take over the screen before the update action is created and run. The result
    // of the request decides whether the step succeeds.
    customer->copyFromScreen(widget(), KXOrderingDetails::instance()->requiresAddressCheck(), QString());
    return KXNetworkingController(KXNetworkingFactory::createUserUpdateAction(QString())).run();
}

void KXOrderWizardScreenCustomerCard::openUrlInExternalBrowser(const QString& link)
{
    KXPlatformIndependent::instance()->openUrlInSystemBrowser(QUrl(link).toString());
}
