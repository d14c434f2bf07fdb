#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// The wooden-strip add-on of a wall calendar: a box to take it and its
// price. setWoodenStripeSelected(selected, adjustVisibility) checks the
// box; with adjustVisibility the option is offered exactly when selected
// (a product that takes the strip offers it pre-selected, one that cannot
// take it hides it) and visibilityChanged() tells the holder. Every change
// of the selection, the user's or not, is announced by selectionChanged().
class KXCalendarWoodenStripeSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarWoodenStripeSelectionWidget(QWidget* parent = nullptr);

    bool isWoodenStripSelected() const;
    void setWoodenStripeSelected(bool selected, bool adjustVisibility);
    void setPriceText(const QString& text);
    QString priceText() const;
    // Whether the option is offered (independent of the widget's own
    // visibility, which depends on its parents being shown).
    bool isOffered() const { return myOffered; }
    QCheckBox* selectionBox() const { return myBox; }

signals:
    void selectionChanged(bool selected);
    void visibilityChanged(bool visible);

private:
    QCheckBox* myBox;
    QLabel* myPrice;
    bool myOffered = true;
};
