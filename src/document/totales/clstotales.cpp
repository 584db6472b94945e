// The totals engine: creation with its settings snapshot, Inicializa, the VAT condition and default
// rates, the totals dialog on first use, and the suite's programs it tells apart.

#include "document/totales/clstotales.h"

#include "db/db_dll.h"
#include "document/servicios/textos_documento.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

#include <optional>

namespace {

using TextosDocumento::cfg;

// A flag setting: true for "SI" (any case).
bool flag(const char *clave)
{
    // The text is compared whole and not trimmed here, so any value other than "SI" in some mix of
    // cases, blank included, is false.
    return cfg(clave).compare(u"SI", Qt::CaseInsensitive) == 0;
}

// A rate setting: its amount (0 when blank or not a number) as a double.
double tasa(const char *clave)
{
    return ToziJix2::TextoAImporte(cfg(clave)).aDouble();
}

bool esProgramaTotales(const QString &nombre)
{
    // An empty name must match no program, since that is how an installation says it does not have
    // one.
    return !nombre.trimmed().isEmpty() &&
           nombre.trimmed().compare(ToziJix2::NombreEjecutable(), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace ProgramasSuite {

namespace {
// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaCompras);
// An optional list keeps "never set" apart from "set to no programs"; only the first is reported
// as a missing hook.
KD_GLOBAL(std::optional<QStringList>, g_programasPuntoDeVenta);
constexpr const char *GanchoCompras = "ProgramasSuite::programaCompras";
constexpr const char *GanchoPuntoDeVenta = "ProgramasSuite::programasPuntoDeVenta";
KD_GANCHO(GanchoCompras, [] { return g_programaCompras.has_value(); });
KD_GANCHO(GanchoPuntoDeVenta, [] { return g_programasPuntoDeVenta.has_value(); });
} // namespace

void fijarProgramaCompras(const QString &nombre)
{
    g_programaCompras = nombre;
}

QString programaCompras()
{
    if (!g_programaCompras) {
        EstadoGlobal::faltaGancho(GanchoCompras);
        return {};
    }
    return *g_programaCompras;
}

void fijarProgramasPuntoDeVenta(const QStringList &nombres)
{
    g_programasPuntoDeVenta = nombres;
}

QStringList programasPuntoDeVenta()
{
    if (!g_programasPuntoDeVenta) {
        EstadoGlobal::faltaGancho(GanchoPuntoDeVenta);
        return {};
    }
    return *g_programasPuntoDeVenta;
}

bool esProgramaCompras()
{
    return esProgramaTotales(programaCompras());
}

bool esProgramaPuntoDeVenta()
{
    // An empty list runs no round and gives false, so an installation without point-of-sale
    // programs needs no special case.
    for (const QString &p : programasPuntoDeVenta())
        if (esProgramaTotales(p))
            return true;
    return false;
}

} // namespace ProgramasSuite

clsTotales::clsTotales()
{
    // Val takes the leading number of the text, so a blank setting gives class 0 and not a
    // conversion error.
    m_ClasePrecioOferta = Valor(Valor::Val(cfg("ClasePrecioOferta").trimmed())).CLng();
    m_OfertaCantidadPrecioUnitario = flag("OfertaCantidadPrecioUnitario");
    m_OfertaPorDescuento = flag("OfertaPorDescuento");
    // mUnegocio is still empty during construction, so this takes the company's own condition. A
    // unit assigned later counts from the next call of VerAlicIVA or Inicializa.
    VerAlicIVA();
    m_UsaMultiplesDescuentosCompras = flag("UsaMultiplesDescuentosCompras");
    m_Clase2ConIVA = flag("Clase2ConIVA");
    m_MaestroArticuloConIVA = flag("MaestroArticuloConIVA");
    m_CompraSoloLoDeLista = flag("CompraSoloLoDeLista");
    m_PreciosFinales = flag("PreciosFinales");
    m_PreciosFinalesPerc = flag("PreciosFinalesPerc");
    m_PreciosFinalesNeto = flag("PreciosFinalesNeto");
    // This must come after the setting is read, because the program in use overrides it either
    // way. The purchases case is tested first and wins; PreciosFinalesPerc and PreciosFinalesNeto
    // keep their settings in both.
    if (mEsProveedores || ProgramasSuite::esProgramaCompras())
        m_PreciosFinales = false;
    else if (ProgramasSuite::esProgramaPuntoDeVenta())
        m_PreciosFinales = true;
    m_CompraImporteListaBruto = flag("CompraImporteListaBruto");
    MpNombreEfectivo.clear();
    MpNombreTarjeta.clear();
}

void clsTotales::Inicializa()
{
    VerAlicIVA();
    mDescuento = mDescuento1 = mDescuento2 = mDescuento3 = 0;
    // The engine lives through many documents, so an amount that must start at 0 for each new one
    // has to be in this list, or it carries over from the document before.
    for (Moneda *m : {&mImporteFCAnticipo,
                      &mImporteDescuento,
                      &mImporteDescuento1,
                      &mImporteDescuento2,
                      &mImporteDescuento3,
                      &mSubtotal,
                      &mImporteIVA,
                      &mImporteIVARec,
                      &mImporteIVA2,
                      &mImporteIVA3,
                      &mImporteNetoDelIVA,
                      &mImporteNetoDelIVA1,
                      &mImporteNetoDelIVA2,
                      &mImporteNetoDelIVA3,
                      &mImporteIVAInsumos,
                      &mImporteIVAOtros,
                      &mPercepcionIVA,
                      &mPercepcionOTRAS,
                      &mPercepcionIBrutos,
                      &mPercepcionGanancias,
                      &mRetencionGanancias,
                      &mImpuestoInterno,
                      &mImpuestoITC,
                      &mNetoGravado,
                      &mNetoNoGravado,
                      &mNetoNOGravadoInsumos,
                      &mTotal,
                      &mServiciosSinIVA,
                      &mRepuestosSinIVA,
                      &mOtrosSinIVA,
                      &mTotalM3,
                      &mTotalBL,
                      &mTotalKG})
        *m = Moneda();
    mCtaPercepcionesOTRAS.clear();
}

void clsTotales::VerAlicIVA()
{
    bool deLaUnidad = false;
    if (!mUnegocio.trimmed().isEmpty()) {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("v_ta_unidadNegocio"), ToziJix2::CodigoFormateado(mUnegocio, 4),
                             QStringLiteral("codigo"), &rs, Valor(8), QString(), true) &&
            !ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Cuit")).Value()).texto().isEmpty()) {
            // Once the unit is found with a CUIT its own setting decides, even when that is blank:
            // there is no return to the company's condition. The table is searched with the code
            // formatted to 4, but the setting's name carries it trimmed.
            mCondicionIvaEmpresa =
                ModGlobal::Cfg(QStringLiteral("CONDICIONIVA_UN_") + mUnegocio.trimmed()).trimmed();
            deLaUnidad = true;
        }
        db.CierraRecordset(rs);
    }
    if (!deLaUnidad)
        mCondicionIvaEmpresa = cfg("CONDIVAEMPRESA");

    // The rates are read again on every call, so a rate the form had put into gAlicIVA is replaced
    // here.
    gAlicIVA = tasa("PIVA");
    gAlicIvaRec = tasa("PIVARec");
    const double condicion = Valor::Val(mCondicionIvaEmpresa);
    // With PIVA at 21 and condition 5, a sales document ends with a rate of 0, while a supplier
    // document or the purchases program gets 21 back below. mEsProveedores must therefore be set
    // before this runs.
    if (condicion == 5 || condicion == 7) {
        gAlicIVA = 0;
        gAlicIvaRec = 0;
        if (!ProgramasSuite::esProgramaCompras() && !mEsProveedores)
            return;
        gAlicIVA = tasa("PIVA");
        gAlicIvaRec = tasa("PIVARec");
    }
}

DialogoTotales &clsTotales::dialogoTotales()
{
    // A dialog the caller has already assigned is used as it is. The reference returned is good
    // only while some shared pointer, normally this member, keeps that dialog alive.
    if (!FrmMvVTotales)
        FrmMvVTotales = Totales::crearDialogo();
    return *FrmMvVTotales;
}
