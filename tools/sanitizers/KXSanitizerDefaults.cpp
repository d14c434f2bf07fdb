// Built into every program of an address/undefined sanitizer build, so that a
// test behaves alike whether CTest runs it, a developer runs it by hand or the
// build lists its tests. Options in ASAN_OPTIONS, LSAN_OPTIONS or
// UBSAN_OPTIONS still win over these.

#define KX_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

KX_SANITIZER_HOOK const char* __asan_default_options()
{
    // allocator_may_return_null: tav probes for memory with malloc and expects
    //   null when there is not enough, as glibc answers.
    // check_initialization_order: globals read before their constructor ran.
    // Stacks stay the fast ones: unwinding every allocation through Qt (built
    // without frame pointers) makes the tests up to twenty times slower.
    return "allocator_may_return_null=1:check_initialization_order=1:strict_init_order=1";
}

KX_SANITIZER_HOOK const char* __lsan_default_options()
{
    return "suppressions=" KX_LSAN_SUPPRESSIONS;
}

KX_SANITIZER_HOOK const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
