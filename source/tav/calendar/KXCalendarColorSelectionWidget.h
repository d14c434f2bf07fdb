#pragma once

#include "KXCalendarColorInfo.h"

#include <QList>
#include <QWidget>

class KXCalendarColorButton;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;

// The colour section of the calendar design filter: one column of colour
// buttons per group of colors.xml and the "Metallic Effekt" box. Colours
// that no offered design uses are hidden (mandatory ones stay); a second
// click on the chosen colour clears the choice.
class KXCalendarColorSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarColorSelectionWidget(QWidget* parent = nullptr);

    // The colours of colors.xml, group after group, each group followed by
    // an empty record; empty when the file is missing or unreadable.
    QList<KXCalendarColorInfo> createColorList() const;

    QColor checkedColor() const;
    QStringList checkedColorNames() const;
    KXCalendarColorButton* checkedColorButton() const;
    static KXCalendarColorButton* colorButton(QAbstractButton* button);
    void setColorButton(const QColor& color);
    void setDefaultColorButton();
    void setAvailableDesignColors(const QStringList& names);
    void unsetColor();
    void clearCheckedBefore();
    bool spotColorChecked() const;
    void setSpotColorChecked(bool checked);
    void setSpotColorAvailable(bool available);

    QButtonGroup* buttonGroup() const { return myButtons; }
    QCheckBox* metallicBox() const { return myMetallic; }

public slots:
    void buttonClicked(QAbstractButton* theButton);
    void logThis(bool on);

signals:
    void onColorChange();
    void silverInkChanged(bool on);

private:
    QButtonGroup* myButtons;
    QCheckBox* myMetallic;
};
