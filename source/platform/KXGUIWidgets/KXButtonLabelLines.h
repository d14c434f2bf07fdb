#pragma once

#include <QString>

class QAbstractButton;
class QFontMetrics;

// The label of a check box or radio button broken into lines between its
// words for the button's width, so that a narrow panel need neither scroll
// sideways nor cut it. The button measures the label as it shows it now;
// the helper tells what it would ask for with the whole label on one line,
// and with every word on a line of its own.
class KXButtonLabelLines
{
public:
    explicit KXButtonLabelLines(const QString& label) : myLabel(label) {}

    QString label() const { return myLabel; }
    // `shownWidth` is the button's own hint for the text it shows now.
    int oneLineWidth(const QAbstractButton* button, int shownWidth) const;
    int widestWordWidth(const QAbstractButton* button, int shownWidth) const;
    // The label in lines that fit the button's width now.
    QString linesFor(const QAbstractButton* button, int shownWidth) const;
    // A label broken into lines no wider than `width` where it has room
    // between words; a single word longer than that stays whole.
    static QString breakIntoLines(const QString& label, const QFontMetrics& metrics, int width);

private:
    // What the button adds beside its label.
    static int padding(const QAbstractButton* button, int shownWidth);

    QString myLabel;
};
