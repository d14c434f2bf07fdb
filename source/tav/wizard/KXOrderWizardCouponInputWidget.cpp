/*
 * Shows the coupons of the order calculation with delete buttons and a line for entering a further
 * code. Redeeming or deleting only emits couponCodesChanged with the wanted codes; the rows change
 * when updateCouponValues() rebuilds them from the calculation result in KXOrderGroup. myCodes
 * holds the accepted codes and myCurrentCode the typed text. The signal showCouponInputLine
 * switches hint, frame and default button together.
 */
#include "KXOrderWizardCouponInputWidget.h"

#include "KXAppearanceConfig.h"
#include "KXBillRendererTextResource.h"
#include "KXOrderGroup.h"
#include "KXOrderingDetails.h"
#include "KXRequestCommon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

const QString KXOrderWizardCouponInputWidget::SHOW_COUPON_INPUT_LINK = QStringLiteral("showCouponInput");
const QString KXOrderWizardCouponInputWidget::FIXED_COUPON_CODE = QStringLiteral("QUINBAX5");

KXOrderWizardCouponInputWidget::KXOrderWizardCouponInputWidget(QWidget* parent, bool lineVisible)
    : QFrame(parent)
    , myLineVisible(lineVisible)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createCouponHint(), 0, 0);
    layout->addWidget(createCouponFrame(), 1, 0);
    // Queued, because a receiver of couponCodesChanged may rebuild the rows and so delete the
    // button whose click is still being handled.
    connect(&myMapper, &QSignalMapper::mappedString, this, &KXOrderWizardCouponInputWidget::deleteCoupon,
            Qt::QueuedConnection);
    // Comes last: it fills the grid made by createCouponFrame() and emits signals to which the
    // hint and the frame must already be connected.
    updateCouponValues();
}

QStringList KXOrderWizardCouponInputWidget::couponCodes() const
{
    return myCodes + QStringList{myCurrentCode};
}

// Compares the code case-sensitively with the accepted ones; silent only suppresses the duplicate
// warning and does not change the result.
bool KXOrderWizardCouponInputWidget::hasNewCouponCode(bool silent) const
{
    if (myCurrentCode.isEmpty())
        return false;
    if (myCodes.contains(myCurrentCode)) {
        if (!silent)
            KXRequestCommon::instance()->showDuplicateCouponCodeWarning(myCurrentCode);
        return false;
    }
    return true;
}

void KXOrderWizardCouponInputWidget::redeemCoupon()
{
    if (!myCurrentCode.isEmpty() && hasNewCouponCode(false))
        emit couponCodesChanged(couponCodes());
}

// Asks the user about a typed but unredeemed code and returns the answer; it emits nothing, so
// redeeming is left to the caller.
bool KXOrderWizardCouponInputWidget::redeemUnusedCoupon() const
{
    if (myCurrentCode.isEmpty() || !hasNewCouponCode(true))
        return false;
    return KXRequestCommon::instance()->askRedeemCouponCode(myCurrentCode);
}

void KXOrderWizardCouponInputWidget::deleteCoupon(const QString& code)
{
    myCodes.removeAll(code);
    emit couponCodesChanged(couponCodes());
}

void KXOrderWizardCouponInputWidget::couponCodeChanged(const QString& text)
{
    myCurrentCode = text;
    emit enableRedeemButton(!text.isEmpty());
}

void KXOrderWizardCouponInputWidget::linkActivated(const QString& link)
{
    if (link != SHOW_COUPON_INPUT_LINK)
        return;
    // Remembered so that a later rebuild keeps the line open although no coupon has been accepted.
    myLineVisible = true;
    emit showCouponInputLine(true);
    emit setFocusToLineEdit();
}

QLabel* KXOrderWizardCouponInputWidget::createCouponHint()
{
    auto* hint = new QLabel(QStringLiteral("%2<html><a href=\"%1\" style=\"color: %3;\">%4</a></html>")
                                .arg(SHOW_COUPON_INPUT_LINK,
                                     tr("Sofern Sie über einen Gutschein verfügen, klicken Sie bitte "),
                                     KXAppearanceConfig::instance()->color(1).name(), tr("hier")),
                            this);
    hint->setObjectName(QStringLiteral("CouponHint"));
    connect(hint, &QLabel::linkActivated, this, &KXOrderWizardCouponInputWidget::linkActivated);
    connect(this, &KXOrderWizardCouponInputWidget::showCouponInputLine, hint, &QLabel::setHidden);
    return hint;
}

QWidget* KXOrderWizardCouponInputWidget::createCouponFrame()
{
    myCouponFrame = new QWidget(this);
    myCouponGrid = new QGridLayout(myCouponFrame);
    myCouponGrid->setContentsMargins(0, 0, 0, 0);
    myCouponGrid->setColumnMinimumWidth(0, 250);
    myCouponGrid->setColumnStretch(3, 10);
    connect(this, &KXOrderWizardCouponInputWidget::showCouponInputLine, myCouponFrame, &QWidget::setVisible);
    return myCouponFrame;
}

