/*
 * Gives the upload pages their common widgets, their background and their link to the shared
 * picVaults customer. The create functions build styled labels, buttons and edit fields; a field
 * reports changes to the page, which passes them to the virtual checkIntegrity(). Values move
 * between the screen and the customer in two passes, one for the account fields without an address
 * and one for those of the picVaults address. Password rating runs as a loop of signals between
 * the page and an attached display.
 */
#include "KXUploadOrderToPicVaultsWidgetAbstract.h"

#include "KXAddressWidget.h"
#include "KXCredentials.h"
#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXGUIWidgetsConfig.h"
#include "KXLogger.h"
#include "KXPasswordQualityDisplayWidget.h"
#include "KXPicVaultAccess.h"
#include "KXPicVaultDatabase.h"
#include "KXPicVaultsCustomer.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOption>

namespace {
// The create functions in the header use the same numbers as literals, so a change here has to be
// made there too.
const int UPLOAD_LOGIN_KIND = 1;
const int UPLOAD_PASSWORD_KIND = 3;
const int UPLOAD_SALUTATION_KIND = 30;
const int UPLOAD_FIRST_NAME_KIND = 32;
const int UPLOAD_LAST_NAME_KIND = 34;

// Style sheets can select widgets by this property. A second call replaces the first value, but on
// a widget already styled the new look appears only after it is polished again.
void setStyleClass(QWidget* widget, const QString& style)
{
    widget->setProperty("cssstyle", style);
}
}

KXUploadOrderToPicVaultsWidgetAbstract::KXUploadOrderToPicVaultsWidgetAbstract(QWidget* parent) : QWidget(parent) {}

// One object serves all pages, so values or settings changed by one page are seen by the next.
KXPicVaultsCustomer* KXUploadOrderToPicVaultsWidgetAbstract::customer() const
{
    return KXPicVaultsCustomer::instance();
}

void KXUploadOrderToPicVaultsWidgetAbstract::logThis(const QString& text) const
{
    KXLogger::instance()->legacyLog(text);
}

// Reads the edit field itself and not the customer object, so it sees text that copyFromScreen()
// has not stored yet. The cast is needed because the lookup takes a non-const widget.
QString KXUploadOrderToPicVaultsWidgetAbstract::valueOnPage(int kind) const
{
    return KXCustomerAbstract::getValueFromWidget(const_cast<KXUploadOrderToPicVaultsWidgetAbstract*>(this),
                                                  KXCustomerFieldType(kind));
}

// Takes the text only to fit the field callback; the page's own override reads what it needs from
// the screen.
void KXUploadOrderToPicVaultsWidgetAbstract::checkIntegrity(const QString& text)
{
    Q_UNUSED(text)
    checkIntegrity();
}

// Closes the loop: typed values go to the display and its hints return to the page's override of
// updatePasswordHint(). Call it once per display, since a second call would connect both signals
// twice.
void KXUploadOrderToPicVaultsWidgetAbstract::attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display)
{
    connect(this, &KXUploadOrderToPicVaultsWidgetAbstract::changePasswordQualityData, display,
            &KXPasswordQualityDisplayWidget::setData);
    connect(display, &KXPasswordQualityDisplayWidget::improvementHintsChanged, this,
            qOverload<const QString&>(&KXUploadOrderToPicVaultsWidgetAbstract::updatePasswordHint));
}

// Overwrites the login, password, names and salutation in the picVaults customer with those of the
// order customer. The names come from the billing address there and are stored under the picVaults
// address here, hence the two copies to the screen. The fields must exist before this runs.
void KXUploadOrderToPicVaultsWidgetAbstract::loadOPSCustomerValues()
{
    const KXCustomer* orders = KXCustomer::instance();
    KXPicVaultsCustomer* cloud = customer();
    const QString cloudAddress = KXCustomerAddress::brixPicVaultsAddressId();
    for (int kind : {UPLOAD_LOGIN_KIND, UPLOAD_PASSWORD_KIND})
        cloud->set(KXCustomerFieldType(kind), orders->get(KXCustomerFieldType(kind)));
    for (int kind : {UPLOAD_FIRST_NAME_KIND, UPLOAD_LAST_NAME_KIND, UPLOAD_SALUTATION_KIND})
        cloud->set(KXCustomerFieldType(kind), orders->get(KXCustomerFieldType(kind), orders->billingAddressId()),
                   cloudAddress);
    cloud->copyToScreen(this, QString(), false, false);
    cloud->copyToScreen(this, cloudAddress, false, false);
}

// Copies the account fields first, so the reset goes to the login now on the page and not to one
// stored earlier. The credentials carry no password.
void KXUploadOrderToPicVaultsWidgetAbstract::resetPassword()
{
    customer()->copyFromScreen(this, false, QString());
    KXPicVaultAccess().resetPassword(KXCredentials(customer()->get(KXCustomerFieldType(UPLOAD_LOGIN_KIND)), QString()));
}

