// Placeholder until the first schema step lands.
#include "schema/esquema.h"
QList<Esquema::Paso> Esquema::pasosBase() { return {}; }
