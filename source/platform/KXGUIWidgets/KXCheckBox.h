#pragma once

#include <QCheckBox>
#include <QVariant>

// A check box that can carry a hint marker beside it (the style sheet
// draws it by the "hintShown" property).
class KXCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KXCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    KXCheckBox(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}

    void showHint(bool shown) { showHintPositioned(shown, 0); }
    // The position is a side of the box: 0 right, 1 left, 2 below.
    void showHintPositioned(bool shown, int position)
    {
        myHintShown = shown;
        myHintPosition = position;
        setProperty("hintShown", shown);
    }
    bool isHintShown() const { return myHintShown; }
    int hintPosition() const { return myHintPosition; }

private:
    bool myHintShown = false;
    int myHintPosition = 0;
};
