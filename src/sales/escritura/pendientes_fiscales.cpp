// The fiscal documents of a workstation waiting for their print, and their settlement.
#include "sales/escritura/pendientes_fiscales.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/anulacion_cpte.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "util/acciones.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <vector>

namespace Ventas {

namespace {

using AyudasVentas::CRLF;

const QString Titulo = QStringLiteral("Comprobante fiscal pendiente");

// One waiting row as read back.
struct Pendiente {
    // Id is the 13-character key: four of branch, eight of number, one of letter. In
    // "000100000012B" these are "0001", "00000012" and "B", and the positions used with mid()
    // below rely on that layout.
    QString TC, Id;
    ImpresionFiscal impresion;
    DocumentoAnulado anulacion;
    // The stored header's totals, which a rounding adjustment of the print writes back.
    TotalesImpresos totales;
};

// The insert and the updates all bind the type in this trimmed, upper-case form, so " fc " and
// "FC" lead to the same row. The document key gets no such treatment and is bound as the caller
// passes it.
QString tipo(const QString &TC)
{
    return TC.trimmed().toUpper();
}

// Runs one plain statement; false (and the error log) when it fails.
bool ejecutar(const QString &sql, const QList<Valor> &valores)
{
    // An ErrorVB ends here: it is logged with its statement, and the connection's error list is
    // emptied so that later code does not find a stale error. The mark functions do not look at
    // the result, so a failed update leaves the row in its former state.
    try {
        gDB_Dll().gCnn().Execute(sql, valores);
        return true;
    } catch (const ErrorVB &e) {
        ModGlobal::RegistraErrorAuxErr(sql, ToziJix2::NombreEjecutable(), std::int32_t(e.Number),
                                       e.Description);
        gDB_Dll().gCnn().Errors().Clear();
        return false;
    }
}

// The row is inserted without amounts, so its columns can still be Null if the later update never
// ran; such a column counts as zero instead of reaching the conversion.
Moneda importe(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

// Reads the whole list into memory before anything is settled, so the printing and the updates
// never run over an open read. A row whose document has no stored header is dropped by the inner
// join. Errors are not caught here; the caller reports them.
std::vector<Pendiente> pendientes()
{
    std::vector<Pendiente> r;
    // The fields are read below by position, 0 to 23, so a column added or moved in this SELECT
    // means renumbering every Fields(n) after it.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT F.TC, F.IDCOMPROBANTE, F.EFECTIVO, F.CHEQUES, F.TARJETAS, F.DESCUENTO, "
                       "F.NOMBRETARJETA, F.FACTURAAPLICADA, F.TIENEPAGOS, F.CLAVERECIBO, F.TOTALCOBRADO, "
                       "F.AP_TC, F.AP_IDCOMPROBANTE, C.NOMBRE, C.IMPORTE, C.NETOGRAVADO, C.NETONOGRAVADO, "
                       "C.IMPORTEIVA, C.IMPORTEIVA2, C.ALICIVA, C.ALICIVA2, C.ALICIVA3, C.IMPORTEIVAREC, "
                       "C.IMPORTEIMPUESTOSINTERNOS FROM MV_CPTE_FISCAL F "
                       "INNER JOIN V_MV_CPTE C ON C.TC = F.TC AND C.IDCOMPROBANTE = F.IDCOMPROBANTE "
                       "WHERE F.EQUIPO = ? AND F.ESTADO = 'P' AND C.IDCOMPLEMENTO = 0 "
                       "ORDER BY F.TC, F.IDCOMPROBANTE"),
        {Valor(EquipoFiscal())});
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        Pendiente p;
        p.TC = rs->Fields(0).Value().textoNoNulo().trimmed();
        p.Id = rs->Fields(1).Value().textoNoNulo().trimmed();
        // The cuts below need exactly 13 characters. A row with a key of another length is left
        // out of the list and keeps its state.
        if (p.Id.size() != 13)
            continue;
        ImpresionFiscal &d = p.impresion;
        d.TC = p.TC;
        d.Sucursal = p.Id.mid(0, 4);
        d.Numero = p.Id.mid(4, 8);
        d.Letra = p.Id.mid(12, 1);
        d.Efectivo = importe(rs->Fields(2).Value());
        d.Cheques = importe(rs->Fields(3).Value());
        d.Tarjetas = importe(rs->Fields(4).Value());
        d.Descuento = importe(rs->Fields(5).Value());
        d.NombreTarjeta = rs->Fields(6).Value().textoNoNulo();
        d.FacturaAplicada = rs->Fields(7).Value().textoNoNulo();
        DocumentoAnulado &a = p.anulacion;
        a.TC = p.TC;
        a.IdComprobante = p.Id;
        const Valor pagos = rs->Fields(8).Value();
        // Null means no payments; any number other than zero means there are some.
        a.TienePagos = !pagos.esNull() && pagos.CLng() != 0;
        a.ClaveRecibo = rs->Fields(9).Value().textoNoNulo();
        a.TotalCobrado = importe(rs->Fields(10).Value());
        a.AP_TC = rs->Fields(11).Value().textoNoNulo();
        a.AP_SucNroLetra = rs->Fields(12).Value().textoNoNulo();
        a.Nombre = rs->Fields(13).Value().textoNoNulo();
        a.Total = importe(rs->Fields(14).Value());
        TotalesImpresos &t = p.totales;
        t.total = a.Total;
        t.netoGravado = importe(rs->Fields(15).Value());
        t.netoNoGravado = importe(rs->Fields(16).Value());
        t.iva = importe(rs->Fields(17).Value());
        t.iva2 = importe(rs->Fields(18).Value());
        t.alicuotaIva = importe(rs->Fields(19).Value());
        t.alicuotaIva2 = importe(rs->Fields(20).Value());
        t.alicuotaIva3 = importe(rs->Fields(21).Value());
        t.ivaRecargo = importe(rs->Fields(22).Value());
        t.impuestoInterno = importe(rs->Fields(23).Value());
        r.push_back(p);
    }
    return r;
}

