#pragma once

// Where a page lies within its double page (KXScene::scenePageAlignment):
// 1 left, 3 right when the pages lie side by side, 4 top, 6 bottom when
// they lie one above the other; 0 for a page of no double page.
class KXScenePageAlignment
{
public:
    enum Value { None = 0, Left = 1, Right = 3, Top = 4, Bottom = 6 };
    KXScenePageAlignment(int value = None) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXScenePageAlignment& other) const { return myValue == other.myValue; }
    bool operator!=(const KXScenePageAlignment& other) const { return myValue != other.myValue; }

private:
    int myValue;
};
