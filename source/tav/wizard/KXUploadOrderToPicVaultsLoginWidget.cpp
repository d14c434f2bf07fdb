/*
 * Lets the user log in to the store and holds the button back while the store refuses attempts.
 * doLogin copies the fields into the customer object, builds the credentials from it and passes
 * myBlockedUntil to the login call to be filled in. checkIntegrity turns that time and the state
 * of the fields into button text, button state and hint, and keeps the countdown timer going while
 * the block lasts.
 */
#include "KXUploadOrderToPicVaultsLoginWidget.h"

#include "KXCredentials.h"
#include "KXLoginDialog.h"
#include "KXPicVaultDatabase.h"
#include "KXPicVaultsCustomer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
const int COUNTDOWN_MS = 500;
}

KXUploadOrderToPicVaultsLoginWidget::KXUploadOrderToPicVaultsLoginWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    // Each timeout runs checkIntegrity, which starts the timer again only while seconds remain.
    // The countdown therefore ends by itself once the block is over.
    myCountdown.setSingleShot(true);
    myCountdown.setInterval(COUNTDOWN_MS);
    connect(&myCountdown, &QTimer::timeout, this, qOverload<>(&KXUploadOrderToPicVaultsLoginWidget::checkIntegrity));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(new QSpacerItem(0, 80), 0, 1);
    grid->addWidget(createHeaderWidget(tr("Anmelden bei BRIX picVaults"), QString()), 1, 0, 1, 4);
    grid->addWidget(createDescriptionLabel(tr("Wenn Sie bereits ein Nutzerkonto bei BRIX picVaults haben, melden Sie "
                                              "sich jetzt bitte an."),
                                           false),
                    2, 1, 1, 2);
    grid->addWidget(createLoginEdit(), 3, 1, 1, 2);
    // A login needs no rating of the password.
    customer()->showPasswordQualityDisplay(false);
    // The result may be the line edit itself or a container with one inside, so both are tried
    // below. If neither fits, only the placeholder is missing.
    QWidget* password = createPasswordEdit(false);
    // The field comes without a label of its own: it says what it wants.
    if (auto* edit = qobject_cast<QLineEdit*>(password))
        edit->setPlaceholderText(tr("Passwort"));
    else if (auto* inner = password->findChild<QLineEdit*>())
        inner->setPlaceholderText(tr("Passwort"));
    grid->addWidget(password, 4, 1, 1, 2);
    grid->addWidget(createSaveLoginCheckBox(), 5, 1);
    grid->addWidget(createForgotPasswordLabel(), 5, 2, Qt::AlignRight);
    QPushButton* button = createButton(tr("Anmelden", "BUTTON"));
    button->setObjectName(QStringLiteral("picVaultsLoginButton"));
    grid->addWidget(button, 6, 1, 1, 2);
    auto* hint = new QLabel(KXLoginDialog::blockedLoginHint(), this);
    hint->setObjectName(QStringLiteral("picVaultsBlockedHint"));
    hint->setProperty("cssstyle", QStringLiteral("cmp_upload_hint"));
    hint->setWordWrap(true);
    hint->hide();
    grid->addWidget(hint, 7, 0, 1, 4);
    grid->addWidget(new QWidget(this), 8, 1);
    grid->addItem(new QSpacerItem(0, 10), 9, 1);
    // The form's two columns get 3 parts each and the margins 1 each: of 800 pixels, leaving
    // spacing aside, about 100, 300, 300 and 100.
    for (int column : {0, 1, 2, 3})
        grid->setColumnStretch(column, column == 0 || column == 3 ? 1 : 3);
    grid->setRowStretch(1, 2);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(9, 3);

    connect(button, &QPushButton::clicked, this, &KXUploadOrderToPicVaultsLoginWidget::doLogin);
    // The button and the hint are not kept as members; these signals are the way checkIntegrity
    // reaches them.
    connect(this, &KXUploadOrderToPicVaultsLoginWidget::enableLoginButton, button, &QPushButton::setEnabled);
    connect(this, &KXUploadOrderToPicVaultsLoginWidget::setLoginButtonText, button, &QPushButton::setText);
    connect(this, &KXUploadOrderToPicVaultsLoginWidget::showLoginBlockedHint, hint, &QLabel::setVisible);
}

void KXUploadOrderToPicVaultsLoginWidget::atShow()
{
    // Stays set during the whole refresh, so that neither the explicit check nor one set off by
    // filling the fields writes a log line.
    myShowing = true;
    customer()->copyToScreen(this, QString(), false, false);
    checkIntegrity();
    customer()->showPasswordQualityDisplay(false);
    myShowing = false;
}

void KXUploadOrderToPicVaultsLoginWidget::checkIntegrity()
{
    bool filled = customer()->requiredFieldsOnScreenAreFilled(this, KXAddressLayoutType(0), QString());
    if (!myShowing)
        logThis(QStringLiteral("UPLOADTOPICVAULTS AT:login ACTION:check VALUE:%1").arg(filled ? 1 : 0));
    QString text = tr("Anmelden", "BUTTON");
    // An unset time counts as no block, and a time already past gives a value of 0 or less, which
    // the code below treats the same way.
    const qint64 seconds =
        myBlockedUntil.isValid() ? QDateTime::currentDateTimeUtc().secsTo(myBlockedUntil) : qint64(0);
    if (seconds > 0) {
        text = tr("Erneut versuchen in %1 Sekunden").arg(seconds);
        // Calling start on a running timer would set it back to the full 500 ms.
        if (!myCountdown.isActive())
            myCountdown.start();
        // The block outranks complete fields: with 30 seconds left the button shows the 30 and
        // stays disabled.
        filled = false;
    }
    // All three signals go out on every check, so the first one after the block also hides the
    // hint and restores the normal text.
    emit showLoginBlockedHint(seconds > 0);
    emit setLoginButtonText(text);
    emit enableLoginButton(filled);
}

void KXUploadOrderToPicVaultsLoginWidget::doLogin()
{
    // Must come first, because the credentials are read from the customer object and not from the
    // fields.
    customer()->copyFromScreen(this, false, QString());
    const KXCredentials credentials(customer()->get(KXCustomerFieldType(1)), customer()->get(KXCustomerFieldType(3)));
    bool refused = false;
    if (KXPicVaultDatabase::instance()->login(credentials, &myBlockedUntil, &refused, saveLogin())) {
        emit gotoUpload();
    } else if (myBlockedUntil.isValid()) {
        // Only to start the countdown: no check line for it.
        myShowing = true;
        checkIntegrity();
        myShowing = false;
    }
}
