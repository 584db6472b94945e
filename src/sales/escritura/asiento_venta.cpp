// The accounting entry lines of a saved sales document.

#include "sales/escritura/asiento_venta.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/clscmncptes.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/escritura/asiento_mutuales.h"
#include "sales/totales/modelo_totales.h"
#include "startup/carga_configuracion.h"
#include "util/constructores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cmath>
#include <limits>

namespace Ventas {

namespace {

// Passed with the errors raised by the line writer and its helpers, so they all name the same
// routine.
const QString RutinaLineaAsiento = QStringLiteral("AgregaLineaAsiento");

using AyudasVentas::igual;

// An amount (a null as 0; a text read as the operator wrote it).
Valor importeAsiento(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return Valor(Moneda());
    return Valor(v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur());
}

Valor fechaAsiento(const QDate &d)
{
    return Valor(d);
}

// A code right-aligned in `ancho` characters.
Valor codigoAsiento(const QString &v, int ancho)
{
    return Valor(ToziJix2::FormatoCodigo(v, ancho));
}

// The number at the start of a text (0 for none).
Valor numeroInicialAsiento(const QString &v)
{
    // "0001" gives 1 and "12A" gives 12. A run of digits too long for a double becomes infinite
    // and raises the overflow error instead of reaching the statement.
    const double n = Valor::Val(v);
    if (!std::isfinite(n))
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaLineaAsiento);
    return Valor(n);
}

// The whole number a text holds; Null for a text that holds anything else.
Valor enteroONuloAsiento(const QString &v)
{
    // Spaces around the number are accepted: " 3 " gives 3, while "3 x" and an empty text give
    // Null.
    bool ok = false;
    const qlonglong n = v.trimmed().toLongLong(&ok);
    return ok ? Valor(std::int64_t(n)) : Valor::Null();
}

// The columns of the statement while it is built.
class FilaAsiento {
public:
    // Copying is disabled so that the line writer and columnasLibroIva, which receives it by
    // reference, fill one and the same row.
    FilaAsiento() = default;
    FilaAsiento(const FilaAsiento &) = delete;
    FilaAsiento &operator=(const FilaAsiento &) = delete;

    void agrega(const char *columna, const Valor &valor) { fila.valor(columna, valor); }
    FilaSql fila;
};

// The copy of the document header and its VAT-book amounts, on the entry's header line.
void columnasLibroIva(FilaAsiento &fila, const DocumentoAsiento &d)
{
    const TotalesVenta &t = d.venta.totales;
    bool sinSigno = false;
    // The sign is resolved before any VAT column is added. A document type without one raises an
    // error, as its amounts could not be booked on the right side of the VAT book.
    const std::int16_t signo = d.cmn.ObtieneSignoComprobante(d.TC(), true, &sinSigno);
    if (sinSigno)
        throw ErrorVB(5,
                      QStringLiteral("No se pudo obtener el signo del comprobante ") +
                          ToziJix2::CodigoTipoComprobante(d.TC()),
                      RutinaLineaAsiento);
    // Applies the document's sign to an amount: with a sign of -1, a total of 121.00 is stored as
    // -121.00.
    const auto conSigno = [signo](Moneda m) { return importeAsiento(Valor(m * std::int64_t(signo))); };

    const ClienteVenta &c = d.venta.cliente;
    fila.agrega("CabCuenta", Valor(c.cuenta.trimmed()));
    fila.agrega("CabNombre", Valor(c.nombre.trimmed()));
    fila.agrega("CabCuit", Valor(c.documentoNumero.trimmed()));
    fila.agrega("CabCondIVA", codigoAsiento(c.condicionIva, 4));
    // Either of the two supplier debit flags is enough to book the line as "Compras".
    const bool debitosProveedores = d.f.mDebitosProveedores || d.f.mEDebitosProveedores;
    fila.agrega("LIVA_TIPO", debitosProveedores ? Valor("Compras") : Valor("Vadoza"));
    fila.agrega("LIVA_TOTAL", conSigno(t.total));
    fila.agrega("LIVA_IMPNETOGRAV", conSigno(t.netoGravado));
    // With this setting the articles' untaxed amount moves from this column to LIVA_EXENTO below.
    // For a positive sign, untaxed 100, of which articles 30, and internal tax 5 give 70 and 35;
    // without it, 100 and 5. Both branches must change together, or the columns stop adding up to
    // the same 105.
    if (d.chequeos.ArtExentoaNoGrav)
        fila.agrega("LIVA_IMPNETONGRAV",
                    importeAsiento(Valor(t.netoNoGravado * std::int64_t(signo) -
                                         t.netoNoGravadoArticulos * std::int64_t(signo))));
    else
        fila.agrega("LIVA_IMPNETONGRAV", conSigno(t.netoNoGravado));
    fila.agrega("LIVA_IMPIVA", conSigno(t.iva.importe));
    fila.agrega("LIVA_IMPIVAREC", conSigno(t.ivaRecargo.importe));
    fila.agrega("LIVA_IMPIVA2", conSigno(t.iva2.importe));
    fila.agrega("LIVA_IMPIVA3", conSigno(t.iva3.importe));
    if (d.chequeos.ArtExentoaNoGrav)
        fila.agrega("LIVA_EXENTO", importeAsiento(Valor(t.impuestoInterno * std::int64_t(signo) +
                                                        t.netoNoGravadoArticulos * std::int64_t(signo))));
    else
        fila.agrega("LIVA_EXENTO", conSigno(t.impuestoInterno));
    fila.agrega("LIVA_ITC", conSigno(t.itc));
    fila.agrega("LIVA_RET_GANANCIAS", importeAsiento(Valor(0)));
    fila.agrega("LIVA_RET_IBTOS", conSigno(t.percepcionIB));
    fila.agrega("LIVA_RET_PERC", conSigno(t.percepcionIva));
    // Rates are stored without the document's sign, unlike the amounts they belong to.
    fila.agrega("LIVA_ALICIVA", importeAsiento(Valor(t.iva.alicuota)));
    fila.agrega("LIVA_ALICIVAREC", importeAsiento(Valor(t.ivaRecargo.alicuota)));
    fila.agrega("LIVA_ALICIVA2", importeAsiento(Valor(t.iva2.alicuota)));
    fila.agrega("LIVA_ALICIVA3", importeAsiento(Valor(t.iva3.alicuota)));
}

} // namespace

