/*
 * Fills the program's global settings in one ordered run of small steps, each reading a key
 * through a helper that fixes how its text is understood. The order matters where a step builds on
 * an earlier one: the user's row narrows the proforma flag and gives the business unit, and the
 * unit then selects the company's VAT condition. The focus colours are likewise corrected after
 * both are read, which may write to the settings table. The program lists kept here are set from
 * outside and must be in place before the load that consults them.
 */
#include "startup/carga_configuracion.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cstdlib>
#include <QTime>

namespace ModGlobal {

// The starting values of this block are what remains when a step fails on the first load: a flag
// stays false, gPeriodo stays 0 and gTopDefault stays empty, without its "1000".
KD_GLOBAL(bool, gMostrarStockenConsultas, false);
KD_GLOBAL(QString, gTituloClientes);
KD_GLOBAL(QString, gTituloProveedores);
KD_GLOBAL(bool, gExigeClaveConsultaLike, false);
KD_GLOBAL(bool, gUsaConsultaLike, false);
KD_GLOBAL(bool, gUsaMultilesMonedas, false);
KD_GLOBAL(bool, gUsaFacturaProforma, false);
KD_GLOBAL(bool, gUsaStockUdKg, false);
KD_GLOBAL(QString, gUnidadNegocio);
KD_GLOBAL(QString, gUnidadMedidaM3);
KD_GLOBAL(QString, gUnidadMedidaBL);
KD_GLOBAL(QString, gUnidadMedidaKG);
KD_GLOBAL(std::int32_t, gPeriodo, 0);
KD_GLOBAL(bool, gRazonSocialPorUneg, false);
KD_GLOBAL(bool, gModificaCPrecio, false);
KD_GLOBAL(bool, gMaderera, false);
KD_GLOBAL(QString, gMadTiras);
KD_GLOBAL(QString, gMadP2);
KD_GLOBAL(QString, gMadML);
KD_GLOBAL(QString, gMadM2);
KD_GLOBAL(QString, gMadHojas);
KD_GLOBAL(QString, gMadMLP2);
KD_GLOBAL(QString, gMadM2P2);
KD_GLOBAL(QString, gMadMLM2);
KD_GLOBAL(Moneda, gMaxDto);
KD_GLOBAL(Moneda, gMaxDtoProforma);
KD_GLOBAL(bool, gPideClaveStockNeg, false);
KD_GLOBAL(bool, gPideClaveMarkUpBase, false);
KD_GLOBAL(bool, gPideClaveLimiteCredito, false);
KD_GLOBAL(bool, gBloqueoActivo, false);
KD_GLOBAL(bool, gLoteAutomaticoIngreso, false);
KD_GLOBAL(bool, gLoteAutomaticoIngresoOP, false);
KD_GLOBAL(QString, gTopDefault);

namespace {

// The sales family: this program is the sales program of the system.
KD_GLOBAL(QStringList, g_programasVentas, QStringLiteral("gestion"));
KD_GLOBAL(QStringList, g_programasMaestroArticulos);

// Three blanks and the digit, the same four-character form as the units in the user table, so it
// must not be trimmed.
const QString UnidadNegocioDefecto = QStringLiteral("   1");

// A missing key comes back as one blank. The readers below turn that into false, an empty text or
// 0, so none of them needs to tell a missing key from a blank one.
QString cfg(const QString &clave)
{
    return Cfg(clave);
}
// The value is not trimmed: "si" is true, "SI " with a blank after it is false. flagSIRecortado
// accepts both.
bool flagSI(const QString &clave)
{
    return cfg(clave).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}
bool flagSIRecortado(const QString &clave)
{
    return cfg(clave).trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}
// The blank test is needed because a missing key reads as " ", which differs from "NO" and would
// otherwise turn the flag on. "SI", "1" or "X" all give true.
bool flagNO(const QString &clave)
{
    const QString v = cfg(clave);
    return !v.trimmed().isEmpty() && v.compare(QStringLiteral("NO"), Qt::CaseInsensitive) != 0;
}
QString textoDe(const QString &clave)
{
    return cfg(clave).trimmed();
}
// Val keeps the leading number and ignores the text after it, so "12 meses" gives 12 and a text
// that starts with no number gives 0.
std::int32_t enteroDe(const QString &texto)
{
    return Valor(Valor::Val(texto)).CLng();
}
Moneda importeDe(const QString &clave)
{
    return ToziJix2::TextoAImporte(cfg(clave).trimmed());
}
// Goes through the amount parser, not Val as enteroDe does, and then to a whole number.
std::int32_t colorDe(const QString &clave)
{
    return Valor(ToziJix2::TextoAImporte(cfg(clave))).CLng();
}

// Compares the running executable's name with the list as it stands at the call; with an empty
// list no program belongs to the family.
bool esProgramaVentas()
{
    const QString nombre = ToziJix2::NombreEjecutable();
    for (const QString &p : g_programasVentas) {
        if (p.compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The logged-in user's row: business unit and, while proformas are on, the user's permission.
void leerUsuario()
{
    // No user name holds a NUL (no engine keeps one in a text): there is no row to read.
    if (gUsuarioLogeado.contains(QChar(u'\0')))
        return;
    DB_Dll &db = gDB_Dll();
    QString sql =
        QStringLiteral("SELECT UNegocio, verproforma FROM TA_USUARIOS WITH (NOLOCK) WHERE Nombre = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(gUsuarioLogeado)});
    // Without a row both globals keep their values, and the next step of the load supplies the
    // default unit if there is still none.
    if (rs.State() != ADODB::adStateOpen || rs.Eof()) {
        db.CierraRecordset(rs);
        return;
    }
    gUnidadNegocio = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("UNegocio")).Value()).texto();
    const Valor proforma = rs.Fields(QStringLiteral("verproforma")).Value();
    // The permission can only take away: setting on and verproforma 0 gives false, setting off
    // stays false even with verproforma 1. A Null leaves the setting as it was read.
    if (gUsaFacturaProforma && !proforma.esNull())
        gUsaFacturaProforma = proforma.CBool();
    db.CierraRecordset(rs);
}

void reglaColores()
{
    // With both keys missing the two colours read 0 and 0, so 16774118 and 0 are stored and the
    // next load finds them different.
    if (gColorFondoFoco == gColorLetraFoco) {
        GrabaDfg(QStringLiteral("CFondo"), Valor(ColorFondoFocoDefecto), {}, false, QStringLiteral("DATOS"),
                 true, false);
        GrabaDfg(QStringLiteral("CLetra"), Valor(0), {}, false, QStringLiteral("DATOS"), true, false);
        gColorFondoFoco = ColorFondoFocoDefecto;
    }
    // This replacement and the next change only the global; the stored value stays.
    if (gColorFondoFoco == ColorCyan)
        gColorFondoFoco = ColorFondoFocoDefecto;
    // Reached with 0 only when the letter colour is another one, since equal colours were settled
    // above: back 0 with letter 255 gives 15072511.
    if (gColorFondoFoco == 0)
        gColorFondoFoco = ColorFondoFocoNegro;
}

// The company's VAT condition for the business unit replaces the setting's when it is a number.
void condicionIvaDeLaUnidad()
{
    // The call requires these outputs, but they are dropped on return; the step is run for the VAT
    // condition.
    QString razonSocial, cuit, inicio, ingresosBrutos, condicionIva, puntoVenta, domicilio;
    try {
        DatosEmpresa(gUnidadNegocio, razonSocial, cuit, inicio, ingresosBrutos, condicionIva, puntoVenta,
                     domicilio);
    } catch (const ErrorVB &e) {
        // A condition that is no number keeps the setting's value, as expected; other failures
        // are worth a line in the log.
        if (e.Number != ErroresVB::TypeMismatch)
            RegistraErrorEnLog(e, QStringLiteral("CargaConfiguracion"));
    }
}

} // namespace

void CargaConfiguracion()
{
    // One step for each setting, so that an error in one does not skip those after it. Joining two
    // reads in a step would lose the second when the first fails.
    Trampa t = Trampa::silenciosa(QStringLiteral("CargaConfiguracion"));
    t.paso([] { std::srand(unsigned(QTime::currentTime().msecsSinceStartOfDay())); });
    // Set ahead of the first read of a setting.
    t.paso([] { gTablaConfiguracion = QStringLiteral("ta_configuracion"); });
    t.paso([] { gMostrarStockenConsultas = flagSI(QStringLiteral("MostrarStockenConsultas")); });
    t.paso([] { gTituloClientes = textoDe(QStringLiteral("TituloClientes")); });
    t.paso([] { gTituloProveedores = textoDe(QStringLiteral("TituloProveedores")); });
    t.paso([] { gExigeClaveConsultaLike = flagSI(QStringLiteral("EXIGECLAVECONSULTALIKEARTICULOS")); });
    t.paso([] { gUsaConsultaLike = flagSI(QStringLiteral("UsaConsultaLike")); });
    t.paso([] { gCantidadDecimales = cfg(QStringLiteral("CantidadDecimales")); });
    // Must follow the general quantity of decimals, which it overrides. In a sales program "3"
    // replaces it, while a blank or "0" leaves it.
    t.paso([] {
        if (!esProgramaVentas())
            return;
        const QString vadoza = cfg(QStringLiteral("CantidadDecimalesVadoza"));
        if (Valor::Val(vadoza) > 0)
            gCantidadDecimales = vadoza;
    });
    t.paso([] { gConfidencialidad = flagSI(QStringLiteral("SS_CONFIDENCIALIDAD")); });
    t.paso([] { gUsaMultilesMonedas = flagSI(QStringLiteral("UsaMultilesMonedas")); });
    t.paso([] { gUsaFacturaProforma = flagSI(QStringLiteral("UsaFacturaProforma")); });
    t.paso([] { gUsaStockUdKg = flagSI(QStringLiteral("USA_STK_STOCK_UDKG")); });
    // Has to come after gUsaFacturaProforma is read, since a later read would undo the user's
    // restriction.
    t.paso(&leerUsuario);
    // Covers a missing row, a failed query and an empty unit alike, and must run before the VAT
    // step, which looks up the company by this unit.
    t.paso([] {
        if (gUnidadNegocio.isEmpty())
            gUnidadNegocio = UnidadNegocioDefecto;
    });
    t.paso([] { gUnidadMedidaM3 = textoDe(QStringLiteral("UNIDADDEMEDIDA_M3")); });
    t.paso([] { gUnidadMedidaBL = textoDe(QStringLiteral("UNIDADDEMEDIDA_BL")); });
    t.paso([] { gUnidadMedidaKG = textoDe(QStringLiteral("UNIDADDEMEDIDA_KG")); });
    t.paso([] { gPeriodo = enteroDe(cfg(QStringLiteral("PERIODO"))); });
    t.paso([] { gRazonSocialPorUneg = flagSIRecortado(QStringLiteral("RazonSocialPorUneg")); });
    t.paso([] { gColorFondoFoco = colorDe(QStringLiteral("CFondo")); });
    t.paso([] { gColorLetraFoco = colorDe(QStringLiteral("CLetra")); });
    // Needs both colours already read, as it compares them.
    t.paso(&reglaColores);
    t.paso([] { gModificaCPrecio = flagNO(QStringLiteral("V_ModificaCPrecio")); });
    t.paso([] { gMaderera = flagNO(QStringLiteral("MADERERA")); });
    t.paso([] { gMadTiras = textoDe(QStringLiteral("MAD_TIRAS")); });
    t.paso([] { gMadP2 = textoDe(QStringLiteral("MAD_P2")); });
    t.paso([] { gMadML = textoDe(QStringLiteral("MAD_ML")); });
    t.paso([] { gMadM2 = textoDe(QStringLiteral("MAD_M2")); });
    t.paso([] { gMadHojas = textoDe(QStringLiteral("MAD_HOJAS")); });
    t.paso([] { gMadMLP2 = textoDe(QStringLiteral("MAD_ML_P2")); });
    t.paso([] { gMadM2P2 = textoDe(QStringLiteral("MAD_M2_P2")); });
    t.paso([] { gMadMLM2 = textoDe(QStringLiteral("MAD_ML_M2")); });
    t.paso([] { gMaxDto = importeDe(QStringLiteral("MaxDto")); });
    t.paso([] { gMaxDtoProforma = importeDe(QStringLiteral("MaxDtoProforma")); });
    t.paso([] { gPideClaveStockNeg = flagNO(QStringLiteral("PideClave_StockNeg")); });
    t.paso([] { gPideClaveMarkUpBase = flagNO(QStringLiteral("PideClave_MarkUpBase")); });
    t.paso([] { gPideClaveLimiteCredito = flagNO(QStringLiteral("PideClave_LimiteCredito")); });
    t.paso([] { gBloqueoActivo = flagSI(QStringLiteral("SS_BloqueoActivo")); });
    t.paso([] { gUtilizarFechaDia = flagSI(QStringLiteral("UTILIZARFECHADIA")); });
    t.paso([] { gLoteAutomaticoIngreso = flagSI(QStringLiteral("AsignacionAutomaticaDeLoteING")); });
    t.paso([] { gLoteAutomaticoIngresoOP = flagSI(QStringLiteral("AsignacionAutomaticaDeLoteINGOP")); });
    t.paso([] { gCondicionIvaEmpresa = std::int16_t(enteroDe(cfg(QStringLiteral("CONDIVAEMPRESA")))); });
    // Runs after the general setting so that the unit's condition wins; when the unit gives no
    // number, a setting of "3" stays 3.
    t.paso(&condicionIvaDeLaUnidad);
    // Last of the three VAT steps, so 1 is used only when neither source left a condition other
    // than 0.
    t.paso([] {
        if (gCondicionIvaEmpresa == 0)
            gCondicionIvaEmpresa = 1;
    });
    // Trimming serves only the blank test: " 500" is kept with its blank.
    t.paso([] {
        gTopDefault = cfg(QStringLiteral("Top_Default"));
        if (gTopDefault.trimmed().isEmpty())
            gTopDefault = QStringLiteral("1000");
    });
}

// Takes effect at the next load, as the decimals are chosen there; a list set afterwards does not
// change those already read. Include "gestion" in it if this program is to remain in the family.
void fijarProgramasVentas(const QStringList &nombres)
{
    g_programasVentas = nombres;
}

// Refers to the list itself, not a copy, so a later fijarProgramasVentas shows through it.
const QStringList &programasVentas()
{
    return g_programasVentas;
}

void fijarProgramasMaestroArticulos(const QStringList &nombres)
{
    g_programasMaestroArticulos = nombres;
}

const QStringList &programasMaestroArticulos()
{
    return g_programasMaestroArticulos;
}

} // namespace ModGlobal
