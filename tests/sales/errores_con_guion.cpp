// The sales executables fail a test that leaves an error box unscripted: an error trap that fired
// where the test did not expect it (a grid without the columns of its layout, for instance).
#include "support/dialogos_prueba.h"

namespace {

const bool sinErroresSinGuion = DialogosPrueba::exigirErroresConGuion();

} // namespace