// Builds one statement from the current line in s and advances the entry in progress. The script,
// the sequence, the totals and the header flag change only after all the columns are built, so an
// error raised while building them leaves those untouched.
void AgregaLineaAsiento(EstadoAsiento &s, const DocumentoAsiento &d, ADODB::Guion &ListaDeSentencias)
{
    const DatosLineaAsiento &l = s.LineaAsiento;
    DatosAsientoEnCurso &a = s.AsientoEnCurso;
    // A line without account or amount is skipped silently and uses up neither a sequence number
    // nor the header columns. Negative amounts do pass.
    if (l.Cuenta.trimmed().isEmpty() || l.Importe == Moneda())
        return;
    // Checked before adding one, because narrowing 32768 back to 16 bits would give a negative
    // sequence.
    if (a.Secuencia == std::numeric_limits<std::int16_t>::max())
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), RutinaLineaAsiento);
    const std::int16_t secuencia = std::int16_t(a.Secuencia + 1);
    const EncabezadoVenta &e = d.venta.encabezado;
    if (!e.fecha)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaLineaAsiento);
    const QDate dia = *e.fecha;

    FilaAsiento fila;
    fila.agrega("Fecha", fechaAsiento(dia));
    fila.agrega("FechaSubDiario", fechaAsiento(dia));
    fila.agrega("Mes_Operativo", Valor(QString::number(dia.month())));
    fila.agrega("[NUMERO ASIENTO]", Valor(std::int64_t(a.NumeroAsiento)));
    fila.agrega("Cuenta", Valor(l.Cuenta));
    fila.agrega("SucursalCuenta", numeroInicialAsiento(l.SucursalCuenta));
    fila.agrega("Secuencia", Valor(int(secuencia)));
    // The total of the whole document, repeated on every line and without the sign used in the VAT
    // columns; the line's own amount goes in Importe.
    fila.agrega("CabImporte", importeAsiento(Valor(d.venta.totales.total)));
    fila.agrega("[Debe-Haber]", Valor(l.DebeHaber));
    fila.agrega("Importe", importeAsiento(Valor(l.Importe)));
    fila.agrega("Periodo", Valor(a.Periodo));
    fila.agrega("TC", Valor(a.TC));
    fila.agrega("Sucursal", Valor(a.Sucursal));
    fila.agrega("Numero", Valor(a.Numero));
    fila.agrega("Letra", Valor(a.Letra));
    fila.agrega("Tipo_Reg", Valor(a.Tipo_Reg));
    // A concept that is set wins even when it is empty; the document's remarks serve only when
    // there is none. Trimming comes before the cut, so outer spaces don't use up the 200
    // characters.
    fila.agrega("Detalle",
                Valor(ToziJix2::CortaTexto((s.Concepto ? *s.Concepto : e.observaciones).trimmed(), 200)));
    fila.agrega("Moneda", codigoAsiento(s.mMonedaCpte4, 4));
    fila.agrega("cotizacion", importeAsiento(Valor(s.Cotiza)));
    const QString vendedor = e.vendedor.trimmed();
    fila.agrega("IdVendedor", vendedor.isEmpty() ? Valor::Null() : codigoAsiento(vendedor, 4));
    fila.agrega("IdMotivo", codigoAsiento(a.IdMotivo, 4));

    // The VAT-book columns go on the first line actually written, and on no other of the entry, so
    // that its amounts are not counted twice.
    const bool cabecera = !a.CabeceraGrabada;
    if (cabecera)
        columnasLibroIva(fila, d);

    // Each branch adds Vencimiento exactly once: a bank line takes the cheque's due date, the
    // others the document's. An invalid cheque date is stored as NULL and does not fall back to
    // the document's.
    if (!l.IdBanco.trimmed().isEmpty()) {
        fila.agrega("IdBanco", codigoAsiento(l.IdBanco, 4));
        fila.agrega("NroComprobanteBancario", Valor(l.NroComprobanteBancario));
        fila.agrega("Clearing", Valor(int(l.Clearing)));
        fila.agrega("ChPropio", Valor(l.ChPropio ? 1 : 0));
        fila.agrega("Vencimiento",
                    l.VencimientoCheque.isValid() ? fechaAsiento(l.VencimientoCheque) : Valor::Null());
        fila.agrega("CuentaOrigen", Valor(d.CuentaCpte()));
    } else {
        fila.agrega("Vencimiento", e.vencimiento ? fechaAsiento(*e.vencimiento) : Valor::Null());
    }
    // Independent of the bank branch, so a line can carry both groups of columns.
    if (l.EsTarjeta) {
        fila.agrega("TJ_NroSocio", Valor(l.TJ_NroSocio.trimmed()));
        fila.agrega("TJ_NroCupon", Valor(l.TJ_NroCupon.trimmed()));
        fila.agrega("TJ_Cuotas", enteroONuloAsiento(l.TJ_Cuotas));
        fila.agrega("TJ_Autorizo", Valor(l.TJ_Autorizo));
        fila.agrega("TJ_Observaciones", Valor(l.TJ_Observaciones));
    }
    const QString usuario = ModGlobal::gUsuarioLogeado.trimmed();
    fila.agrega("USUARIO_LOGEADO", usuario.isEmpty() ? Valor::Null() : codigoAsiento(usuario, 50));
    const QString caja = ModGlobal::gCaja.trimmed();
    fila.agrega("IdCajas", caja.isEmpty() ? Valor::Null() : codigoAsiento(caja, 4));
    fila.agrega("Unegocio", igual(ModGlobal::gUnidadNegocio.trimmed(), "Null")
                                ? Valor::Null()
                                : Valor(ModGlobal::gUnidadNegocio));
    // The server is asked once and the date is kept in s, so later lines of the same state share
    // it even if midnight passes in between.
    if (!s.FechaGrabacion)
        s.FechaGrabacion = ModGlobal::FechaServidor().date();
    fila.agrega("FechaHora_Grabacion", fechaAsiento(*s.FechaGrabacion));
    // Type and number of the origin are chosen separately: an applied type of "..." takes the
    // mutual document's type, and an empty applied number takes its number. "0001", "00000045" and
    // "X" join as "000100000045X". Without a mutual document those parts are empty texts.
    if (gGeneracionPorLote || !d.AP_SucNroLetra().isEmpty() || d.FacturaMutuales) {
        const DocumentoMutual m = d.mutual ? *d.mutual : DocumentoMutual();
        fila.agrega("Tc_Origen", Valor(d.AP_TC() == QStringLiteral("...") ? m.TcMutual : d.AP_TC()));
        fila.agrega("CPTE_ORIGEN",
                    Valor(d.AP_SucNroLetra().isEmpty() ? m.SucursalMutual + m.NumeroMutual + m.LetraMutual
                                                       : d.AP_SucNroLetra()));
    }

    // Written: the statement into the free last element, a new free element after it.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    // The check above adds an empty element when the last one holds text, so this assignment never
    // overwrites a statement.
    ListaDeSentencias.last() = fila.fila.insercion(QStringLiteral("MV_ASIENTOS"));
    ListaDeSentencias << ADODB::Sentencia{};
    a.Secuencia = secuencia;
    // Keeps in memory what the statement stores, with the currency code padded in the same way, so
    // the written lines can be read without parsing the script.
    s.LineasEscritas.push_back({l.Cuenta, l.DebeHaber, l.Importe, dia, dia.month(), a.Periodo, a.Tipo_Reg,
                                a.TC, a.NumeroAsiento, secuencia, ToziJix2::FormatoCodigo(s.mMonedaCpte4, 4),
                                a.Sucursal, a.Numero, a.Letra});
    if (cabecera)
        a.CabeceraGrabada = true;
    // Running totals of each side, from the amounts without document sign. A debit of 121 followed
    // by credits of 100 and 21 leaves 121 on both. Any other side marker is written but adds to
    // neither.
    if (igual(l.DebeHaber, "D"))
        a.TotalDebe += l.Importe;
    else if (igual(l.DebeHaber, "H"))
        a.TotalHaber += l.Importe;
}

// The base type of the header, trimmed and normalised; the sign lookup for the VAT columns depends
// on this form.
QString DocumentoAsiento::TC() const
{
    return ToziJix2::CodigoTipoComprobante(venta.encabezado.tipoBase.trimmed());
}

} // namespace Ventas
