#pragma once
// The end of the start-up road and the end of the program: the user's menu task for the running
// program and the entry row of the access log Control_Acceso (CargaPermisos), the exit time of that
// row (RegistraEgreso), the closing routine (FinalizarAplicacion) and the central-administrator
// check (EsAdminCentral). Nothing here refuses entry: the rights tables only name the task written
// into the row.

#include <cstdint>
#include <QString>
#include <QStringList>

namespace ModGlobal {

// The ID of the access-log row that the last entry wrote; 0 until one is written.
extern std::int32_t gIdControlAcceso;

// The suite's executable names, under which rights and access rows are filed. Names compare without
// regard to case. The deployment supplies the table; it starts empty.
struct TablaProcesos {
    // A variant build's executable name and the name of the build it derives from (one step: the
    // result is not looked up again).
    QList<QPair<QString, QString>> variantes;
    // Programs that write the access row without looking up rights.
    QStringList sinPermisos;
    // Programs that write nothing at all (the backup program).
    QStringList sinRegistro;
};
void fijarTablaProcesos(const TablaProcesos &tabla);
const TablaProcesos &tablaProcesos();

// The suite's main program: its rights are looked up but it writes no access row.
inline constexpr const char *ProcesoPrincipalSuite = "HB316LK";

// Looks up the logged-in user's menu task for the process (empty: the program's executable name)
// and writes the entry row of Control_Acceso, keeping its ID in gIdControlAcceso. Goes on past every
// failing step: a failing lookup leaves the task empty; a failing insert is reported by the script
// runner and leaves gIdControlAcceso as it was.
void CargaPermisos(const QString &Proceso = QString());
// Writes the exit time into the row gIdControlAcceso names, when that row has none yet. A failing
// update shows its description (OK button).
void RegistraEgreso();
// The closing routine: the exit time, then the release of the global objects. The caller ends the
// program after it.
void FinalizarAplicacion();
// Whether the user is a central administrator (ADMINCENTRAL of its TA_USUARIOS row). No row, a null
// or a blank gives false; a value that is no flag raises error 13.
bool EsAdminCentral(const QString &Usuario);

} // namespace ModGlobal
