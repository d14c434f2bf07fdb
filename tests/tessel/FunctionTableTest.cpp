/*
 * Drives the library through its table of C function pointers, reached here as t, the way a caller
 * outside C++ would. Entries hand out handles that the caller has to release, so tests keep them
 * in a HandleGuard or, where the moment of release matters, release them by hand. The early tests
 * cover the table itself, strings, type entries, immutability and lists. The later ones misuse the
 * entries and expect the process to end with a typed error, which EXPECT_DEATH observes in a child
 * process so that the test run goes on.
 */
#include "TableCaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The caller owns the returned handle. The optional values are left out, and
// AbsentOptionalResultsComeBackAsNull relies on the missing filename and zoom ratio.
tessel_handle newMetadata()
{
    return t.MediaMetadata_new(4000, 3000, 1000, none(), 0, 0, 0, nullptr, none());
}

// Both guards give up their handles on return, yet the item can still be asked for its metadata:
// it keeps what it was built from, and the caller only has to release the item.
tessel_handle newMediaItem(const char* id)
{
    HandleGuard mediaId(t.MediaId_new(id));
    HandleGuard metadata(newMetadata());
    return t.MediaItem_new(mediaId, metadata, none());
}

TEST(FunctionTable, SymbolsReturnTheSameTableOnEveryCall)
{
    using Symbols = const libtessel_table* (*)();
    // The function arrives under another type and has to be cast back to its real signature before
    // it is called.
    const auto symbols = reinterpret_cast<Symbols>(TableCaller::symbolsFunction());
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols(), symbols());
    EXPECT_EQ(symbols(), &t);
}

TEST(FunctionTable, NoSlotIsEmpty)
{
    // Reads the table as a plain array of pointers, which works only while it holds nothing but
    // function pointers of the size of a data pointer.
    const auto* slots = reinterpret_cast<void* const*>(&t);
    for (int i = 0; i < TESSEL_ENTRY_COUNT; ++i)
        EXPECT_NE(slots[i], nullptr) << "slot " << i;
    EXPECT_EQ(slots[0], reinterpret_cast<void*>(t.releaseHandle));
    // Pins a slot far down the table by name. An entry added or removed before it shifts this one
    // and fails the test, even if no slot is empty.
    EXPECT_EQ(slots[547], reinterpret_cast<void*>(t.TesselPackage_qualifiedName));
}

TEST(FunctionTable, MediaIdRoundTripsThroughTheTable)
{
    HandleGuard id(t.MediaId_new("a1"));
    EXPECT_EQ(TableCaller::take(t.MediaId_value(id)), "a1");
    EXPECT_EQ(TableCaller::take(t.MediaId_toString(id)), "MediaId(value=a1)");
    EXPECT_EQ(t.MediaId_equals(id, id), 1);
    // A null handle is accepted as the other object and simply compares as unequal.
    EXPECT_EQ(t.MediaId_equals(id, none()), 0);
    // The value is 31 * 97 + 49, from the codes of the characters a and 1.
    EXPECT_EQ(t.MediaId_hashCode(id), 3056);
    EXPECT_EQ(t.isInstanceOf(id, t.MediaId_type()), 1);
}

TEST(FunctionTable, BooleanArgumentsCountOnlyTheirLowestBit)
{
    // 0xFE has each bit set but the lowest and so reads as false; 0x03 has the lowest set and
    // reads as true. What comes back is 0 or 1, not the byte passed in.
    HandleGuard metadata(t.MediaMetadata_new(10, 10, 0, none(), 0xFE, 0, 0x03, nullptr, none()));
    EXPECT_EQ(t.MediaMetadata_screenshot(metadata), 0);
    EXPECT_EQ(t.MediaMetadata_favorite(metadata), 1);
}

// Nothing is compared: the test passes if both calls return instead of ending the process.
TEST(FunctionTable, ReleasingNullHandlesAndStringsDoesNothing)
{
    t.releaseHandle(none());
    t.releaseString(nullptr);
}

TEST(FunctionTable, AbsentOptionalResultsComeBackAsNull)
{
    HandleGuard item(newMediaItem("x"));
    // Absence shows as a handle with a null object for objects and boxed numbers, and as a null
    // pointer for strings.
    EXPECT_EQ(t.MediaItem_visionAttributes(item).object, nullptr);
    HandleGuard metadata(t.MediaItem_metadata(item));
    EXPECT_EQ(t.MediaMetadata_filename(metadata), nullptr);
    EXPECT_EQ(t.MediaMetadata_digitalZoomRatio(metadata).object, nullptr);
}

