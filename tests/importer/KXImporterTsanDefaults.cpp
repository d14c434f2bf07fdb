// In a thread sanitizer build, the importer's test programs take these
// options however they are started (TSAN_OPTIONS still wins):
// ignore_noninstrumented_modules: Qt and GLib are not built with the
//   sanitizer. It cannot see their mutexes (futexes), so memory that Qt
//   allocates, fills and frees while it hands a queued signal, an event or
//   a thread's end to another thread would look unsynchronised. What those
//   libraries do inside is not checked; every access of our own code is,
//   and our own locks are standard mutexes the sanitizer sees.
// suppressions: tsan.supp beside this file, for what Qt still reports.
#if defined(__SANITIZE_THREAD__)
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1:suppressions=" KX_TSAN_SUPPRESSIONS;
}
#endif
