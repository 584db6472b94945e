// The article picker's saved load drafts and the purchase request made from its selection.
#include "articles/picker/borradores_consulta.h"

#include "articles/picker/consulta_articulos.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "db/sentencia_texto.h"
#include "document/grilla/columnas_grilla.h"
#include "document/numeracion/ast.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cmath>
#include <limits>

namespace ConsArticulos {

namespace {

const QString TablaCabBorrador = QStringLiteral("V_CPTES_MODELO_CAB");
const QString TablaDetBorrador = QStringLiteral("V_CPTES_MODELO_DET");
// Limits the attempts of GuardarBorrador when each one ends in a duplicate key.
constexpr int IntentosBorrador = 5;

// "INSERT INTO <tabla> (a,b) VALUES (?,?)" with its values bound.
ADODB::Sentencia insercionBorrador(const QString &tabla, const QList<std::pair<QString, Valor>> &campos)
{
    // The three lists grow together, so the n-th mark belongs to the n-th column and value. Table
    // and column names go into the text unbound and therefore have to be fixed names, as they are
    // in the calls here.
    QStringList columnas, marcas;
    QList<Valor> valores;
    for (const auto &[columna, valor] : campos) {
        columnas << columna;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    return {QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(u',') +
                QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
            valores};
}

// A text that stays a text when empty (a null QString would be stored as NULL).
QString textoBorrador(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Decides whether GuardarBorrador tries again: a duplicate key can be cured by reading the numbers
// afresh, while any other failure ends the save.
bool claveDuplicadaBorrador(const ErrorVB &e)
{
    return ADODB::Errores::EsClaveDuplicada(e.NativeError);
}

// The failure as "<native> : <description>" CR LF, the server's native number when the database
// refused a statement, the error's own number otherwise.
QString mensajeErroresBorrador(const ErrorVB &e, std::int32_t &primerNativo)
{
    primerNativo = std::int32_t(e.NativeError != 0 ? e.NativeError : e.Number);
    return QString::number(primerNativo) + QStringLiteral(" : ") + e.Description + QStringLiteral("\r\n");
}

// The number a draft of the name has (nullopt for none) and the largest number stored, read behind
// the header table's lock on the open transaction.
struct NumerosBorrador {
    std::optional<std::int32_t> existente;
    // Held in 64 bits so that adding one to the largest 32-bit number cannot overflow before the
    // limit is tested.
    std::int64_t mayor = 0;
};

NumerosBorrador leerNumeros(ADODB::Connection &cn, const QString &nombre)
{
    // The lock has to come before the read. The caller derives a new number from the maximum and
    // inserts it in the same transaction, and another station reading in between would arrive at
    // the same number.
    cn.bloquearClave(TablaCabBorrador, true);
    // Both subselects give NULL when nothing matches, so an empty table still yields one row;
    // mayor then stays 0 and the first draft gets number 1.
    const auto rs =
        cn.Execute(QStringLiteral("SELECT (SELECT MIN(IdCpteModelo) FROM V_CPTES_MODELO_CAB WHERE "
                                  "LTRIM(RTRIM(NOMBRE)) = ?) AS EXISTENTE, (SELECT "
                                  "MAX(IdCpteModelo) FROM V_CPTES_MODELO_CAB) AS MAYOR"),
                   {Valor(nombre)});
    NumerosBorrador n;
    if (!rs || rs->Eof())
        return n;
    const Valor existente = rs->Fields(QStringLiteral("EXISTENTE")).Value();
    if (!existente.esNull())
        n.existente = std::int32_t(existente.CLng());
    const Valor mayor = rs->Fields(QStringLiteral("MAYOR")).Value();
    if (!mayor.esNull())
        n.mayor = std::llround(mayor.CDbl());
    rs->Close();
    return n;
}

// The statements of a save under that number: the old draft's deletion when it is replaced, the
// header and the lines of the grid's rows with a code cell that is not an empty text.
ADODB::Guion sentenciasBorrador(const GrillaFlex &g, std::int32_t numero, bool reemplaza,
                                const QString &nombre, const QString &detalle)
{
    ADODB::Guion s;
    if (reemplaza) {
        // The deletions must precede the insertions, because the replacement is stored under the
        // same number.
        for (const QString &tabla : {TablaCabBorrador, TablaDetBorrador})
            s.push_back({QStringLiteral("DELETE ") + tabla + QStringLiteral(" WHERE IdCpteModelo = ?"),
                         {Valor(numero)}});
    }
    const Valor vacio{QStringLiteral("")};
    s.push_back(
        insercionBorrador(TablaCabBorrador, {{QStringLiteral("IdCpteModelo"), Valor(numero)},
                                             {QStringLiteral("nombre"), Valor(textoBorrador(nombre))},
                                             {QStringLiteral("DETALLE"), Valor(textoBorrador(detalle))},
                                             {QStringLiteral("TCDefault"), Valor(QStringLiteral("@@@@"))},
                                             {QStringLiteral("DepositoOrigen"), vacio},
                                             {QStringLiteral("DepositoDestino"), vacio},
                                             {QStringLiteral("IdMotivoStock"), vacio},
                                             {QStringLiteral("AnclarAlMenu"), Valor(QStringLiteral("0"))}}));
    const int filas = g.Rows();
    for (int f = 1; f < filas; ++f) {
        const QString codigo = g.TextMatrix(f, ColArticulo::Codigo);
        // Quantity plays no part here: a row with a code and a zero quantity is saved with the
        // draft, whereas lineasSolicitud leaves it out of a purchase request.
        if (codigo.isEmpty())
            continue;
        // No IdRenglon is supplied, although LeerBorrador sorts by it, so the order of the lines
        // on reading back rests on the value the database gives that column.
        s.push_back(insercionBorrador(
            TablaDetBorrador,
            {{QStringLiteral("IdCpteModelo"), Valor(numero)},
             {QStringLiteral("IdArticulo"),
              Valor(ToziJix2::CodigoFormateado(codigo.trimmed(), ToziJix2::AnchoCodigoArticulo))},
             {QStringLiteral("Cantidad"),
              Valor(ToziJix2::TextoANumero(g.TextMatrix(f, ColArticulo::Cantidad).trimmed()))},
             {QStringLiteral("IdUnidad"),
              Valor(ToziJix2::CodigoFormateado(g.TextMatrix(f, ColArticulo::Unidad).trimmed(), 4))}}));
    }
    return s;
}

void avisarBorrador(const QString &mensaje)
{
    if (!mensaje.trimmed().isEmpty())
        Dialogos::MsgBox(mensaje, vbCritical, QStringLiteral("Aviso al Operador!"));
}

} // namespace

// Produces text only. GuardarBorrador hands it to the error log, while the statements it actually
// runs are the bound ones of the script. Blank entries are passed over.
QString LoteBorrador(const QStringList &sentencias)
{
    QString lote = QStringLiteral("BEGIN TRANSACTION \r\r\r\n");
    for (const QString &s : sentencias)
        if (!s.trimmed().isEmpty())
            lote += u'\r' + s;
    return lote + u'\r';
}

// Each attempt opens its own transaction, reads the numbers behind the lock, builds the whole
// script, runs it and commits. Success returns from inside the loop; whatever leaves the loop
// otherwise is logged, shown to the operator and answered with Fallido.
ResultadoBorrador GuardarBorrador(const GrillaFlex &grilla, const QString &nombreCaja,
                                  const QString &detalleCaja)
{
    const QString nombre = nombreCaja.trimmed();
    const QString detalle = detalleCaja.trimmed();
    if (nombre.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Debe asignarle un nombre para poder grabar"), vbInformation,
                         QStringLiteral("Aviso al operador"));
        return ResultadoBorrador::SinNombre;
    }
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString lote, mensaje;
    std::int32_t nativo = 0;
    for (int intento = 1; intento <= IntentosBorrador; ++intento) {
        bool duplicada = false;
        // Cleared for each attempt, because the outer handler takes an empty message to mean that
        // the inner one caught nothing. The message reported at the end is thus the last
        // attempt's.
        mensaje.clear();
        try {
            ADODB::Transaccion tx(cn);
            // The inner block records the failure while the transaction object still exists. The
            // outer one covers what is thrown outside it, such as on opening the transaction, and
            // does not overwrite a cause already recorded.
            try {
                const NumerosBorrador n = leerNumeros(cn, nombre);
                // Only a new draft needs a free number; replacing an existing one still works when
                // the largest number is 2147483647.
                if (!n.existente && n.mayor >= std::numeric_limits<std::int32_t>::max())
                    throw ErrorVB(6, QStringLiteral("Los números de borrador están agotados."),
                                  QStringLiteral("ActualizarDatos"));
                // A name already stored as draft 12 keeps 12 and is replaced; a new name with 40
                // as the largest number gets 41.
                const std::int32_t numero = n.existente.value_or(std::int32_t(n.mayor + 1));
                const ADODB::Guion guion =
                    sentenciasBorrador(grilla, numero, n.existente.has_value(), nombre, detalle);
                // The batch as the log shows it: each statement with its values written in.
                QStringList textos;
                for (const ADODB::Sentencia &s : guion)
                    textos << TextoSentencia(s);
                // Composed before the script runs, so that a refused batch is available for the
                // log below.
                lote = LoteBorrador(textos);
                cn.Execute(guion);
                tx.commit();
                ModGlobal::CierraTransaccionesAbiertas();
                return ResultadoBorrador::Guardado;
            } catch (const ErrorVB &e) {
                duplicada = claveDuplicadaBorrador(e);
                mensaje = mensajeErroresBorrador(e, nativo);
            }
        } catch (const ErrorVB &e) {
            if (mensaje.isEmpty())
                mensaje = mensajeErroresBorrador(e, nativo);
        }
        if (!duplicada)
            break;
    }
    // When the failure came before any batch was composed, the routine's name is logged in its
    // place.
    ModGlobal::RegistraErrorAuxErr(lote.isEmpty() ? QStringLiteral("ActualizarDatos") : lote,
                                   ToziJix2::NombreEjecutable(), nativo, mensaje);
    avisarBorrador(mensaje);
    return ResultadoBorrador::Fallido;
}

std::optional<BorradorGuardado> LeerBorrador(const QString &nombre)
{
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty())
        return std::nullopt;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // If several drafts share the name, the lowest number is read, the same one that MIN selects
    // for replacement in leerNumeros.
    const auto cab = cn.Execute(QStringLiteral("SELECT IdCpteModelo, NOMBRE, DETALLE FROM V_CPTES_MODELO_CAB "
                                               "WHERE LTRIM(RTRIM(NOMBRE)) = ? ORDER BY IdCpteModelo"),
                                {Valor(buscado)});
    if (!cab || cab->Eof())
        return std::nullopt;
    BorradorGuardado b;
    b.numero = std::int32_t(cab->Fields(QStringLiteral("IdCpteModelo")).Value().CLng());
    b.nombre = cab->Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo();
    b.detalle = cab->Fields(QStringLiteral("DETALLE")).Value().textoNoNulo();
    cab->Close();
    const auto det =
        cn.Execute(QStringLiteral("SELECT IdArticulo, Cantidad, IdUnidad FROM V_CPTES_MODELO_DET "
                                  "WHERE IdCpteModelo = ? ORDER BY IdRenglon"),
                   {Valor(b.numero)});
    // A draft without lines is still a result: the header is returned with an empty list, while
    // nullopt is kept for a blank or unknown name.
    while (det && !det->Eof()) {
        LineaBorrador l;
        // The codes were stored in the fixed-width form of CodigoFormateado, hence the trimming.
        l.IdArticulo = det->Fields(QStringLiteral("IdArticulo")).Value().textoNoNulo().trimmed();
        l.IdUnidad = det->Fields(QStringLiteral("IdUnidad")).Value().textoNoNulo().trimmed();
        const Valor cantidad = det->Fields(QStringLiteral("Cantidad")).Value();
        l.Cantidad = cantidad.esNull() ? 0 : cantidad.CDbl();
        b.lineas.push_back(l);
        det->MoveNext();
    }
    return b;
}

// ---- Purchase requests ----------------------------------------------------------------------------

QString PuntoDeVentaSolicitud()
{
    // The document types are tried in this order and the first with a usable point of sale
    // decides: "3" from FC returns "0003" without asking for RM or CC. If none has one, the answer
    // is "0001".
    for (const char *tipo : {"FC", "RM", "CC"}) {
        // Declared inside the loop so that each type starts with empty outputs, not with the
        // previous type's answer.
        QString sucursal, numero, letra, hasta;
        bool modifica = false;
        ast::Obtener_Nro_Comprobante_Contable(QString::fromLatin1(tipo), sucursal, numero, letra, modifica,
                                              QString(), ModGlobal::gUnidadNegocio, hasta);
        // A type without any book answers with the one-character point of sale "1": it has none.
        const QString s = sucursal.trimmed();
        // The comparison is on the text, so "0001" is accepted as a real point of sale while a
        // bare "1" is not.
        if (!s.isEmpty() && s != u"1")
            return ToziJix2::RellenaCeros(s, 4);
    }
    return QStringLiteral("0001");
}

// Takes no lock itself. A caller that will insert the number must already hold the point of sale's
// lock, as GenerarSolicitudCompra does; otherwise the result is only a proposal.
std::int64_t SiguienteSecuenciaSolicitud(const QString &puntoDeVenta)
{
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("select max(NroSolicitud) as NroSolicitud from solicitudcpra where "
                       "substring(nrosolicitud,1,4) = ?"),
        {Valor(puntoDeVenta)});
    std::int64_t secuencia = 1;
    if (rs && !rs->Eof()) {
        const Valor mayor = rs->Fields(QStringLiteral("NroSolicitud")).Value();
        // A request number is four digits of point of sale, eight of sequence and a letter:
        // "000300000041X" gives "00000041" and so 42. The zero padding is what makes the textual
        // maximum the numeric one too.
        if (!mayor.esNull())
            secuencia = std::int64_t(Valor::Val(mayor.textoNoNulo().mid(4, 8))) + 1;
        rs->Close();
    }
    // Zero means that the point of sale has no numbers left; real sequences start at 1, so the two
    // cannot be confused.
    return secuencia > MaximoSecuenciaSolicitud ? 0 : secuencia;
}

