#pragma once

#include "KXRange.h"

#include <QWidgetAction>

// The font size of the text tools: a box of the usual sizes that also
// takes a typed one. Texts of several sizes show no size.
class KXFontSizeAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KXFontSizeAction(QObject* parent = nullptr);
    // The sizes of the selected texts; one size is shown, several none.
    void setFontSizeRange(const KXIntRange& range);
    KXIntRange fontSizeRange() const { return myRange; }
    // As if the user had chosen the size.
    void chooseFontSize(int size);

signals:
    void fontSizeChanged(int size);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QString shownText() const;

    KXIntRange myRange = KXIntRange(0, 0);
};
