#pragma once

#include <QMap>
#include <QWidget>

class QCheckBox;

// A column of check boxes that shows how far a sequence of actions got:
// one box per action bit, partly checked while the action runs, checked
// when it is done. The user cannot change them. The texts name the disc
// actions (2 image, 16 burn, 32 close session, 64 verify, 128 finalise);
// other bits get a numbered step text.
class KXInfoCheckBoxStack : public QWidget
{
    Q_OBJECT

public:
    // The name, when given, becomes the object name.
    KXInfoCheckBoxStack(QWidget* parent, const char* name);

    // One box per set bit, lowest bit first; earlier boxes are removed.
    void configure(uint actions);
    void beginAction(uint action);
    void endAction(uint action);

    // Null when the action has no box.
    QCheckBox* box(uint action) const { return myBoxes.value(action); }
    static QString actionText(uint action);

private:
    QMap<uint, QCheckBox*> myBoxes;
};
