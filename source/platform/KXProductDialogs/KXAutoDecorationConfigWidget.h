#pragma once

#include <QWidget>

class QButtonGroup;

// How new areas are decorated: not at all, with the stored default
// decoration, or like the other areas of their kind on a page of a design
// style. The choice is the model settings' automatic-decoration value, read
// when the widget is built and written at each change.
class KXAutoDecorationConfigWidget : public QWidget
{
    Q_OBJECT

public:
    // The settings' values of the choices.
    enum Choice { None = 1, DefaultDecoration = 2, LikeTheDesignStyle = 4 };

    explicit KXAutoDecorationConfigWidget(QWidget* parent = nullptr);

    Choice choice() const;
    void setChoice(Choice choice);

signals:
    void choiceChanged(int choice);

private:
    QButtonGroup* myChoices;
};
