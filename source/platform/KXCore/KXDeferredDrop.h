#pragma once

#include <functional>

class QObject;

// What a drop of photos sets off runs once the drop event has returned: the
// program the photos came from waits for the event's answer, and checking
// many photos keeps the window drawing in a local event loop, which must
// not run inside that event. Drops run one after the other in the order
// they came; one arriving while another's work waits runs after it.
class KXDeferredDrop
{
public:
    // The work is dropped when its receiver is gone by then.
    static void post(QObject* receiver, std::function<void()> work);
};