void KXOrderWizardCouponInputWidget::updateCouponValues()
{
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here. rowCount() does not shrink: after rows 1 to 3 the next rebuild starts at row 4.
    while (QLayoutItem* item = myCouponGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    myInputLine = nullptr;
    myRedeemButton = nullptr;
    myCodes.clear();
    const KXOCRBillCouponList coupons =
        KXOrderGroup::instance()->orderCalculationResult().coupons().filterUserCoupons();
    QString defectiveCode;
    for (const KXOCRBillCoupon& coupon : coupons) {
        // A defective coupon stays out of myCodes, so its code counts as new when it is sent
        // again. It still counts towards the maximum, but reopens the line: with a limit of 2, two
        // good coupons leave no input row, while one good and one defective do.
        if (coupon.isDefective()) {
            defectiveCode = coupon.code();
            continue;
        }
        renderCoupon(myCouponFrame, myCouponGrid, coupon);
        myCodes << coupon.code();
    }
    // A refused code goes back into the line to be corrected, even when the
    // maximum is reached.
    if (coupons.size() < KXOrderingDetails::instance()->maxNumberOfCoupons() || !defectiveCode.isEmpty())
        createNewCouponRow(myCouponFrame, myCouponGrid, defectiveCode);
    if (!myCodes.isEmpty() || myLineVisible) {
        // Emitted after the rows exist, so that the new line gets the focus and the new button
        // becomes the default.
        emit showCouponInputLine(true);
        emit setFocusToLineEdit();
    } else {
        emit showCouponInputLine(false);
    }
}

void KXOrderWizardCouponInputWidget::renderCoupon(QWidget* parent, QGridLayout* grid, const KXOCRBillCoupon& coupon)
{
    const int row = grid->rowCount();
    auto* label = new QLabel(QStringLiteral("<html>%1 %2 (%3 %4)</html>")
                                 .arg(KXBillRendererTextResource(KXBillRendererTextResource::COUPON_VALUE).text(),
                                      coupon.codeInQuotes(), tr("Sie sparen:"), coupon.value().fullText(1, 1, 0)),
                             parent);
    label->setObjectName(QStringLiteral("CouponRow"));
    grid->addWidget(label, row, 0);
    auto* remove = new QPushButton(tr("Löschen"), parent);
    remove->setObjectName(QStringLiteral("DeleteCouponButton"));
    myMapper.setMapping(remove, coupon.code());
    connect(remove, &QPushButton::clicked, &myMapper, qOverload<>(&QSignalMapper::map), Qt::QueuedConnection);
    // The user cannot delete this one code: its button is made but stays hidden.
    remove->setHidden(coupon.code() == FIXED_COUPON_CODE);
    grid->addWidget(remove, row, 2);
}

void KXOrderWizardCouponInputWidget::createNewCouponRow(QWidget* parent, QGridLayout* grid, const QString& text)
{
    const int row = grid->rowCount();
    grid->addWidget(createCouponInputLine(text, parent), row, 0);
    grid->addWidget(createRedeemButton(parent), row, 2);
    // The text given to the QLineEdit constructor does not reach the slot connected afterwards, so
    // the current code and the button state are set here; an empty text disables the button.
    couponCodeChanged(text);
}

QLineEdit* KXOrderWizardCouponInputWidget::createCouponInputLine(const QString& text, QWidget* parent)
{
    myInputLine = new QLineEdit(text, parent);
    myInputLine->setObjectName(QStringLiteral("CouponInputLine"));
    myInputLine->setPlaceholderText(tr("Gutscheincode"));
    // Accepts 1 to 16 characters and refuses a seventeenth keystroke; an empty line is an
    // intermediate state, so it can be cleared.
    myInputLine->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{1,16}")), myInputLine));
    myInputLine->setFocus();
    connect(myInputLine, &QLineEdit::textChanged, this, &KXOrderWizardCouponInputWidget::couponCodeChanged);
    QLineEdit* line = myInputLine;
    // With line as context the connection ends when a rebuild deletes it, so the lambda does not
    // touch a dead widget.
    connect(this, &KXOrderWizardCouponInputWidget::setFocusToLineEdit, line, [line] { line->setFocus(); });
    return myInputLine;
}

QPushButton* KXOrderWizardCouponInputWidget::createRedeemButton(QWidget* parent)
{
    myRedeemButton = new QPushButton(tr("Einlösen"), parent);
    myRedeemButton->setObjectName(QStringLiteral("RedeemCouponButton"));
    connect(myRedeemButton, &QPushButton::clicked, this, &KXOrderWizardCouponInputWidget::redeemCoupon,
            Qt::QueuedConnection);
    connect(this, &KXOrderWizardCouponInputWidget::enableRedeemButton, myRedeemButton, &QPushButton::setEnabled);
    // As the default button it lets Enter redeem the code while the line is shown.
    connect(this, &KXOrderWizardCouponInputWidget::showCouponInputLine, myRedeemButton, &QPushButton::setDefault);
    return myRedeemButton;
}