struct Utf8Case {
    const char* input;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& c)
{
    // Shown as hexadecimal bytes because some inputs are not valid UTF-8. The mask undoes the sign
    // extension of a signed char: 0xC3 would otherwise print as ffffffc3. The stream is set back
    // to decimal at the end.
    out << "bytes";
    for (const char* byte = c.input; *byte; ++byte)
        out << ' ' << std::hex << (static_cast<unsigned>(*byte) & 0xFFu);
    return out << std::dec;
}

class StringArguments : public testing::TestWithParam<Utf8Case> {};

// The text goes in through one entry and out through another, so decoding and encoding are both
// passed. Each malformed piece has to come back as the bytes EF BF BD, which encode the
// replacement character U+FFFD.
TEST_P(StringArguments, ArriveDecodedAndComeBackAsUtf8)
{
    HandleGuard label(t.Label_new(GetParam().input, 0.5f));
    EXPECT_EQ(TableCaller::take(t.Label_label(label)), GetParam().expected);
}

// The literal is split before the final e because a hexadecimal escape takes in as many hex digits
// as follow, and e is one of them. How many replacement characters appear matters too: E2 82 is a
// valid start cut short and gives one, while in F0 80 the second byte cannot follow the first, so
// each gives its own.
INSTANTIATE_TEST_SUITE_P(
    Utf8, StringArguments,
    testing::Values(Utf8Case{"Strand", "Strand"}, Utf8Case{"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
                    Utf8Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                 // above U+FFFF
                    Utf8Case{"a\xC3(b", "a\xEF\xBF\xBD(b"},                          // truncated sequence
                    Utf8Case{"\xE2\x82", "\xEF\xBF\xBD"},                            // one maximal subpart
                    Utf8Case{"\xF0\x80x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},              // bad second byte
                    Utf8Case{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // encoded surrogate
                    Utf8Case{"\xFF", "\xEF\xBF\xBD"},
                    Utf8Case{"Kinderzimmer", "Kinderzimmer"},                           // twelve units, in the label
                    Utf8Case{"Kinderzimmer\xC3\xA4", "Kinderzimmer\xC3\xA4"},           // thirteen, apart
                    Utf8Case{"Sonnenuntergang am Strand", "Sonnenuntergang am Strand"}));

// One fresh object per built class, with the type entry of its class and,
// for a kind of a family, of its base.
struct BuiltClass {
    // Only used in failure messages.
    const char* name;
    tessel_type (*type)();
    // Returns a handle that the caller has to release.
    std::function<tessel_handle()> make;
    // Null for a class without a base among the type entries. It never equals a real type entry,
    // so the comparison needs no check for null.
    tessel_type (*base)() = nullptr;
};

// Builds a print from 160 equal values, the only length the constructor accepts. The list's handle
// is released on return, while the print remains usable.
tessel_handle newPrint()
{
    const std::vector<float> feature(160, 0.25f);
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard list(t.ListUtils_fromFloatArray(lists, feature.data(), 160));
    return t.MobileNetFeaturePrint_new(list);
}

tessel_handle newMoment()
{
    HandleGuard items(TableCaller::list({HandleGuard(newMediaItem("m"))}));
    // The guard around the class object is a temporary that lives to the end of the full
    // expression, so its handle is still valid during the call.
    return t.Moment_Class_create(HandleGuard(t.Moment_Class_instance()), items);
}

// A class added here is checked against each of the others by the test below, in both directions.
// MobileNetFeaturePrint is the only one with a base.
std::vector<BuiltClass> builtClasses()
{
    return {
        {"AestheticsAttributes", t.AestheticsAttributes_type, [] { return t.AestheticsAttributes_new(0, 0, 0, 0, 0, 0); }},
        {"AiAttributes", t.AiAttributes_type,
         [] {
             // The parts are guarded locally and the finished object is returned as a bare handle,
             // which the caller takes over. The other entries that need parts follow the same
             // pattern.
             HandleGuard convenience(t.ConvenienceClassification_new(0.1f));
             HandleGuard aesthetics(t.AestheticsAttributes_new(0, 0, 0, 0, 0, 0));
             HandleGuard print(t.FeaturePrint_new());
             return t.AiAttributes_new(0.5f, convenience, aesthetics, print);
         }},
        {"AiAttributes class", t.AiAttributes_Class_type, [] { return t.AiAttributes_Class_instance(); }},
        {"ConvenienceClassification", t.ConvenienceClassification_type, [] { return t.ConvenienceClassification_new(0.3f); }},
        {"ConvenienceClassification class", t.ConvenienceClassification_Class_type,
         [] { return t.ConvenienceClassification_Class_instance(); }},
        {"Coordinate", t.Coordinate_type, [] { return t.Coordinate_new(1, 2); }},
        {"Coordinate class", t.Coordinate_Class_type, [] { return t.Coordinate_Class_instance(); }},
        {"Event", t.Event_type,
         [] {
             HandleGuard moments(TableCaller::list({HandleGuard(newMoment())}));
             return t.Event_Class_create(HandleGuard(t.Event_Class_instance()), moments);
         }},
        {"Event class", t.Event_Class_type, [] { return t.Event_Class_instance(); }},
        {"EventId", t.EventId_type, [] { return t.EventId_new("e"); }},
        {"EventId class", t.EventId_Class_type, [] { return t.EventId_Class_instance(); }},
        {"Face", t.Face_type,
         [] {
             HandleGuard box(t.Rect_new(0, 0, 1, 1));
             return t.Face_new(box, 0, 0, 0, 0, 0, 0, 0);
         }},
        {"Face class", t.Face_Class_type, [] { return t.Face_Class_instance(); }},
        {"FeaturePrint", t.FeaturePrint_type, [] { return t.FeaturePrint_new(); }},
        {"FeaturePrint class", t.FeaturePrint_Class_type, [] { return t.FeaturePrint_Class_instance(); }},
        {"Geohash", t.Geohash_type, [] { return t.Geohash_new(1, 2, 5); }},
        {"Geohash class", t.Geohash_Class_type, [] { return t.Geohash_Class_instance(); }},
        {"Geohash.Decoded", t.Geohash_Decoded_type, [] { return t.Geohash_Decoded_new(0, 0, 1, 1); }},
        {"Label", t.Label_type, [] { return t.Label_new("Beach", 0.9f); }},
        {"MediaId", t.MediaId_type, [] { return t.MediaId_new("m"); }},
        {"MediaItem", t.MediaItem_type, [] { return newMediaItem("m"); }},
        {"MediaItem.Builder", t.MediaItem_Builder_type,
         [] {
             HandleGuard id(t.MediaId_new("m"));
             return t.MediaItem_Builder_new(id, 10, 10);
         }},
        {"MediaItem class", t.MediaItem_Class_type, [] { return t.MediaItem_Class_instance(); }},
        {"MediaMetadata", t.MediaMetadata_type, [] { return newMetadata(); }},
        {"MediaMetadata class", t.MediaMetadata_Class_type, [] { return t.MediaMetadata_Class_instance(); }},
        {"MobileNetFeaturePrint", t.MobileNetFeaturePrint_type, newPrint, t.FeaturePrint_type},
        {"MobileNetFeaturePrint serializer", t.MobileNetFeaturePrint_Serializer_type,
         [] { return t.MobileNetFeaturePrint_Serializer_instance(); }},
        {"MobileNetFeaturePrint class", t.MobileNetFeaturePrint_Class_type,
         [] { return t.MobileNetFeaturePrint_Class_instance(); }},
        {"Moment", t.Moment_type, newMoment},
        {"Moment class", t.Moment_Class_type, [] { return t.Moment_Class_instance(); }},
        {"MomentId", t.MomentId_type, [] { return t.MomentId_new("m"); }},
        {"MomentId class", t.MomentId_Class_type, [] { return t.MomentId_Class_instance(); }},
        {"NullableUtils", t.NullableUtils_type, [] { return t.NullableUtils_instance(); }},
        {"Rect", t.Rect_type, [] { return t.Rect_new(0, 0, 1, 1); }},
        {"SceneId", t.SceneId_type, [] { return t.SceneId_new("s"); }},
        {"SceneId class", t.SceneId_Class_type, [] { return t.SceneId_Class_instance(); }},
        {"SeriesId", t.SeriesId_type, [] { return t.SeriesId_new("s"); }},
        {"SeriesId class", t.SeriesId_Class_type, [] { return t.SeriesId_Class_instance(); }},
        {"VisionAttributes", t.VisionAttributes_type,
         [] { return t.VisionAttributes_new(none(), none(), none(), none(), none(), none()); }},
        {"ListUtils", t.ListUtils_type, [] { return t.ListUtils_instance(); }},
        {"WeightedDistanceModel", t.WeightedDistanceModel_type,
         [] { return t.WeightedDistanceModel_new(HandleGuard(TableCaller::list({}))); }},
        {"ExponentialDistribution", t.ExponentialDistribution_type, [] { return t.ExponentialDistribution_new(1); }},
        {"FaceBuilder", t.FaceBuilder_type, [] { return t.FaceBuilder_instance(); }},
        {"FaceDetector class", t.FaceDetector_Class_type, [] { return t.FaceDetector_Class_instance(); }},
        {"ScaleMode", t.ScaleMode_type, [] { return t.ScaleMode_ASPECT_FIT(); }},
        {"ScaleMode class", t.ScaleMode_Class_type, [] { return t.ScaleMode_Class_instance(); }},
        {"MutableListUtils", t.MutableListUtils_type, [] { return t.MutableListUtils_instance(); }},
        {"TesselPackage", t.TesselPackage_type, [] { return t.TesselPackage_instance(); }},
    };
}

TEST(TypeEntries, EveryObjectIsAnInstanceOfItsOwnClassOnly)
{
    const auto classes = builtClasses();
    for (const BuiltClass& object : classes) {
        HandleGuard instance(object.make());
        // Both loops run over the same vector by reference, so equal addresses mean the same
        // class. The base counts in one direction only: a MobileNet print is also a FeaturePrint,
        // but an object made as a FeaturePrint must not pass as a MobileNet print.
        for (const BuiltClass& type : classes)
            EXPECT_EQ(t.isInstanceOf(instance, type.type()), &object == &type || object.base == type.type ? 1 : 0)
                << object.name << " against " << type.name;
        // These types have no object in the list, and none of the objects built here may claim to
        // be one of them.
        for (tessel_type interface : {t.Closeable_type(), t.AiEvaluator_type(), t.FaceDetector_type(), t.ImageLabeler_type()})
            EXPECT_EQ(t.isInstanceOf(instance, interface), 0) << object.name;
    }
}

TEST(TypeEntries, BareFeaturePrintIsNoMobileNetPrint)
{
    // Made through another constructor entry than the one in the list above, so the type of such
    // prints is checked as well.
    HandleGuard print(t.FeaturePrint_new_stored(1, none()));
    EXPECT_EQ(t.isInstanceOf(print, t.FeaturePrint_type()), 1);
    EXPECT_EQ(t.isInstanceOf(print, t.MobileNetFeaturePrint_type()), 0);
}

TEST(SingleObjects, InstanceEntriesAndNoValueReturnOneObject)
{
    // Both handles are held at the same time, so their addresses can be compared. After the last
    // handle to an object is released, a new one can have another address, as
    // HandlesOfOneObjectAreCountedOneByOne shows.
    HandleGuard first(t.Geohash_Class_instance());
    HandleGuard second(t.Geohash_Class_instance());
    EXPECT_EQ(first.get().object, second.get().object);
    HandleGuard noValue(t.noValue());
    HandleGuard noValueAgain(t.noValue());
    EXPECT_EQ(noValue.get().object, noValueAgain.get().object);
    EXPECT_EQ(TableCaller::take(t.TesselPackage_qualifiedName(HandleGuard(t.TesselPackage_instance()))),
              "de.brix.tessel.Tessel");
}

TEST(Immutability, MetadataFreezesWithItsFirstMediaItem)
{
    HandleGuard metadata(newMetadata());
    // Read before the item exists, to show that the change below comes from handing the metadata
    // over, not from making it.
    EXPECT_EQ(t.isImmutable(metadata), 0);
    HandleGuard id(t.MediaId_new("m"));
    HandleGuard item(t.MediaItem_new(id, metadata, none()));
    EXPECT_EQ(t.isImmutable(metadata), 1);
    EXPECT_EQ(t.isImmutable(item), 1);
    EXPECT_EQ(t.immutabilityEnabled(), 1);
}

// Objects can differ from the moment they are made: a coordinate is immutable at once, while a
// geohash, its decoded form and a new list are not. A null handle counts as immutable.
TEST(Immutability, ThreadOwnedObjectsStayChangeable)
{
    HandleGuard geohash(t.Geohash_new(1, 2, 5));
    HandleGuard decoded(t.Geohash_decode(geohash));
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard list(t.MutableListUtils_create(lists));
    HandleGuard coordinate(t.Coordinate_new(1, 2));
    EXPECT_EQ(t.isImmutable(geohash), 0);
    EXPECT_EQ(t.isImmutable(decoded), 0);
    EXPECT_EQ(t.isImmutable(list), 0);
    EXPECT_EQ(t.isImmutable(coordinate), 1);
    EXPECT_EQ(t.isImmutable(none()), 1);
    EXPECT_EQ(t.isImmutable(HandleGuard(t.ListUtils_instance())), 1);
}

TEST(ListsAndOptionalNumbers, FloatArrayReadsBackThroughNullableUtils)
{
    const float values[] = {1.5f, -2.0f, 0.25f};
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard nullable(t.NullableUtils_instance());
    HandleGuard list(t.ListUtils_fromFloatArray(lists, values, 3));
    // Asserted because reading past the end of a list would end the whole process, not just this
    // test.
    ASSERT_EQ(t.ListUtils_size(lists, list), 3);
    // Each read returns a new handle, and the temporary guard releases it once the value has been
    // compared.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.NullableUtils_floatValue(nullable, HandleGuard(t.ListUtils_get(lists, list, i))), values[i]);
    // A null array is accepted when the count is 0 and gives the shared empty list, not a new one.
    // With a count above 0 it ends the process, as a death test below shows.
    HandleGuard empty(t.ListUtils_fromFloatArray(lists, nullptr, 0));
    HandleGuard shared(t.ListUtils_emptyList(lists));
    EXPECT_EQ(empty.get().object, shared.get().object);
    EXPECT_EQ(t.NullableUtils_doubleValue(nullable, HandleGuard(t.boxDouble(0.5))), 0.5);
}

// A print keeps the floats of the list it was made of, and its feature list
// gives them back, without copies: each must still read right once the other
// holder is released (the sanitizer builds see any read after the release).
TEST(ListsAndOptionalNumbers, APrintAndItsListsKeepTheirFloatsWhicheverIsReleasedFirst)
{
    std::vector<float> values(160);
    // Rises in steps of 0.01 from -0.8 to about 0.79, so a value read from the wrong place shows.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.01f * static_cast<float>(i) - 0.8f;
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard nullable(t.NullableUtils_instance());
    // Reads a list item by item through the table. It does not release the list; that stays with
    // the caller.
    const auto readBack = [&](tessel_handle list) {
        std::vector<float> read;
        for (int32_t i = 0; i < t.ListUtils_size(lists, list); ++i)
            read.push_back(t.NullableUtils_floatValue(nullable, HandleGuard(t.ListUtils_get(lists, list, i))));
        return read;
    };
    // Bare handles, because the list, the print and its feature list are released by hand halfway
    // through; a guard would release them a second time.
    tessel_handle given = t.ListUtils_fromFloatArray(lists, values.data(), 160);
    tessel_handle print = t.MobileNetFeaturePrint_new(given);
    // From here on only the print holds the floats. The comparison with a second print of equal
    // values reads them.
    t.releaseHandle(given);
    HandleGuard copy(t.ListUtils_fromFloatArray(lists, values.data(), 160));
    HandleGuard samePrint(t.MobileNetFeaturePrint_new(copy));
    EXPECT_EQ(t.MobileNetFeaturePrint_equals(print, samePrint), 1);
    EXPECT_NEAR(t.similarityDistance(print, samePrint), 0.0, 1e-9);
    tessel_handle feature = t.MobileNetFeaturePrint_feature(print);
    // Now the feature list is the last holder, and all 160 values must still read the same.
    t.releaseHandle(print);
    EXPECT_EQ(readBack(feature), values);
    t.releaseHandle(feature);
    // The other order: this list was also given to a print, and both are still held.
    EXPECT_EQ(readBack(copy), values);
}

TEST(ListsAndOptionalNumbers, ToListIsASnapshot)
{
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard a(t.MediaId_new("a"));
    // The same object is put in twice and counts twice, so the list starts with two items.
    HandleGuard changeable(TableCaller::list({a, a}));
    HandleGuard snapshot(t.MutableListUtils_toList(lists, changeable));
    EXPECT_EQ(t.MutableListUtils_add(lists, changeable, a), 1);
    EXPECT_EQ(t.MutableListUtils_size(lists, changeable), 3);
    // The item added afterwards reached the original, which now has three, but not the copy.
    EXPECT_EQ(t.MutableListUtils_size(lists, snapshot), 2);
    t.MutableListUtils_clear(lists, changeable);
    EXPECT_EQ(t.MutableListUtils_size(lists, changeable), 0);
}

using TableDeathTest = testing::Test;

// gtest runs suites whose names end in DeathTest before the others. EXPECT_DEATH passes only if
// the call ends the process and the text matches what it wrote to the error output. The identifier
// is a space and a tab, so checking for an empty string alone would not do.
TEST_F(TableDeathTest, ABlankIdentifierAbortsWithItsMessage)
{
    EXPECT_DEATH(t.MediaId_new(" \t"), "ArgumentError: Requires a non blank String as identifier");
}

TEST_F(TableDeathTest, ListIndexOutsideTheListAborts)
{
    HandleGuard lists(t.ListUtils_instance());
    // In an empty list even index 0 is out of range. Only the kind of the error is fixed here, not
    // its wording.
    EXPECT_DEATH(t.ListUtils_get(lists, HandleGuard(t.ListUtils_emptyList(lists)), 0), "IndexError: ");
}

TEST_F(TableDeathTest, ChangingAListGivenToAConstructorAborts)
{
    HandleGuard lists(t.MutableListUtils_instance());
    HandleGuard faces(TableCaller::list({}));
    // Handing the list over freezes it for its first owner too: the handle in faces stays valid
    // for reading, but adding through it ends the process.
    HandleGuard attributes(t.VisionAttributes_new(none(), none(), none(), none(), faces, none()));
    EXPECT_DEATH(t.MutableListUtils_add(lists, faces, none()), "MutationError: ");
}

TEST_F(TableDeathTest, ReadingAnAbsentFloatAborts)
{
    HandleGuard nullable(t.NullableUtils_instance());
    // A null handle stands for an absent number, and the entry has no float to return for it, so
    // it stops instead of making one up.
    EXPECT_DEATH(t.NullableUtils_floatValue(nullable, none()), "ArgumentError: float value is null");
}

TEST_F(TableDeathTest, ANullFloatArrayWithACountAborts)
{
    HandleGuard lists(t.ListUtils_instance());
    // Only the count differs from the accepted call with a null array and 0: here two floats would
    // have to be read.
    EXPECT_DEATH(t.ListUtils_fromFloatArray(lists, nullptr, 2), "NullPointerError: ");
}

TEST_F(TableDeathTest, ANullArgumentIsNamed)
{
    HandleGuard aesthetics(t.AestheticsAttributes_new(0, 0, 0, 0, 0, 0));
    HandleGuard print(newPrint());
    // The other two objects are real, so the message has to name the one that was left out.
    EXPECT_DEATH(t.AiAttributes_new(1.5f, none(), aesthetics, print),
                 "NullPointerError: The convenience classification is null");
}

// How a caller may get a handle wrong; each must end in the typed error, not
// in a crash or in silence, whichever entry receives it.
enum class Misuse { Released, ReleasedAndSlotReused, ZeroedBlock };

struct Entry {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and has
    // to be unique.
    const char* name;
    // Passes the bad handle to one entry and builds good values for the other arguments.
    std::function<void(tessel_handle)> call;
};

// Makes a handle that is wrong in the given way. EXPECT_DEATH evaluates the call in the child
// process, so what is released or kept here does not touch the other tests.
tessel_handle misused(Misuse misuse)
{
    if (misuse == Misuse::ZeroedBlock) {
        // Static, so the memory is still there after the return: the handle points to readable
        // zeros, not to freed memory. An entry has to notice that no handle lies there instead of
        // following a null pointer.
        static const void* zeroed[8] = {};
        return tessel_handle{const_cast<void**>(zeroed)};
    }
    const tessel_handle id = t.MediaId_new("photo");
    t.releaseHandle(id);
    if (misuse == Misuse::ReleasedAndSlotReused)
        t.MediaId_new("other"); // Kept on purpose: it takes the freed slot.
    // The value outlives the release, as it would in a caller that kept a copy. With the slot
    // taken again, the entry must not mistake the new object for the old one.
    return id;
}

class BadHandleDeathTest : public testing::TestWithParam<std::tuple<Misuse, Entry>> {};

TEST_P(BadHandleDeathTest, EndsInTheTypedError)
{
    const auto& [misuse, entry] = GetParam();
    EXPECT_DEATH(entry.call(misused(misuse)), "InvalidHandleError: ");
}

// Entries that receive the bad handle in different places: alone, as the
// object, as a later argument, as a list.
std::vector<Entry> entriesTakingAHandle()
{
    // Results are released where there are any, though with a bad handle no call should get that
    // far. A call that returns fails its test.
    return {
        {"releaseHandle", [](tessel_handle h) { t.releaseHandle(h); }},
        {"isInstanceOf", [](tessel_handle h) { t.isInstanceOf(h, t.MediaId_type()); }},
        {"MediaId_value", [](tessel_handle h) { t.releaseString(t.MediaId_value(h)); }},
        {"MediaId_equals_other",
         [](tessel_handle h) {
             // The first handle is good and holds the same text, so only the second argument can
             // cause the error.
             HandleGuard id(t.MediaId_new("photo"));
             t.MediaId_equals(id, h);
         }},
        {"MediaItem_new_id",
         [](tessel_handle h) {
             // The metadata is valid, which leaves the identifier as the only wrong argument.
             HandleGuard metadata(newMetadata());
             t.releaseHandle(t.MediaItem_new(h, metadata, none()));
         }},
        {"ListUtils_size_list",
         [](tessel_handle h) {
             HandleGuard lists(t.ListUtils_instance());
             t.ListUtils_size(lists, h);
         }},
    };
}

std::string badHandleCaseName(const testing::TestParamInfo<std::tuple<Misuse, Entry>>& info)
{
    // Indexed by the value of the enumerator, so the order has to match Misuse. A finished name
    // reads like Released_MediaId_value.
    static const char* const misuses[] = {"Released", "ReleasedAndSlotReused", "ZeroedBlock"};
    return std::string(misuses[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadHandleDeathTest,
    testing::Combine(testing::Values(Misuse::Released, Misuse::ReleasedAndSlotReused, Misuse::ZeroedBlock),
                     testing::ValuesIn(entriesTakingAHandle())),
    badHandleCaseName);

TEST_F(TableDeathTest, HandlesOfOneObjectAreCountedOneByOne)
{
    HandleGuard lists(t.ListUtils_instance());
    HandleGuard list(TableCaller::list({HandleGuard(t.MediaId_new("photo"))}));
    // Both reads give the same address, but each counts as a handle of its own and needs its own
    // release. They are left unguarded because the test releases them itself.
    const tessel_handle first = t.ListUtils_get(lists, list, 0);
    const tessel_handle second = t.ListUtils_get(lists, list, 0);
    ASSERT_EQ(first.object, second.object);
    t.releaseHandle(first);
    // One release has been made and one handle is left, so the object must still be readable
    // through it.
    EXPECT_EQ(TableCaller::take(t.MediaId_value(second)), "photo");
    t.releaseHandle(second);
    // The failing release runs in the child process, so the counts in this process stay as they
    // were.
    EXPECT_DEATH(t.releaseHandle(second), "InvalidHandleError: The handle was already released");
    // The object lives on in the list: a new handle to it works, the old one stays stale.
    HandleGuard third(t.ListUtils_get(lists, list, 0));
    // The new handle must not reuse the old address; otherwise the stale handle would start to
    // work again unnoticed.
    EXPECT_NE(third.get().object, second.object);
    EXPECT_EQ(TableCaller::take(t.MediaId_value(third)), "photo");
    EXPECT_DEATH(t.MediaId_value(second), "InvalidHandleError: .* was already released");
}

} // namespace