// A waiting document that the printer did not print: annulled as after a refused print.
void anular(const Pendiente &p, OperadorGrabacion &operador)
{
    // The row becomes "A" only after the annulment reports success. Otherwise this function leaves
    // it as "P", and the next settlement takes it up again.
    if (AnulaPorErrorFiscal(p.anulacion, operador))
        MarcaAnuladoFiscal(p.TC, p.Id);
}

// Printed again; what the printer did decides the row.
void reimprimir(const Pendiente &p, OperadorGrabacion &operador)
{
    // The pending record is const, so the print call works on a copy of its totals.
    TotalesImpresos totales = p.totales;
    bool error = false, apagada = false;
    QString ajuste;
    Rt_PrnFiscal &impresora = rtPrnFiscal();
    impresora.IMPRIMIRCPTEFISCAL(error, p.impresion, totales, apagada, ajuste);
    // The closing data is read from the same printer object straight after the print, before
    // another operation can replace it.
    const CierreFiscalVentas cierre = impresora.UltimoCierreFiscal();
    // There are three outcomes: no error records the print, an error with a definite close annuls
    // the document, and an error with an unconfirmed close changes nothing. In the last case the
    // paper may exist, so annulling could contradict it; the row waits for the number comparison
    // of the next settlement.
    if (!error)
        MarcaImpresoFiscal(p.TC, p.Id, cierre.numero);
    else if (!cierre.sinConfirmar)
        anular(p, operador);
}

QString descripcion(const Pendiente &p)
{
    return ToziJix2::TextoClaveComprobante(p.TC, p.Id);
}

} // namespace

QString EquipoFiscal()
{
    // The insert and the search for waiting rows both use this value, cut to 100 characters. If
    // the machine is renamed, rows stored under the old name are no longer found from it.
    return ToziJix2::NombreMaquina().trimmed().left(100);
}

ADODB::Guion ScriptPendienteFiscal(const QString &TC, const QString &IdComprobante)
{
    // Only builds the statements; the caller's script runs them. The DELETE must come first, or it
    // would remove the row just inserted, and it has no state condition, so a settled row of the
    // same key goes too.
    const Valor tc(tipo(TC)), id(IdComprobante);
    return {{QStringLiteral("DELETE FROM MV_CPTE_FISCAL WHERE TC = ? AND IDCOMPROBANTE = ?"), {tc, id}},
            {QStringLiteral(
                 "INSERT INTO MV_CPTE_FISCAL (TC, IDCOMPROBANTE, EQUIPO, ESTADO, FECHA) VALUES (?, ?, ?, "
                 "'P', ?)"),
             {tc, id, Valor(EquipoFiscal()), Valor(ModGlobal::FechaServidor())}}};
}

void GuardaPedidoFiscal(const QString &TC, const QString &IdComprobante, const ImpresionFiscal &d,
                        const DocumentoAnulado &a)
{
    // The condition on "P" keeps a late call from overwriting a row already settled. Texts are cut
    // to fixed lengths before binding, and a failure is logged without reaching the caller.
    ejecutar(
        QStringLiteral("UPDATE MV_CPTE_FISCAL SET EFECTIVO = ?, CHEQUES = ?, TARJETAS = ?, DESCUENTO = ?, "
                       "NOMBRETARJETA = ?, FACTURAAPLICADA = ?, TIENEPAGOS = ?, CLAVERECIBO = ?, "
                       "TOTALCOBRADO = ?, AP_TC = ?, AP_IDCOMPROBANTE = ? WHERE TC = ? AND "
                       "IDCOMPROBANTE = ? AND ESTADO = 'P'"),
        {Valor(d.Efectivo), Valor(d.Cheques), Valor(d.Tarjetas), Valor(d.Descuento),
         Valor(d.NombreTarjeta.left(50)), Valor(d.FacturaAplicada.left(20)),
         Valor(qint64(a.TienePagos ? 1 : 0)), Valor(a.ClaveRecibo.left(13)), Valor(a.TotalCobrado),
         Valor(a.AP_TC.trimmed().left(4)), Valor(a.AP_SucNroLetra.left(13)), Valor(tipo(TC)),
         Valor(IdComprobante)});
}

