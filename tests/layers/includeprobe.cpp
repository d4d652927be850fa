// Compiled as part of the practice layer: an include of a layer below it
// builds, an include of a layer above it must not.
#include KERUDO_PROBE_HEADER
