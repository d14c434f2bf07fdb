#pragma once

#include <QWidgetAction>

// A value in per cent of the text tools (the line height): a spin box
// that never goes below the smallest value the selected texts allow.
class KXScalarAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KXScalarAction(QObject* parent = nullptr);
    int minimumPercent() const { return myMinimum; }
    void setMinimumPercent(int percent);
    int value() const { return myValue; }
    // Shows the value without announcing it.
    void setValue(int percent);
    // As if the user had set the value.
    void chooseValue(int percent);

signals:
    void valueChanged(int percent);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    int myMinimum = 0;
    int myValue = 100;
};
