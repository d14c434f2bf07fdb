// Entries of the distribution of photos over double pages and its value
// classes.

#include "distribution/DistributionItem.h"
#include "distribution/DoublePage.h"
#include "distribution/Page.h"
#include "distribution/PageConstraints.h"
#include "distribution/SmartPhotoDistributor.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;


// SmartPhotoDistributor

tessel_handle SmartPhotoDistributor_new(void)
{
    // Ownership passes from the Ref to the handle table through detach, so the object lives on
    // after this function returns.
    return guarded([] { return handle(make<SmartPhotoDistributor>()); });
}

tessel_handle SmartPhotoDistributor_distribute(tessel_handle self, tessel_handle items, tessel_handle constraints)
{
    return get<SmartPhotoDistributor>(self, [&](const SmartPhotoDistributor& distributor) {
        // The order in which C++ evaluates the two arguments is unspecified. If both handles are
        // bad, the abort message may name either one.
        return handle(distributor.distribute(object<ObjectList>(items, "The items"),
                                             object<PageConstraints>(constraints, "The constraints")));
    });
}

// DistributionItem

tessel_handle DistributionItem_new(tessel_handle mediaItem, tessel_handle momentId)
{
    return guarded([&] {
        // Both parts are required objects, and the item refers to the same objects the caller's
        // handles stand for.
        return handle(make<DistributionItem>(required<MediaItem>(mediaItem, "The media item"),
                                             required<MomentId>(momentId, "The moment id")));
    });
}

tessel_handle DistributionItem_mediaItem(tessel_handle self)
{
    // Each read makes a new handle with a reference of its own, even when the same object is read
    // twice, so the caller has one more handle to release per call.
    return get<DistributionItem>(self, [](const DistributionItem& item) { return handle(item.mediaItem()); });
}

tessel_handle DistributionItem_momentId(tessel_handle self)
{
    return get<DistributionItem>(self, [](const DistributionItem& item) { return handle(item.momentId()); });
}

tessel_handle DistributionItem_component1(tessel_handle self)
{
    // component1 and component2 follow the parameter order of DistributionItem_new: media item
    // first, then moment id. Changing one order means changing the other.
    return DistributionItem_mediaItem(self);
}

tessel_handle DistributionItem_component2(tessel_handle self)
{
    return DistributionItem_momentId(self);
}

tessel_handle DistributionItem_copy(tessel_handle self, tessel_handle mediaItem, tessel_handle momentId)
{
    // The old item supplies no field; it is looked up just so that a stale or foreign self aborts
    // instead of being ignored. The check comes first, so a bad self is reported before a bad
    // argument.
    guarded([&] { object<DistributionItem>(self, "The object"); });
    return DistributionItem_new(mediaItem, momentId);
}

// Defines DistributionItem_equals, _hashCode and _toString by pasting the class name, which must
// therefore match the prefix of the entry names. The expansion is complete functions, so no
// semicolon follows.
TESSEL_VALUE_MEMBERS(DistributionItem)

// DoublePage: an absent page stands for the default, an empty one.

tessel_handle DoublePage_new(tessel_handle leftPage, tessel_handle rightPage)
{
    return guarded([&] {
        // optional turns a NULL handle into an empty Ref and leaves the choice of default to
        // DoublePage. A handle that isn't NULL must still be a live Page.
        return handle(make<DoublePage>(optional<Page>(leftPage, "The left page"),
                                       optional<Page>(rightPage, "The right page")));
    });
}

tessel_handle DoublePage_leftPage(tessel_handle self)
{
    return get<DoublePage>(self, [](const DoublePage& page) { return handle(page.leftPage()); });
}

tessel_handle DoublePage_rightPage(tessel_handle self)
{
    return get<DoublePage>(self, [](const DoublePage& page) { return handle(page.rightPage()); });
}

tessel_handle DoublePage_component1(tessel_handle self)
{
    return DoublePage_leftPage(self);
}

tessel_handle DoublePage_component2(tessel_handle self)
{
    return DoublePage_rightPage(self);
}

tessel_handle DoublePage_copy(tessel_handle self, tessel_handle leftPage, tessel_handle rightPage)
{
    // A NULL page passed to copy means the default page, as in DoublePage_new, and not the page
    // self already has. To change one side, the caller reads the other with its getter and passes
    // it back.
    guarded([&] { object<DoublePage>(self, "The object"); });
    return DoublePage_new(leftPage, rightPage);
}

TESSEL_VALUE_MEMBERS(DoublePage)

// Page

tessel_handle Page_new(tessel_handle mediaItems)
{
    // The page is built on the caller's list object, handed over as a Ref rather than copied here.
    return guarded([&] { return handle(make<Page>(required<ObjectList>(mediaItems, "The media items"))); });
}

tessel_handle Page_mediaItems(tessel_handle self)
{
    return get<Page>(self, [](const Page& page) { return handle(page.mediaItems()); });
}

tessel_handle Page_component1(tessel_handle self)
{
    return Page_mediaItems(self);
}

tessel_handle Page_copy(tessel_handle self, tessel_handle mediaItems)
{
    // With a single field, the copy takes nothing from self, so the outcome equals Page_new once
    // self has passed the check.
    guarded([&] { object<Page>(self, "The object"); });
    return Page_new(mediaItems);
}

TESSEL_VALUE_MEMBERS(Page)

// PageConstraints

tessel_handle PageConstraints_new(int32_t countOfPages, int32_t maxMediaItemsPerPage)
{
    // The numbers go straight to the constructor; an Error thrown there would end the process
    // through guarded, as the table can't return it.
    return guarded([&] { return handle(make<PageConstraints>(countOfPages, maxMediaItemsPerPage)); });
}

int32_t PageConstraints_countOfPages(tessel_handle self)
{
    // Plain integers cross the table by value, so there is no handle to release.
    return get<PageConstraints>(self, [](const PageConstraints& constraints) { return constraints.countOfPages(); });
}

int32_t PageConstraints_maxMediaItemsPerPage(tessel_handle self)
{
    return get<PageConstraints>(self,
                                [](const PageConstraints& constraints) { return constraints.maxMediaItemsPerPage(); });
}

int32_t PageConstraints_component1(tessel_handle self)
{
    return PageConstraints_countOfPages(self);
}

int32_t PageConstraints_component2(tessel_handle self)
{
    return PageConstraints_maxMediaItemsPerPage(self);
}

tessel_handle PageConstraints_copy(tessel_handle self, int32_t countOfPages, int32_t maxMediaItemsPerPage)
{
    // Two integers can't express "unchanged": both must be given on each copy, and 0 is passed on
    // as 0.
    guarded([&] { object<PageConstraints>(self, "The object"); });
    return PageConstraints_new(countOfPages, maxMediaItemsPerPage);
}

TESSEL_VALUE_MEMBERS(PageConstraints)

} // namespace tessel::entries