void MarcaImpresoFiscal(const QString &TC, const QString &IdComprobante, std::optional<qint64> numero)
{
    // Without a number from the printer, the one inside the key is used: "000100000012B" gives
    // "00000012", stored as 12.
    const qint64 n = numero.value_or(qint64(Valor::Val(IdComprobante.mid(4, 8))));
    ejecutar(QStringLiteral("UPDATE MV_CPTE_FISCAL SET ESTADO = 'I', NUMEROFISCAL = ? WHERE TC = ? AND "
                            "IDCOMPROBANTE = ?"),
             {Valor(n), Valor(tipo(TC)), Valor(IdComprobante)});
}

void MarcaAnuladoFiscal(const QString &TC, const QString &IdComprobante)
{
    // Only the state changes; the request and receipt data kept in the row stay as they were.
    ejecutar(QStringLiteral("UPDATE MV_CPTE_FISCAL SET ESTADO = 'A' WHERE TC = ? AND IDCOMPROBANTE = ?"),
             {Valor(tipo(TC)), Valor(IdComprobante)});
}

// Reads the waiting rows once, then settles them in order of type and key. For each one the
// printer's last number decides between recording it as printed and asking the operator.
void RegularizaPendientesFiscales(OperadorGrabacion &operador)
{
    // Nothing to settle in test mode, nor before the company's database is open.
    if (ModGlobal::gModoPruebaFiscal || gDB_Dll().gCnn().State() != ADODB::adStateOpen)
        return;
    std::vector<Pendiente> lista;
    try {
        lista = pendientes();
    } catch (const ErrorVB &e) {
        // The connection's errors are cleared before the operator is told, and nothing is settled
        // on a list that could not be read.
        gDB_Dll().gCnn().Errors().Clear();
        operador.Mensaje(QStringLiteral("No se pudieron leer los comprobantes fiscales pendientes: ") +
                             e.Description,
                         vbExclamation, Titulo);
        return;
    }
    for (const Pendiente &p : lista) {
        // Asked again for each document, because a reprint earlier in this loop can have moved the
        // printer's last number. The letter, the key's 13th character, selects the series together
        // with the type.
        const std::optional<qint64> ultimo = rtPrnFiscal().UltimoNumeroFiscal(p.TC, p.Id.mid(12, 1));
        // The first missing answer ends the whole run, so the warning appears once and the
        // documents not yet reached keep waiting.
        if (!ultimo) {
            QStringList nombres;
            for (const Pendiente &q : lista)
                nombres << descripcion(q);
            operador.Mensaje(QStringLiteral("La impresora fiscal no responde: no se puede saber si imprimió "
                                            "estos comprobantes grabados:") +
                                 CRLF + nombres.join(CRLF) + CRLF + CRLF +
                                 QStringLiteral("Quedan pendientes hasta que la impresora responda."),
                             vbExclamation, QStringLiteral("Impresora fiscal"));
            return;
        }
        // For document 12, a last number of 12 or 15 means it was printed, while 11 means it was
        // not reached and leads to the question.
        if (*ultimo >= qint64(Valor::Val(p.Id.mid(4, 8)))) {
            // The document's own number is recorded, not the printer's last: with a last number of
            // 15, document 12 is still stored as 12.
            MarcaImpresoFiscal(p.TC, p.Id, qint64(Valor::Val(p.Id.mid(4, 8))));
            continue;
        }
        const int respuesta = operador.Mensaje(
            QStringLiteral("El comprobante ") + descripcion(p) +
                QStringLiteral(" quedó grabado sin imprimirse en la impresora fiscal.") + CRLF + CRLF +
                QStringLiteral("¿Desea imprimirlo ahora?") + CRLF + CRLF +
                QStringLiteral("Sí: lo imprime.  No: lo anula.  Cancelar: decide más tarde."),
            vbYesNoCancel + vbQuestion, Titulo);
        // Any answer other than Yes or No leaves the row untouched, and the loop goes on with the
        // next document.
        if (respuesta == vbYes)
            reimprimir(p, operador);
        else if (respuesta == vbNo)
            anular(p, operador);
    }
}

} // namespace Ventas
