/*
 * Builds a collection from one seeded random engine: run walks through days, bursts and shots, and
 * photo fills in each picture. All draws advance the same engine, so adding, dropping or moving
 * one changes everything generated after it. The variant is applied at the end without a draw, so
 * for one seed and count the two variants differ only in timestamps.
 */
#include "SyntheticCollection.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int64_t firstDay = 1682899200000; // 2023-05-01 00:00 UTC
constexpr int64_t dayMillis = 86400000;
constexpr std::size_t printSize = 160;
constexpr int vocabularySize = 300;

class Generator {
public:
    Generator(uint64_t seed) : random_(seed) {}

    std::vector<SyntheticPhoto> run(std::size_t count, SyntheticCollection::Variant variant)
    {
        std::vector<SyntheticPhoto> photos;
        photos.reserve(count);
        const double gpsShare = uniform(0.5, 0.7);
        int64_t day = firstDay;
        while (photos.size() < count) {
            day += dayMillis * between(1, 4);
            // Days cannot overlap: the last shot falls at most 11 h + 12 × 90 min + 12 × 10 × 4 s,
            // about 29 h 8 min, after midnight, and the next day starts at 32 h or later.
            // Timestamps therefore rise strictly until the variant changes them.
            int64_t time = day + between(8, 11) * 3600000;
            double lat = uniform(35, 60), lon = uniform(-8, 25);
            const bool dayHasGps = uniform(0, 1) < gpsShare;
            const int bursts = between(2, 12);
            for (int burst = 0; burst < bursts && photos.size() < count; ++burst) {
                time += between(2, 90) * 60000;
                lat += uniform(-0.01, 0.01);
                lon += uniform(-0.01, 0.01);
                // One scene vector serves the whole burst, which is what makes the prints of its
                // shots resemble each other.
                const std::vector<float> scene = randomVector();
                const int shots = between(3, 10);
                // Both inner loops check the count too, so the last burst is cut short and the
                // result has exactly count photos.
                for (int shot = 0; shot < shots && photos.size() < count; ++shot) {
                    time += between(1, 4) * 1000;
                    photos.push_back(photo(photos.size(), time, scene, dayHasGps, lat, lon));
                }
            }
        }
        if (variant == SyntheticCollection::Variant::SharedTimestamp) {
            const int64_t shared = photos[photos.size() / 2].timestamp;
            // With 1,000 photos, the 200 at indexes 0, 5, 10 and so on take the time of photo 500,
            // so the list is no longer in time order.
            for (std::size_t i = 0; i < photos.size(); i += 5)
                photos[i].timestamp = shared;
        }
        return photos;
    }

private:
    SyntheticPhoto photo(std::size_t index, int64_t time, const std::vector<float>& scene, bool dayHasGps, double lat,
                         double lon)
    {
        SyntheticPhoto p;
        p.id = "IMG_" + std::to_string(100000 + index) + ".jpg";
        p.timestamp = time;
        const double kind = uniform(0, 1);
        // A single draw picks the kind: 3% screenshots, 5% small pictures, and of the remaining
        // 92% about three in ten are turned to portrait.
        if (kind < 0.03) {
            p.screenshot = true;
            p.width = 1170;
            p.height = 2532;
        } else if (kind < 0.08) {
            p.width = 1280;
            p.height = 960;
        } else if (uniform(0, 1) < 0.3) {
            std::swap(p.width, p.height);
        }
        if (dayHasGps && !p.screenshot) {
            // A few positions jump far away, as a bad GPS fix does.
            const bool jump = uniform(0, 1) < 0.005;
            // A jump moves only the latitude, by half a degree (about 55 km); clamping keeps both
            // values within valid degrees.
            p.place = std::make_pair(std::clamp(lat + (jump ? 0.5 : uniform(-0.0005, 0.0005)), -90.0, 90.0),
                                     std::clamp(lon + uniform(-0.0005, 0.0005), -180.0, 180.0));
        }
        p.analysed = uniform(0, 1) >= 0.05;
        // Such a photo keeps score 0 and an empty print, labels and faces.
        if (!p.analysed)
            return p;
        p.aestheticsScore = static_cast<float>(uniform(0, 1));
        p.print.resize(printSize);
        for (std::size_t i = 0; i < printSize; ++i)
            p.print[i] = scene[i] + static_cast<float>(uniform(-0.15, 0.15));
        const int labels = between(5, 15);
        for (int i = 0; i < labels; ++i)
            p.labels.emplace_back("label-" + std::to_string(between(0, vocabularySize - 1)),
                                  static_cast<float>(uniform(0.3, 1.0)));
        const int faces = p.screenshot ? 0 : between(0, 5);
        for (int i = 0; i < faces; ++i) {
            const float size = static_cast<float>(uniform(0.05, 0.3));
            // The size is drawn first because it limits the position: at 0.3, left and top stay
            // below 0.7, so the face lies inside the picture. The braces fix the order of the
            // draws from left to right.
            p.faces.push_back({static_cast<float>(uniform(0, 1 - size)), static_cast<float>(uniform(0, 1 - size)), size,
                               size, static_cast<float>(uniform(0, 1)), static_cast<float>(uniform(0, 1)),
                               static_cast<float>(uniform(0, 1)), static_cast<float>(uniform(-60, 60))});
        }
        return p;
    }

    std::vector<float> randomVector()
    {
        std::vector<float> vector(printSize);
        for (float& value : vector)
            value = static_cast<float>(uniform(-1, 1));
        return vector;
    }

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    // Both ends are included, unlike uniform, which leaves out high; hence vocabularySize - 1 for
    // the labels.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937_64 random_;
};

} // namespace

std::vector<SyntheticPhoto> SyntheticCollection::generate(std::size_t count, Variant variant, uint64_t seed)
{
    return Generator(seed).run(count, variant);
}
