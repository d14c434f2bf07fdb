#pragma once

#include <QColor>
#include <QWidgetAction>

// A colour of the text tools in a tool bar: a button showing the colour;
// a click asks for another one, which the action announces.
class KXColorSelectionAction : public QWidgetAction
{
    Q_OBJECT

public:
    // withTransparent: "no colour" (a fully transparent one) may be chosen.
    KXColorSelectionAction(QObject* parent, bool withTransparent);
    QColor color() const { return myColor; }
    bool withTransparent() const { return myWithTransparent; }

public slots:
    // Shows the colour without announcing it.
    void setColor(const QColor& color);
    // As if the user had chosen the colour.
    void chooseColor(const QColor& color);

signals:
    void colorSelected(const QColor& color);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QColor myColor = Qt::black;
    bool myWithTransparent;
};
