// Entries of media items, their metadata, builder and class-level factories.

#include "media/MediaClassification.h"
#include "media/MediaItem.h"
#include "media/MediaItemBuilder.h"
#include "media/MediaItemFactory.h"
#include "media/MediaMetadata.h"
#include "runtime/Immortal.h"
#include "runtime/PlainSingleObject.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

// Answers questions about media items, and makes and reads the items, their metadata and their
// builders on behalf of C callers. An item is made in one step from an id and a finished
// MediaMetadata, or in stages through a builder that starts from an id and a size or from an
// existing item. Builder setters change the object behind the handle, so everyone holding that
// handle sees the change, while the copy entries make separate objects. The class-level entries
// take the handle from their instance entry as self.
tessel_bool isConvenience_mediaItem(tessel_handle mediaItem)
{
    return guarded([&] { return toFlag(MediaClassification::isConvenience(object<MediaItem>(mediaItem, "The media item"))); });
}

tessel_bool isLandscape(tessel_handle mediaItem)
{
    return guarded([&] { return toFlag(MediaClassification::isLandscape(object<MediaItem>(mediaItem, "The media item"))); });
}

tessel_bool isLowResolution(tessel_handle mediaItem)
{
    return guarded([&] { return toFlag(MediaClassification::isLowResolution(object<MediaItem>(mediaItem, "The media item"))); });
}

tessel_bool isPortrait(tessel_handle mediaItem)
{
    return guarded([&] { return toFlag(MediaClassification::isPortrait(object<MediaItem>(mediaItem, "The media item"))); });
}

// MediaItem

tessel_handle MediaItem_new(tessel_handle id, tessel_handle metadata, tessel_handle visionAttributes)
{
    return guarded([&] {
        // An item needs an id and metadata, while the vision attributes may be absent. The texts
        // name the argument a failed conversion is about.
        return handle(make<MediaItem>(required<MediaId>(id, "The media id"),
                                      required<MediaMetadata>(metadata, "The metadata"),
                                      optional<VisionAttributes>(visionAttributes, "The vision attributes")));
    });
}

// Entry and member are separate so that the numbered components can reuse the same members. For
// example, (component3, visionAttributes) defines MediaItem_component3, which returns
// item.visionAttributes().
#define TESSEL_ITEM_GETTER(entry, member)                                                           \
    tessel_handle MediaItem_##entry(tessel_handle self)                                             \
    {                                                                                               \
        return get<MediaItem>(self, [](const MediaItem& item) { return handle(item.member()); });  \
    }
TESSEL_ITEM_GETTER(id, id)
TESSEL_ITEM_GETTER(metadata, metadata)
TESSEL_ITEM_GETTER(visionAttributes, visionAttributes)
TESSEL_ITEM_GETTER(component1, id)
TESSEL_ITEM_GETTER(component2, metadata)
TESSEL_ITEM_GETTER(component3, visionAttributes)
#undef TESSEL_ITEM_GETTER

tessel_handle MediaItem_copy(tessel_handle self, tessel_handle id, tessel_handle metadata,
                             tessel_handle visionAttributes)
{
    // Only checks that self is a MediaItem, and its result is dropped. Without this line a wrong
    // self would go unnoticed, because nothing below uses it.
    guarded([&] { object<MediaItem>(self, "The object"); });
    // Going through MediaItem_new keeps the rules for required and optional parts the same for
    // both entries. Parts that should stay the same must be passed again.
    return MediaItem_new(id, metadata, visionAttributes);
}

TESSEL_VALUE_MEMBERS(MediaItem)

// MediaItem.Builder

tessel_handle MediaItem_Builder_new_fromItem(tessel_handle mediaItem)
{
    return guarded([&] { return handle(make<MediaItemBuilder>(object<MediaItem>(mediaItem, "The media item"))); });
}

tessel_handle MediaItem_Builder_new(tessel_handle id, int32_t width, int32_t height)
{
    // The id, width and height are given here because the builder properties further down have no
    // setters for them.
    return guarded([&] { return handle(make<MediaItemBuilder>(required<MediaId>(id, "The media id"), width, height)); });
}

