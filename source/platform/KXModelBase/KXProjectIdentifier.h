#pragma once

#include <QHash>
#include <QString>

// The id of a user's project across runs: the project registry, the cart
// and the partner link between a photo book and its slipcase use it. An
// empty id is invalid. A final id belongs to a project that was saved
// under it; a fresh one (create()) is not final yet.
class KXProjectIdentifier
{
public:
    KXProjectIdentifier() = default;
    explicit KXProjectIdentifier(const QString& projectId, bool isFinal = false)
        : myId(projectId), myFinal(isFinal) {}

    // A new id that no project has had before.
    static KXProjectIdentifier create();

    QString projectID() const { return myId; }
    bool isValid() const { return !myId.isEmpty(); }
    bool isFinal() const { return myFinal; }

    // Writes the id with a tag to the log, so a project's way through the
    // program can be followed.
    void log(const QString& tag) const { log(myId, tag); }
    static void log(const QString& projectId, const QString& tag);

    // Two ids name the same project whether or not either is final.
    bool operator==(const KXProjectIdentifier& other) const { return myId == other.myId; }
    bool operator!=(const KXProjectIdentifier& other) const { return myId != other.myId; }

private:
    QString myId;
    bool myFinal = false;
};

inline uint qHash(const KXProjectIdentifier& id, uint seed = 0)
{
    return qHash(id.projectID(), seed);
}
