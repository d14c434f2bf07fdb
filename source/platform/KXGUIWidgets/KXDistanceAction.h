#pragma once

#include <QWidgetAction>

// A length of the text tools (outline width, inner spacing) in a tool bar,
// shown and announced in millimetres: the model's distance type lies in a
// higher layer, the program converts.
class KXDistanceAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KXDistanceAction(QObject* parent = nullptr);
    double distance() const { return myMillimetres; }
    // Shows the length without announcing it.
    void setDistance(double millimetres);
    // As if the user had set the length.
    void chooseDistance(double millimetres);

signals:
    void distanceChanged(double millimetres);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    double myMillimetres = 0;
};
