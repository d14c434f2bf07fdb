// Entries of the five identifier classes and their generate factories.

#include "data/IdentifierFactory.h"
#include "data/TypedIdentifier.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

// The identifier classes differ only in class, so their entries share one shape.
#define TESSEL_IDENTIFIER_ENTRIES(Id)                                                                      \
    tessel_handle Id##_new(const char* value)                                                             \
    {                                                                                                     \
        return guarded([&] { return handle(make<Id>(text(value, "The identifier value"))); });           \
    }                                                                                                     \
    char* Id##_value(tessel_handle self)                                                                  \
    {                                                                                                     \
        return get<Id>(self, [](const Id& id) { return string(id.value()); });                           \
    }                                                                                                     \
    int32_t Id##_compareTo(tessel_handle self, tessel_handle other)                                       \
    {                                                                                                     \
        return get<Id>(self, [&](const Id& id) { return id.compareTo(object<Id>(other, "The other identifier")); }); \
    }                                                                                                     \
    char* Id##_component1(tessel_handle self)                                                             \
    {                                                                                                     \
        return Id##_value(self);                                                                          \
    }                                                                                                     \
    tessel_handle Id##_copy(tessel_handle self, const char* value)                                        \
    {                                                                                                     \
        return get<Id>(self, [&](const Id&) { return handle(make<Id>(text(value, "The identifier value"))); }); \
    }                                                                                                     \
    tessel_bool Id##_equals(tessel_handle self, tessel_handle other)                                      \
    {                                                                                                     \
        return equalsEntry<Id>(self, other);                                                              \
    }                                                                                                     \
    int32_t Id##_hashCode(tessel_handle self)                                                             \
    {                                                                                                     \
        return hashCodeEntry<Id>(self);                                                                   \
    }                                                                                                     \
    char* Id##_toString(tessel_handle self)                                                               \
    {                                                                                                     \
        return toStringEntry<Id>(self);                                                                   \
    }

// Defines the class-level pair for one identifier class: an instance entry and a generate entry.
// It pastes the class name in front of Factory, so MomentId needs a class called MomentIdFactory
// with instance() and generate(). Callers fetch the handle from MomentId_Class_instance first and
// pass it as self to MomentId_Class_generate, together with a list of media identifiers. Only the
// list is converted here, and its elements are left to the factory. This macro is apart from the
// other one because MediaId gets no generate entry.
#define TESSEL_IDENTIFIER_FACTORY_ENTRIES(Id)                                                             \
    tessel_handle Id##_Class_instance(void)                                                              \
    {                                                                                                     \
        return guarded([] { return handleTo(Id##Factory::instance()); });                                 \
    }                                                                                                     \
    tessel_handle Id##_Class_generate(tessel_handle self, tessel_handle mediaIds)                         \
    {                                                                                                     \
        return get<Id##Factory>(self, [&](const Id##Factory& factory) {                                   \
            return handle(factory.generate(object<ObjectList>(mediaIds, "The media identifiers")));       \
        });                                                                                               \
    }

// Each line defines eight functions, here MediaId_new to MediaId_toString. The function table
// takes the address of every entry marked ready, so dropping a line leaves such entries without a
// definition and the link fails. In compareTo both handles are resolved as the same class, so a
// MediaId is compared with a MediaId and not with a MomentId. In copy the old identifier is only
// checked, and the result depends on the new text alone. As component1 calls the value entry, the
// two stay in step.
TESSEL_IDENTIFIER_ENTRIES(MediaId)
TESSEL_IDENTIFIER_ENTRIES(MomentId)
TESSEL_IDENTIFIER_ENTRIES(EventId)
TESSEL_IDENTIFIER_ENTRIES(SceneId)
TESSEL_IDENTIFIER_ENTRIES(SeriesId)

TESSEL_IDENTIFIER_FACTORY_ENTRIES(MomentId)
TESSEL_IDENTIFIER_FACTORY_ENTRIES(EventId)
TESSEL_IDENTIFIER_FACTORY_ENTRIES(SceneId)
TESSEL_IDENTIFIER_FACTORY_ENTRIES(SeriesId)

} // namespace tessel::entries
