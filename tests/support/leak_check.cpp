// The leak checker of this toolchain misreads the dynamic thread-local blocks of libraries that are
// opened at run time, and crashes at exit while scanning them. So it scans no thread-local storage,
// and the system libraries that keep their memory only there are excused: the software renderer
// and its shader compiler, SDL's per-thread error text, and what the loader, GLib and OpenSSL keep
// for each thread.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n"
         "leak:libglib-2.0\n"
         "leak:libcrypto\n"
         "leak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\n"
         "leak:_dl_exception_create\n"
         "leak:_dlerror_run\n"
         "leak:tls_get_addr\n";
}
