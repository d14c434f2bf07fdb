/*
 * Collects the data for a new picVaults account, checks it as it is entered and asks the database
 * to create the account. Field changes and the two consent boxes lead to checkIntegrity(), which
 * switches the register button and sends the typed values out to be rated; the rating comes back
 * through updatePasswordHint(hint). doRegistration() copies the screen into the shared customer
 * object, reads the values back from there and moves to the upload page only when the account was
 * created. atShow() belongs to each switch to the page, since it fills the fields and sets the
 * button's first state.
 */
#include "KXUploadOrderToPicVaultsRegistrationWidget.h"

#include "KXCredentials.h"
#include "KXCustomerAddress.h"
#include "KXPicVaultDatabase.h"
#include "KXPicVaultsCustomer.h"
#include "KXXTCISession.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These numbers must agree with the ones the base class uses to create the fields. valueOnPage()
// finds a field by its number, so a differing one would miss the field shown here.
const int REGISTRATION_LOGIN_KIND = 1;
const int REGISTRATION_PASSWORD_KIND = 3;
const int REGISTRATION_REPEAT_KIND = 4;
const int REGISTRATION_SALUTATION_KIND = 30;
const int REGISTRATION_FIRST_NAME_KIND = 32;
const int REGISTRATION_LAST_NAME_KIND = 34;
}

KXUploadOrderToPicVaultsRegistrationWidget::KXUploadOrderToPicVaultsRegistrationWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 80, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    outer->addWidget(frame, 0, 0);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    // The stretch factors are 1, 3, 3, 1: of 800 spare pixels the outer columns get 100 each and
    // the two field columns 300 each, which keeps the form centred.
    for (int column : {0, 1, 2, 3})
        grid->setColumnStretch(column, column == 0 || column == 3 ? 1 : 3);

    // Shares the cell with the header and keeps row 0 at least 80 pixels high.
    grid->addItem(new QSpacerItem(0, 80), 0, 1);
    grid->addWidget(createHeaderWidget(tr("Registrieren bei BRIX picVaults"),
                                       tr("Um BRIX picVaults nutzen zu können, benötigen Sie ein eigenes Nutzerkonto")),
                    0, 0, 1, 4);
    grid->setRowStretch(0, 1);
    grid->addWidget(createSalutationEdit(), 1, 1);
    grid->addWidget(createFirstnameEdit(), 2, 1);
    grid->addWidget(createLastnameEdit(), 2, 2);
    grid->addWidget(createLoginEdit(), 3, 1, 1, 2);
    // This page rates the password as it is typed.
    customer()->showPasswordQualityDisplay(true);
    grid->addWidget(createPasswordEdit(true), 4, 1);
    grid->addWidget(createPasswordCheckEdit(), 4, 2);
    myPasswordHintLabel = new QLabel(this);
    myPasswordHintLabel->setObjectName(QStringLiteral("picVaultsPasswordHintLabel"));
    myPasswordHintLabel->setMinimumHeight(120);
    myPasswordHintLabel->setWordWrap(true);
    myPasswordHintLabel->setProperty("cssstyle", QStringLiteral("KXUploadOrderToPicVaultsRegistrationPasswortHintLabel"));
    grid->addWidget(myPasswordHintLabel, 5, 1, 1, 2, Qt::AlignTop);

    auto* ageBox = new QVBoxLayout;
    ageBox->setContentsMargins(0, 0, 0, 0);
    ageBox->setSpacing(5);
    // The field may be missing, so a null result is tested before it goes into the layout.
    if (QWidget* age = createAgeEdit())
        ageBox->addWidget(age);
    // Must come before the test below, which reads the age from the customer object. With an age
    // of 0 no confirmation box is created.
    customer()->setMinAge(KXPicVaultDatabase::minimalAgeForRegistration());
    if (customer()->minimumRegistrationAge() > 0)
        if (QWidget* minAge = createMinAgeToConfirmEdit())
            ageBox->addWidget(minAge);
    // Spans rows 5 to 8, beside the hint, both consent rows and the save-login box, so a tall age
    // block does not stretch one of those rows alone.
    grid->addLayout(ageBox, 5, 2, 4, 1);

    myTermsCheckBox = new QCheckBox(this);
    myTermsCheckBox->setObjectName(QStringLiteral("picVaultsTermsCheckBox"));
    grid->addWidget(createConsentRow(myTermsCheckBox,
                                     tr("Ich akzeptiere die <a href=\"terms_and_conditions_pic_vaults\" "
                                        "style=\"color: #007aff;\">AGB</a> für BRIX picVaults")),
                    6, 1);
    myPrivacyCheckBox = new QCheckBox(this);
    myPrivacyCheckBox->setObjectName(QStringLiteral("picVaultsPrivacyCheckBox"));
    grid->addWidget(createConsentRow(myPrivacyCheckBox,
                                     tr("Ich habe die <a href =\"privacy_statement_pic_vaults\" "
                                        "style=\"color: #007aff;\">Datenschutzbestimmungen</a> für BRIX picVaults "
                                        "gelesen")),
                    7, 1);
    grid->addWidget(createSaveLoginCheckBox(), 8, 1);
    grid->addWidget(new QLabel(QStringLiteral("%1 %2").arg(KXCustomerAbstract::requiredMarker(), tr("Pflichtfelder ")),
                               this),
                    9, 1);
    QPushButton* button = createButton(tr("Registrieren", "BUTTON"));
    button->setObjectName(QStringLiteral("picVaultsRegisterButton"));
    grid->addWidget(button, 10, 1);
    grid->setRowStretch(10, 1);

    connect(button, &QPushButton::clicked, this, &KXUploadOrderToPicVaultsRegistrationWidget::doRegistration);
    connect(this, &KXUploadOrderToPicVaultsRegistrationWidget::enableRegisterButton, button, &QPushButton::setEnabled);
}

