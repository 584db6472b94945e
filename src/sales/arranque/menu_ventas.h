#pragma once
// The sales form's menu commands without their windows: the command lines handed to the suite's
// collections, deferred-report and cash-transfer programs, the transfer password (kept as a salted
// hash), the question of the transfer, the price that a line of the last-prices list carries, the
// cash drawer with its entry in the action log, and the two bulk line entries (the article picker's
// loading sheet and the text of a QR reader), which drive the articles grid's editor as an operator
// does.
//
//   Ventas::EntradaMasiva entrada;
//   Ventas::PasosEntrada pasos{.DoEvents = [] { QCoreApplication::processEvents(); }};
//   entrada.CargaQR(area, QStringLiteral("Pedido de la sucursal 12\rACEITE1L\r\rYERBA500"),
//                   [&](const QString &obs) { concepto = obs; }, pasos);   // two lines entered

#include "sales/comun/arranque_ventas.h"

#include <functional>
#include <QString>

class AreaLineas;
class GrillaFlex;

namespace Ventas {

// File names of the suite's programs, looked up in the program folder.
inline constexpr const char *ProgramaCobranzas = "Cobranzas.exe";
inline constexpr const char *ProgramaInformesDiferidos = "InformesDiferidos.exe";
inline constexpr const char *ProgramaTransferencias = "TransferenciasCaja.exe";
inline constexpr const char *ProgramaEquipos = "Equipos.exe";

// What the started program's command line names of this run. The database login is never put on a
// command line: "@usuario=" carries the program's user and "@Password=" stays empty, as on the
// launcher's connection line (the user's password travels in the started program's environment).
struct DatosLineaPrograma {
    QString servidor;       // gDB_Dll.gServidor
    QString base;           // gDB_Dll.gDBName
    QString usuarioLogeado; // gUsuarioLogeado
    QString caja;           // gCaja
};

// The collections program's command line (after the program path). With the central point-of-sale
// connection open it connects to the central database of the settings TPV_SERVER and TPV_DBNAME and
// names this point of sale's own server and database in the additional parameter; otherwise it
// connects here and receives the document date as its operating date.
QString LineaCobranzas(const DatosLineaPrograma &d, bool centralAbierta, const QString &tpvServer,
                       const QString &tpvDbName, const QString &fechaDocumento);
// The deferred-report program's command line for the report of the last issued documents.
QString LineaUltimosEmitidos(const DatosLineaPrograma &d);

// The cash-transfer program's additional parameter: "@DESDEPDV", unit, "|", cash desk, "|", date.
QString ParametroTransferencia(const QString &unidadNegocio, const QString &caja,
                               const QString &fechaOperativa);
// The transfer's question naming the destination cash desk and its description.
QString PreguntaTransferencia(const QString &destino, const QString &descripcion);

// The transfer password (setting TPV_ClaveCancelar): kept as a salted hash of its trimmed text in
// capitals, so the check keeps ignoring letter case. One routine serves every check.
QString HashClaveTPV(const QString &clave);
bool EsHashClaveTPV(const QString &valor);
// True when the entry matches the stored value (a hash; a clear value still found is compared as
// before, trimmed and without regard to case). An empty stored value asks no password: true.
bool ClaveTPVCorrecta(const QString &guardada, const QString &entrada);
// The stored value of the setting, trimmed; a clear value is hashed and written back through graba
// (GrabaDfg in the program) and the hash returned. Empty: no password configured.
QString ClaveTPVGuardada(const LectorAjuste &cfg,
                         const std::function<void(const QString &clave, const QString &valor)> &graba);

// The price a line of the last-prices list List3 carries: its text from character 400 on, trimmed;
// empty for a shorter line.
QString PrecioLineaUltimos(const QString &linea);

// "Abrir Cajon ": prints the drawer report through imprimir (true when it printed) and writes one row
// of the action log (TC "APMC", detail "APERTURA  MANUAL DE CAJA"): kind A when it printed, the error
// kind when it failed. Errors of either step are passed over. True when the report printed.
bool AbrirCajon(const std::function<bool()> &imprimir);

// What the bulk entries need of the form: letting window events run after each line and the busy
// pointer (on, off). Empty ones do nothing.
struct PasosEntrada {
    std::function<void()> DoEvents;
    std::function<void(bool)> PunteroOcupado;
};

// The two bulk line entries. Each line goes through the articles grid's editor (open, text, Enter),
// so it passes the field validation as a typed one; a refused code is reported by the validation and
// the loop goes on with the next. Events run between lines, so a second start while one runs is
// refused (false, nothing done).
class EntradaMasiva {
public:
    // The picker's loading sheet (row 0 titles; code in column 0, quantity in column 8) copied into
    // the articles grid. Without codigoBarra a row is added after each line.
    bool ObtieneBorrador(AreaLineas &area, const GrillaFlex &hoja, bool codigoBarra,
                         const PasosEntrada &pasos);
    // The QR text: the first line (longer than 18 characters) becomes the observation through
    // concepto, each later non-blank line one article code.
    bool CargaQR(AreaLineas &area, const QString &texto, const std::function<void(const QString &)> &concepto,
                 const PasosEntrada &pasos);
    bool enCurso() const { return m_enCurso; }

private:
    bool m_enCurso = false;
};

} // namespace Ventas
