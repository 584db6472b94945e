#pragma once
// How the program starts, apart from its main so the road tests start it the very same way: the
// hooks every library installs, the company database prepared for the connect-and-login road, and the
// first window, chosen on the command line (--ventana).
//
//   const Inicio::Eleccion e = Inicio::elegirVentana(QStringLiteral("ventas"));
//   if (!e.ventana) { mostrar(e.error); return 1; }
//   Inicio::Preparacion p = Inicio::prepararLinea(linea, cadena);
//   auto ventana = Inicio::abrirVentana(*e.ventana, p.linea);

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

class QWidget;

namespace Inicio {

// The windows that start the program: the document viewer (the default), the sales form «Carga
// de Comprobantes», the fiscal printer's utilities «Utilidades para Controlador Fiscal» (the
// suite's fiscal utility program, started by the fiscal print driver when the installation names
// this program for it), the article query «Consulta de Articulos» and the equipment reception «Carga
// de REC», for a new reception or (RecepcionModificacion) to change, consult or annul a stored one,
// and the renumbering of stored documents «Renumeración de Comprobantes» (the suite's stand-alone
// renumbering program), the romaneo station, the packing station and the FTP window «Cliente FTP» (a
// stand-alone tool for one FTP server, without logging in).
enum class Ventana {
    Visor,
    Ventas,
    UtilidadesFiscal,
    Articulos,
    Recepcion,
    RecepcionModificacion,
    Renumeracion,
    Romaneo,
    Empaque,
    Ftp
};

// The first window named by `nombre` (letter case and blanks around it do not count; empty is the
// viewer). A name of no window, or of a window this program does not open, gives no window and
// the message that says so.
struct Eleccion {
    std::optional<Ventana> ventana;
    QString error;
};
Eleccion elegirVentana(const QString &nombre);
// The names --ventana takes, in the order the help lists them.
QStringList nombresDeVentanas();

// Loads Qt's own Spanish texts (the buttons of message boxes, the print, file and colour dialogs)
// from the translations of the installed Qt; false when they are not installed, and the dialogs
// stay in English.
bool cargarTraducciones();

// Installs the hooks of every library; from then on a hook that nothing installed is an error that
// names it, also after the global state is put back to its start. False, after telling the operator
// which hooks are missing, when any is.
bool instalarGanchos();

// The command line of the connect-and-login road. A line with "@Server" is taken as it is. Otherwise
// the company database is `cadena` (a connection string; empty: the demo database, created on first
// start): its schema is brought up to date, a database without users gets its administrator ADMIN
// (the workstation that creates it makes the installation key when it has none; with "Demo=S;" in
// `cadena`, a database without data of its own becomes the demo company, and this workstation its
// fiscal one on the printer simulator), and the server and database keys are put before the line. `error`
// says why the database could not be prepared; `cancelado` when the operator gave no password where one was
// asked.
struct Preparacion {
    QString linea;
    QString error;
    bool cancelado = false;
};
Preparacion prepararLinea(const QString &linea, QString cadena);

// The administrator's command --crear-clave-instalacion: makes the installation key on this
// workstation (Secretos::crearClaveInstalacion; a key file that is there is kept) and says where it
// is and that it goes to every other workstation; false with the reason when it could not be made.
struct OrdenClave {
    bool ok = false;
    QString texto;
};
OrdenClave crearClaveInstalacion();

// Loads and shows the first window with the road's line: its load connects and logs the user in;
// closing it records the exit time and ends the program. The window is the caller's.
std::unique_ptr<QWidget> abrirVentana(Ventana ventana, const QString &linea);

} // namespace Inicio
