#pragma once
// The settings of the system: the settings table TA_CONFIGURACION of the main database (Cfg, CfgAux,
// GrabaDfg) and of the statistics database (CfgKD, GrabaCfgKD), and the INI files of the program
// folder (DLL_Inis). Nothing is cached: every read is one statement or one look into the file; the
// settings needed all the time are kept in globals by CargaConfiguracion (carga_configuracion.h).

#include "platform/valor.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace ModGlobal {

// The settings table of the main database. The settings loader sets it to "ta_configuracion"; Cfg,
// CfgAux and GrabaDfg put "TA_CONFIGURACION" in it whenever it is blank.
extern QString gTablaConfiguracion;
// The name of that table as the readers use it ("TA_CONFIGURACION" put in it when blank).
const QString &TablaConfiguracionPrincipal();

// The value of a setting of the main database. Clave is looked up trimmed; Grupo "DATOS" (any case)
// means any group, another group is matched exactly. A key that does not exist gives one blank " "
// (and an empty ValorAux); a null value gives empty text. With the main connection closed the result
// is empty text and ValorAux is left as it was. "THEME" with a blank result gives "1". A failure goes
// to the general error handler (label "Cfg"): Ignore goes on, Abort and Retry give empty text.
QString Cfg(const QString &Clave, QString *ValorAux = nullptr,
            const QString &Grupo = QStringLiteral("DATOS"));
// The values of several settings of the main database (group "DATOS") in one statement: for each key
// given, what Cfg gives for it. Empty when the read fails, and nothing is shown: the caller then asks
// Cfg for each key, with its error handling.
//   const auto v = ModGlobal::CfgVarios({QStringLiteral("PIVA"), QStringLiteral("LenDescripcion")});
//   const QString piva = v.contains(QStringLiteral("PIVA")) ? v[QStringLiteral("PIVA")] : Cfg(...);
QHash<QString, QString> CfgVarios(const QStringList &Claves);
// The value of the key from what CfgVarios read, or Cfg's when it did not read it.
QString CfgDe(const QHash<QString, QString> &Leidos, const QString &Clave);
// The auxiliary value of the first row with that key and, when Valor is not empty, that value; " "
// when there is none. Failures as Cfg's (label "CfgAux").
QString CfgAux(const QString &Clave, const QString &Valor = QString());
// Writes a setting of the main database: the first row of the key (and of Grupo unless it is
// "DATOS") is updated, or a row is added; Eliminar deletes the row found instead. The key is stored
// trimmed in upper case, the value as its text (numbers in the regional form, "1,5"), both trimmed
// when Recortar. An empty ValorAux leaves VALORAUX as it was. Failures are skipped silently (logged
// to KDERR.LOG); the caller is not told.
void GrabaDfg(const QString &Clave, const Valor &Valor, const QString &ValorAux = QString(),
              bool PoliticaNegocio = false, const QString &Grupo = QStringLiteral("DATOS"),
              bool Recortar = true, bool Eliminar = false);

// A secret kept in a setting of the main database (a service's password or key): one enciphered under
// the installation key is deciphered (ErrorVB Secretos::ErrorSecreto, "No se pudo descifrar <Que>: ..."
// when it cannot be); one written by hand in clear is used as it is, and replaced in the setting by
// its enciphered form on this first reading, where this workstation holds the installation key.
// Empty when the setting is blank or missing. Never logged.
//   m.clave = ModGlobal::SecretoDeAjuste(QStringLiteral("email_password"), QStringLiteral("la clave del
//   correo"));
QString SecretoDeAjuste(const QString &Clave, const QString &Que);

// The same reader and writer on the settings table of the statistics database
// (gDB_DllEstadisticas): no open-connection test (a closed connection ends in the error handler,
// label "CfgKD", where Retry runs the failed step again), the row looked up by key alone, no
// deletion, VALORAUX always stored trimmed.
QString CfgKD(const QString &Clave, QString *ValorAux = nullptr);
// The values of several settings of the statistics database in one statement, as CfgVarios reads
// the main database's; empty when the read fails or the connection is closed. CfgKDDe gives a key's
// value from them, or CfgKD's when it was not read.
QHash<QString, QString> CfgKDVarios(const QStringList &Claves);
QString CfgKDDe(const QHash<QString, QString> &Leidos, const QString &Clave);
void GrabaCfgKD(const QString &Clave, const Valor &Valor, const QString &ValorAux = QString(),
                bool PoliticaNegocio = false, const QString &Grupo = QStringLiteral("DATOS"),
                bool Recortar = true);

// Lets the shared utilities read the settings (Ajustes, util/ajustes.h) through Cfg: a missing key or
// a closed main connection reads as missing. StartupUi::instalar calls it with the hooks of the
// start-up's windows; it installs nothing by itself.
void InstalaLectorAjustes();

} // namespace ModGlobal

// One key of an INI file of the program folder (Ini::carpetaPrograma()). No state of its own.
class DLL_Inis {
public:
    // The key's value: at most 254 characters; vDefault's text (empty when not given) when the file,
    // the section or the key is missing or the value is empty. lpFileName is relative to the program
    // folder, never to the current one.
    QString LeerIni(const QString &lpFileName, const QString &lpAppName, const QString &lpKeyName,
                    const Valor &vDefault = Valor()) const;
    // Writes the key, creating the file, the section or the key when missing. Failures are not told.
    void GuardarIni(const QString &lpFileName, const QString &lpAppName, const QString &lpKeyName,
                    const QString &lpString) const;
};

// The global object, created on first use; liberarDLL_Inis releases it (shutdown).
DLL_Inis &gDLL_Inis();
void liberarDLL_Inis();
