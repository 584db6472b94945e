// The links of a consolidated document to its sources, and the sources it completes finalised.

#include "document/pendientes/aplicacion_cptes_origen.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <initializer_list>
#include <utility>

namespace {

// Four characters of branch, eight of number and one of letter. The mid() cuts at 0, 4 and 12
// below rely on this length.
constexpr int LargoIdCpteOrigen = 13;

bool esTipoCpteOrigen(const QString &texto, const char *codigo)
{
    return texto.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

bool esLineaCptesOrigen(const QString &marca)
{
    return esTipoCpteOrigen(marca, "PRS") || esTipoCpteOrigen(marca, "OTS") || esTipoCpteOrigen(marca, "RMS");
}

// The source type of the picked documents: the label's caption without its "S".
QString tipoCpteOrigen(const QString &lblTC)
{
    // " rms " gives "RM". A caption that is none of the three marks is returned trimmed, in its
    // own case, and is then used as the source type as it stands.
    const QString t = lblTC.trimmed();
    for (const char *marca : {"RMS", "OTS", "PRS"})
        if (esTipoCpteOrigen(t, marca))
            return t.left(2).toUpper();
    return t;
}

// The pairs (source, document) in which the document completes its source.
bool finalizaCpteOrigen(const QString &S, const QString &TC)
{
    // A pair missing from this table, such as a quote taken straight to an invoice, still gets its
    // link but leaves the source open.
    const std::pair<const char *, const char *> pares[] = {{"PR", "RM"}, {"OT", "RM"}, {"RM", "FC"}};
    for (const auto &[origen, destino] : pares)
        if (esTipoCpteOrigen(S, origen) && esTipoCpteOrigen(TC, destino))
            return true;
    return false;
}

// The whole total of the stored source; 0 when the headers do not hold it.
Moneda importeCpteOrigen(const QString &S, const QString &Id)
{
    // The total is read from the stored header because the line's detail carries identifiers and
    // no amounts. A Null total also counts as 0.
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(S), Valor(Id)});
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return Moneda();
    const Valor v = rs.Fields(0).Value();
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

void agregaSentenciaOrigen(ADODB::Guion &lista, ADODB::Sentencia sentencia)
{
    // The script keeps an empty slot at its end. The statement fills that slot and a new empty one
    // is opened: an empty list becomes [s1, empty], and the next call gives [s1, s2, empty]. The
    // last element must therefore be blank on entry, as it is overwritten.
    if (lista.isEmpty())
        lista << ADODB::Sentencia{};
    lista.last() = std::move(sentencia);
    lista << ADODB::Sentencia{};
}

} // namespace

void ActualizaAplicacionCptesOrigen(ADODB::Guion &ListaDeSentencias, const QString &TC,
                                    const QString &SucNroLetra, const QList<LineaOtroConcepto> &Lineas,
                                    const QString &lblTC, const QString &Cuenta)
{
    // One source type serves all the lines. It comes from the label, while the mark of each line
    // just decides whether the line takes part.
    const QString S = tipoCpteOrigen(lblTC);
    for (const LineaOtroConcepto &l : Lineas) {
        if (!esLineaCptesOrigen(l.clase))
            continue;
        // Pieces are not trimmed, so a blank after a comma makes a piece of 14 characters, which
        // the length test drops. An identifier given twice is linked twice.
        const QStringList piezas = l.detalle.split(u',');
        for (const QString &Id : piezas) {
            if (Id.size() != LargoIdCpteOrigen)
                continue;
            const Moneda importe = importeCpteOrigen(S, Id);
            FilaSql fila;
            fila.valor("CUENTA", Valor(Cuenta.trimmed()));
            fila.valor("TC", Valor(ToziJix2::CodigoTipoComprobante(TC)));
            // "000100000042A" is stored as branch "0001", number "00000042" and letter "A"; the
            // source identifier is cut the same way.
            fila.valor("SUCURSAL", Valor(SucNroLetra.mid(0, 4)));
            fila.valor("NUMERO", Valor(SucNroLetra.mid(4, 8)));
            fila.valor("LETRA", Valor(SucNroLetra.mid(12, 1)));
            fila.valor("TCO_ORIGEN", Valor(ToziJix2::CodigoTipoComprobante(S)));
            fila.valor("SUCURSAL_ORIGEN", Valor(Id.mid(0, 4)));
            fila.valor("NUMERO_ORIGEN", Valor(Id.mid(4, 8)));
            fila.valor("LETRA_ORIGEN", Valor(Id.mid(12, 1)));
            fila.valor("IMPORTE", Valor(importe));
            fila.valor("IDCOMPROBANTE", Valor(SucNroLetra));
            fila.valor("IDCOMPROBANTE_ORIGEN", Valor(Id));
            // The link goes in before the update that closes its source, so the script reads in
            // pairs, source by source.
            agregaSentenciaOrigen(ListaDeSentencias, fila.insercion(QStringLiteral("MV_APLICACION")));

            if (!finalizaCpteOrigen(S, TC))
                continue;
            QDateTime ahora = ModGlobal::FechaServidor();
            // Building the time from hour and minute drops the seconds: 14:37:52 is stored as
            // 14:37:00.
            ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute()));
            agregaSentenciaOrigen(
                ListaDeSentencias,
                ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ?, "
                                                "finalizada = 1 where tc = ? and idcomprobante = ?"),
                                 {Valor(ahora), Valor(S), Valor(Id)}});
        }
    }
}
