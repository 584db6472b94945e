// The accounting entry lines of a saved sales document.

#include "sales/escritura/asiento_venta.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/arranque/ayudas_ventas.h"
#include "sales/encabezado/soporte_ventas.h"
#include "sales/totales/modelo_totales.h"
#include "startup/carga_configuracion.h"
#include "util/constructores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cmath>
#include <limits>

namespace Ventas {

namespace {

const QString RutinaLineaAsiento = QStringLiteral("AgregaLineaAsiento");

using AyudasVentas::igual;

// The text of the header field of a DataField (case ignored); a name no field has is an error.
const QString &campoAsiento(const EstadoVentas &f, const char *dataField)
{
    return f.TextoCampo(dataField, RutinaLineaAsiento);
}

using AyudasVentas::textoSql;

QString valorSqlNumero(const Valor &v)
{
    return DB_Dll::SQLValue(v, QStringLiteral("@"));
}

QString fecha(const QDate &d)
{
    return DB_Dll::SQLValue(Valor(d));
}

// A code right-aligned in `ancho` characters, quoted.
QString codigo(const QString &v, int ancho)
{
    return textoSql(ToziJix2::FormatoCodigo(v, ancho));
}

// The number at the start of a text (0 for none), as a bare number.
QString numeroInicial(const QString &v)
{
    const double n = Valor::Val(v);
    if (!std::isfinite(n))
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaLineaAsiento);
    return QString::number(n, 'g', 15);
}

// The whole number a text holds, bare; NULL for a text that holds anything else.
QString enteroONulo(const QString &v)
{
    bool ok = false;
    const qlonglong n = v.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QStringLiteral("NULL");
}

// The columns of the statement while it is built.
class FilaAsiento {
public:
    FilaAsiento() = default;
    FilaAsiento(const FilaAsiento &) = delete;
    FilaAsiento &operator=(const FilaAsiento &) = delete;

    void agrega(const char *columna, const QString &valorSql)
    {
        columnas.push_back({QLatin1String(columna), valorSql});
    }
    std::vector<ModGlobal::CampoValor> columnas;
};

// The copy of the document header and its VAT-book amounts, on the entry's header line.
void columnasLibroIva(FilaAsiento &fila, const EstadoAsiento &s, const DocumentoAsiento &d)
{
    const clsTotales &t = d.t;
    bool sinSigno = false;
    const std::int16_t signo = d.cmn.ObtieneSignoComprobante(d.TC, true, &sinSigno);
    if (sinSigno)
        throw ErrorVB(5,
                      QStringLiteral("No se pudo obtener el signo del comprobante ") +
                          ToziJix2::CodigoTipoComprobante(d.TC),
                      RutinaLineaAsiento);
    const auto conSigno = [signo](Moneda m) { return valorSqlNumero(Valor(m * std::int64_t(signo))); };

    fila.agrega("CabCuenta", textoSql(campoAsiento(d.f, "CUENTA").trimmed()));
    fila.agrega("CabNombre", textoSql(campoAsiento(d.f, "NOMBRE").trimmed()));
    fila.agrega("CabCuit", textoSql(campoAsiento(d.f, "DOCUMENTONUMERO").trimmed()));
    fila.agrega("CabCondIVA", codigo(campoAsiento(d.f, "CONDICIONIVA"), 4));
    const bool debitosProveedores = d.f.mDebitosProveedores || d.f.mEDebitosProveedores;
    fila.agrega("LIVA_TIPO", debitosProveedores ? QStringLiteral("'Compras'") : QStringLiteral("'Vadoza'"));
    fila.agrega("LIVA_TOTAL", conSigno(t.mTotal));
    fila.agrega("LIVA_IMPNETOGRAV", conSigno(t.mNetoGravado));
    if (s.ArtExentoaNoGrav)
        fila.agrega("LIVA_IMPNETONGRAV",
                    valorSqlNumero(Valor(t.mNetoNoGravado * std::int64_t(signo) -
                                         t.mNetoNOGravadoInsumos * std::int64_t(signo))));
    else
        fila.agrega("LIVA_IMPNETONGRAV", conSigno(t.mNetoNoGravado));
    fila.agrega("LIVA_IMPIVA", conSigno(t.mImporteIVA));
    fila.agrega("LIVA_IMPIVAREC", conSigno(t.mImporteIVARec));
    fila.agrega("LIVA_IMPIVA2", conSigno(t.mImporteIVA2));
    fila.agrega("LIVA_IMPIVA3", conSigno(t.mImporteIVA3));
    if (s.ArtExentoaNoGrav)
        fila.agrega("LIVA_EXENTO", valorSqlNumero(Valor(t.mImpuestoInterno * std::int64_t(signo) +
                                                        t.mNetoNOGravadoInsumos * std::int64_t(signo))));
    else
        fila.agrega("LIVA_EXENTO", conSigno(t.mImpuestoInterno));
    fila.agrega("LIVA_ITC", conSigno(t.mImpuestoITC));
    fila.agrega("LIVA_RET_GANANCIAS", valorSqlNumero(Valor(0)));
    fila.agrega("LIVA_RET_IBTOS", conSigno(t.mPercepcionIBrutos));
    fila.agrega("LIVA_RET_PERC", conSigno(t.mPercepcionIVA));
    fila.agrega("LIVA_ALICIVA", valorSqlNumero(Valor(t.mAlicIVA)));
    fila.agrega("LIVA_ALICIVAREC", valorSqlNumero(Valor(t.mAlicIVARec)));
    fila.agrega("LIVA_ALICIVA2", valorSqlNumero(Valor(t.mAlicIVA2)));
    fila.agrega("LIVA_ALICIVA3", valorSqlNumero(Valor(t.mAlicIVA3)));
}

} // namespace

