/*
 * Checks the object lists and the helpers around them directly in C++, where errors arrive as
 * exceptions of distinct types. Lists are either read-only or changeable until frozen, and both
 * kinds compare by their elements. The helpers are shared instances without a list of their own;
 * where a result is empty, several of them hand out one shared empty list, which the tests
 * recognise by its address.
 */
#include "collection/ListUtils.h"
#include "collection/MutableListUtils.h"
#include "collection/NullableUtils.h"
#include "collection/ObjectList.h"
#include "data/TypedIdentifier.h"
#include "runtime/Boxed.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

using namespace tessel;

namespace {

TEST(ObjectList, EqualityHashAndTextFollowTheElements)
{
    auto empty = ObjectList::readOnly({});
    EXPECT_EQ(empty->hashCode(), 1);
    auto ids = ObjectList::readOnly({make<MediaId>(u"a"), nullptr});
    EXPECT_EQ(ids->toString(), u"[MediaId(value=a), null]");
    // The hash starts at 1 and takes hash * 31 + element: 1 * 31 + 97 = 128 for "a", then 128 * 31
    // + 0 for null.
    EXPECT_EQ(ids->hashCode(), (31 + 97) * 31 + 0);
    auto changeable = ListUtils::instance().toMutableList(*ids);
    EXPECT_TRUE(changeable->equals(ids.get()));
    EXPECT_FALSE(changeable->equals(empty.get()));
}

TEST(ObjectList, IndexOutsideTheListIsAnIndexError)
{
    auto empty = ListUtils::instance().emptyList();
    EXPECT_EQ(empty->size(), 0);
    EXPECT_THROW(empty->at(0), IndexError);
    auto one = ObjectList::readOnly({make<BoxedInt>(1)});
    EXPECT_THROW(one->at(-1), IndexError);
    EXPECT_THROW(one->at(1), IndexError);
}

TEST(ObjectList, OnlyUnfrozenChangeableListsChange)
{
    const auto& utils = MutableListUtils::instance();
    auto list = utils.create();
    EXPECT_TRUE(utils.add(*list, make<BoxedInt>(1)));
    auto snapshot = utils.toList(*list);
    utils.add(*list, make<BoxedInt>(2));
    // The snapshot is a copy: it keeps one element although the list has grown to two.
    EXPECT_EQ(snapshot->size(), 1);
    EXPECT_THROW(snapshot->add(make<BoxedInt>(3)), MutationError);
    list->freeze();
    EXPECT_THROW(utils.clear(*list), MutationError);
    EXPECT_EQ(utils.toList(*utils.create()).get(), &ObjectList::sharedEmpty());
}

TEST(ListUtils, FloatArrayWithoutCountNeverReadsThePointer)
{
    // Not null, but no float lies there, so a function that read it before looking at the count
    // would fail.
    const auto* dangling = reinterpret_cast<const float*>(alignof(float));
    EXPECT_EQ(ListUtils::instance().fromFloatArray(dangling, 0).get(), &ObjectList::sharedEmpty());
    EXPECT_EQ(ListUtils::instance().fromFloatArray(dangling, -4).get(), &ObjectList::sharedEmpty());
    // With a positive count the pointer is needed, and null raises an error before any read.
    EXPECT_THROW(ListUtils::instance().fromFloatArray(nullptr, 1), NullPointerError);
}

TEST(ListUtils, FloatArrayIsAListOfBoxedFloatsToEveryReader)
{
    const float values[] = {0.5f, -2.0f, 1e-3f};
    const auto floats = ListUtils::instance().fromFloatArray(values, 3);
    const auto boxed = ObjectList::readOnly({make<BoxedFloat>(0.5f), make<BoxedFloat>(-2.0f), make<BoxedFloat>(1e-3f)});
    EXPECT_EQ(floats->size(), 3);
    EXPECT_TRUE(floats->equals(boxed.get()));
    EXPECT_TRUE(boxed->equals(floats.get()));
    EXPECT_EQ(floats->hashCode(), boxed->hashCode());
    EXPECT_EQ(floats->toString(), boxed->toString());
    EXPECT_THROW(floats->add(make<BoxedFloat>(1.0f)), MutationError);
    floats->freeze();
    ASSERT_TRUE(floats->at(1));
    EXPECT_EQ(static_cast<const BoxedFloat&>(*floats->at(1)).value(), -2.0f);
    // Freezing the list reaches the boxed floats it hands out afterwards.
    EXPECT_TRUE(floats->at(1)->isFrozen());
}

TEST(NullableUtils, AbsentValuesRaiseTheirMessages)
{
    const auto& utils = NullableUtils::instance();
    EXPECT_EQ(utils.floatValue(make<BoxedFloat>(0.5f).get()), 0.5f);
    try {
        // Caught by hand because the text matters as well as the type; FAIL() reports a call that
        // returns.
        utils.doubleValue(nullptr);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "double value is null");
    }
    // A boxed double is not converted to float, even where the value would fit exactly.
    EXPECT_THROW(utils.floatValue(make<BoxedDouble>(0.5).get()), TypeMismatchError);
}

} // namespace
