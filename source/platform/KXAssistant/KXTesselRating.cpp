/*
 * Turns the facts of one photo into a library score, and that score into stars. The score is built
 * from the inside out: id, metadata and vision attributes first, then the media item that joins
 * them. The user's own valid rating bypasses the library.
 */
#include "KXTesselRating.h"

#include "tessel.h"

#include <algorithm>
#include <cmath>

namespace {

// Releases a returned handle when the scope ends.
class Held
{
public:
    // Copying is disabled because two owners would release the same handle twice. A null handle is
    // not released.
    explicit Held(tessel_handle handle) : myHandle(handle) {}
    ~Held()
    {
        if (myHandle.object)
            libtessel_symbols()->releaseHandle(myHandle);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    tessel_handle get() const { return myHandle; }

private:
    tessel_handle myHandle;
};

const tessel_handle NONE = {nullptr};

}

double KXTesselRating::score(const Facts& facts)
{
    if (facts.path.trimmed().isEmpty() || facts.width < 1 || facts.height < 1)
        return 0.0;
    const libtessel_table& t = *libtessel_symbols();
    const QByteArray id = facts.path.toUtf8();
    const QByteArray name = facts.path.section(QLatin1Char('/'), -1).toUtf8();
    const int rating = std::max(0, std::min(5, facts.userRating));
    const float aesthetics = float(std::max(0.0, std::min(1.0, facts.aesthetics)));
    const Held mediaId(t.MediaId_new(id.constData()));
    const Held metadata(t.MediaMetadata_new(facts.width, facts.height, std::max<qint64>(0, facts.takenMs), NONE, 0,
                                            rating, 0, name.constData(), NONE));
    const Held boxed(t.boxFloat(aesthetics));
    const Held vision(t.VisionAttributes_new(boxed.get(), NONE, NONE, NONE, NONE, NONE));
    const Held item(t.MediaItem_new(mediaId.get(), metadata.get(), vision.get()));
    const float result = t.mediaScore(item.get());
    // A NaN or infinite result counts as 0, so the conversion to int in stars() stays defined.
    return std::isfinite(result) ? double(result) : 0.0;
}

int KXTesselRating::stars(const Facts& facts)
{
    if (facts.userRating >= 1 && facts.userRating <= 5)
        return facts.userRating;
    const double value = score(facts);
    // A score of 0.5 gives 1 + 2 = 3 stars; 1.0 would give 6 and is capped at 5.
    return std::max(1, std::min(5, 1 + int(std::floor(value * 5.0))));
}
