/*
 * Checks the children of a declaration in one pass along a table of slots, moving only forward.
 * The walk remembers its slot and how many children that slot has taken. A child that no longer
 * fits moves the walk to the next slot that accepts it, and a required slot passed over on the way
 * is the fault. The slots left after the last child are checked in the same way.
 */
#include "KXLoopbackElementOrder.h"

#include <QStringList>

namespace {
// One must occur exactly once, Optional at most once; Many may occur any number of times, also not
// at all.
enum class Count { One, Optional, Many };

struct Slot
{
    // Empty: any element whose name no named slot has.
    const char* name;
    Count count;
};

// The order of the entries is the order demanded. A slot with Count::One needs a name, as the
// messages about a missing element quote it.
const Slot DECLARATION_SLOTS[] = {
    {"session", Count::One},
    {"family", Count::Optional},
    {"group", Count::One},
    {"input_source", Count::One},
    {"delivery_type", Count::One},
    {"", Count::Optional},  // the payment element
    {"location", Count::One},
    {"shipment_method", Count::Optional},
    {"currency", Count::One},
    {"billing_address", Count::One},
    {"shipping_address", Count::Optional},
    {"", Count::Many},  // transfer, express, payment, shipment, sales tax
    {"coupon_campaign", Count::Many},
    {"orderposition", Count::Many},
    {"", Count::Many},  // extended payment information
};
const int SLOT_COUNT = int(sizeof(DECLARATION_SLOTS) / sizeof(Slot));

bool isNamed(const QString& name)
{
    for (const Slot& slot : DECLARATION_SLOTS) {
        if (name == QLatin1String(slot.name))
            return true;
    }
    return false;
}

// An unnamed slot refuses the names of the others. Otherwise a misplaced "currency" would pass as
// the payment element instead of being reported.
bool accepts(const Slot& slot, const QString& name)
{
    return *slot.name ? name == QLatin1String(slot.name) : !isNamed(name);
}
}

QString KXLoopbackElementOrder::declarationFault(const QDomElement& request)
{
    int current = 0;
    int usedInCurrent = 0;
    for (QDomElement child = request.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // A One or Optional slot takes a single child. A second "family" finds no later slot and
        // is misplaced; a second unnamed element before "location" fits the later unnamed slot,
        // and "location" is then reported as missing before it.
        if (accepts(DECLARATION_SLOTS[current], name) && (DECLARATION_SLOTS[current].count == Count::Many || usedInCurrent == 0)) {
            ++usedInCurrent;
            continue;
        }
        int next = current + 1;
        while (next < SLOT_COUNT && !accepts(DECLARATION_SLOTS[next], name))
            ++next;
        if (next == SLOT_COUNT)
            return QStringLiteral("Element „%1“ steht an falscher Stelle").arg(name);
        // Starts at the current slot itself while that has taken nothing, which happens only
        // before the first child is placed: a request that begins with "group" lacks "session".
        for (int skipped = current + (usedInCurrent > 0 ? 1 : 0); skipped < next; ++skipped) {
            if (DECLARATION_SLOTS[skipped].count == Count::One)
                return QStringLiteral("Element „%1“ fehlt vor „%2“").arg(QLatin1String(DECLARATION_SLOTS[skipped].name), name);
        }
        current = next;
        usedInCurrent = 1;
    }
    // Finds what is missing at the end; a request without children is reported as lacking
    // "session". After "billing_address" no required slot is left.
    for (int skipped = current + (usedInCurrent > 0 ? 1 : 0); skipped < SLOT_COUNT; ++skipped) {
        if (DECLARATION_SLOTS[skipped].count == Count::One)
            return QStringLiteral("Element „%1“ fehlt").arg(QLatin1String(DECLARATION_SLOTS[skipped].name));
    }
    return QString();
}
