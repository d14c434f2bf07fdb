#pragma once

// What the user chose in an exclusive-choice dialog.
class KXExclusiveChoiceDialogResult
{
public:
    KXExclusiveChoiceDialogResult(int value = 0, bool remember = false) : myValue(value), myRemember(remember) {}
    bool isCanceled() const { return myValue <= 0; }
    bool isChoosen() const { return !isCanceled(); }
    int value() const { return myValue; }
    bool rememberChecked() const { return myRemember; }

private:
    int myValue;
    bool myRemember;
};