void AgregaLineaAsiento(EstadoAsiento &s, const DocumentoAsiento &d, ADODB::Guion &ListaDeSentencias)
{
    const DatosLineaAsiento &l = s.LineaAsiento;
    DatosAsientoEnCurso &a = s.AsientoEnCurso;
    if (l.Cuenta.trimmed().isEmpty() || l.Importe == Moneda())
        return;
    if (a.Secuencia == std::numeric_limits<std::int16_t>::max())
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaLineaAsiento);
    const std::int16_t secuencia = std::int16_t(a.Secuencia + 1);
    const auto fechaCpte = Regional::leerFecha(campoAsiento(d.f, "FECHA").trimmed());
    if (!fechaCpte)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaLineaAsiento);
    const QDate dia = fechaCpte->date();

    FilaAsiento fila;
    fila.agrega("Fecha", fecha(dia));
    fila.agrega("FechaSubDiario", fecha(dia));
    fila.agrega("Mes_Operativo", textoSql(QString::number(dia.month())));
    fila.agrega("[NUMERO ASIENTO]", QString::number(a.NumeroAsiento, 'g', 15));
    fila.agrega("Cuenta", textoSql(l.Cuenta));
    fila.agrega("SucursalCuenta", numeroInicial(l.SucursalCuenta));
    fila.agrega("Secuencia", QString::number(secuencia));
    fila.agrega("CabImporte", valorSqlNumero(Valor(d.t.mTotal)));
    fila.agrega("[Debe-Haber]", textoSql(l.DebeHaber));
    fila.agrega("Importe", valorSqlNumero(Valor(l.Importe)));
    fila.agrega("Periodo", textoSql(a.Periodo));
    fila.agrega("TC", textoSql(a.TC));
    fila.agrega("Sucursal", textoSql(a.Sucursal));
    fila.agrega("Numero", textoSql(a.Numero));
    fila.agrega("Letra", textoSql(a.Letra));
    fila.agrega("Tipo_Reg", textoSql(a.Tipo_Reg));
    fila.agrega("Detalle", textoSql(ToziJix2::CortaTexto(
                               (s.Concepto ? *s.Concepto : campoAsiento(d.f, "CONCEPTO")).trimmed(), 200)));
    fila.agrega("Moneda", codigo(s.mMonedaCpte4, 4));
    fila.agrega("cotizacion", valorSqlNumero(Valor(s.Cotiza)));
    const QString vendedor = campoAsiento(d.f, "IdVendedor").trimmed();
    fila.agrega("IdVendedor", vendedor.isEmpty() ? QStringLiteral("Null") : codigo(vendedor, 4));
    fila.agrega("IdMotivo", codigo(a.IdMotivo, 4));

    const bool cabecera = !a.CabeceraGrabada;
    if (cabecera)
        columnasLibroIva(fila, s, d);

    if (!l.IdBanco.trimmed().isEmpty()) {
        fila.agrega("IdBanco", codigo(l.IdBanco, 4));
        fila.agrega("NroComprobanteBancario", textoSql(l.NroComprobanteBancario));
        fila.agrega("Clearing", QString::number(l.Clearing));
        fila.agrega("ChPropio", l.ChPropio ? QStringLiteral("1") : QStringLiteral("0"));
        fila.agrega("Vencimiento",
                    l.VencimientoCheque.isValid() ? fecha(l.VencimientoCheque) : QStringLiteral("Null"));
        fila.agrega("CuentaOrigen", textoSql(d.CuentaCpte));
    } else {
        const auto vence = Regional::leerFecha(d.lblDescVencimiento.trimmed());
        fila.agrega("Vencimiento", vence ? fecha(vence->date()) : QStringLiteral("Null"));
    }
    if (l.EsTarjeta) {
        fila.agrega("TJ_NroSocio", textoSql(l.TJ_NroSocio.trimmed()));
        fila.agrega("TJ_NroCupon", textoSql(l.TJ_NroCupon.trimmed()));
        fila.agrega("TJ_Cuotas", enteroONulo(l.TJ_Cuotas));
        fila.agrega("TJ_Autorizo", textoSql(l.TJ_Autorizo));
        fila.agrega("TJ_Observaciones", textoSql(l.TJ_Observaciones));
    }
    const QString usuario = ModGlobal::gUsuarioLogeado.trimmed();
    fila.agrega("USUARIO_LOGEADO", usuario.isEmpty() ? QStringLiteral("NULL") : codigo(usuario, 50));
    const QString caja = ModGlobal::gCaja.trimmed();
    fila.agrega("IdCajas", caja.isEmpty() ? QStringLiteral("NULL") : codigo(caja, 4));
    fila.agrega("Unegocio", igual(ModGlobal::gUnidadNegocio.trimmed(), "Null")
                                ? QStringLiteral("Null")
                                : textoSql(ModGlobal::gUnidadNegocio));
    if (!s.FechaGrabacion)
        s.FechaGrabacion = ModGlobal::FechaServidor().date();
    fila.agrega("FechaHora_Grabacion", fecha(*s.FechaGrabacion));
    if (gGeneracionPorLote || !d.AP_SucNroLetra.trimmed().isEmpty() || d.FacturaMutuales) {
        fila.agrega("Tc_Origen", textoSql(d.AP_TC == QStringLiteral("...") ? d.TCMutual : d.AP_TC));
        fila.agrega("CPTE_ORIGEN", textoSql(d.AP_SucNroLetra.trimmed().isEmpty()
                                                ? d.SucursalMutual + d.NumeroMutual + d.LetraMutual
                                                : d.AP_SucNroLetra));
    }

    QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
    ModGlobal::ArmaListaValores(sentencia, fila.columnas, true);

    // Written: the statement into the free last element, a new free element after it.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias.last() = ADODB::Sentencia{sentencia, {}};
    ListaDeSentencias << ADODB::Sentencia{};
    a.Secuencia = secuencia;
    s.LineasEscritas.push_back({l.Cuenta, l.DebeHaber, l.Importe, dia, dia.month(), a.Periodo, a.Tipo_Reg,
                                a.TC, a.NumeroAsiento, secuencia, ToziJix2::FormatoCodigo(s.mMonedaCpte4, 4),
                                a.Sucursal, a.Numero, a.Letra});
    if (cabecera)
        a.CabeceraGrabada = true;
    if (igual(l.DebeHaber, "D"))
        a.TotalDebe += l.Importe;
    else if (igual(l.DebeHaber, "H"))
        a.TotalHaber += l.Importe;
}

} // namespace Ventas
