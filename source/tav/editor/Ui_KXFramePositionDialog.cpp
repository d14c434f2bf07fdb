/*
 * Builds the widgets of a dialog that lines up the selected objects along a horizontal or vertical
 * line, and fills in their German texts. setupUi() creates the six radio buttons, a stack with one
 * page for each kind of line, and the OK and Cancel buttons, then calls retranslateUi() for the
 * texts. The form moves no objects and does not switch the stack when a radio button is clicked;
 * it only offers the widgets through its fields. The helpers above the class methods keep
 * translation, explanations and spin boxes uniform.
 */
#include "Ui_KXFramePositionDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {
// The form class is no QObject and so has no tr() of its own. The context is fixed here and has to
// match the one in the translation files; where no translation is found, Qt returns the German
// source text.
QString tr(const char* text)
{
    return QCoreApplication::translate("KXFramePositionDialog", text);
}

// The tool tip shows the what's-this text as a paragraph.
void explain(QRadioButton* button, const QString& text)
{
    button->setWhatsThis(text);
    // The html wrapper makes Qt treat the tool tip as rich text, which is broken into lines; as
    // plain text these long sentences would run on in one line. The text goes in unescaped, so a <
    // or & in a translation would act as markup.
    button->setToolTip(QStringLiteral("<html><head/><body><p>") + text + QStringLiteral("</p></body></html>"));
}

// Only name and minimum width are set; a minimum height of 0 leaves the height to the layout.
// Range and precision stay at Qt's defaults, 0 to 99.99 with two decimals, so a larger value is
// cut to 99.99 until the maximum is raised.
QDoubleSpinBox* lineSpinBox(const QString& name, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setMinimumSize(QSize(100, 0));
    return box;
}
} // namespace

