#pragma once

#include <QColor>
#include <QToolButton>

// A button showing a colour; a click asks for another one.
class KXColorSelectionButton : public QToolButton
{
    Q_OBJECT

public:
    // withTransparent: the colour chooser also offers transparency.
    KXColorSelectionButton(QWidget* parent, bool withTransparent);
    QColor color() const { return myColor; }
    void setAllowAlpha(bool allow) { myAllowAlpha = allow; }

public slots:
    void setColor(const QColor& color);
    // As if the user had chosen the colour.
    void chooseColor(const QColor& color);

signals:
    void colorChanged(const QColor& color);
    void colorButtonTriggered(const QColor& color);

private:
    void askForColor();

    QColor myColor;
    bool myAllowAlpha;
};
