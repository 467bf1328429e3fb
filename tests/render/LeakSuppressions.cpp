#include <cstdlib>

// The leak checker's suppressions for this test program: the GL driver's
// libraries only (see gl-driver.supp). The programs these tests start get
// the same file through LSAN_OPTIONS.
extern "C" const char* __lsan_default_options() { return "suppressions=" ZORBEL_GL_SUPPRESSIONS; }

namespace {

// Mesa's shader cache runs a thread of its own that may still be winding down
// when the process exits; the leak checker then stops the world under it and
// crashes (about 1 run in 8 under the sanitizers). Every context these tests
// make is new anyway, so the cache buys nothing here. Set before any context
// exists, and inherited by the game programs the tests start.
const bool kShaderCacheOff = [] {
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return true;
}();

}  // namespace
