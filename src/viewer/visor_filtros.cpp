#include "viewer/visor_filtros.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"

#include <algorithm>
#include <cmath>
#include <QStringList>

namespace Visor {

namespace {

bool enBlanco(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

// A contains-pattern in which every blank of the value stands for any text in between.
// The pattern of a text the operator typed: found as typed, its blanks standing for any text; it goes
// with DB_Dll::EscapeLike.
QString patronContiene(const QString &valor)
{
    return u'%' + DB_Dll::TextoParaLike(valor).replace(u' ', u'%') + u'%';
}

QDate fechaObligatoria(const QString &texto, const char *campo)
{
    const auto d = LeerFecha(texto);
    if (!d)
        throw ErrorVB(13, QStringLiteral("El Campo %1 no es una Fecha Valida")
                              .arg(NombreCampoMensaje(QString::fromLatin1(campo))));
    return *d;
}

// The select list and joins of the list query: the header (its notes included), its authorisation and
// its account's zone, one row per document.
const char16_t *const Seleccion =
    u"SELECT dbo.V_MV_Cpte.TC, dbo.V_MV_Cpte.IDCOMPROBANTE,dbo.V_MV_Cpte.IDCOMPLEMENTO, "
    u"dbo.V_MV_Cpte.NOMBRE, "
    u"dbo.V_MV_Cpte.FECHA, dbo.V_MV_Cpte.CUENTA, dbo.V_MV_Cpte.IdVendedor,dbo.V_MV_Cpte.comentarios, "
    u"dbo.V_MV_Cpte.nroordendetrabajo, dbo.V_MV_Cpte.PRVENTA, dbo.MA_CUENTASADIC.zona,"
    u" dbo.V_MV_Cpte.Importe , dbo.V_MV_Cpte.IMPORTE_S_IVA, dbo.V_MV_Cpte.ANULADA, dbo.V_MV_Cpte.Bloqueada, "
    u"dbo.V_MV_Cpte.FINALIZADA,dbo.V_MV_Cpte.APROBADO, dbo.V_MV_CPTE_ELECTRONICOS.CAE, "
    u"dbo.V_MV_CPTE_ELECTRONICOS.VtoCAE, tcorigen,comprobanteorigen, dbo.V_MV_Cpte.OBSERVACIONES ";

const char16_t *const Uniones[] = {
    u" FROM dbo.V_MV_Cpte LEFT OUTER JOIN",
    u" dbo.V_MV_CPTE_ELECTRONICOS ON dbo.V_MV_Cpte.IDCOMPROBANTE = dbo.V_MV_CPTE_ELECTRONICOS.IdComprobante "
    u"AND",
    u" dbo.V_MV_Cpte.TC = dbo.V_MV_CPTE_ELECTRONICOS.TC",
    u" LEFT OUTER JOIN MA_CUENTASADIC ON V_MV_Cpte.CUENTA = MA_CUENTASADIC.CODIGO",
};

// The lines, tasks and notes of the document the filters look into, each by the document's key.
const char16_t *const LineasDelCpte =
    u"SELECT 1 FROM V_MV_CPTEINSUMOS WHERE V_MV_CPTEINSUMOS.TC = V_MV_CPTE.TC AND "
    u"V_MV_CPTEINSUMOS.IDCOMPROBANTE = V_MV_CPTE.IDCOMPROBANTE AND "
    u"V_MV_CPTEINSUMOS.IDCOMPLEMENTO = V_MV_CPTE.IDCOMPLEMENTO";
const char16_t *const TareasDelCpte =
    u"SELECT 1 FROM V_MV_CPTETAREAS WHERE V_MV_CPTETAREAS.TC = V_MV_CPTE.TC AND "
    u"V_MV_CPTETAREAS.IDCOMPROBANTE = V_MV_CPTE.IDCOMPROBANTE AND "
    u"V_MV_CPTETAREAS.IDCOMPLEMENTO = V_MV_CPTE.IDCOMPLEMENTO";
const char16_t *const NotasDelCpte =
    u"SELECT 1 FROM V_MV_CPTE_OBSERV WHERE V_MV_CPTE_OBSERV.TC = V_MV_CPTE.TC AND "
    u"V_MV_CPTE_OBSERV.IDCOMPROBANTE = V_MV_CPTE.IDCOMPROBANTE AND "
    u"V_MV_CPTE_OBSERV.IDCOMPLEMENTO = V_MV_CPTE.IDCOMPLEMENTO";

Condicion existe(const char16_t *subconsulta, const Condicion &condicion)
{
    return Condicion(QStringLiteral("EXISTS (") + QString::fromUtf16(subconsulta) + QStringLiteral(" AND ") +
                         condicion.texto() + u')',
                     condicion.valores());
}

const char16_t *const SoloComprobantes = u" AND dbo.V_MV_Cpte.IDCOMPLEMENTO=0 ";

const char16_t *const TiposExcluidos = u"(V_MV_CPTE.TC <> 'CB' AND V_MV_CPTE.TC <> 'CBCT' AND V_MV_CPTE.TC "
                                       u"<> 'CBFP' AND V_MV_CPTE.TC <> 'PG' AND "
                                       u"V_MV_CPTE.TC <> 'PGFP' AND V_MV_CPTE.TC <> 'OPG' )";

} // namespace

void AplicarRangoFechas(FiltrosVisor &f, const QString &Fh_Desde, const QString &Fh_Hasta)
{
    f.fechaDesde = Fh_Desde.isEmpty() ? FechaDesdeSinFiltro : Fh_Desde;
    f.fechaHasta = Fh_Hasta.isEmpty() ? FechaHastaSinFiltro : Fh_Hasta;
}

bool AplicarTipoPorOpcion(FiltrosVisor &f)
{
    if (!enBlanco(f.tc) || !f.optRecepcion)
        return false;
    f.tc = QStringLiteral("REC");
    return true;
}

std::optional<QDate> LeerFecha(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const auto d = Regional::leerFecha(t);
    if (!d || !d->date().isValid() || d->date() == Regional::fechaCero())
        return std::nullopt;
    return d->date();
}

QString FormatoDigitos(const QString &texto, int digitos)
{
    const auto n = Regional::leerNumero(texto);
    if (!n || !std::isfinite(*n) || std::fabs(*n) >= 1e15)
        return texto;
    const double redondo = std::round(*n);
    const QString cifras = QString::number(std::fabs(redondo), 'f', 0).rightJustified(digitos, u'0');
    return redondo < 0 ? u'-' + cifras : cifras;
}

QString NombreCampoMensaje(const QString &dataField)
{
    const QString sin = QString(dataField).remove(u'_');
    return sin.isEmpty() ? sin : sin.left(1).toUpper() + sin.mid(1).toLower();
}

ValidacionCampo ValidarCampo(const QString &dataField, const QString &textoCaja)
{
    ValidacionCampo r;
    const QString texto = textoCaja.trimmed();
    const QString campo = dataField.trimmed().toUpper();
    if (campo == u"NUMERO" || campo == u"SUCURSAL") {
        if (!texto.isEmpty()) {
            const QString formateado = FormatoDigitos(texto, campo == u"NUMERO" ? 8 : 4);
            if (formateado != texto)
                r.texto = formateado;
        }
    } else if (campo == u"FECHA" || campo == u"FECHA_HASTA") {
        if (!LeerFecha(texto)) {
            r.error = true;
            r.mensaje = texto.isEmpty()
                            ? QStringLiteral("Debe Informar el Campo ") + NombreCampoMensaje(dataField)
                            : QStringLiteral("El Campo ") + NombreCampoMensaje(dataField) +
                                  QStringLiteral(" no es una Fecha Valida");
        }
    }
    return r;
}

Condicion CondicionFiltros(const FiltrosVisor &f, bool soloCabecera)
{
    Condicion c;
    // 1 and 2: the dates, by day, in one pair of parentheses.
    const QDate desde = fechaObligatoria(f.fechaDesde, "Fecha");
    const QDate hasta = fechaObligatoria(f.fechaHasta, "Fecha_Hasta");
    c.y(Condicion(QStringLiteral("(V_MV_CPTE.FECHA >= ? AND V_MV_CPTE.FECHA < ?)"),
                  {Valor(desde), Valor(hasta.addDays(1))}));
    // 3 and 4: the customer range, compared as texts.
    const QString clienteDesde = f.clienteDesde.trimmed();
    if (!clienteDesde.isEmpty())
        c.y(Condicion(QStringLiteral("V_MV_CPTE.CUENTA >= ?"), {Valor(clienteDesde)}));
    const QString clienteHasta = f.clienteHasta.trimmed();
    if (!clienteHasta.isEmpty())
        c.y(Condicion(QStringLiteral("V_MV_CPTE.CUENTA <= ?"), {Valor(clienteHasta)}));
    if (!soloCabecera) {
        // 5 and 6: the article of a line (at most the width of an article code) and the text in a
        // line, a task or a note. With both, the text is in the line of that article or in a task or
        // note of a document that has it.
        const QString articulo = f.idArticulo.trimmed();
        const Condicion condArticulo =
            articulo.isEmpty()
                ? Condicion()
                : Condicion::Igual(QStringLiteral("V_MV_CPTEINSUMOS.IDARTICULO"),
                                   Valor(ToziJix2::CortaTexto(articulo, ToziJix2::AnchoCodigoArticulo)));
        const QString descripcion = f.descripcion.trimmed();
        if (descripcion.isEmpty()) {
            if (!condArticulo.vacia())
                c.y(existe(LineasDelCpte, condArticulo));
        } else {
            const QString patron = patronContiene(descripcion);
            const Condicion enLinea = Condicion::Y(
                {condArticulo, Condicion::Patron(QStringLiteral("V_MV_CPTEINSUMOS.DESCRIPCION"), patron)});
            const Condicion enTareaONota = Condicion::O(
                {existe(TareasDelCpte,
                        Condicion::Patron(QStringLiteral("V_MV_CPTETAREAS.DESCRIPCION"), patron)),
                 existe(NotasDelCpte,
                        Condicion::Patron(QStringLiteral("V_MV_CPTE_OBSERV.OBSERVACION"), patron))});
            if (condArticulo.vacia())
                c.y(Condicion::O({existe(LineasDelCpte, enLinea), enTareaONota}));
            else
                c.y(Condicion::O({existe(LineasDelCpte, enLinea),
                                  Condicion::Y({existe(LineasDelCpte, condArticulo), enTareaONota})}));
        }
    }
    // 7 to 10: point of sale, number, letter, name.
    const QString sucursal = f.sucursal.trimmed();
    if (!sucursal.isEmpty())
        c.y(Condicion::Igual(QStringLiteral("V_MV_CPTE.SUCURSAL"), Valor(FormatoDigitos(sucursal, 4))));
    const QString numero = f.numero.trimmed();
    if (!numero.isEmpty())
        c.y(Condicion::Igual(QStringLiteral("V_MV_CPTE.NUMERO"), Valor(FormatoDigitos(numero, 8))));
    const QString letra = f.letra.trimmed();
    if (!letra.isEmpty())
        c.y(Condicion::Igual(QStringLiteral("V_MV_CPTE.LETRA"), Valor(letra)));
    const QString nombre = f.nombre.trimmed();
    if (!nombre.isEmpty())
        c.y(Condicion::Patron(QStringLiteral("V_MV_CPTE.NOMBRE"), patronContiene(nombre)));
    // 11: the document type.
    if (f.tc.isEmpty() && f.optTodos)
        c.y(Condicion(QStringLiteral("(V_MV_CPTE.TC = 'REC' OR V_MV_CPTE.TC = 'OT' OR V_MV_CPTE.TC = 'PR' OR "
                                     "V_MV_CPTE.TC = 'RM')")));
    else if (!enBlanco(f.tc))
        c.y(Condicion::Igual(QStringLiteral("V_MV_CPTE.TC"), Valor(f.tc)));
    else
        c.y(Condicion(QString::fromUtf16(TiposExcluidos)));
    // 12: the states, one group of alternatives.
    Condicion estados;
    if (f.anulada)
        estados.o(Condicion(QStringLiteral("V_MV_CPTE.ANULADA = 1")));
    if (f.bloqueada)
        estados.o(Condicion(QStringLiteral("V_MV_CPTE.BLOQUEADA = 1")));
    if (f.finalizada)
        estados.o(Condicion(QStringLiteral("V_MV_CPTE.FINALIZADA = 1")));
    if (f.aprobada)
        estados.o(Condicion(QStringLiteral("V_MV_CPTE.APROBADO = 1")));
    if (f.pendiente)
        estados.o(Condicion(QStringLiteral("(V_MV_CPTE.FINALIZADA = 0 AND V_MV_CPTE.ANULADA = 0 and "
                                           "V_MV_CPTE.fechafinalizacion is null)")));
    c.y(estados);
    return c;
}

ADODB::Sentencia SentenciaComprobantes(const FiltrosVisor &f)
{
    QString sql = QString::fromUtf16(Seleccion);
    for (const char16_t *u : Uniones)
        sql += QString::fromUtf16(u);
    ADODB::Sentencia s = CondicionFiltros(f, false).anexada({sql, {}});
    s.texto += QString::fromUtf16(SoloComprobantes);
    return s;
}

ADODB::Sentencia SentenciaPaginaComprobantes(const FiltrosVisor &f, std::optional<std::int64_t> despuesDe,
                                             int filas, SqlDialecto::Motor motor)
{
    if (motor == SqlDialecto::Motor::PostgreSQL) {
        // PostgreSQL would join every header after the page's start and sort them all before it
        // keeps the page: the page's headers are taken first, by their numbers alone (which it reads
        // in order, up to the page's end), and only they are joined.
        Condicion c = CondicionFiltros(f, false);
        if (despuesDe)
            c.y(Condicion(QStringLiteral("V_MV_CPTE.ID > ?"), {Valor(*despuesDe)}));
        ADODB::Sentencia pagina =
            c.anexada({QStringLiteral("SELECT TOP %1 * FROM dbo.V_MV_Cpte").arg(std::max(filas, 1)), {}});
        pagina.texto += QString::fromUtf16(SoloComprobantes) + QStringLiteral("ORDER BY dbo.V_MV_Cpte.ID");
        QString sql = QString::fromUtf16(Seleccion) + QStringLiteral(", V_MV_Cpte.ID FROM (") + pagina.texto +
                      QStringLiteral(") V_MV_Cpte LEFT OUTER JOIN");
        for (const char16_t *u : Uniones)
            if (u != Uniones[0])
                sql += QString::fromUtf16(u);
        pagina.texto = sql + QStringLiteral(" ORDER BY V_MV_Cpte.ID");
        return pagina;
    }
    QString sql = QStringLiteral("SELECT TOP %1 ").arg(std::max(filas, 1)) +
                  QString::fromUtf16(Seleccion).mid(7) + QStringLiteral(", dbo.V_MV_Cpte.ID ");
    // Without a filter that narrows the headers by an index of their own, SQLite would read the
    // headers of the types by the index of the parts and sort them all to give the first page; in
    // the order stored it reads only the page.
    const bool estrecho = !enBlanco(f.clienteDesde) || !enBlanco(f.clienteHasta) || !enBlanco(f.idArticulo) ||
                          !enBlanco(f.descripcion) || !enBlanco(f.sucursal) || !enBlanco(f.numero) ||
                          !enBlanco(f.letra) || !enBlanco(f.nombre);
    for (const char16_t *u : Uniones) {
        QString union_ = QString::fromUtf16(u);
        if (u == Uniones[0] && motor == SqlDialecto::Motor::SQLite && !estrecho)
            union_.replace(QStringLiteral("V_MV_Cpte LEFT"), QStringLiteral("V_MV_Cpte NOT INDEXED LEFT"));
        sql += union_;
    }
    Condicion c = CondicionFiltros(f, false);
    if (despuesDe)
        c.y(Condicion(QStringLiteral("V_MV_CPTE.ID > ?"), {Valor(*despuesDe)}));
    ADODB::Sentencia s = c.anexada({sql, {}});
    s.texto += QString::fromUtf16(SoloComprobantes) + QStringLiteral("ORDER BY dbo.V_MV_Cpte.ID");
    return s;
}

ADODB::Sentencia SentenciaEstadosOT(const FiltrosVisor &f)
{
    return CondicionFiltros(f, true).anexada(
        {QStringLiteral("SELECT V_MV_STATUS.IDCOMPROBANTE, V_MV_STATUS.NROMOV, V_MV_STATUS.OBSERVACIONES "
                        "FROM V_MV_STATUS INNER JOIN V_MV_CPTE ON V_MV_CPTE.TC = V_MV_STATUS.TC AND "
                        "V_MV_CPTE.IDCOMPROBANTE = V_MV_STATUS.IDCOMPROBANTE WHERE V_MV_STATUS.TC = 'OT' AND "
                        "V_MV_CPTE.IDCOMPLEMENTO = 0"),
         {}},
        QStringLiteral(" AND "));
}

ADODB::Sentencia SentenciaAnalisis(const FiltrosVisor &f)
{
    return CondicionFiltros(f, true).anexada(
        {QStringLiteral(
             "SELECT V_MV_CPTE_ANALISIS.IDCOMPROBANTE, V_MV_CPTE_ANALISIS.ID, "
             "V_MV_CPTE_ANALISIS.ID_ANALISISDANOS, V_MV_CPTE_ANALISIS.ID_ANALISISTECNICO "
             "FROM V_MV_CPTE_ANALISIS INNER JOIN V_MV_CPTE ON V_MV_CPTE.TC = V_MV_CPTE_ANALISIS.TC AND "
             "V_MV_CPTE.IDCOMPROBANTE = V_MV_CPTE_ANALISIS.IDCOMPROBANTE WHERE "
             "V_MV_CPTE_ANALISIS.TC = 'REC' AND V_MV_CPTE.IDCOMPLEMENTO = 0"),
         {}},
        QStringLiteral(" AND "));
}

} // namespace Visor
