#pragma once

#include "KXButtonLabelLines.h"

#include <QEvent>
#include <QSizePolicy>

// A check box or radio button whose label goes on in further lines where
// the button is narrower than the label: it asks for the one-line width and
// needs no more than its widest word.
template <class Button>
class KXWrappingButton : public Button
{
public:
    explicit KXWrappingButton(const QString& label, QWidget* parent = nullptr) : Button(label, parent), myLines(label)
    {
        // The button's own policy would hold it at its one-line width.
        QSizePolicy policy = Button::sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        Button::setSizePolicy(policy);
    }

    // The label as given, on one line; text() is the label as shown.
    QString label() const { return myLines.label(); }

    QSize sizeHint() const override
    {
        // The width does not follow the lines shown now: a broken label
        // asking for its own narrow width would never get the room for one line.
        const QSize shown = Button::sizeHint();
        return QSize(myLines.oneLineWidth(this, shown.width()), shown.height());
    }

    QSize minimumSizeHint() const override
    {
        const QSize shown = Button::sizeHint();
        return QSize(myLines.widestWordWidth(this, shown.width()), shown.height());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Button::resizeEvent(event);
        breakLabel();
    }

    void changeEvent(QEvent* event) override
    {
        Button::changeEvent(event);
        // Another font or style measures the lines anew.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            breakLabel();
    }

private:
    void breakLabel()
    {
        // The new height lays the panel out again; the width, and so the lines, stay.
        const QString shown = myLines.linesFor(this, Button::sizeHint().width());
        if (shown != Button::text())
            Button::setText(shown);
    }

    KXButtonLabelLines myLines;
};
