/*
 * Each waiting key sits both in a sorted set, which gives the next one, and in a hash, which finds
 * its place; every change must update both.
 */
#include "KXThumbnailReadOrder.h"

#include <tuple>

bool KXThumbnailReadOrder::Place::operator<(const Place& other) const
{
    // The negated side puts bigger frames first, and the unique asked number keeps places from
    // comparing equal.
    return std::make_tuple(later, -side, asked) < std::make_tuple(other.later, -other.side, other.asked);
}

void KXThumbnailReadOrder::add(const QString& key, bool later, int side)
{
    remove(key);
    const Place place{later, side, ++myAsked, key};
    myOrder.insert(place);
    myPlaces.insert(key, place);
}

void KXThumbnailReadOrder::promote(const QString& key)
{
    const auto found = myPlaces.find(key);
    if (found == myPlaces.end() || !found->later)
        return;
    // The set finds the entry by its old value, so it must go before the flag changes.
    myOrder.erase(*found);
    found->later = false;
    myOrder.insert(*found);
}

QString KXThumbnailReadOrder::first() const
{
    return myOrder.empty() ? QString() : myOrder.begin()->key;
}

bool KXThumbnailReadOrder::firstIsLater() const
{
    return !myOrder.empty() && myOrder.begin()->later;
}

void KXThumbnailReadOrder::remove(const QString& key)
{
    const auto found = myPlaces.find(key);
    if (found == myPlaces.end())
        return;
    myOrder.erase(*found);
    myPlaces.erase(found);
}

void KXThumbnailReadOrder::clear()
{
    myOrder.clear();
    myPlaces.clear();
}
