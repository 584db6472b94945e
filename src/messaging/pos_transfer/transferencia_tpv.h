#pragma once
// The point of sale's order notes on their way to the central store: the transfer settings fetched
// from the central server (modTropas.ObtieneDatosTransferencia), the saved note copied whole into the
// point-of-sale server's database (modTropas.EnviaCpteServidorRemoto, over the column list of
// ToziCloud.VerificaCampos) and the replenishment order type among the local document types
// (modTropas.VerificaCptePedidoReposicion).
//
// The transfer settings live in the statistics database's settings, group "VPS": FTP_CODIGOCTA,
// FTP_SERVER, FTP_USER, FTP_PASS (enciphered under the installation key), COD_CLIENTE_TPV,
// BASE_SERVER_TPV, SERVER_REMOTO_TPV and NOMBRE_REMOTO_TPV; the point-of-sale server's login is
// USUARIO_SERVER_TPV and CLAVE_SERVER_TPV (enciphered; a clear one is written back enciphered).

#include "db/db_dll.h"

#include <QString>

namespace modTropas {

// The central server's procedure that answers the installation's FTP account.
inline constexpr const char *ProcedimientoLicencia = "sp_ObtenerDatosLicencia";

// The host of the local network's FTP server that "SERVERFTP_LOCAL" = "SI" stores in FTP_SERVER: an
// installation value, empty unless the deployment sets it.
void fijarServidorFtpLocal(const QString &host);
QString servidorFtpLocal();

// Refreshes the transfer settings from the central server (gDB_DllRemota() is left open on it).
// Never fails and shows nothing: a blank LICENCIAPRINCIPAL or a central server that does not open
// changes nothing; a procedure call that fails keeps the four FTP settings; no V_TA_TPV row of this
// point of sale keeps the other four.
void ObtieneDatosTransferencia();

// Copies the saved document (TC, IdComprobante) into the point-of-sale server: the units of its
// lines that the server lacks, its header (Cuenta and Nombre replaced by this point of sale's code
// and name, the columns ID, IMAGEN, TRANSMISION and RECEPCION left to the server) and its lines, in
// one transaction there, every value bound by its column's type. True when it was stored. False with
// nothing written and no message for a blank COD_CLIENTE_TPV, a server that does not open or a
// document that is not here; false with ErrorEnvio set, the progress notice closed and the message
// "Error en base de datos <reason>" (title "Atencion") when the server refused the copy or the link
// was lost (a header already there under its type, identifier and complement is refused as a
// duplicate key). ErrorEnvio is never cleared.
bool EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante, bool &ErrorEnvio);

// Makes sure that V_TA_CPTE holds the replenishment order type "NP" of this branch (TPV_SUCURSAL,
// written in four digits in X_SUC_DEFAULT), adding it when missing with the next TALONARIO of the "NP"
// rows (0 for the first). False with nothing read for a blank branch or one that is not a whole
// number, and with the message of the database's reason (critical, "Aviso") when the insert was refused.
bool VerificaCptePedidoReposicion();

} // namespace modTropas

namespace ToziCloud {

// The comma-separated column names of Tabla on Base's connection, in the schema's order, without the
// four excluded names (without regard to case), each between square brackets when ConCorchetes;
// Tipos receives their ADO type numbers the same way. Empty when the table has no columns; a failure
// goes to the general error handler (label "VerificaCampos").
QString VerificaCampos(const QString &Tabla, DB_Dll &Base, const QString &Excluir1, const QString &Excluir2,
                       const QString &Excluir3, const QString &Excluir4, bool ConCorchetes, QString &Tipos);

} // namespace ToziCloud