// Proposes a number without reserving it: GenerarSolicitudCompra works out its own under the lock,
// which may differ. On false the point of sale and the letter are filled all the same, and only
// Secuencia is empty.
bool AsignaNroComprobanteSC(QString &PuntoDeVenta, QString &Secuencia, QString &Letra)
{
    PuntoDeVenta = PuntoDeVentaSolicitud();
    const std::int64_t s = SiguienteSecuenciaSolicitud(PuntoDeVenta);
    Letra = QStringLiteral("X");
    Secuencia = s == 0 ? QString() : ToziJix2::RellenaCeros(QString::number(s), 8);
    return s != 0;
}

namespace {

struct LineaSolicitud {
    // The grid row, stored as the line's SECUENCIA. Rows left out leave gaps: lines taken from
    // rows 1, 2 and 4 are numbered 1, 2 and 4.
    int fila = 0;
    QString codigo, descripcion, unidad;
    Moneda cantidad;
};

std::vector<LineaSolicitud> lineasSolicitud(const GrillaFlex &g)
{
    std::vector<LineaSolicitud> lineas;
    for (int f = 1; f < g.Rows(); ++f) {
        const QString codigo = g.TextMatrix(f, ColArticulo::Codigo);
        const Moneda cantidad = ToziJix2::TextoAImporte(g.TextMatrix(f, ColArticulo::Cantidad));
        // A line needs both a code that is not blank and a quantity above zero; negative
        // quantities are dropped as well.
        if (codigo.trimmed().isEmpty() || cantidad <= Moneda())
            continue;
        lineas.push_back({f, ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo),
                          textoBorrador(g.TextMatrix(f, ColArticulo::Descripcion)),
                          ToziJix2::CodigoFormateado(g.TextMatrix(f, ColArticulo::Unidad), 4), cantidad});
    }
    return lineas;
}

