#pragma once

#include <QHash>
#include <QString>

#include <set>

// The order in which waiting pictures are read: shown before later, the
// bigger frame first, else first asked first read. A big product asks for
// tens of thousands of pictures at once (the storyboard's); each read, and
// each picture asked for again by the canvas, costs a logarithm of them,
// not a pass over them all under the cache's lock.
class KXThumbnailReadOrder
{
public:
    void add(const QString& key, bool later, int side);
    // Asked for by a view in front: read among the shown pictures.
    void promote(const QString& key);
    bool isEmpty() const { return myOrder.empty(); }
    QString first() const;
    bool firstIsLater() const;
    void remove(const QString& key);
    void clear();

private:
    struct Place
    {
        bool later = false;
        int side = 0;
        quint64 asked = 0;
        QString key;
        bool operator<(const Place& other) const;
    };

    std::set<Place> myOrder;
    QHash<QString, Place> myPlaces;
    quint64 myAsked = 0;
};
