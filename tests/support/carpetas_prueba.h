#pragma once
// Every test process runs with folders of its own in place of the user's: a temporary home with its
// configuration, data, cache and state folders (HOME and XDG_*_HOME point there), laid by the test
// main before anything reads them and removed when the process ends. So nothing a test writes (the
// error log, settings files, the cipher key, local databases) lands in the user's real folders.

#include <QString>

namespace prueba {

// The home folder the process started with (the user's real one).
QString carpetaPersonalReal();
// The temporary home of this process.
QString carpetaPersonalDePrueba();

} // namespace prueba
