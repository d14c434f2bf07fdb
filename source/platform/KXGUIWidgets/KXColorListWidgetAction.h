#pragma once

#include <QColor>
#include <QList>
#include <QWidgetAction>

// A menu entry showing a row of colour buttons; a click announces the colour.
class KXColorListWidgetAction : public QWidgetAction
{
    Q_OBJECT

public:
    KXColorListWidgetAction(QObject* parent, const QList<QColor>& colors, bool withNoColor);
    QList<QColor> colors() const { return myColors; }
    bool withNoColor() const { return myWithNoColor; }

signals:
    void selectedColorChanged(const QColor& color);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QList<QColor> myColors;
    bool myWithNoColor;
};
