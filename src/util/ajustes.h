#pragma once
// Reading the business settings from the shared utilities. The settings table and its reader
// (ModGlobal::Cfg) belong to the start-up, which sits above these utilities; it installs its reader
// here (StartupUi::instalar). Until a reader is installed every setting reads as missing, so each
// caller gets the default it names; in the program, which requires its hooks, reading a setting
// without a reader is an error naming the hook "Ajustes::lector".

#include <functional>
#include <optional>
#include <QString>

namespace Ajustes {

// A setting's value, or nullopt when the setting is missing.
using Lector = std::function<std::optional<QString>(const QString &clave, const QString &grupo)>;

// Installs a reader (an empty one removes it) and returns the one installed before.
Lector instalar(Lector lector);

// The value of the setting; porDefecto when it is missing, when no reader is installed or when the
// reader fails. Never raises, but for a reader the program never installed (see above).
QString leer(const QString &clave, const QString &grupo = QStringLiteral("DATOS"),
             const QString &porDefecto = {});

} // namespace Ajustes
