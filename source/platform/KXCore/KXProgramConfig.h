#pragma once

#include "KXSingleton.h"

// Which of the maker's programs is running: 1 the editor, 2 the photo viewer.
class KXProgramID
{
public:
    explicit KXProgramID(int id = 0) : myId(id) {}
    int id() const { return myId; }
    bool operator==(const KXProgramID& other) const { return myId == other.myId; }

private:
    int myId;
};

class KXProgramConfig : public KXSingleton<KXProgramConfig>
{
    friend class KXSingleton<KXProgramConfig>;

public:
    void setProgramID(const KXProgramID& id) { myId = id; }
    KXProgramID programID() const { return myId; }

private:
    KXProgramConfig() = default;
    KXProgramID myId;
};
