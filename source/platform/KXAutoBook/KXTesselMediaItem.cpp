#include "KXTesselMediaItem.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

const tessel_handle NONE{nullptr};
const int PRINT_SIZE = 160;
const float UNANALYSED_SCORE = 0.5f;

float bounded(double value)
{
    return std::isfinite(value) ? float(std::max(0.0, std::min(1.0, value))) : 0.0f;
}

// A rating within the library's -1..1.
float rating(float value)
{
    return std::isfinite(value) ? std::max(-1.0f, std::min(1.0f, value)) : 0.0f;
}

tessel_handle faces(KXTesselScope& scope, const KXPhotoAnalysis& facts)
{
    const libtessel_table& t = scope.t();
    const tessel_handle builder = scope.hold(t.FaceBuilder_instance());
    const tessel_handle list = scope.newList();
    // Eyes and smile are not measured, but whether they can be seen is: a
    // face in a blurred, dark or grainy picture shows neither, and its
    // capture quality, which the library weighs above the aesthetics
    // score, falls with the picture's.
    const float seen = bounded(facts.clarity);
    const float eyes = 0.15f + 0.8f * seen;
    const float smile = 0.5f * seen;
    for (const QRectF& face : facts.faces) {
        const QRectF box = face.intersected(QRectF(0, 0, 1, 1));
        if (box.isEmpty())
            continue;
        scope.append(list, scope.hold(t.FaceBuilder_build_fromEdges(builder, float(box.left()), float(box.top()),
                                                                    float(box.width()), float(box.height()), 1,
                                                                    eyes, eyes, smile, 0.0f)));
    }
    return list;
}

tessel_handle vision(KXTesselScope& scope, const KXPhotoAnalysis& facts)
{
    const libtessel_table& t = scope.t();
    // A picture not analysed counts as middling, so that the user's stars
    // still raise it: the library scores a photo without analysis as nothing.
    if (!facts.analysed) {
        const tessel_handle middling = scope.hold(t.boxFloat(UNANALYSED_SCORE));
        return scope.hold(t.VisionAttributes_new(middling, NONE, NONE, NONE, NONE, NONE));
    }
    tessel_handle print = NONE;
    // The library takes prints of its one size only; another is no print.
    if (facts.featurePrint.size() == PRINT_SIZE) {
        const tessel_handle lists = scope.hold(t.ListUtils_instance());
        const tessel_handle feature = scope.hold(
            t.ListUtils_fromFloatArray(lists, facts.featurePrint.constData(), int32_t(facts.featurePrint.size())));
        print = scope.hold(t.MobileNetFeaturePrint_new(feature));
    }
    const tessel_handle score = scope.hold(t.boxFloat(bounded(facts.aesthetics)));
    const tessel_handle ratings = scope.hold(t.AestheticsAttributes_new(
        rating(facts.ratings.colorHarmony), rating(facts.ratings.depthOfField), rating(facts.ratings.goodLighting),
        rating(facts.ratings.interestingContent), rating(facts.ratings.objectEmphasis),
        rating(facts.ratings.vividColors)));
    const tessel_handle labels = scope.newList();
    return scope.hold(t.VisionAttributes_new(score, ratings, NONE, print, faces(scope, facts), labels));
}

}

tessel_handle KXTesselMediaItem::build(KXTesselScope& scope, const KXPhotoAnalysis& facts)
{
    const libtessel_table& t = scope.t();
    // The library takes no blank identifier.
    const QByteArray id = facts.id.trimmed().isEmpty() ? QByteArray("?") : facts.id.toUtf8();
    const QByteArray name = facts.id.section(QLatin1Char('/'), -1).toUtf8();
    const tessel_handle coordinate =
        facts.hasPosition && std::fabs(facts.latitude) <= 90.0 && std::fabs(facts.longitude) <= 180.0
            ? scope.hold(t.Coordinate_new(facts.latitude, facts.longitude))
            : NONE;
    const tessel_handle mediaId = scope.hold(t.MediaId_new(id.constData()));
    const tessel_handle metadata = scope.hold(
        t.MediaMetadata_new(std::max(1, facts.width), std::max(1, facts.height), std::max<qint64>(0, facts.takenMs),
                            coordinate, 0, std::max(0, std::min(5, facts.rating)), 0, name.constData(), NONE));
    return scope.hold(t.MediaItem_new(mediaId, metadata, vision(scope, facts)));
}
