/*
 * Implements one list class in three forms: read-only objects, changeable objects, and a read-only
 * run of plain floats. The float form starts with an empty elements_, and the first call to
 * elements() fills it with boxes while the float buffer stays. Comparing elements, hashing and
 * printing go through elements(), whereas size() and floats() leave the values unboxed. Adding and
 * clearing first pass checkChangeable.
 */
#include "collection/ObjectList.h"

#include "runtime/Boxed.h"
#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"

namespace tessel {

namespace {

Immortal<ObjectList> sharedEmptyList(ObjectList::Kind::ReadOnly, std::vector<Ref<Object>>{});
// The flag exists for its initialiser: it stands after sharedEmptyList in the same file, so the
// list is built before it is frozen.
const bool sharedEmptyListFrozen = (sharedEmptyList.get().freeze(), true);

} // namespace

ObjectList::ObjectList(Kind kind, std::vector<Ref<Object>> elements)
    : elements_(std::move(elements)), extra_(kind == Kind::Changeable ? &changeableMark_ : nullptr)
{
}

ObjectList::~ObjectList()
{
    // The elements are released in order next: a photo's labels and faces
    // are asked for at once (see prefetchObjects), a long list some ahead.
    constexpr std::size_t ahead = 16;
    const std::size_t count = elements_.size();
    for (std::size_t i = 0; i < count && i < ahead; ++i)
        __builtin_prefetch(elements_[i].get(), 1);
    // Releasing trails the prefetch by 16: at i = 16, element 16 is requested and element 0 let
    // go. The last 16 are left to the vector's destructor.
    for (std::size_t i = ahead; i < count; ++i) {
        __builtin_prefetch(elements_[i].get(), 1);
        elements_[i - ahead] = nullptr;
    }
    // unboxed() is null for the changeable marker, so the static object is not deleted here.
    delete unboxed();
}

ObjectList::Unboxed ObjectList::changeableMark_;

Ref<ObjectList> ObjectList::readOnly(std::vector<Ref<Object>> elements)
{
    return make<ObjectList>(Kind::ReadOnly, std::move(elements));
}

Ref<ObjectList> ObjectList::changeable(std::size_t capacity)
{
    auto list = make<ObjectList>(Kind::Changeable, std::vector<Ref<Object>>{});
    list->elements_.reserve(capacity);
    return list;
}

Ref<ObjectList> ObjectList::readOnlyFloats(SharedFloats values)
{
    auto list = make<ObjectList>(Kind::ReadOnly, std::vector<Ref<Object>>{});
    // The list owns this block from now on, and the non-null extra_ makes it a float list.
    list->extra_ = new Unboxed{std::move(values), {}};
    return list;
}

void ObjectList::boxFloats() const
{
    // Threads may share a frozen list, so call_once lets one of them fill elements_ while the
    // others wait.
    std::call_once(unboxed()->boxed, [this] {
        elements_.reserve(unboxed()->values.size());
        for (float value : unboxed()->values)
            elements_.push_back(make<BoxedFloat>(value));
        // Elements of a frozen list are frozen, whenever they are made.
        if (isFrozen())
            for (const auto& element : elements_)
                element->freeze();
    });
}

ObjectList& ObjectList::sharedEmpty()
{
    return sharedEmptyList.get();
}

const Ref<Object>& ObjectList::at(int32_t index) const
{
    // size() does not box, so a bad index throws before any Float objects are made.
    if (index < 0 || index >= size())
        throw IndexError("Index " + std::to_string(index) + " is outside the list of size " + std::to_string(size()));
    return elements()[static_cast<std::size_t>(index)];
}

void ObjectList::checkChangeable() const
{
    if (!isChangeable())
        throw MutationError("The list is read-only");
    if (isFrozen())
        throw MutationError("The list is immutable");
}

void ObjectList::add(Ref<Object> element)
{
    checkChangeable();
    elements_.push_back(std::move(element));
}

void ObjectList::clear()
{
    checkChangeable();
    elements_.clear();
}

const TypeRecord& ObjectList::type() const
{
    return isChangeable() ? types::ChangeableList : types::ReadOnlyList;
}

bool ObjectList::equals(const Object* other) const
{
    // A null other also fails the cast. The kind is not compared, so a changeable list can equal a
    // read-only one.
    const auto* list = dynamic_cast<const ObjectList*>(other);
    if (!list)
        return false;
    if (list == this)
        return true;
    if (list->size() != size())
        return false;
    const auto& mine = elements();
    const auto& theirs = list->elements();
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!Fields::same(mine[i].get(), theirs[i].get()))
            return false;
    return true;
}

int32_t ObjectList::hashCode() const
{
    // An empty list hashes to 1, and like equals the hash ignores the kind of list.
    int32_t h = 1;
    for (const auto& element : elements())
        h = Fields::combine(h, Fields::hash(element.get()));
    return h;
}

std::u16string ObjectList::toString() const
{
    std::u16string text = u"[";
    const auto& all = elements();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            text += u", ";
        text += all[i] ? all[i]->toString() : u"null";
    }
    return text + u"]";
}

void ObjectList::freezeReferences()
{
    // Unboxed floats have no elements yet; boxes made later are frozen then.
    for (const auto& element : elements_)
        if (element)
            element->freeze();
}

} // namespace tessel