// Call it once, on a fresh dialog, before any field is used. All widgets end up as children of the
// dialog, directly or through their layouts, so Qt deletes them with it and the fields must not be
// used after that.
void Ui_KXFramePositionDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given stays, so lookups and style sheets that rely on it go on
    // working.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KXFramePositionDialog"));
    // The start size has to leave room for the frame's contents, which reach to x = 10 + 501 = 511
    // and y = 209 + 111 = 320. The frame has no layout of its own and so asks for no space on
    // their behalf.
    dialog->resize(537, 375);
    dialog->setBaseSize(QSize(640, 480));
    // Move events reach the dialog even with no mouse button pressed. Child widgets do not inherit
    // this setting.
    dialog->setMouseTracking(true);
    // Child widgets take the locale over, so the spin boxes show and read a decimal comma: 12.5
    // appears as 12,50. The two pages start without a parent and get it when they join the stack.
    dialog->setLocale(QLocale(QLocale::German, QLocale::Germany));
    gridLayout_13 = new QGridLayout(dialog);
    gridLayout_13->setObjectName(QStringLiteral("gridLayout_13"));

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);

    groupBox_7 = new QGroupBox(frame);
    groupBox_7->setObjectName(QStringLiteral("groupBox_7"));
    // Fixed position inside the frame: the box ends at y = 10 + 193 = 203, and the stack begins 6
    // pixels lower at 209. Neither moves or grows with the dialog, so a taller group box needs a
    // new position for the stack too.
    groupBox_7->setGeometry(QRect(10, 10, 501, 193));
    gridLayout_11 = new QGridLayout(groupBox_7);
    gridLayout_11->setObjectName(QStringLiteral("gridLayout_11"));
    // Addresses of the fields, so that the loop can store each new button in its own field. The
    // order is also the row order: rows 0 to 2 align to a horizontal line, rows 3 to 5 to a
    // vertical one.
    QRadioButton** buttons[] = {&radioButtonObenAnEinerHorizontalenAusrichten,
                                &radioButtonMittelpunktAnEinerHorizontalenAusrichten,
                                &radioButtonUntenAnEinerHorizontalenAusrichten,
                                &radioButtonLinksAnEinerVertikalenAusrichten,
                                &radioButtonMittelpunktAnEinerVertikalenAusrichten,
                                &radioButtonRechtsAnEinerVertikalenAusrichten};
    // Has to keep the same order as the array above; a swapped pair would give a button the object
    // name of another.
    const char* names[] = {"radioButtonObenAnEinerHorizontalenAusrichten",
                           "radioButtonMittelpunktAnEinerHorizontalenAusrichten",
                           "radioButtonUntenAnEinerHorizontalenAusrichten",
                           "radioButtonLinksAnEinerVertikalenAusrichten",
                           "radioButtonMittelpunktAnEinerVertikalenAusrichten",
                           "radioButtonRechtsAnEinerVertikalenAusrichten"};
    // The bound is the length of both arrays. The buttons share one parent, which makes Qt treat
    // them as exclusive: checking one unchecks the others. None is checked here.
    for (int row = 0; row < 6; ++row) {
        *buttons[row] = new QRadioButton(groupBox_7);
        (*buttons[row])->setObjectName(QLatin1String(names[row]));
        gridLayout_11->addWidget(*buttons[row], row, 0);
    }

    stackedWidgetPosition = new QStackedWidget(frame);
    stackedWidgetPosition->setObjectName(QStringLiteral("stackedWidgetPosition"));
    stackedWidgetPosition->setEnabled(true);
    stackedWidgetPosition->setGeometry(QRect(10, 209, 501, 111));

    // Page 0: the horizontal line.
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    gridLayout_19 = new QGridLayout(page_2);
    gridLayout_19->setObjectName(QStringLiteral("gridLayout_19"));
    gridLayout_19->setContentsMargins(0, 0, 0, 0);
    groupBox_9 = new QGroupBox(page_2);
    groupBox_9->setObjectName(QStringLiteral("groupBox_9"));
    gridLayout_20 = new QGridLayout(groupBox_9);
    gridLayout_20->setObjectName(QStringLiteral("gridLayout_20"));
    // The margins come from the style; reading them back first lets the next line change the top
    // one to 10 and keep the other three.
    const QMargins margins = gridLayout_20->contentsMargins();
    gridLayout_20->setContentsMargins(margins.left(), 10, margins.right(), margins.bottom());
    gridLayout_14 = new QGridLayout();
    gridLayout_14->setObjectName(QStringLiteral("gridLayout_14"));
    label_12 = new QLabel(groupBox_9);
    label_12->setObjectName(QStringLiteral("label_12"));
    // The text of this label writes its ö as an HTML entity, which would show up literally in a
    // plain text label.
    label_12->setTextFormat(Qt::RichText);
    gridLayout_14->addWidget(label_12, 0, 0);
    labelSeitenHoehe_2 = new QLabel(groupBox_9);
    labelSeitenHoehe_2->setObjectName(QStringLiteral("labelSeitenHoehe_2"));
    gridLayout_14->addWidget(labelSeitenHoehe_2, 0, 1);
    label_18 = new QLabel(groupBox_9);
    label_18->setObjectName(QStringLiteral("label_18"));
    gridLayout_14->addWidget(label_18, 1, 0);
    doubleSpinBoxPositionDerHorizontalen =
        lineSpinBox(QStringLiteral("doubleSpinBoxPositionDerHorizontalen"), groupBox_9);
    // Also raises the starting value from 0 to 1. The box of the vertical line keeps Qt's minimum
    // of 0.
    doubleSpinBoxPositionDerHorizontalen->setMinimum(1.0);
    gridLayout_14->addWidget(doubleSpinBoxPositionDerHorizontalen, 1, 1);
    centerHorizontally = new QPushButton(groupBox_9);
    centerHorizontally->setObjectName(QStringLiteral("centerHorizontally"));
    // A dynamic property that style sheet selectors can match. It is set before the dialog is
    // shown, because Qt does not restyle a widget by itself when such a property changes later.
    centerHorizontally->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    gridLayout_14->addWidget(centerHorizontally, 1, 2);
    gridLayout_20->addLayout(gridLayout_14, 0, 0);
    // The two spacers take up the spare height below and the spare width to the right, which keeps
    // the labels, spin box and button together in the upper left corner.
    gridLayout_20->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    gridLayout_20->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_19->addWidget(groupBox_9, 0, 0);
    // The stack becomes the owner of the page. The order of the addWidget() calls gives the
    // indexes, so page_2 has to be added before page_3.
    stackedWidgetPosition->addWidget(page_2);

    // Page 1: the vertical line.
    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    gridLayout_7 = new QGridLayout(page_3);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setContentsMargins(0, 0, 0, 0);
    groupBox_10 = new QGroupBox(page_3);
    groupBox_10->setObjectName(QStringLiteral("groupBox_10"));
    groupBox_10->setFlat(false);
    groupBox_10->setCheckable(false);
    gridLayout_16 = new QGridLayout(groupBox_10);
    gridLayout_16->setObjectName(QStringLiteral("gridLayout_16"));
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_13 = new QLabel(groupBox_10);
    label_13->setObjectName(QStringLiteral("label_13"));
    gridLayout_2->addWidget(label_13, 0, 0);
    labelSeitenBreite_2 = new QLabel(groupBox_10);
    labelSeitenBreite_2->setObjectName(QStringLiteral("labelSeitenBreite_2"));
    gridLayout_2->addWidget(labelSeitenBreite_2, 0, 1);
    label_20 = new QLabel(groupBox_10);
    label_20->setObjectName(QStringLiteral("label_20"));
    gridLayout_2->addWidget(label_20, 1, 0);
    doubleSpinBoxPositionDerVertikalen = lineSpinBox(QStringLiteral("doubleSpinBoxPositionDerVertikalen"), groupBox_10);
    gridLayout_2->addWidget(doubleSpinBoxPositionDerVertikalen, 1, 1);
    centerVertically = new QPushButton(groupBox_10);
    centerVertically->setObjectName(QStringLiteral("centerVertically"));
    centerVertically->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    gridLayout_2->addWidget(centerVertically, 1, 2);
    gridLayout_16->addLayout(gridLayout_2, 1, 0, 1, 2);
    gridLayout_7->addWidget(groupBox_10, 0, 0);
    stackedWidgetPosition->addWidget(page_3);

    gridLayout_13->addWidget(frame, 0, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout_13->addWidget(buttonBox, 1, 0);

    // Only now, since retranslateUi() uses the fields without testing them for null.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Page 0 is the one for the horizontal line; the index is valid only after the pages have been
    // added.
    stackedWidgetPosition->setCurrentIndex(0);
}

