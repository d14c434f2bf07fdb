#pragma once

#include <array>
#include <cstdint>

namespace tessel {

// A fixed vocabulary of image labels; text is compared literally with the
// labels image analysis attaches to a photo.
class UsefulLabel {
public:
    enum Entry : int32_t {
        FACE, SMILE, EYES_OPEN, CROWD, BLEEDED_FACE, JACKET, FUN, JEANS, EATING, MEAL, FAST_FOOD, FOOD,
        CHAIR, SITTING, SKY, VEHICLE, EYELASH, FLESH, MOUTH, PILLOW, SKIN, SLEEP, ROOM,
    };
    static constexpr std::size_t count = 23;

    static const std::array<Entry, count>& entries();
    static const char* name(Entry entry);
    static const char16_t* text(Entry entry);
};

} // namespace tessel