QString mensajeAgotada(const QString &puntoDeVenta)
{
    return QStringLiteral("Las solicitudes de compra del punto de venta ") + puntoDeVenta +
           QStringLiteral(" llegaron al número 99999999: no se generó la solicitud.");
}

} // namespace

std::optional<QString> GenerarSolicitudCompra(const GrillaFlex &grilla, const QString &comentario)
{
    // Collected before any number is sought, so a grid without usable lines ends here without
    // opening a transaction.
    const std::vector<LineaSolicitud> lineas = lineasSolicitud(grilla);
    if (lineas.empty()) {
        Dialogos::MsgBox(QStringLiteral("No hay artículos con cantidad mayor que cero en el borrador: no se "
                                        "generó la solicitud de compra."),
                         vbInformation, QStringLiteral("Aviso al operador"));
        return std::nullopt;
    }
    // Dates, user and point of sale are read once, ahead of the loop, so that a repeated attempt
    // changes nothing but the number.
    const QDateTime fechaCarga = ModGlobal::FechaServidor();
    const QDateTime fechaComprometido = ModGlobal::FechaServidor();
    const QString unidad = textoBorrador(ModGlobal::gUnidadNegocio);
    const QString usuario = textoBorrador(ModGlobal::gUsuarioLogeado);
    const QString puntoDeVenta = PuntoDeVentaSolicitud();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString primerError;
    for (int intento = 1; intento <= IntentosSolicitud; ++intento) {
        bool agotada = false, cabeceraRechazada = false;
        QString falla, numero;
        try {
            ADODB::Transaccion tx(cn);
            try {
                // The sequence must be read after this lock and inserted in the same transaction.
                // The point of sale is part of the key because each one counts its own sequence.
                cn.bloquearClave(QStringLiteral("SOLICITUDCPRA ") + puntoDeVenta);
                const std::int64_t secuencia = SiguienteSecuenciaSolicitud(puntoDeVenta);
                if (secuencia == 0) {
                    // Leaves without an exception and without a commit; nothing has been inserted
                    // at this point.
                    agotada = true;
                } else {
                    numero = puntoDeVenta + ToziJix2::RellenaCeros(QString::number(secuencia), 8) + u'X';
                    // True only while the header is being inserted. A failure that finds it set is
                    // taken as a refusal of the header and leads to another attempt with a newly
                    // read number; a failure in the lock, the lines or the commit finds it false
                    // and ends the loop.
                    cabeceraRechazada = true;
                    cn.Execute(
                        QStringLiteral("INSERT INTO SOLICITUDCPRA (NROSOLICITUD, FECHACARGA, "
                                       "FECHACOMPROMETIDO, USUARIO, COMENTARIO, PROVEEDORSUG, UNEGOCIO, "
                                       "Modo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {Valor(numero), Valor(fechaCarga), Valor(fechaComprometido), Valor(usuario),
                         Valor(textoBorrador(comentario.trimmed())), Valor(QStringLiteral("")), Valor(unidad),
                         Valor(QStringLiteral("Desde Vadoza"))});
                    cabeceraRechazada = false;
                    ADODB::Guion guion;
                    for (const LineaSolicitud &l : lineas)
                        guion << ADODB::Sentencia{
                            QStringLiteral(
                                "INSERT INTO SOLICITUDCPRADET (NROSOLICITUD, IDARTICULO, DESCRIPCION, "
                                "UNIMED, CANTIDAD, ESTADO, USUARIO, SECUENCIA, CLIENTE, OT, PRECIO) "
                                "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0)"),
                            {Valor(numero), Valor(l.codigo), Valor(l.descripcion), Valor(l.unidad),
                             Valor(l.cantidad), Valor(usuario), Valor(l.fila), Valor(QStringLiteral("")),
                             Valor(QStringLiteral(""))}};
                    // Header and lines share the transaction, and the commit is reached only after
                    // the last line has gone in.
                    cn.Execute(guion);
                    tx.commit();
                }
            } catch (const ErrorVB &e) {
                falla = e.Description;
            }
        } catch (const ErrorVB &e) {
            if (falla.isEmpty())
                falla = e.Description;
        }
        // Has to be tested before falla: an exhausted sequence leaves falla empty too, and would
        // otherwise be announced as a generated request with no number.
        if (agotada) {
            Dialogos::MsgBox(mensajeAgotada(puntoDeVenta), vbInformation,
                             QStringLiteral("Aviso al operador"));
            return std::nullopt;
        }
        if (falla.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("Se ha generado la Solicitud de Compra nro: ") + numero +
                                 QStringLiteral("\r\n-Puede realizar el seguimiento de su estado desde la "
                                                "opcion Solicitud de Compra!"),
                             vbOKOnly);
            return numero;
        }
        // The operator is shown the first cause, even if later attempts fail for a different
        // reason.
        if (primerError.isEmpty())
            primerError = falla;
        if (!cabeceraRechazada)
            break;
    }
    Dialogos::MsgBox(primerError, vbOKOnly);
    return std::nullopt;
}

} // namespace ConsArticulos