// Each property has a getter, a setter and a fluent setter that returns the
// same builder.
#define TESSEL_BUILDER_PROPERTY(property, Property, cType, toCaller, fromCaller)                      \
    cType MediaItem_Builder_##property(tessel_handle self)                                            \
    {                                                                                                 \
        return get<MediaItemBuilder>(self, [](const MediaItemBuilder& builder) {                      \
            return toCaller(builder.property());                                                      \
        });                                                                                           \
    }                                                                                                 \
    void MediaItem_Builder_set##Property(tessel_handle self, cType value)                             \
    {                                                                                                 \
        guarded([&] { object<MediaItemBuilder>(self, "The object").set##Property(fromCaller(value)); });           \
    }                                                                                                 \
    tessel_handle MediaItem_Builder_with##Property(tessel_handle self, cType value)                   \
    {                                                                                                 \
        return guarded([&] {                                                                          \
            auto& builder = object<MediaItemBuilder>(self, "The object");                                           \
            builder.set##Property(fromCaller(value));                                                 \
            return handleTo(builder);                                                                 \
        });                                                                                           \
    }

namespace {
// Stands in for a conversion where the C type and the C++ type are the same. The property macro
// needs a callable name for both directions, even for plain integers.
template <class T>
T same(T value)
{
    return value;
}
// The macro passes this name without template arguments, so T must be deducible from the Ref that
// the builder's getter returns.
template <class T>
tessel_handle objectToCaller(const Ref<T>& value)
{
    return handle(value);
}
// The value goes through optional, so a caller can set the property to no coordinate.
Ref<Coordinate> coordinateFromCaller(tessel_handle value)
{
    return optional<Coordinate>(value, "The value");
}
Ref<VisionAttributes> visionAttributesFromCaller(tessel_handle value)
{
    return optional<VisionAttributes>(value, "The value");
}
// A plain double has no spare value for "no zoom ratio", so the ratio travels as a boxed object or
// null. optionalDouble is the way back in the setters.
tessel_handle zoomToCaller(std::optional<double> value)
{
    return boxedOrNull(value);
}
} // namespace

// Each line makes three entries, for instance MediaItem_Builder_rating,
// MediaItem_Builder_setRating and MediaItem_Builder_withRating. The property name is given twice
// because the preprocessor cannot change the case of a letter. Then come the C type, the
// conversion to the caller and the conversion from the caller. With a rating of 4, the with entry
// calls setRating(same(4)) and returns a handle to that same builder, so calls can be chained.
TESSEL_BUILDER_PROPERTY(coordinate, Coordinate, tessel_handle, objectToCaller, coordinateFromCaller)
TESSEL_BUILDER_PROPERTY(digitalZoomRatio, DigitalZoomRatio, tessel_handle, zoomToCaller, optionalDouble)
TESSEL_BUILDER_PROPERTY(favorite, Favorite, tessel_bool, toFlag, flag)
TESSEL_BUILDER_PROPERTY(rating, Rating, int32_t, same, same)
TESSEL_BUILDER_PROPERTY(screenshot, Screenshot, tessel_bool, toFlag, flag)
TESSEL_BUILDER_PROPERTY(timestamp, Timestamp, int64_t, same, same)
TESSEL_BUILDER_PROPERTY(visionAttributes, VisionAttributes, tessel_handle, objectToCaller, visionAttributesFromCaller)
#undef TESSEL_BUILDER_PROPERTY

tessel_handle MediaItem_Builder_build(tessel_handle self)
{
    // The builder is read as const, and this entry neither resets nor releases it.
    return get<MediaItemBuilder>(self, [](const MediaItemBuilder& builder) { return handle(builder.build()); });
}

tessel_handle MediaItem_Builder_buildOrNull(tessel_handle self)
{
    return get<MediaItemBuilder>(self, [](const MediaItemBuilder& builder) { return handle(builder.buildOrNull()); });
}

// MediaItem class-level object

tessel_handle MediaItem_Class_instance(void)
{
    return guarded([] { return handleTo(MediaItemFactory::instance()); });
}

namespace {
// The table has no way to make a function object, so the callback forms of
// build accept none; callers use the builder entries instead.
[[noreturn]] void rejectConfigure()
{
    // Being marked noreturn, this can end a lambda that promises a handle without a return
    // statement after it.
    throw TypeMismatchError("The configure argument is not a builder function");
}
} // namespace

tessel_handle MediaItem_Class_build(tessel_handle self, tessel_handle, int32_t, int32_t, tessel_handle)
{
    // The self handle is resolved first, so a wrong one is reported before the configure argument
    // is. The return type has to be spelled out, because a lambda without a return statement would
    // be deduced as void and the entry could not return its result.
    return get<MediaItemFactory>(self, [](const MediaItemFactory&) -> tessel_handle { rejectConfigure(); });
}

tessel_handle MediaItem_Class_buildOrNull(tessel_handle self, tessel_handle, int32_t, int32_t, tessel_handle)
{
    // The configure argument is rejected here just as in MediaItem_Class_build, by an exception
    // and not by a null result.
    return get<MediaItemFactory>(self, [](const MediaItemFactory&) -> tessel_handle { rejectConfigure(); });
}

tessel_handle MediaItem_Class_createOrNull(tessel_handle self, const char* id, int64_t timestamp, int32_t width,
                                           int32_t height, tessel_handle coordinate, tessel_bool screenshot,
                                           int32_t rating, tessel_bool favorite)
{
    return get<MediaItemFactory>(self, [&](const MediaItemFactory& factory) {
        // A missing id is passed on as an empty string, which leaves the decision to the factory.
        // The timestamp comes before width and height here but after them in MediaMetadata_new. As
        // all three are integers, a mix-up can still compile.
        return handle(factory.createOrNull(optionalText(id).value_or(std::u16string()), timestamp, width, height,
                                           optional<Coordinate>(coordinate, "The coordinate"), flag(screenshot), rating, flag(favorite)));
    });
}

// MediaMetadata

tessel_handle MediaMetadata_new(int32_t width, int32_t height, int64_t timestamp, tessel_handle coordinate,
                                tessel_bool screenshot, int32_t rating, tessel_bool favorite, const char* filename,
                                tessel_handle digitalZoomRatio)
{
    return guarded([&] {
        // Coordinate, filename and zoom ratio may each be absent and are converted to optional
        // forms. The other values are plain numbers and flags, which have no absent state.
        return handle(make<MediaMetadata>(width, height, timestamp, optional<Coordinate>(coordinate, "The coordinate"), flag(screenshot),
                                          rating, flag(favorite), optionalText(filename),
                                          optionalDouble(digitalZoomRatio)));
    });
}

// The third argument is a whole expression, pasted into a lambda whose parameter is called
// metadata, so it must use exactly that name. This lets each getter choose its own conversion, and
// the second argument must match the type it yields.
#define TESSEL_METADATA_GETTER(entry, cType, read)                                                   \
    cType MediaMetadata_##entry(tessel_handle self)                                                  \
    {                                                                                                \
        return get<MediaMetadata>(self, [](const MediaMetadata& metadata) { return read; });        \
    }
// Components 1 to 9 follow the parameter order of MediaMetadata_new, from width to
// digitalZoomRatio. A field added in the middle would shift the numbers after it.
TESSEL_METADATA_GETTER(coordinate, tessel_handle, handle(metadata.coordinate()))
TESSEL_METADATA_GETTER(digitalZoomRatio, tessel_handle, boxedOrNull(metadata.digitalZoomRatio()))
TESSEL_METADATA_GETTER(favorite, tessel_bool, toFlag(metadata.favorite()))
TESSEL_METADATA_GETTER(filename, char*, optionalString(metadata.filename()))
TESSEL_METADATA_GETTER(height, int32_t, metadata.height())
TESSEL_METADATA_GETTER(rating, int32_t, metadata.rating())
TESSEL_METADATA_GETTER(screenshot, tessel_bool, toFlag(metadata.screenshot()))
TESSEL_METADATA_GETTER(timestamp, int64_t, metadata.timestamp())
TESSEL_METADATA_GETTER(width, int32_t, metadata.width())
TESSEL_METADATA_GETTER(component1, int32_t, metadata.width())
TESSEL_METADATA_GETTER(component2, int32_t, metadata.height())
TESSEL_METADATA_GETTER(component3, int64_t, metadata.timestamp())
TESSEL_METADATA_GETTER(component4, tessel_handle, handle(metadata.coordinate()))
TESSEL_METADATA_GETTER(component5, tessel_bool, toFlag(metadata.screenshot()))
TESSEL_METADATA_GETTER(component6, int32_t, metadata.rating())
TESSEL_METADATA_GETTER(component7, tessel_bool, toFlag(metadata.favorite()))
TESSEL_METADATA_GETTER(component8, char*, optionalString(metadata.filename()))
TESSEL_METADATA_GETTER(component9, tessel_handle, boxedOrNull(metadata.digitalZoomRatio()))
#undef TESSEL_METADATA_GETTER

tessel_handle MediaMetadata_copy(tessel_handle self, int32_t width, int32_t height, int64_t timestamp,
                                 tessel_handle coordinate, tessel_bool screenshot, int32_t rating,
                                 tessel_bool favorite, const char* filename, tessel_handle digitalZoomRatio)
{
    // Checks self and nothing more. The new metadata is made entirely from the arguments, so an
    // omitted filename is not filled in from the old object.
    guarded([&] { object<MediaMetadata>(self, "The object"); });
    return MediaMetadata_new(width, height, timestamp, coordinate, screenshot, rating, favorite, filename,
                             digitalZoomRatio);
}

TESSEL_VALUE_MEMBERS(MediaMetadata)

using MediaMetadataClass = PlainSingleObject<types::MediaMetadata_Class>;

tessel_handle MediaMetadata_Class_instance(void)
{
    // Made on the first call and shared by later ones. Because it is static, the lambda can use it
    // without capturing it.
    static Immortal<MediaMetadataClass> single;
    return guarded([] { return handleTo(single.get()); });
}

} // namespace tessel::entries
