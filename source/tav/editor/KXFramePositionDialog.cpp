/*
 * Lets the user choose an alignment and the position of its line, and keeps both as results for
 * the caller. The page setters all end in updateAll(), which sets the ranges and puts both lines
 * back to the centre, so they belong before the user's input. The radio buttons switch the stacked
 * widget between the two line inputs. accept() turns the widgets' state into the results; the spin
 * boxes and the stored positions are in centimetres, the page sizes in units of a hundredth of
 * that.
 */
#include "KXFramePositionDialog.h"

#include "KXSquish.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {
// In the dialog's own locale, the one its spin boxes show their numbers in.
QString centimetres(const QLocale& locale, double pageUnits)
{
    // 2105 units become 21.05 cm, with the decimal sign of the locale.
    return QStringLiteral("%1 cm").arg(locale.toString(pageUnits / 100, 'f', 2));
}
} // namespace

KXFramePositionDialog::KXFramePositionDialog(QWidget* parent) : QDialog(parent)
{
    // Creates the widgets, so everything below depends on it having run.
    setupUi(this);
    KXSquish::setObjectName(buttonBox->button(QDialogButtonBox::Ok), QStringLiteral("okButton"));
    KXSquish::setObjectName(buttonBox->button(QDialogButtonBox::Cancel), QStringLiteral("cancelButton"));
    centerHorizontally->setProperty("cssstyle", QStringLiteral("centerHorizontally"));
    centerVertically->setProperty("cssstyle", QStringLiteral("centerVertically"));
    for (QRadioButton* button : {radioButtonMittelpunktAnEinerVertikalenAusrichten,
                                 radioButtonRechtsAnEinerVertikalenAusrichten,
                                 radioButtonLinksAnEinerVertikalenAusrichten})
        connect(button, &QRadioButton::toggled, this, &KXFramePositionDialog::setStackedWidgetAlignCenterToVertical);
    for (QRadioButton* button : {radioButtonMittelpunktAnEinerHorizontalenAusrichten,
                                 radioButtonUntenAnEinerHorizontalenAusrichten,
                                 radioButtonObenAnEinerHorizontalenAusrichten})
        connect(button, &QRadioButton::toggled, this,
                &KXFramePositionDialog::setStackedWidgetAlignCenterToHorizontal);
    connect(centerHorizontally, &QPushButton::clicked, this, &KXFramePositionDialog::centerHorizontalLine);
    connect(centerVertically, &QPushButton::clicked, this, &KXFramePositionDialog::centerVerticalLine);
    // Comes after the connections on purpose: the toggle calls the slot, which brings up the input
    // for the horizontal line.
    radioButtonObenAnEinerHorizontalenAusrichten->setChecked(true);
}

void KXFramePositionDialog::setPageSize(const QSizeF& thePageSize)
{
    myPageWidth = thePageSize.width();
    myPageHeight = thePageSize.height();
    updateAll();
}

void KXFramePositionDialog::setHasHorizontalOrientation(bool horizontalOrientation)
{
    myHorizontalOrientation = horizontalOrientation;
    updateAll();
}

void KXFramePositionDialog::setPagePosition(const KXScenePageAlignment& thePos)
{
    myPagePosition = thePos;
    updateAll();
}

void KXFramePositionDialog::setIsDoublePage(bool doublePage)
{
    myDoublePage = doublePage;
    updateAll();
}

void KXFramePositionDialog::updateAll()
{
    // The range goes before the value, because a spin box cuts a value to its current range. Until
    // a page size is set, the upper end is negative and 0 is the only value allowed.
    doubleSpinBoxPositionDerHorizontalen->setRange(0, myPageHeight / 100);
    doubleSpinBoxPositionDerVertikalen->setRange(0, myPageWidth / 100);
    labelSeitenBreite_2->setText(centimetres(locale(), myPageWidth));
    labelSeitenHoehe_2->setText(centimetres(locale(), myPageHeight));
    centerHorizontalLine();
    centerVerticalLine();
}

double KXFramePositionDialog::hCenter() const
{
    // Returns a share of the height. It differs from one half only when the two pages lie above
    // each other: a spread 4000 units high with the top page active gives 0.25, which
    // centerHorizontalLine() turns into 10 cm.
    if (!myDoublePage || myHorizontalOrientation)
        return 0.5;
    if (myPagePosition == KXScenePageAlignment::Top)
        return 0.25;
    if (myPagePosition == KXScenePageAlignment::Bottom)
        return 0.75;
    return 0.5;
}

double KXFramePositionDialog::vCenter() const
{
    // The counterpart for the width, for pages side by side: a spread 6000 units wide with the
    // right page active gives 0.75, a vertical line at 45 cm.
    if (!myDoublePage || !myHorizontalOrientation)
        return 0.5;
    if (myPagePosition == KXScenePageAlignment::Left)
        return 0.25;
    if (myPagePosition == KXScenePageAlignment::Right)
        return 0.75;
    return 0.5;
}

void KXFramePositionDialog::centerHorizontalLine()
{
    doubleSpinBoxPositionDerHorizontalen->setValue(myPageHeight / 100 * hCenter());
}

void KXFramePositionDialog::centerVerticalLine()
{
    doubleSpinBoxPositionDerVertikalen->setValue(myPageWidth / 100 * vCenter());
}

void KXFramePositionDialog::setStackedWidgetAlignCenterToHorizontal(bool enabled)
{
    // Changing the choice toggles two buttons. The one going off is ignored, or it could undo what
    // the one going on has set.
    if (!enabled)
        return;
    stackedWidgetPosition->setEnabled(true);
    stackedWidgetPosition->show();
    stackedWidgetPosition->setCurrentIndex(0);
}

void KXFramePositionDialog::setStackedWidgetAlignCenterToVertical(bool enabled)
{
    if (!enabled)
        return;
    stackedWidgetPosition->setEnabled(true);
    stackedWidgetPosition->show();
    stackedWidgetPosition->setCurrentIndex(1);
}

bool KXFramePositionDialog::horizontalLineChosen() const
{
    // accept() takes a no as the vertical line.
    return radioButtonObenAnEinerHorizontalenAusrichten->isChecked()
        || radioButtonMittelpunktAnEinerHorizontalenAusrichten->isChecked()
        || radioButtonUntenAnEinerHorizontalenAusrichten->isChecked();
}

void KXFramePositionDialog::accept()
{
    // The position of the other line keeps its former value.
    if (horizontalLineChosen())
        myHorizontalLinePosition = doubleSpinBoxPositionDerHorizontalen->value();
    else
        myVerticalLinePosition = doubleSpinBoxPositionDerVertikalen->value();

    // The numbers are what positionMode() hands to callers, so they must not be renumbered here
    // alone. With no button checked the mode stays as it was, 0 at first.
    const std::pair<QRadioButton*, int> modes[] = {
        {radioButtonLinksAnEinerVertikalenAusrichten, 2},         {radioButtonRechtsAnEinerVertikalenAusrichten, 3},
        {radioButtonMittelpunktAnEinerHorizontalenAusrichten, 4}, {radioButtonMittelpunktAnEinerVertikalenAusrichten, 5},
        {radioButtonObenAnEinerHorizontalenAusrichten, 6},        {radioButtonUntenAnEinerHorizontalenAusrichten, 7}};
    for (const auto& [button, mode] : modes)
        if (button->isChecked())
            myPositionMode = mode;
    // Comes last, as it closes the dialog and signals acceptance; the results have to be in place
    // by then.
    QDialog::accept();
}
