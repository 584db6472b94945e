#pragma once
// State the send form shares with the forms that hand it a message, and the installation values it
// reads:
//  - gEstadoEnvioAutomatico: the automatic document mail's state (1 sent with "ENVIO AUTOMATICO",
//    0 sent without it, 2 closed without sending). The sales form owns the variable; the program
//    hands it here by reference at start (fijarEstadoEnvioAutomatico), and until then a variable of
//    this library stands in.
//  - gDestinatariosSeleccionados: the addresses picked in the form's address look-up, positions 1 to
//    n of a list whose position 0 is empty.
//  - the suite's programs this road tells apart by executable name (CRM, scheduled tasks, automatic
//    invoicing) and the installation's default sending account: installation values, none built in.
//
//   Mensajeria::fijarEstadoEnvioAutomatico(Ventas::gEnvioMailAutomatico);   // the program's start
//   Mensajeria::estadoEnvioAutomatico() = 2;

#include <QString>
#include <QStringList>

namespace Mensajeria {

void fijarEstadoEnvioAutomatico(int &estado);
int &estadoEnvioAutomatico();

extern QStringList gDestinatariosSeleccionados;

struct ProgramasSuite {
    QString crm;                   // the suite's CRM program
    QString tareasProgramadas;     // its scheduled-tasks program
    QString facturacionAutomatica; // its automatic-invoicing program
};
void fijarProgramasSuite(const ProgramasSuite &programas);
const ProgramasSuite &programasSuite();
// Whether the running program is that one (executable names compared without regard to case; an
// empty name is no program).
bool esPrograma(const QString &nombre);

// The installation's mail servers: the two providers' SMTP servers, the second default sender
// address (whose mails go by port 465, as the default account's), the authority the servers are
// checked against (empty: the system's) and the time limit of a transfer, in seconds.
struct ServidoresCorreo {
    QString hotmail, gmail, segundoRemitente, autoridad;
    int segundos = 60;
};
void fijarServidoresCorreo(const ServidoresCorreo &servidores);
const ServidoresCorreo &servidoresCorreo();

// Where the default sending account lives: keys of the section [Instalacion] of "HB316lk.INI"
// (its password enciphered under the installation key; one written there in clear is enciphered in
// its place on first use).
inline constexpr const char *ArchivoCuentaPredeterminada = "HB316lk.INI";
inline constexpr const char *SeccionCuentaPredeterminada = "Instalacion";
inline constexpr const char *ClaveUsuarioPredeterminado = "CorreoPredeterminadoUsuario";
inline constexpr const char *ClaveClavePredeterminada = "CorreoPredeterminadoClave";
inline constexpr const char *ClaveServidorPredeterminado = "CorreoPredeterminadoServidor";

} // namespace Mensajeria
