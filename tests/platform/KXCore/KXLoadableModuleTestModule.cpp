// A module for the loader's tests: one function to find.
extern "C" int kxLoadableModuleAnswer()
{
    return 42;
}