void ConsultaArticulos::CargarLineasBorrador(const ConsArticulos::BorradorGuardado &borrador,
                                             const std::function<void(const QString &mensaje)> &avisar)
{
    GrillaFlex &g = MSFlexGrid2;
    bool primera = true;
    for (const ConsArticulos::LineaBorrador &l : borrador.lineas) {
        // The first line goes into the grid's present last row and each later one appends its own.
        // The caller must therefore provide a grid whose last row is free to be written; an empty
        // draft changes nothing.
        if (!primera)
            g.setRows(g.Rows() + 1);
        primera = false;
        g.setRow(g.Rows() - 1);
        g.setCol(ColArticulo::Codigo);
        g.setTextMatrix(g.Row(), ColArticulo::Codigo, l.IdArticulo);
        txtEdit2.setText(l.IdArticulo);
        // Set before the validation, which is given the field's name by reading it back from the
        // box.
        txtEdit2.setProperty("DataField", QStringLiteral("IdArticulo"));
        QString texto = txtEdit2.text();
        const QString mensaje = CampoValida(txtEdit2.DataField(), QString(), texto);
        // CampoValida works on a copy of the text, so whatever it leaves there is put back into
        // the box.
        txtEdit2.setText(texto);
        // A message does not stop the load: the line stays in the grid and the next one follows.
        if (!mensaje.isEmpty() && avisar)
            avisar(mensaje);
        // Unit and quantity are written after the validation, so the draft's own values are the
        // ones that remain in those cells.
        g.setTextMatrix(g.Row(), ColArticulo::Unidad, l.IdUnidad);
        // The sign is dropped: a quantity stored as -3 is loaded as 3.
        g.setTextMatrix(g.Row(), ColArticulo::Cantidad, Valor(std::abs(l.Cantidad)).texto());
    }
}
