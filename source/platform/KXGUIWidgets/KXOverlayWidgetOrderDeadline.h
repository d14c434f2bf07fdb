#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A small card that floats over the lower right corner of its parent
// window: a logo, a headline, a short description and a link. The card
// does not open the link itself; it announces the click (clickedOnLink())
// and leaves the rest to its owner. Its owner calls updatePosition()
// whenever the parent window changes size or place. The close button only
// hides the card.
class KXOverlayWidgetOrderDeadline : public QFrame
{
    Q_OBJECT

public:
    explicit KXOverlayWidgetOrderDeadline(QWidget* parent);

    // A picture file (a bundled icon); an empty path leaves the logo out.
    void setLogo(const QString& resource);
    void setHeadline(const QString& text);
    void setDescription(const QString& text);
    void setLinkText(const QString& text);

    QString headline() const;
    QString description() const;
    QString linkText() const;
    QPushButton* linkButton() const { return myLink; }
    QPushButton* closeButton() const { return myClose; }

    // Sizes the card to its content and places it in the lower right corner
    // of the parent window, inside a margin.
    void updatePosition();

    static constexpr int MARGIN = 24;

signals:
    void clickedOnLink();

private:
    QLabel* myLogo;
    QLabel* myHeadline;
    QLabel* myDescription;
    QPushButton* myLink;
    QPushButton* myClose;
};
