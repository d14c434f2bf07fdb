/*
 * Serves the label vocabulary from two fixed tables, one listing the entries and one giving each
 * entry's name and text. The numeric value of an entry is its index into the second table, which
 * ties that table to the order of the enum.
 */
#include "cover/UsefulLabel.h"

namespace tessel {

namespace {

struct Names {
    const char* name;
    const char16_t* text;
};

// Must keep the order of the enum: CROWD has the value 3, so its row is the fourth. A missing row
// would still compile and leave null pointers at the end.
constexpr Names names[UsefulLabel::count] = {
    {"FACE", u"Face"},         {"SMILE", u"Smile"},       {"EYES_OPEN", u"Eyes open"},
    {"CROWD", u"Crowd"},       {"BLEEDED_FACE", u"Bleeded Face"}, {"JACKET", u"Jacket"},
    {"FUN", u"Fun"},           {"JEANS", u"Jeans"},       {"EATING", u"Eating"},
    {"MEAL", u"Meal"},         {"FAST_FOOD", u"Fast Food"}, {"FOOD", u"Food"},
    {"CHAIR", u"Chair"},       {"SITTING", u"Sitting"},   {"SKY", u"Sky"},
    {"VEHICLE", u"Vehicle"},   {"EYELASH", u"Eyelash"},   {"FLESH", u"Flesh"},
    {"MOUTH", u"Mouth"},       {"PILLOW", u"Pillow"},     {"SKIN", u"Skin"},
    {"SLEEP", u"Sleep"},       {"ROOM", u"Room"},
};

} // namespace

const std::array<UsefulLabel::Entry, UsefulLabel::count>& UsefulLabel::entries()
{
    static const std::array<Entry, count> all = {
        FACE, SMILE, EYES_OPEN, CROWD, BLEEDED_FACE, JACKET, FUN, JEANS, EATING, MEAL, FAST_FOOD, FOOD,
        CHAIR, SITTING, SKY, VEHICLE, EYELASH, FLESH, MOUTH, PILLOW, SKIN, SLEEP, ROOM,
    };
    return all;
}

const char* UsefulLabel::name(Entry entry)
{
    // The index is not checked, so entry must be one of the declared values.
    return names[entry].name;
}

const char16_t* UsefulLabel::text(Entry entry)
{
    return names[entry].text;
}

} // namespace tessel
