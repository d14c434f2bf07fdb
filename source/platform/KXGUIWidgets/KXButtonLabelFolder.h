#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QToolButton;
class QWidget;

// Keeps every button of a row in sight on a small screen: while the row has
// room, the folding buttons show their texts; where it has not, they show
// only their icons (the text stays their tool tip) instead of the row
// hiding buttons behind a menu or wrapping into more rows. Only buttons
// with an icon fold.
class KXButtonLabelFolder : public QObject
{
    Q_OBJECT

public:
    // `room` is the widget whose width the row may take; `wantedWidth`
    // tells the width the row asks for as it is shown now.
    KXButtonLabelFolder(QWidget* room, std::function<int()> wantedWidth);
    // The button shows `labelledStyle` while there is room.
    void addButton(QToolButton* button, int labelledStyle);
    bool isFolded() const { return myFolded; }
    // Folds or unfolds for the room's width now.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFolded(bool folded);
    // The width the row asks for with all its buttons labelled.
    int labelledWidth() const;

    struct Button
    {
        QPointer<QToolButton> button;
        int labelledStyle;
    };
    QWidget* myRoom;
    std::function<int()> myWantedWidth;
    QList<Button> myButtons;
    bool myFolded = false;
    bool myFitting = false;
};
