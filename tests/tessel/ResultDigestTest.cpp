// The results of select, rank and distribute on seeded benchmark collections,
// hashed: every value, order and page a caller can read through the table
// must stay the same when the library is made faster.

#include "SyntheticCollection.h"
#include "TableCollection.h"

#include "tessel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const libtessel_table& t = *libtessel_symbols();

// FNV-1a over the text of every result object, in the order returned.
class Digest {
public:
    void add(const std::string& text)
    {
        // Read as unsigned char, because a plain char may be signed and bytes above 127 would then
        // be sign-extended into the upper bits of the hash.
        for (unsigned char c : text)
            value_ = (value_ ^ c) * 1099511628211ull;
        // Closes each text with a byte that does not occur in UTF-8. Without it "ab" followed by
        // "c" would hash the same as "a" followed by "bc", and a shift between two results would
        // go unnoticed.
        value_ = (value_ ^ 0xffu) * 1099511628211ull;
    }

    // Takes over the text: it is hashed first and released afterwards, so the caller must not use
    // the pointer again. A missing text is hashed as "<null>" and so still leaves its trace in the
    // digest.
    void addText(char* owned)
    {
        add(owned ? owned : "<null>");
        t.releaseString(owned);
    }

    void addInt(int64_t number) { add(std::to_string(number)); }

    // The text of every element of a list, in its order.
    void addTextsOf(tessel_handle lists, tessel_handle list, char* (*toString)(tessel_handle))
    {
        const int32_t size = t.ListUtils_size(lists, list);
        for (int32_t i = 0; i < size; ++i) {
            // Getting an element hands out a handle of its own, which is released once its text
            // has been added.
            const tessel_handle element = t.ListUtils_get(lists, list, i);
            addText(toString(element));
            t.releaseHandle(element);
        }
    }

    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 1469598103934665603ull;
};

// A recipe for one generated collection, with the digest recorded for each of the three steps.
struct Case {
    std::size_t photos;
    SyntheticCollection::Variant variant;
    uint64_t select;
    uint64_t rank;
    uint64_t distribute;
};

class ResultDigest : public testing::TestWithParam<Case> {};

// Runs the three steps on one collection, feeding the selection into the other two, and hashes
// each step's results on its own. Because ranking and distribution start from the selected values
// in their order, a change in selection can alter all three digests; look at the first that
// differs.
TEST_P(ResultDigest, SelectRankAndDistributeGiveTheRecordedResults)
{
    const Case& c = GetParam();
    const TableCollection built(SyntheticCollection::generate(c.photos, c.variant));
    const tessel_handle lists = t.ListUtils_instance();
    const tessel_handle changeable = t.MutableListUtils_instance();
    const tessel_handle items = t.MutableListUtils_create(changeable);
    for (tessel_handle item : built.items())
        t.MutableListUtils_add(changeable, items, item);

    const tessel_handle selection = t.SmartSelection_new();
    const tessel_handle result = t.SmartSelection_select(selection, items);
    Digest selected;
    // The recommended count goes in ahead of the values, so a change in it alone is noticed too.
    selected.addInt(t.SmartSelectionResult_recommendedCount(result));
    const tessel_handle values = t.SmartSelectionResult_values(result);
    const int32_t count = t.ListUtils_size(lists, values);
    const tessel_handle candidates = t.MutableListUtils_create(changeable);
    const tessel_handle distributed = t.MutableListUtils_create(changeable);
    // Each analysed value serves twice: its media item becomes a cover candidate, and the item
    // paired with its moment id becomes something to distribute. Both lists keep the order of the
    // selection.
    for (int32_t i = 0; i < count; ++i) {
        const tessel_handle value = t.ListUtils_get(lists, values, i);
        selected.addText(t.AnalysedValue_toString(value));
        const tessel_handle media = t.AnalysedValue_value(value);
        const tessel_handle moment = t.AnalysedValue_momentId(value);
        const tessel_handle item = t.DistributionItem_new(media, moment);
        t.MutableListUtils_add(changeable, candidates, media);
        t.MutableListUtils_add(changeable, distributed, item);
        // The lists go on being used after this, so adding must have kept the elements alive and
        // the local handles can be let go on each round.
        for (tessel_handle handle : {item, moment, media, value})
            t.releaseHandle(handle);
    }

    const tessel_handle ranking = t.CoverRanking_new();
    const tessel_handle ranked = t.CoverRanking_rank(ranking, candidates);
    Digest covers;
    covers.addTextsOf(lists, ranked, t.RankedCoverValue_toString);

    const tessel_handle distributor = t.SmartPhotoDistributor_new();
    const tessel_handle constraints = t.PageConstraints_new(198, 4);
    const tessel_handle pages = t.SmartPhotoDistributor_distribute(distributor, distributed, constraints);
    Digest layout;
    layout.addTextsOf(lists, pages, t.DoublePage_toString);

    // Releases what this test created or fetched, results before the lists they came from. The
    // digests are plain numbers by now and need none of these handles. The photo handles come from
    // built and are not released here.
    for (tessel_handle handle : {pages, constraints, distributor, ranked, ranking, distributed, candidates, values,
             result, selection, items, changeable, lists})
        t.releaseHandle(handle);

    // Non-fatal checks, so one run reports all three digests even when the first has changed.
    EXPECT_EQ(selected.value(), c.select);
    EXPECT_EQ(covers.value(), c.rank);
    EXPECT_EQ(layout.value(), c.distribute);
}

using Variant = SyntheticCollection::Variant;

// The numbers depend on the generator and on the printed form of the results as well as on the
// algorithms. A change to any of these calls for new numbers, while a pure speed-up must leave
// them as they are.
INSTANTIATE_TEST_SUITE_P(BenchmarkCollections, ResultDigest,
    testing::Values(
        Case{1000, Variant::Typical, 13865620208536249568ull, 10818124586179048099ull, 12528220014555697275ull},
        Case{1000, Variant::SharedTimestamp, 17773096503459747721ull, 13958194882408818625ull, 16940603720185853285ull},
        Case{5000, Variant::Typical, 472046578279298515ull, 2060092256963791389ull, 542367569293617009ull},
        Case{5000, Variant::SharedTimestamp, 4550684970213979657ull, 16100647757624978217ull, 11798541127330156657ull}),
    [](const testing::TestParamInfo<Case>& info) {
        // Test names may hold letters and digits only, hence names such as "1000Typical".
        return std::to_string(info.param.photos)
            + (info.param.variant == Variant::Typical ? "Typical" : "SharedTimestamp");
    });

} // namespace