QLabel* KXUploadOrderToPicVaultsWidgetAbstract::createHeaderLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    setStyleClass(label, QStringLiteral("cmp_upload_header"));
    return label;
}

QLabel* KXUploadOrderToPicVaultsWidgetAbstract::createSubHeaderLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    setStyleClass(label, QStringLiteral("cmp_upload_sub_header"));
    return label;
}

// The header sits at the bottom of its row and the sub-header at the top of the next, so the two
// stay together however high the frame grows.
QFrame* KXUploadOrderToPicVaultsWidgetAbstract::createHeaderWidget(const QString& header, const QString& subHeader)
{
    auto* frame = new QFrame(this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(createHeaderLabel(header), 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
    if (!subHeader.isEmpty())
        grid->addWidget(createSubHeaderLabel(subHeader), 1, 0, Qt::AlignTop | Qt::AlignHCenter);
    return frame;
}

// With openExternalLinks set, Qt opens links itself and does not emit linkActivated. Pages that
// handle a link, such as the logout link, must pass false.
QLabel* KXUploadOrderToPicVaultsWidgetAbstract::createDescriptionLabel(const QString& text, bool openExternalLinks)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setOpenExternalLinks(openExternalLinks);
    setStyleClass(label, QStringLiteral("cmp_upload_description"));
    return label;
}

QPushButton* KXUploadOrderToPicVaultsWidgetAbstract::createButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setMinimumWidth(250);
    button->setFixedHeight(60);
    setStyleClass(button, QStringLiteral("upload_order_to_pic_vaults_button"));
    return button;
}

QCheckBox* KXUploadOrderToPicVaultsWidgetAbstract::createSaveLoginCheckBox()
{
    // saveLogin() reads the box created last, so a page should create only one.
    mySaveLoginCheckBox = new QCheckBox(tr("Anmeldedaten speichern", "CHECKBOX"), this);
    mySaveLoginCheckBox->setObjectName(QStringLiteral("picVaultsSaveLoginCheckBox"));
    return mySaveLoginCheckBox;
}

// False on a page that never created the box.
bool KXUploadOrderToPicVaultsWidgetAbstract::saveLogin() const
{
    return mySaveLoginCheckBox && mySaveLoginCheckBox->isChecked();
}

QLabel* KXUploadOrderToPicVaultsWidgetAbstract::createForgotPasswordLabel()
{
    auto* label = new QLabel(QStringLiteral("<a href=\"forgotPassword\" style=\"color: #007aff;\">%1</a>")
                                 .arg(tr("Passwort vergessen?", "LABEL")),
                             this);
    label->setObjectName(QStringLiteral("picVaultsForgotPasswordLabel"));
    setStyleClass(label, QStringLiteral("cmp_upload_forgot_password"));
    // The slot takes no argument, so the href of the link is dropped.
    connect(label, &QLabel::linkActivated, this, &KXUploadOrderToPicVaultsWidgetAbstract::resetPassword);
    return label;
}

// Passes the page along with the shared customer, so changes in the field can come back to
// checkFieldText(). Callers should expect null for a field that is not offered.
QWidget* KXUploadOrderToPicVaultsWidgetAbstract::createEditWidget(QWidget* parent, const KXCustomerFieldType& kind,
                                                                  bool flag)
{
    return KXAddressWidget::createEditWidget(parent, kind, KXAddressLayoutType(0), nullptr, customer(), flag, this,
                                             QString());
}

QWidget* KXUploadOrderToPicVaultsWidgetAbstract::createMinAgeToConfirmEdit()
{
    // Set before the field is created, so the function does not depend on the caller having done
    // it.
    customer()->setMinAge(KXPicVaultDatabase::minimalAgeForRegistration());
    return createEditWidget(this, KXCustomerFieldType(8), true);
}

QWidget* KXUploadOrderToPicVaultsWidgetAbstract::createSalutationEdit()
{
    // The field has to exist first, as findWidget() below searches the page for its editor.
    QWidget* edit = createEditWidget(this, KXCustomerFieldType(UPLOAD_SALUTATION_KIND), true);
    // Filling the list is no change by the user.
    const QSignalBlocker quiet(
        KXCustomerAbstract::findWidget(this, KXCustomerFieldType(UPLOAD_SALUTATION_KIND), KXCustomerFieldType::Editor));
    KXCustomerAbstract::fillSalutations(this, KXAddressLayoutType(0), QString());
    return edit;
}

// Stretches the picture over the whole page, ignoring its proportions, and then lets the style
// draw on top. Without that last step a style sheet background would not appear on a QWidget
// subclass that paints itself. If the picture could not be loaded, only the style's part is drawn.
void KXUploadOrderToPicVaultsWidgetAbstract::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    // Loaded once and kept: every page paints the same picture.
    static const QImage background = KXGUIWidgetsConfig::loadImageById(QStringLiteral("cmp_bg_blur"), 'a');
    QPainter painter(this);
    if (!background.isNull())
        painter.drawImage(rect(), background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
