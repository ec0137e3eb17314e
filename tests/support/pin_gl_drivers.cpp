// The system's OpenGL drivers are unloaded when the last window closes, and leave a few allocations
// behind that the leak checker can then no longer name. Loading them once, never to be unloaded,
// keeps their names, so that tests/lsan.supp can set aside what is theirs and ours stays checked.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct PinGlDrivers {
  PinGlDrivers() {
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX.so.0",
                            "libGLX_mesa.so.0", "libGLdispatch.so.0", "libdbus-1.so.3", "libLLVM-15.so.1",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
      if (void* handle = dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL)) dlclose(handle);
    }
  }
};
const PinGlDrivers kPin;

}  // namespace
