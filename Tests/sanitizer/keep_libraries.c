/* Preloaded into the sanitizer runs. A leak report names the library that
   allocated; a library unloaded before the report (the OpenGL driver is
   unloaded when the X display closes) shows as "<unknown module>" and can be
   neither read nor suppressed. Keeping every library loaded until the process
   ends keeps the names. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
