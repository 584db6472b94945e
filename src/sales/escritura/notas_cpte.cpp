// The notes, chequebooks, action row and stock movements of a saved sales document.

#include "sales/escritura/notas_cpte.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "document/grilla/grilla_flex.h"
#include "document/stock/forma_codigo.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/formato.h"

#include <initializer_list>

namespace Ventas {

namespace {

using AyudasVentas::valorTexto;

// Line markers of the other-concept grid's column 4 that name no chequebook type.
bool esMarca(const QString &columna4)
{
    // Compares the whole trimmed text, ignoring case: " rms " is a marker, "RMS1" is not.
    const QString t = columna4.trimmed();
    for (const char *m : {"MUTUAL", "RMS", "OTS", "PRS"})
        if (t.compare(QLatin1String(m), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A code in the form its four-character key column holds: numbers right-aligned, letters as typed.
QString codigo4(const QString &codigo)
{
    return ToziJix2::FormaCodigo(codigo.trimmed(), 4);
}

using AyudasVentas::agrega;

// Either flag is enough. It suppresses the chequebook update and leaves IdBono out of the note.
bool automatica(const EstadoNotas &e)
{
    return e.AutoFacturaAdicionales || e.AutoFacturaAgregaOT;
}

// A chequebook number bound as the whole number it is; anything else compares with Null.
Valor numeroBono(const QString &texto)
{
    // "0045" gives 45; "12A", an empty text or a number beyond 64 bits gives Null, and in SQL a
    // comparison with Null matches no row.
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    return ok ? Valor(std::int64_t(n)) : Valor::Null();
}

} // namespace

void AgregaObservacionesConceptos(const ValoresGrabacion &v, const EstadoNotas &e,
                                  ADODB::Guion &ListaDeSentencias)
{
    for (const ConceptoVenta &c : e.conceptos) {
        // The note and the chequebook update are independent: a line without detail can still mark
        // its chequebook.
        if (!c.detalle.isEmpty())
            AgregaObservacionConcepto(v, e, c, ListaDeSentencias);
        // A received voucher's key ("IDBONO|date") names no chequebook sold on the document.
        const QString bono = c.libre.trimmed();
        // A mutual-aid voucher's key names no chequebook: its line is marked by its own statement.
        const bool mutual = c.clase.trimmed().compare(QLatin1String("MUTUAL"), Qt::CaseInsensitive) == 0;
        if (!bono.isEmpty() && bono != u"0" && !automatica(e) && !mutual && !bono.contains(u'|'))
            AgregaImputacionBono(v, c, ListaDeSentencias);
    }
    // Takes the row of the last list element, not the highest one: rows 1, 2 and 5 give 6. The
    // list must be in row order for the number to be unused.
    if (e.mImporteFCAnticipo > Moneda())
        AgregaObservacionAnticipo(v, e, e.conceptos.isEmpty() ? 1 : e.conceptos.last().fila + 1,
                                  ListaDeSentencias);
}

namespace {

// The note row's key columns, the same for every note of the document.
FilaSql notaDe(const ValoresGrabacion &v)
{
    // Returned by value, so each note adds its own columns to a fresh row.
    FilaSql r;
    r.valor("TC", Valor(v.TC));
    r.valor("IdComprobante", Valor(v.IdComprobante));
    r.valor("IdComplemento", Valor(QStringLiteral("0")));
    r.valor("Tipo_Obs", Valor(QStringLiteral("OC")));
    return r;
}

// Adds the last column to the caller's row and appends the insert. Of the two empty elements, the
// first stays as a separator and the second is the one a following agrega fills: a note and then a
// voucher update give INSERT, empty, UPDATE, empty.
void agregaNota(FilaSql &r, int secuencia, ADODB::Guion &ListaDeSentencias)
{
    r.valor("secuencia", Valor(secuencia));
    ListaDeSentencias << r.insercion(QStringLiteral("V_MV_CPTE_OBSERV")) << ADODB::Sentencia{}
                      << ADODB::Sentencia{};
}

} // namespace

void AgregaObservacionConcepto(const ValoresGrabacion &v, const EstadoNotas &e, const ConceptoVenta &c,
                               ADODB::Guion &ListaDeSentencias)
{
    FilaSql r = notaDe(v);
    const QString tipo = c.clase.trimmed();
    // A received voucher's key keeps its voucher number; its reception date stays on the line.
    const QString bono = c.libre.section(u'|', 0, 0).trimmed();
    r.valor("Observacion", valorTexto(c.detalle.trimmed()));
    r.valor("Importe", Valor(c.importe));
    r.valor("Importe_S_IVA", Valor(c.importeSinIva));
    // For a marked line the class is not a voucher type, so it goes into neither voucher column,
    // and the line's free text is ignored too.
    const bool sinBono = esMarca(tipo);
    r.valor("IdTipoBono", tipo.isEmpty() || sinBono ? Valor::Null() : valorTexto(codigo4(tipo)));
    // Three outcomes: Null without a voucher, the number when there is one, and no column at all
    // under an automatic flag, where the insert leaves the value to the column's default.
    if (bono.isEmpty() || sinBono)
        r.valor("IdBono", Valor::Null());
    else if (!automatica(e))
        r.valor("IdBono", valorTexto(bono));
    agregaNota(r, c.fila, ListaDeSentencias);
}

void AgregaObservacionAnticipo(const ValoresGrabacion &v, const EstadoNotas &e, int Fila,
                               ADODB::Guion &ListaDeSentencias)
{
    FilaSql r = notaDe(v);
    // The advance amount appears only inside this text, formatted; the amount columns hold 0.
    r.valor("Observacion", Valor(QStringLiteral("** Factura de Anticipo: ") + e.mIdCpteAnticipo +
                                 QStringLiteral(" Importe: ") +
                                 ModGlobal::FmtMoneda(Valor(e.mImporteFCAnticipo), -1, false)));
    r.valor("Importe", Valor(0));
    r.valor("Importe_S_IVA", Valor(0));
    r.valor("IdTipoBono", Valor::Null());
    r.valor("IdBono", Valor::Null());
    agregaNota(r, Fila, ListaDeSentencias);
}

// Does no filtering of its own; AgregaObservacionesConceptos decides which lines reach it. The
// values are bound by position, so their order must follow the question marks: type, identifier,
// voucher type, voucher number.
void AgregaImputacionBono(const ValoresGrabacion &v, const ConceptoVenta &c, ADODB::Guion &ListaDeSentencias)
{
    agrega(
        ListaDeSentencias,
        ADODB::Sentencia{
            QStringLiteral("UPDATE v_mv_bonos SET TC=? , IDCOMPROBANTE=?  WHERE IDTIPOBONO=? AND IDBONO=?"),
            {valorTexto(v.TC), valorTexto(v.IdComprobante), valorTexto(codigo4(c.clase)),
             numeroBono(c.libre)}});
}

void AgregaAccionComprobante(const ValoresGrabacion &v, const DocumentoVenta &d, ClsCmnCptes &cmn,
                             ADODB::Guion &ListaDeSentencias)
{
    // The account is the one typed on the document, whereas the stock step hands over v.Cuenta,
    // already trimmed.
    agrega(ListaDeSentencias, cmn.SentenciaBuchon(v.TC, v.IdComprobante, QStringLiteral("0"), v.lEsAlta,
                                                  v.lEsModificacion, d.cliente.cuenta, QString()));
}

bool AgregaMovimientosStock(const ValoresGrabacion &v, const DocumentoVenta &d, const EstadoNotas &e,
                            ADODB::Guion &ListaDeSentencias)
{
    // True here means "nothing to move", not a failure, so the save goes on. The grey state, 2,
    // counts as ticked.
    if (!e.mDevolucionEnComodato && e.ChkReparto != 0 && e.mDescargaStockxReparto)
        return true;
    QString deposito = d.encabezado.deposito.trimmed();
    // A warehouse of blanks only has been trimmed to empty and takes the default too.
    if (deposito.isEmpty())
        deposito = ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"));
    // Carries data both ways: the fields set below go in, and HayError and Sentencias are read
    // back after the update.
    ClsCmnCptes::ArgumentosStock a;
    a.lineas = LineasStock(d);
    a.TC = v.TC;
    a.SucNroLetra = v.IdComprobante;
    a.IdComplemento = QStringLiteral("0");
    const auto &fecha = d.encabezado.fecha;
    // The date is given a time of midnight before it is formatted; a document without a date hands
    // over an empty text.
    a.fecha = fecha ? Regional::textoFecha(QDateTime(*fecha, QTime(0, 0))) : QString();
    a.IdDeposito = deposito;
    a.IdMotivoStock = e.mMotivoStockDefault;
    a.EsTransferencia = false;
    a.Cuenta = v.Cuenta;
    a.GeneraSentenciaSQL = true;
    // The four-letter text Null, not a null value.
    a.IdTecnico = QStringLiteral("Null");
    if (v.TC == u"NC" || v.TC == u"NCFP") {
        a.LoteFijo = e.mLoteDespacho;
        a.Aduana = e.mLoteAduana;
        a.LoteOrigen = e.mLoteOrigen;
    }
    a.SignoRemota = 0;
    a.MuestraCartel = false;
    a.IdVendedor = codigo4(d.encabezado.vendedor);
    a.SecuenciaFija = 0;
    a.ArtMoneda = v.mMonedaCpte;
    a.ArtCotizacion = v.Cotiza;
    a.Aviso = e.AvisoStock;
    // A function set by the caller replaces the built-in update entirely, so it must fill
    // Sentencias and HayError itself.
    if (e.ActualizaStock) {
        e.ActualizaStock(a);
    } else {
        ClsCmnCptes cmn;
        cmn.ActualizaStock(a);
    }
    // Checked before anything is appended, which leaves the list as it was on failure.
    if (a.HayError)
        return false;
    // Each statement is an element of its own, with its values, between two empty elements.
    ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias << a.Sentencias;
    ListaDeSentencias << ADODB::Sentencia{};
    return true;
}

// Neither throws nor ends the save: the flag is set once Mensaje returns, and the caller has to
// stop by itself. The flag is only ever raised here, never cleared.
void SalidaConMensaje(const QString &Mensaje, bool &mHayError, OperadorGrabacion &operador)
{
    operador.Mensaje(Mensaje, vbCritical + vbOKOnly, QStringLiteral("Atención!!!"));
    mHayError = true;
}

} // namespace Ventas
