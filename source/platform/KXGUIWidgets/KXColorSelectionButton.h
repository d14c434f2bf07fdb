#pragma once

#include <QColor>
#include <QToolButton>

// A button showing a colour; a click asks for another one.
class KXColorSelectionButton : public QToolButton
{
    Q_OBJECT

public:
    // withTransparent: the colour chooser also offers transparency (the
    // alpha channel, down to no colour at all).
    KXColorSelectionButton(QWidget* parent, bool withTransparent);
    QColor color() const { return myColor; }
    // Whether the chooser shows the alpha channel.
    void setAllowAlpha(bool allow) { myAllowAlpha = allow; }
    bool allowsAlpha() const { return myAllowAlpha; }
    // Whether a wholly transparent colour may be chosen; without, a choice
    // of alpha 0 keeps the colour the button has.
    void setAllowTransparent(bool allow) { myAllowTransparent = allow; }
    bool allowsTransparent() const { return myAllowTransparent; }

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
    bool myAllowTransparent;
};
