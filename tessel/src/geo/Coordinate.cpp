/*
 * Holds an immutable latitude and longitude pair and refuses to be constructed outside the valid
 * ranges. The range test is separate and static, so callers can ask first and avoid the exception.
 */
#include "geo/Coordinate.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"
#include "text/Utf8.h"

namespace tessel {

Coordinate::Coordinate(double lat, double lon) : lat_(lat), lon_(lon)
{
    freeze();
    // Both fields are already set here, so the message can use toString() to show the rejected
    // values.
    if (!isValid(lat, lon))
        throw ArgumentError("Coordinate is ouf of range [coordinate=" + Utf8::encode(toString()) + "]");
}

bool Coordinate::isValid(double lat, double lon)
{
    // Written as comparisons that must all hold: NaN fails each of them and is rejected, while the
    // bounds themselves pass.
    return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0;
}

const TypeRecord& Coordinate::type() const
{
    return types::Coordinate;
}

bool Coordinate::equals(const Object* other) const
{
    const auto* coordinate = dynamic_cast<const Coordinate*>(other);
    return coordinate && Fields::same(lat_, coordinate->lat_) && Fields::same(lon_, coordinate->lon_);
}

int32_t Coordinate::hashCode() const
{
    return Fields::combine(Fields::hash(lat_), Fields::hash(lon_));
}

std::u16string Coordinate::toString() const
{
    return TextForm("Coordinate").field("lat", lat_).field("lon", lon_).text();
}

} // namespace tessel
