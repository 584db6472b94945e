#pragma once
// The master-data replay: a change of master data made on the main database is repeated on the
// databases that keep a copy of it, the database of every active point of sale (rows of V_TA_TPV)
// and the database of the group's other companies (the group settings "GRP_..." of the settings
// table). The caller names the change by table, operation and key values; the row is read again
// from the main database, so every target receives it in the state it has there.
//
// The rules the replay stands on are here too: which tables go to the group companies
// (EsTablaReplicada), the key columns of each table (ObtieneCamposClave), the columns a target
// table has (VerificaCampos) and the connection of the current target (ConectaServidorGrupo, on
// gDB_DllGrupo()). Nothing is cached: settings, table list and column catalogue are read on every
// call.
//
// Target logins live in tables every workstation shares: the passwords of the points of sale
// (V_TA_TPV.PassWord) and of the group server (setting "GRP_Password") are kept enciphered under the
// installation key (LeeSecretoCompartido, CifraSecretoCompartido). A clear value, or one that an
// earlier version enciphered under the key of the user who stored it, is used once and written back
// under the installation key. A login name may be kept either way. A value that cannot be deciphered
// here stops serving that target with a message that names it; it is never used as an empty one.

#include <array>
#include <cstdint>
#include <QString>

#include "platform/valor.h"

class DB_Dll;

namespace ModGruposEmp {

// The setting that holds the group server's login password (enciphered).
inline constexpr const char *ClaveGrupoPassword = "GRP_Password";

// The marker "@ADMIN_" (any letter case) removed wherever it occurs.
QString SinMarcaAdmin(const QString &tabla);

// True when a change of the table is replayed on the group companies' database: "GRP_Deshabilitado"
// must be "0"; then the table must be listed in the VALORAUX of "GRP_Tablas" ("|name|"), or hold
// "V_MV_STATUS" or "V_MV_CPTE" while the list is not empty, or be one of the two contact and service
// account tables. "GRP_CHECKS" may veto MA_CUENTAS and MA_CUENTASADIC (its first character when
// gParametroAdicional is "1", else its third).
bool EsTablaReplicada(const QString &Tabla);

// The key columns of a table, slots 1 to 8 from the first upward; a table no rule knows gives eight
// empty slots.
using CamposClave = std::array<QString, 8>;
CamposClave ObtieneCamposClave(const QString &Tabla);
// The same with the eight outputs one by one.
void ObtieneCamposClave(const QString &Tabla, QString &Campo1, QString &Campo2, QString &Campo3,
                        QString &Campo4, QString &Campo5, QString &Campo6, QString &Campo7, QString &Campo8);

// The columns of the table in the database of `Base` (its column catalogue), less the five names to
// leave out (any case; an empty name leaves nothing out), joined by "," and bracketed when
// ConCorchetes. TiposDato receives the ADO type code of each listed column, joined by ",". A failing
// step goes to the general error handler (label "VerificaCampos"): Retry runs it again, Ignore goes
// on, any other answer returns an empty list (TiposDato keeps what it holds).
QString VerificaCampos(const QString &Tabla, DB_Dll &Base, const QString &Excluir1, const QString &Excluir2,
                       const QString &Excluir3, const QString &Excluir4, bool ConCorchetes,
                       QString &TiposDato, const QString &Excluir5 = QString());

// Connects gDB_DllGrupo() to a target: an empty server, database or login name is filled from
// "GRP_Server", "GRP_Base" and "GRP_User" and handed back; the password never is. An open connection
// is closed first; the server is used up to its first ":". Opening failures are shown by the
// database object and leave it closed; other errors reach the caller.
void ConectaServidorGrupo(QString &Servidor, QString &DbName, QString &Usuario, const QString &PassWord);

// Replays one change on every target, points of sale first (ascending CODIGO), then the group
// companies. Tabla loses its "@ADMIN_" markers (written back). Operacion 1 or 2 writes the rows
// (insert where the target lacks one, update of the differing columns where it has it), 3 deletes
// them, any other value writes nothing. ValorClave1..6 are the values of the table's key columns,
// bound to the statements (empty: no condition on that column); Condicion an optional further
// condition written by code (never an operator's text), with or without WHERE. Every source row the condition
// selects reaches each target, found there by its own key. A request that names neither a key value nor a
// condition is refused with a message and a line in KDERR.LOG. Failures are shown and logged; the caller gets
// no result.
void ActualizaGEmpresas(QString &Tabla, std::int32_t Operacion, const Valor &ValorClave1 = Valor(),
                        const Valor &ValorClave2 = Valor(), const Valor &ValorClave3 = Valor(),
                        const Valor &ValorClave4 = Valor(), const Valor &ValorClave5 = Valor(),
                        const Valor &ValorClave6 = Valor(), const QString &Condicion = QString(),
                        const QString &SinEfecto = QString(), bool SinEfecto2 = false);

// A value of a source column as the replay binds it to a statement, by the class of the column's
// ADO type, never by how the value looks: a number column (adInteger, adDouble, adCurrency) gives a
// number, a text held in one read as the number it states ("1,5" is 1.5, "1.234.567" is 1234567)
// and one that states none through the amount form; a boolean column 1 or 0 (TextoABooleano; an
// empty text 0); a date column its date; every other column its text (a number with "." as decimal
// point: "1.5"). A null is Null on an insert (Actualizacion false); on an update it reads as empty
// text, except in a number column (Null).
Valor ValorDeColumna(const Valor &valor, int tipo, bool Actualizacion);

// A login value kept in a database every workstation shares, as it is to be used: a cipher text
// deciphered (the installation key's, or this user's key for a value an earlier version stored under
// it), any other text as it is. Reescribir tells that a non-empty value is not under the installation
// key yet and this workstation holds that key (so the caller stores it again, CifraSecretoCompartido);
// a workstation without the key rewrites nothing shared. A cipher text that cannot be deciphered here
// raises ErrorVB (Secretos::ErrorSecreto): "No se pudo descifrar <Que>: <reason>" (without the key
// file: where it goes).
QString LeeSecretoCompartido(const QString &guardado, const QString &Que, bool *Reescribir = nullptr);
// A value enciphered under the installation key, to be kept in a shared database. Without the key
// file here it raises ErrorVB (Secretos::ErrorSecreto) saying where the file goes; it never makes one.
QString CifraSecretoCompartido(const QString &valor);

} // namespace ModGruposEmp
