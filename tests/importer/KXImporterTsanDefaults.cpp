// In a thread sanitizer build, the importer's test programs take this
// option however they are started (TSAN_OPTIONS still wins):
// ignore_noninstrumented_modules: Qt and GLib are not built with the
//   sanitizer. It cannot see their mutexes (futexes), so memory that Qt
//   allocates, fills and frees while it hands a queued signal, an event or
//   a thread's end to another thread would look unsynchronised. What those
//   libraries do inside is not checked; every access of our own code is.
//   Where our code hands data to another thread it does so under standard
//   mutexes or atomics the sanitizer sees, never inside a Qt queue, a
//   future or a signal's arguments; so no report needs suppressing.
#if defined(__SANITIZE_THREAD__)
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
#endif
