/// The software renderer is never closed, and the leak checker loses track of some of its memory
/// and its shader compiler's.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri\nleak:libLLVM"; }
