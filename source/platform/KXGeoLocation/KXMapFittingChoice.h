#pragma once

// The user's answer to a map section that does not fit: 0 leave it, 1
// enlarge it (the old section stays inside), 2 fit it to the pins and
// tracks, 3 cancel. Only bit 0 tells enlarging from fitting.
class KXMapFittingChoice
{
public:
    enum Code { KeepSection = 0, EnlargeSection = 1, FitSection = 2, Cancel = 3 };

    KXMapFittingChoice() = default;
    explicit KXMapFittingChoice(int code) : myCode(code) {}

    int code() const { return myCode; }
    bool isCancel() const { return myCode == Cancel; }
    bool changesSection() const { return myCode == EnlargeSection || myCode == FitSection; }
    bool enlarges() const { return (myCode & 1) != 0; }

    bool operator==(const KXMapFittingChoice& other) const { return myCode == other.myCode; }
    bool operator!=(const KXMapFittingChoice& other) const { return myCode != other.myCode; }

private:
    int myCode = Cancel;
};
