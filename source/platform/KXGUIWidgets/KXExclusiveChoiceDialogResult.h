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
    // A stored answer with its status bits (1 cancelled, 4 chosen); a chosen
    // value then counts the choices from 0.
    static KXExclusiveChoiceDialogResult withStatus(int status, int value)
    {
        KXExclusiveChoiceDialogResult result(value);
        result.myStatus = status;
        return result;
    }
    int status() const { return myStatus >= 0 ? myStatus : (isCanceled() ? 1 : 4); }

private:
    int myValue;
    bool myRemember;
    int myStatus = -1;
};
