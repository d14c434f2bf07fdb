#pragma once

#include <QStringList>
#include <QWidget>

// A tool tip of several texts (the first for the normal state, a further
// one for the checked state of a checkable button).
class KXToolTip
{
public:
    KXToolTip(QWidget* widget, const QString& text) : myWidget(widget), myTexts{text} { apply(); }
    void addText(const QString& text)
    {
        myTexts << text;
        apply();
    }
    QStringList texts() const { return myTexts; }

private:
    void apply()
    {
        if (myWidget)
            myWidget->setToolTip(myTexts.join(QStringLiteral(" / ")));
    }
    QWidget* myWidget;
    QStringList myTexts;
};
