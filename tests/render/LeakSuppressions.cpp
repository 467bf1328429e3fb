// The leak checker's suppressions for this test program: the GL driver's
// libraries only (see gl-driver.supp). The programs these tests start get
// the same file through LSAN_OPTIONS.
extern "C" const char* __lsan_default_options() { return "suppressions=" ZORBEL_GL_SUPPRESSIONS; }
