#pragma once

#include <QWidget>

class QLabel;

// The header of one section of the calendar design filter: the section's
// title, a help button whose pop-up explains the section, and a thin line
// below. Only the "Designs" header has a sub label (the number of designs).
class KXCalendarFilterInfoText : public QWidget
{
    Q_OBJECT

public:
    enum InfoType { Type = 0, Calendarium = 1, StartDate = 2, Color = 3, WoodenStrip = 4 };

    KXCalendarFilterInfoText(QWidget* parent, InfoType type);

    QString text(InfoType type) const;
    QWidget* popupWidget(InfoType type, QWidget* parent) const;
    void setSubLabelText(const QString& text);
    InfoType infoType() const { return myType; }
    QLabel* subLabel() const { return mySubLabel; }

signals:
    void setInfoButtonVisible(bool theVisible);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createHeader(InfoType type);
    QWidget* createHelpButton(QWidget* parent, InfoType type);
    QWidget* createHLine(QWidget* parent);

    InfoType myType;
    QLabel* mySubLabel = nullptr;
};
