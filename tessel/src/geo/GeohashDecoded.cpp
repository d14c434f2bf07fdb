/*
 * Compares, hashes and prints a decoded cell by its four stored numbers. The edges from maxLat()
 * and its siblings take no part, since they follow from those four.
 */
#include "geo/GeohashDecoded.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

// Not frozen: decoded cells belong to the thread that made them.
GeohashDecoded::GeohashDecoded(double lat, double lon, double latError, double lonError)
    : lat_(lat), lon_(lon), latError_(latError), lonError_(lonError)
{
}

const TypeRecord& GeohashDecoded::type() const
{
    return types::Geohash_Decoded;
}

bool GeohashDecoded::equals(const Object* other) const
{
    // The cast gives null for a null argument and for an object of another class, and the && then
    // stops before a field is read.
    const auto* cell = dynamic_cast<const GeohashDecoded*>(other);
    return cell && Fields::same(lat_, cell->lat_) && Fields::same(lon_, cell->lon_)
        && Fields::same(latError_, cell->latError_) && Fields::same(lonError_, cell->lonError_);
}

int32_t GeohashDecoded::hashCode() const
{
    // Folds in the fields that equals() compares; a field added there belongs here too.
    int32_t h = Fields::hash(lat_);
    h = Fields::combine(h, Fields::hash(lon_));
    h = Fields::combine(h, Fields::hash(latError_));
    return Fields::combine(h, Fields::hash(lonError_));
}

std::u16string GeohashDecoded::toString() const
{
    return TextForm("Decoded").field("lat", lat_).field("lon", lon_).field("latError", latError_).field("lonError", lonError_).text();
}

} // namespace tessel
