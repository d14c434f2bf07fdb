/*
 * Holds the widgets of a dialog for lining up objects along a line. The fields are null until
 * setupUi() has built everything for a dialog; from then on Qt's parent chain owns the widgets,
 * and they die with the dialog, not with this object. setupUi() itself calls retranslateUi(),
 * which can be called again later to renew the texts.
 */
#pragma once

class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The form of the frame position dialog: six alignment choices, and the
// horizontal or vertical line they align to.
class Ui_KXFramePositionDialog
{
public:
    QGridLayout* gridLayout_13 = nullptr;
    QFrame* frame = nullptr;
    QGroupBox* groupBox_7 = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    QRadioButton* radioButtonObenAnEinerHorizontalenAusrichten = nullptr;
    QRadioButton* radioButtonMittelpunktAnEinerHorizontalenAusrichten = nullptr;
    QRadioButton* radioButtonUntenAnEinerHorizontalenAusrichten = nullptr;
    QRadioButton* radioButtonLinksAnEinerVertikalenAusrichten = nullptr;
    QRadioButton* radioButtonMittelpunktAnEinerVertikalenAusrichten = nullptr;
    QRadioButton* radioButtonRechtsAnEinerVertikalenAusrichten = nullptr;
    // Index 0 is page_2, index 1 is page_3.
    QStackedWidget* stackedWidgetPosition = nullptr;
    QWidget* page_2 = nullptr;
    QGridLayout* gridLayout_19 = nullptr;
    QGroupBox* groupBox_9 = nullptr;
    QGridLayout* gridLayout_20 = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* labelSeitenHoehe_2 = nullptr;
    QLabel* label_18 = nullptr;
    QDoubleSpinBox* doubleSpinBoxPositionDerHorizontalen = nullptr;
    QPushButton* centerHorizontally = nullptr;
    QWidget* page_3 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QGroupBox* groupBox_10 = nullptr;
    QGridLayout* gridLayout_16 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_13 = nullptr;
    QLabel* labelSeitenBreite_2 = nullptr;
    QLabel* label_20 = nullptr;
    QDoubleSpinBox* doubleSpinBoxPositionDerVertikalen = nullptr;
    QPushButton* centerVertically = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Call once per object: a second call would build another set of widgets and overwrite these
    // pointers.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
