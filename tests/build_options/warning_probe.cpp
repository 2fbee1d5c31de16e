// Warns on purpose: an unused variable, which -Wall reports. The test of
// this folder compiles it as the build compiles every file of the project.
int warning_probe() {
  int unused_on_purpose = 0;
  return 1;
}