// Sets texts only and creates nothing, so it can run again after a change of language. Doing so
// also puts the two page size labels back to their placeholder, and they have to be filled again
// afterwards.
void Ui_KXFramePositionDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Objekte positionieren"));
    dialog->setWhatsThis(
        tr("Hier können Sie die ausgewählten Fotos gemeinsam verschieben, drehen und die Größe ändern."));
    groupBox_7->setTitle(tr("Objekte ausrichten"));
    radioButtonObenAnEinerHorizontalenAusrichten->setText(tr("Oben an einer Horizontalen ausrichten"));
    explain(radioButtonObenAnEinerHorizontalenAusrichten,
            tr("Nach der Verschiebung befindet sich jedes der Fotos komplett unterhalb der Horizontalen, wobei der am "
               "weitesten oben liegende Punkt des Fotos genau auf der Horizontalen liegt. Horizontal werden die Fotos "
               "nicht verschoben."));
    radioButtonMittelpunktAnEinerHorizontalenAusrichten->setText(tr("Mittelpunkt an einer Horizontalen ausrichten"));
    explain(radioButtonMittelpunktAnEinerHorizontalenAusrichten,
            tr("Der Mittelpunkt aller ausgewählten Fotos wird auf eine auszuwählende Horizontale verschoben. "
               "Horizontal werden die Fotos nicht verschoben."));
    radioButtonUntenAnEinerHorizontalenAusrichten->setText(tr("Unten an einer Horizontalen ausrichten"));
    explain(radioButtonUntenAnEinerHorizontalenAusrichten,
            tr("Nach der Verschiebung befindet sich jedes der Fotos komplett oberhalb der Horizontalen, wobei der am "
               "weitesten unten liegende Punkt des Fotos genau auf der Horizontalen liegt. Horizontal werden die "
               "Fotos nicht verschoben."));
    radioButtonLinksAnEinerVertikalenAusrichten->setText(tr("Links an einer Vertikalen ausrichten"));
    explain(radioButtonLinksAnEinerVertikalenAusrichten,
            tr("Nach der Verschiebung befindet sich jedes der Fotos komplett rechts von der Vertikalen, wobei der am "
               "weitesten links liegende Punkt des Fotos genau auf der Vertikalen liegt. Vertikal werden die Fotos "
               "nicht verschoben."));
    radioButtonMittelpunktAnEinerVertikalenAusrichten->setText(tr("Mittelpunkt an einer Vertikalen ausrichten"));
    explain(radioButtonMittelpunktAnEinerVertikalenAusrichten,
            tr("Der Mittelpunkt aller ausgewählten Fotos wird auf  eine auszuwählende Vertikale verschoben. Vertikal "
               "werden die Fotos nicht verschoben."));
    radioButtonRechtsAnEinerVertikalenAusrichten->setText(tr("Rechts an einer Vertikalen ausrichten"));
    explain(radioButtonRechtsAnEinerVertikalenAusrichten,
            tr("Nach der Verschiebung befindet sich jedes der Fotos komplett links von der Vertikalen, wobei der am "
               "weitesten rechts liegende Punkt des Fotos genau auf der Vertikalen liegt. Vertikal werden die Fotos "
               "nicht verschoben."));
    groupBox_9->setTitle(tr("An einer Horizontalen ausrichten:"));
    label_12->setText(tr("Seitenh&ouml;he:"));
    // A placeholder for the page height; the real number has to be written into the label from
    // outside the form. The page width label below works the same way.
    labelSeitenHoehe_2->setText(tr("TextLabel"));
    label_18->setText(tr("Höhe der Horizontalen:"));
    // The suffix is for display only: value() returns the bare number, here in centimetres.
    doubleSpinBoxPositionDerHorizontalen->setSuffix(tr(" cm"));
    centerHorizontally->setToolTip(
        tr("Stellt die Horizontale so ein, dass sie sich auf der Mitte der Seite befindet"));
    centerHorizontally->setText(tr("Zentrieren"));
    groupBox_10->setTitle(tr("An einer Vertikalen ausrichten:"));
    label_13->setText(tr("Seitenbreite:"));
    labelSeitenBreite_2->setText(tr("TextLabel"));
    label_20->setText(tr("Position der Vertikalen:"));
    doubleSpinBoxPositionDerVertikalen->setSuffix(tr(" cm"));
    centerVertically->setToolTip(tr("Stellt die Vertikale so ein, dass sie sich auf der Mitte der Seite befindet"));
    centerVertically->setText(tr("Zentrieren"));
}
