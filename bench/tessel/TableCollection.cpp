/*
 * Turns synthetic photos into media items by calls through the function table. build makes the
 * parts of an item, holds each in an Owned and passes them to the constructor call; the parts are
 * released when the scope ends, while the finished item belongs to the caller. TableCollection is
 * such a caller: it keeps the item handles and releases them in its destructor.
 */
#include "TableCollection.h"

namespace {

const libtessel_table& table = *libtessel_symbols();

// Stands for a part that the photo does not have.
constexpr tessel_handle none{nullptr};

// Releases a handle at the end of a scope.
class Owned {
public:
    explicit Owned(tessel_handle handle) : handle_(handle) {}
    // A copy would release the same handle a second time.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { table.releaseHandle(handle_); }
    // Only lends the handle to a call; the Owned still releases it.
    operator tessel_handle() const { return handle_; }

private:
    tessel_handle handle_;
};

tessel_handle visionAttributes(const libtessel_table& t, const SyntheticPhoto& photo)
{
    Owned lists(t.ListUtils_instance());
    Owned changeable(t.MutableListUtils_instance());
    Owned feature(t.ListUtils_fromFloatArray(lists, photo.print.data(), static_cast<int32_t>(photo.print.size())));
    Owned print(t.MobileNetFeaturePrint_new(feature));
    Owned labels(t.MutableListUtils_create(changeable));
    // The temporary Owned lives until the end of the statement, so the label is released only
    // after the list has taken it.
    for (const auto& [text, confidence] : photo.labels)
        t.MutableListUtils_add(changeable, labels, Owned(t.Label_new(text.c_str(), confidence)));
    Owned builder(t.FaceBuilder_instance());
    Owned faces(t.MutableListUtils_create(changeable));
    for (const SyntheticFace& f : photo.faces)
        t.MutableListUtils_add(changeable, faces,
                               Owned(t.FaceBuilder_build_fromEdges(builder, f.left, f.top, f.width, f.height, 1,
                                                                   f.leftEye, f.rightEye, f.smiling, f.eulerY)));
    Owned score(t.boxFloat(photo.aestheticsScore));
    // The result is returned without an Owned because build takes it over. The call completes
    // before the parts above are released.
    return t.VisionAttributes_new(score, none, none, print, faces, labels);
}

} // namespace

tessel_handle TableCollection::build(const libtessel_table& t, const SyntheticPhoto& photo)
{
    Owned id(t.MediaId_new(photo.id.c_str()));
    Owned coordinate(photo.place ? t.Coordinate_new(photo.place->first, photo.place->second) : none);
    Owned metadata(t.MediaMetadata_new(photo.width, photo.height, photo.timestamp, coordinate, photo.screenshot, 0, 0,
                                       photo.id.c_str(), none));
    // A photo that was not analysed gets no attributes at all, rather than empty ones.
    Owned attributes(photo.analysed ? visionAttributes(t, photo) : none);
    return t.MediaItem_new(id, metadata, attributes);
}

TableCollection::TableCollection(const std::vector<SyntheticPhoto>& photos)
{
    items_.reserve(photos.size());
    for (const SyntheticPhoto& photo : photos)
        items_.push_back(build(table, photo));
}

TableCollection::~TableCollection()
{
    for (tessel_handle item : items_)
        table.releaseHandle(item);
}
