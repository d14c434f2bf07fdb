#pragma once

#include "KXHeadlineConfig.h"

#include <QDialogButtonBox>
#include <QString>

// How a KXDialog looks: its headline (also the window title), its kind
// (KXDialogConfigEnum: 0 plain, 1 with a headline bar, 9 an information
// box) and its buttons with the default one. A dialog with a headline bar
// may give its items instead of a text.
class KXDialogConfig
{
public:
    enum KXDialogConfigEnum { Plain = 0, WithHeadline = 1, Information = 9 };

    KXDialogConfig(const QString& headline = QString(), int kind = Plain,
                   QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                   QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::Ok)
        : myHeadline(headline), myKind(kind), myButtons(buttons), myDefaultButton(defaultButton)
    {
    }
    KXDialogConfig(const KXHeadlineConfig& headline, int kind, QDialogButtonBox::StandardButtons buttons,
                   QDialogButtonBox::StandardButton defaultButton)
        : myHeadlineConfig(headline), myKind(kind), myButtons(buttons), myDefaultButton(defaultButton)
    {
    }
    static KXDialogConfig createDefaultConfig(bool withCancel)
    {
        return KXDialogConfig(QString(), Plain,
                              withCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
    }

    QString headline() const { return myHeadline; }
    KXHeadlineConfig headlineConfig() const { return myHeadlineConfig; }
    int kind() const { return myKind; }
    QDialogButtonBox::StandardButtons buttons() const { return myButtons; }
    QDialogButtonBox::StandardButton defaultButton() const { return myDefaultButton; }

private:
    QString myHeadline;
    KXHeadlineConfig myHeadlineConfig;
    int myKind;
    QDialogButtonBox::StandardButtons myButtons;
    QDialogButtonBox::StandardButton myDefaultButton;
};