// Builds a check box with its text in a separate label, because a QCheckBox shows no rich text and
// so could not offer the link. The label wraps and takes the spare width.
QWidget* KXUploadOrderToPicVaultsRegistrationWidget::createConsentRow(QCheckBox* box, const QString& text)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    box->setParent(row);
    layout->addWidget(box);
    auto* label = new QLabel(text, row);
    label->setWordWrap(true);
    layout->addWidget(label, 10);
    // The lambda drops the toggled state; checkIntegrity() reads both boxes itself.
    connect(box, &QCheckBox::toggled, this, [this]() { checkIntegrity(); });
    // Both consent links end in this one signal. The link's href is passed on as the id, for
    // example "terms_and_conditions_pic_vaults", and tells the receiver which text to show.
    connect(label, &QLabel::linkActivated, this, &KXUploadOrderToPicVaultsRegistrationWidget::showPrivacyStatement);
    return row;
}

// While myShowing is set, checks set off by filling the fields are not logged as if the user had
// typed. The explicit checkIntegrity() sets the button even when no field changed.
void KXUploadOrderToPicVaultsRegistrationWidget::atShow()
{
    myShowing = true;
    loadOPSCustomerValues();
    checkIntegrity();
    customer()->showPasswordQualityDisplay(true);
    myShowing = false;
}

void KXUploadOrderToPicVaultsRegistrationWidget::checkIntegrity()
{
    const bool ok = customer()->requiredFieldsOnScreenAreFilled(this, KXAddressLayoutType(0), QString())
                    && myTermsCheckBox->isChecked() && myPrivacyCheckBox->isChecked();
    if (!myShowing)
        logThis(QStringLiteral("UPLOADTOPICVAULTS AT:registration ACTION:check VALUE:%1").arg(ok ? 1 : 0));
    updatePasswordHint();
    emit enableRegisterButton(ok);
}

// Only sends the values out. A display attached with attachPasswordQualityDisplay() rates them and
// answers through the overload below, which writes the label.
void KXUploadOrderToPicVaultsRegistrationWidget::updatePasswordHint()
{
    emit changePasswordQualityData(valueOnPage(REGISTRATION_PASSWORD_KIND), valueOnPage(REGISTRATION_LOGIN_KIND),
                                   valueOnPage(REGISTRATION_FIRST_NAME_KIND), valueOnPage(REGISTRATION_LAST_NAME_KIND));
}

// Adds the mismatch line below the hints when the two passwords differ: "abc" and "ab" give it,
// two empty fields do not. Both strings go into one arg() call, so a "%2" inside the hint is not
// taken for a placeholder.
void KXUploadOrderToPicVaultsRegistrationWidget::updatePasswordHint(const QString& hint)
{
    const QString mismatch = valueOnPage(REGISTRATION_PASSWORD_KIND) != valueOnPage(REGISTRATION_REPEAT_KIND)
                                 ? tr("Sie müssen zweimal das gleiche Passwort eingeben!")
                                 : QString();
    // The closing tag is kept as the page has always shown it; Qt ignores it.
    myPasswordHintLabel->setText(QStringLiteral("<html><i>%1<br><br>%2</i></hmtl>").arg(hint, mismatch));
}

// Does not test the fields or boxes again; it relies on checkIntegrity() having switched the
// button.
void KXUploadOrderToPicVaultsRegistrationWidget::doRegistration()
{
    KXPicVaultsCustomer* cloud = customer();
    const QString cloudAddress = KXCustomerAddress::brixPicVaultsAddressId();
    // The names and the salutation are stored under the picVaults address, login and password
    // under none, so the screen is copied once for each. The get() calls below use the same split.
    cloud->copyFromScreen(this, false, cloudAddress);
    // The account values belong to no address.
    cloud->copyFromScreen(this, false, QString());
    const QString salutationText = cloud->get(KXCustomerFieldType(REGISTRATION_SALUTATION_KIND), cloudAddress);
    const QMap<QString, QString> salutations = KXPicVaultDatabase::availableSalutations();
    // The map leads from key to text, and the new account needs the key. With an entry "f" for
    // "Frau", the text "Frau" gives "f"; a text that is already a key, such as "f", is kept;
    // anything else gives an empty key.
    const QString salutationKey = salutations.key(salutationText, salutations.contains(salutationText) ? salutationText
                                                                                                     : QString());
    const bool minAgeAccepted = cloud->minAgeAcceptedChecked(this);
    const KXCredentials credentials(cloud->get(KXCustomerFieldType(REGISTRATION_LOGIN_KIND)),
                                    cloud->get(KXCustomerFieldType(REGISTRATION_PASSWORD_KIND)));
    // When this returns false the page stays as it is, so the user can correct the input and try
    // again.
    if (KXPicVaultDatabase::instance()->createNewAccount(
            credentials, cloud->get(KXCustomerFieldType(REGISTRATION_FIRST_NAME_KIND), cloudAddress),
            cloud->get(KXCustomerFieldType(REGISTRATION_LAST_NAME_KIND), cloudAddress), salutationKey, true,
            minAgeAccepted, KXXTCISession::instance()->sessionID(), saveLogin()))
        emit gotoUpload();
}
