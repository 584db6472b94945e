/*
 * Decides, ahead of a sales document's save, whether policies, overdue debt, credit, stock
 * settings and payment terms let it through. ClaveAutorizacion turns the document's policy codes
 * into a dialog's request list, lets a callback run the dialog and returns its OK; the dialog's
 * buttons store and read the requests in MA_CLAVEPIN by type, identifier, article and reason. Most
 * of the later checks take an Entrada structure, which an overload fills from the save or its
 * document. The credit filter runs no insert itself: it hands the audit row back as a statement
 * for the caller.
 */
#include "sales/grabacion/politicas.h"

#include "db/db_dll.h"
#include "db/kd_comprobantesvencidos.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/arranque.h"
#include "startup/autorizacion.h"
#include "util/acciones.h"
#include "util/constructores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <optional>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace Ventas {

namespace {

using AyudasVentas::igual;

// Runs a statement with its values on the object's connection; a failure raises the one the
// statement's run returned, under the table's name.
void ejecutar(DB_Dll &db, const ADODB::Sentencia &sentencia)
{
    // Required by the call but not read: an insert that finds its request already stored touches
    // no row, and that is no failure.
    long afectados = 0;
    if (const auto falla = db.EjecutaSentencia(sentencia, afectados))
        throw ErrorVB(falla->Number, falla->Description, QStringLiteral("MA_CLAVEPIN"));
}

// The days of a sale condition as the main database keeps them.
Valor diasCondicion(const QString &condicion, const QString &campoClave)
{
    return gDB_Dll().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), condicion, QStringLiteral("CantidadDias"),
                                campoClave, Valor(8), QString(), true, false);
}

} // namespace

// The code is compared exactly and untrimmed: "02" gives CREDITO EXCEDIDO, while "02 " with a
// blank falls through to OTROS.
QString TextoMotivo(const QString &codigo)
{
    if (codigo == QLatin1String(MotivoStockMinimo))
        return QStringLiteral("STOCK BAJO EL MINIMO");
    if (codigo == QLatin1String(MotivoMarkUp))
        return QStringLiteral("MARKUP INFERIOR AL BASE");
    if (codigo == QLatin1String(MotivoCredito))
        return QStringLiteral("CREDITO EXCEDIDO");
    if (codigo == QLatin1String(MotivoDescuento))
        return QStringLiteral("Facturación por encima del descuento máximo permitido");
    return QStringLiteral("OTROS");
}

// The day comes first and the year has two digits: 5 March 2024 gives "05/03/24". An invalid
// moment gives an empty text.
QString FechaClave(const QDateTime &momento)
{
    return momento.date().toString(QStringLiteral("dd/MM/yy"));
}

// 24-hour clock with the seconds cut off, not rounded: 16:05:59 gives "16:05".
QString HoraClave(const QDateTime &momento)
{
    return momento.time().toString(QStringLiteral("HH:mm"));
}

// Only builds the statement. The five values fill the five question marks from left to right, so a
// column added to the list needs its value at the same place. The reason, the authorised mark and
// both messages are fixed in the text, and IDARTICULO is not written.
ADODB::Sentencia SentenciaCreditoExcedido(const QDateTime &momento, const QString &TC,
                                          const QString &IdComprobante, const QString &Usuario)
{
    return {
        QStringLiteral(" INSERT INTO MA_CLAVEPIN "
                       "(FECHASOLICITUD,HORASOLICITUD,TC,IDCOMPROBANTE,MOTIVO,Mensaje_1,Autorizado,Mensaje_2,"
                       "usuario) "
                       " VALUES(?,?,?,?,'02','Credito Excedido',1,' La configuracion del sistema lo autoriza "
                       "automaticamente',?)"),
        {Valor(FechaClave(momento)), Valor(HoraClave(momento)), Valor(TC), Valor(IdComprobante),
         Valor(Usuario)}};
}

// ---- The authorisation dialog ----------------------------------------------------------------

QString DialogoClaveAutorizacion::ArticuloDe(const ItemClave &item)
{
    // A policy of the whole document has no article: its key holds the 25 blanks of the column.
    const QString articulo = item.SubItems[SubClave::Articulo].trimmed();
    // The insert, its existence test and the later reading all take the article from here, so a
    // credit request finds its own row again only while the three agree on these blanks.
    if (articulo.isEmpty())
        return QString(ToziJix2::AnchoCodigoArticulo, u' ');
    return ToziJix2::FormatoCodigo(articulo, ToziJix2::AnchoCodigoArticulo);
}

QString DialogoClaveAutorizacion::MotivoDe(const ItemClave &item)
{
    // Trimmed because this text is part of the key by which a request is stored and looked up.
    return item.SubItems[SubClave::Motivo].trimmed();
}

QString DialogoClaveAutorizacion::MensajeDe(const ItemClave &item)
{
    // Article "A1", description "Tornillo" and type "FC" give "A1 Tornillo FC ". A credit request
    // has neither article nor description, so its message is two blanks followed by "FC ".
    return item.SubItems[SubClave::Articulo].trimmed() + u' ' +
           item.SubItems[SubClave::Descripcion].trimmed() + u' ' + item.SubItems[SubClave::TC].trimmed() +
           u' ';
}

namespace {

// Shared by the send button and by the manual acceptance, so sending first and accepting later
// leaves one row per key. A row already stored keeps its dates and its Autorizado value. Two lines
// with the same article and reason also share one row. It opens no transaction; a raise stops at
// the failing item.
void guardarSolicitudes(DB_Dll &db, const DialogoClaveAutorizacion &d, const QDateTime &ahora)
{
    for (const ItemClave &item : d.ListItems) {
        const QString articulo = DialogoClaveAutorizacion::ArticuloDe(item);
        const QString motivo = DialogoClaveAutorizacion::MotivoDe(item);
        // Eleven values: the first four feed the existence test, the other seven the insert. Type,
        // identifier, article and reason therefore appear twice and must stay equal in both
        // halves, or the test would look for another row than the one inserted.
        ejecutar(
            db, {QStringLiteral("IF NOT EXISTS (SELECT * FROM MA_CLAVEPIN WHERE TC = ? AND IDCOMPROBANTE = ? "
                                "AND IDARTICULO = ? AND MOTIVO = ?) INSERT INTO MA_CLAVEPIN "
                                "(FECHASOLICITUD,HORASOLICITUD,TC,IDCOMPROBANTE,IDARTICULO,MOTIVO,Mensaje_1,"
                                "Autorizado) VALUES (?,?,?,?,?,?,?,0)"),
                 {Valor(d.TC), Valor(d.IdComprobante), Valor(articulo), Valor(motivo),
                  Valor(FechaClave(ahora)), Valor(HoraClave(ahora)), Valor(d.TC), Valor(d.IdComprobante),
                  Valor(articulo), Valor(motivo), Valor(DialogoClaveAutorizacion::MensajeDe(item))}});
    }
}

} // namespace

void DialogoClaveAutorizacion::EnviarSolicitud(DB_Dll &db, const QDateTime &ahora)
{
    // Stored before the message: a failing statement raises past it, so the operator is not told
    // of a request that was not saved.
    guardarSolicitudes(db, *this, ahora);
    (operador ? *operador : operadorSinFormulario())
        .Mensaje(QStringLiteral("Solicitud de Autorizacion enviada...!"), vbInformation,
                 QStringLiteral("Atencion!"));
}

void DialogoClaveAutorizacion::LeerRespuesta(DB_Dll &db)
{
    // Starts true and is only ever lowered in the loop: one item refused, pending or without a row
    // is enough to make the whole reading unauthorised.
    m_todosAutorizados = true;
    for (std::size_t i = 0; i < ListItems.size(); ++i) {
        ItemClave &item = ListItems[i];
        // After the loop this stays on the last item read.
        mItem = int(i);
        QString sql = QStringLiteral(
            "SELECT * FROM MA_CLAVEPIN WHERE TC = ? AND IDCOMPROBANTE = ? AND IDARTICULO = ? AND MOTIVO = ?");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(
            sql, rs, {Valor(TC), Valor(IdComprobante), Valor(ArticuloDe(item)), Valor(MotivoDe(item))});
        // The state is tested first, so that the end-of-rows test runs only on a recordset that
        // did open.
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const Valor autorizado = rs.Fields(QStringLiteral("Autorizado")).Value();
            // A null Autorizado counts as not authorised, the same as 0.
            if (!autorizado.esNull() && Valor::Val(autorizado.texto()) == 1) {
                item.Text = QStringLiteral("SI");
                item.SubItems[SubClave::Responsable] =
                    ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Usuario")).Value()).texto();
            } else {
                m_todosAutorizados = false;
                item.Text = QStringLiteral("NO");
            }
        } else {
            // No row was found, so the item's text stays as it was and only the overall result
            // drops.
            m_todosAutorizados = false;
        }
        // Closed on every pass, with or without a row, before the next item opens its own.
        db.CierraRecordset(rs);
    }
    // A list with nothing in it never counts as answered: only the manual code lets it through.
    if (ListItems.empty())
        m_todosAutorizados = false;
}

namespace {

// The name of the user whose ID is typed, when his row lets him authorise (Administrador or
// ADMINCENTRAL set); nothing otherwise. The ID is bound as a number: anything but digits names no one.
std::optional<QString> autorizanteDe(DB_Dll &db, const QString &id)
{
    // Nine digits at most keep the later toInt within range: 999999999 fits a 32-bit integer,
    // while ten digits could overflow it. An empty ID fails the match, so no query runs for it.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = id.trimmed();
    if (!digitos.match(t).hasMatch())
        return std::nullopt;
    QString sql = QStringLiteral("SELECT NOMBRE, Administrador, ADMINCENTRAL FROM TA_USUARIOS WHERE ID = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(t.toInt())});
    // Whether this is set is what tells Aceptar that the user may authorise; the name inside is
    // only what gets stored as USUARIO.
    std::optional<QString> r;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const auto marcado = [&rs](const char *columna) {
            try {
                return ModGlobal::BanderaUsuario(rs.Fields(QLatin1String(columna)).Value());
            } catch (const ErrorVB &) {
                return false; // a value that is no flag lets no one authorise
            }
        };
        // Either flag is enough, and ADMINCENTRAL is read only when Administrador is not set.
        if (marcado("Administrador") || marcado("ADMINCENTRAL"))
            r = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("NOMBRE")).Value()).texto();
    }
    db.CierraRecordset(rs);
    return r;
}

} // namespace

DialogoClaveAutorizacion::DialogoClaveAutorizacion()
{
    // Drawn at construction, so the PIN can be shown as soon as the dialog exists.
    sortearPIN();
}

void DialogoClaveAutorizacion::sortearPIN()
{
    // The upper bound is exclusive, so the range is 1000 to 9999 and each group has four digits
    // without padding.
    m_grupo1 = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    m_grupo2 = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    // The count belongs to the PIN, so a new PIN starts with all its answers left.
    m_errados = 0;
}

QString DialogoClaveAutorizacion::PIN() const
{
    // Groups 4821 and 1093 read "PIN: 4821-1093".
    return QStringLiteral("PIN: ") + m_grupo1 + u'-' + m_grupo2;
}

bool DialogoClaveAutorizacion::Aceptar(DB_Dll &db, const QString &ClaveP1, const QString &ClaveP2,
                                       const QString &ClaveP3, const QDateTime &ahora)
{
    // Rests on the last LeerRespuesta: the typed values are not looked at, and the database is not
    // asked again.
    if (m_todosAutorizados) {
        OK = true;
        return true;
    }
    const std::optional<QString> autorizante = autorizanteDe(db, ClaveP1);
    const QString esperada = ModGlobal::CalculaClaveAutorizacion(m_grupo1, m_grupo2);
    // The two code groups are compared as typed, without trimming, unlike the user ID: a stray
    // blank in either makes the answer wrong. The hyphen is added here, so the operator types only
    // the groups.
    const bool codigoBien = esperada.compare(ClaveP2 + u'-' + ClaveP3, Qt::CaseInsensitive) == 0;
    // An unknown authoriser and a wrong code are refused alike, with the same message and the same
    // count against the PIN.
    if (!autorizante || !codigoBien) {
        OK = false;
        // Each refusal goes to the action log (with the workstation and the user); the answer's code
        // never does. A PIN that took its last wrong answer is spent: a new one is drawn.
        ++m_errados;
        // Kept before sortearPIN can replace the groups: the log and the message must both name
        // the PIN that was refused.
        const QString pinRechazado = m_grupo1 + u'-' + m_grupo2;
        // The typed ID is the last argument put in, so a percent mark inside it is not taken for a
        // placeholder by a later one. It is cut to 20 characters.
        ModGlobal::RegistraAccionComprobante(
            TC, IdComprobante, QString(), false, false, false,
            QStringLiteral("AUTORIZACION RECHAZADA: PIN %1, respuesta %2 de %3, autorizante '%4'")
                .arg(pinRechazado)
                .arg(m_errados)
                .arg(RespuestasPorPIN)
                .arg(ClaveP1.trimmed().left(20)),
            QString(), true);
        QString texto = QStringLiteral("Error en la Clave o faltan autorizaciones");
        // The count was raised above, so the first and second wrong answers leave the PIN standing
        // and the third replaces it.
        if (m_errados >= RespuestasPorPIN) {
            // Must come before the text is built: PIN() below has to read the new groups, while
            // pinRechazado still holds the old ones.
            sortearPIN();
            texto += QStringLiteral("\r\nEl PIN %1 ya no se acepta: recibió %2 respuestas erradas. Lea al "
                                    "supervisor el nuevo %3")
                         .arg(pinRechazado)
                         .arg(RespuestasPorPIN)
                         .arg(PIN());
        }
        (operador ? *operador : operadorSinFormulario())
            .Mensaje(texto, vbInformation, QStringLiteral("Atencion"));
        return false;
    }
    {
        // The block ends the transaction's life before the answers are read again. The commit is
        // its last step, so a raise from either statement skips it.
        ADODB::Transaccion tx(db.gCnn());
        // Requests never sent get their rows first; the update that follows can only mark rows
        // that exist.
        guardarSolicitudes(db, *this, ahora);
        // Neither article nor reason is in the condition: one right answer authorises all the
        // document's rows, including any left from an earlier request.
        ejecutar(db,
                 {QStringLiteral("UPDATE MA_CLAVEPIN SET USUARIO = ?, FECHA = ?, HORA = ?, AUTORIZADO = 1, "
                                 "MENSAJE_2 = 'AUTORIZACION MANUAL' WHERE TC = ? AND IDCOMPROBANTE = ? "),
                  {Valor(*autorizante), Valor(FechaClave(ahora)), Valor(HoraClave(ahora)), Valor(TC),
                   Valor(IdComprobante)}});
        tx.commit();
    }
    // Brings the list up to date with the rows just committed, so the items show "SI" and the
    // authoriser's name. OK is set only once this has come back.
    LeerRespuesta(db);
    OK = true;
    return true;
}

bool ClaveAutorizacion(const QString &TC, const QString &SucNroLetra, const DocumentoVenta &documento,
                       int filaActual, const QString &mMotivoAutorizacion,
                       const DialogoClaveAutorizacion::Mostrar &mostrar,
                       const std::function<QDateTime()> &FechaServidor)
{
    // For other types the answer is true at once, without a dialog, even when lines carry policy
    // codes.
    if (!ToziJix2::EstaEnLista(Valor(TC.trimmed()), {QStringLiteral("FC"), QStringLiteral("ND"),
                                                     QStringLiteral("RM"), QStringLiteral("FP")}))
        return true;
    bool hayLineas = false;
    for (const LineaArticuloVenta &l : documento.articulos)
        hayLineas = hayLineas || !l.codigoPolitica.isEmpty();
    if (!hayLineas && mMotivoAutorizacion.trimmed().isEmpty())
        return true;

    // A fresh dialog per call, without an operator: its messages go to operadorSinFormulario()
    // unless the callback sets one.
    DialogoClaveAutorizacion d;
    d.View = 3;
    d.ColumnHeaders = {{QStringLiteral("Autorizado"), 7},
                       {QStringLiteral("Fecha Hora"), 15},
                       {QStringLiteral("Motivo"), 5},
                       {QStringLiteral("Mensaje"), 18},
                       {QStringLiteral("T.C."), 4},
                       {QStringLiteral("Nro.Comprobante"), 23},
                       {QStringLiteral("Articulo"), 14},
                       {QStringLiteral("Descripcion"), 17},
                       {QStringLiteral("Responsable autorizacion/rechazo"), 51},
                       {QStringLiteral("Fecha Hora"), 17}};
    int numero = 0;
    // Adds one pending request and makes it the current item. The keys run "A 1", "A 2" in the
    // order of the calls.
    const auto agregar = [&](const QString &motivo, const QString &articulo, const QString &descripcion) {
        ItemClave item;
        item.Key = QStringLiteral("A ") + QString::number(++numero);
        item.Text = QStringLiteral("NO");
        const QDateTime servidor = FechaServidor ? FechaServidor() : ModGlobal::FechaServidor();
        // Two clocks in one text: the server's date and time, then this machine's time, as in
        // "05/03/2024 10:15:00 10:14:58".
        item.SubItems[SubClave::FechaHora] = servidor.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + u' ' +
                                             Reloj::ahora().time().toString(QStringLiteral("HH:mm:ss"));
        item.SubItems[SubClave::Motivo] = motivo;
        item.SubItems[SubClave::Mensaje] = TextoMotivo(motivo);
        item.SubItems[SubClave::TC] = TC;
        item.SubItems[SubClave::Comprobante] = SucNroLetra;
        item.SubItems[SubClave::Articulo] = articulo;
        item.SubItems[SubClave::Descripcion] = descripcion;
        d.ListItems.push_back(item);
        d.mItem = int(d.ListItems.size()) - 1;
    };
    // The discount reason must match whole, while the credit reason need only be contained. With
    // reason "02" and two coded lines the list holds three items: the credit request first,
    // without an article, then one per line.
    if (!igual(mMotivoAutorizacion, QLatin1String(MotivoDescuento))) {
        if (mMotivoAutorizacion.contains(QLatin1String(MotivoCredito), Qt::CaseInsensitive))
            agregar(QLatin1String(MotivoCredito), QString(), QString());
        for (const LineaArticuloVenta &l : documento.articulos)
            if (!l.codigoPolitica.isEmpty())
                agregar(l.codigoPolitica, l.codigo.trimmed(), l.descripcion.trimmed());
    } else {
        // The line being priced, its code and description as typed (none on a row without an article).
        QString articulo, descripcion;
        // When no line sits at the current row, both texts stay empty and the request is still
        // added, stored under the blank article.
        for (const LineaArticuloVenta &l : documento.articulos)
            if (l.fila == filaActual) {
                articulo = l.codigo;
                descripcion = l.descripcion;
            }
        agregar(QLatin1String(MotivoDescuento), articulo, descripcion);
    }
    // Set before the dialog is shown, because its buttons use both as the key of the request rows.
    d.TC = TC;
    d.IdComprobante = SucNroLetra;
    // Without a callback nobody can answer, OK keeps its initial false and the document is
    // refused.
    if (mostrar)
        mostrar(d);
    return d.OK;
}

// ---- Overdue documents ---------------------------------------------------------------------------

QString LineaVencido(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                     const Valor &Importe)
{
    // Type "FC", point of sale "0001", number "00001234" and letter "A" start the line as "FC
    // 0001-00001234A $ ".
    return TC + u' ' + Sucursal + u'-' + Numero + Letra + QStringLiteral(" $ ") +
           ToziJix2::Rellena(Importe.textoNoNulo(), 14);
}

namespace {

// Serves any of the input structures that has an operador pointer. It returns a reference, so the
// operator must outlive the call.
template <class Entrada> OperadorGrabacion &operadorDe(const Entrada &e)
{
    return e.operador ? *e.operador : operadorSinFormulario();
}

} // namespace

bool FiltroCptesVencidos(const EntradaVencidos &e)
{
    bool resultado = false;
    try {
        if (!e.mNoFacturaVencidos)
            return false;
        DB_Dll *db = e.principal ? e.principal : &gDB_Dll();
        // The point-of-sale server is read only when it is given, open and switched on; otherwise
        // the main database is.
        if (e.servidorTPV && e.servidorTPV->gOpenFlag && e.gUsaServidorTPV) {
            // The final-consumer account is skipped only on this branch; on the main database it
            // is looked up like any other account.
            if (igual(e.Cuenta.trimmed(), e.CuentaConsumidorFinal.trimmed()))
                return false;
            db = e.servidorTPV;
        }
        // The server is asked for its date only when the caller gave no valid one.
        const QDate hoy = e.Hoy.isValid() ? e.Hoy : ModGlobal::FechaServidor().date();
        ADODB::Recordset rs;
        KD_ComprobantesVencidos(db->gCnn(), e.TC, e.Cuenta, ToziJix2::FormatoCodigo(e.Vendedor, 4),
                                ToziJix2::FormatoCodigo(e.Condicion, 4), hoy, rs);
        QString lista;
        int lineas = 0;
        const auto campo = [&rs](const char *nombre) {
            return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(nombre)).Value()).texto();
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            lista += LineaVencido(campo("TC"), campo("Sucursal"), campo("Numero"), campo("Letra"),
                                  rs.Fields(QStringLiteral("Importe")).Value()) +
                     QStringLiteral("\r\n");
            // The tenth line is already in the list when the loop stops, so the note follows it.
            if (++lineas == 10) {
                lista += QStringLiteral("\r\nSe muestran los 10 primeros...");
                break;
            }
        }
        // Closed before the box is shown, so the recordset is not held open while the operator
        // reads.
        db->CierraRecordset(rs);
        if (!lista.isEmpty()) {
            operadorDe(e).Mensaje(
                QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:\r\n") + lista,
                vbInformation, QStringLiteral("Atención"));
            // Set after the box: if telling the operator raises, the result stays false.
            resultado = true;
        }
    } catch (const std::exception &) {
        // A list that cannot be read warns of nothing: the sale goes on as without overdue documents.
    }
    return resultado;
}

// ---- Credit limit at the save ---------------------------------------------------------------------

bool FiltroCreditoExcedido(const EntradaCreditoFiltro &e, ADODB::Sentencia &SqlCreditoExcedido,
                           bool &mErrorValidacion)
{
    // Both outputs are cleared first, so an early return leaves no statement or refusal from an
    // earlier call.
    SqlCreditoExcedido = {};
    mErrorValidacion = false;
    const QString tc = e.TC.trimmed();
    // A shorter list than ClaveAutorizacion's: "ND" is not checked here. For types outside it the
    // credit rule does not run at all, and neither do its notices.
    if (!(igual(tc, QStringLiteral("RM")) || igual(tc, QStringLiteral("FP")) ||
          igual(tc, QStringLiteral("FC"))))
        return true;
    // A copy, because the rule takes the account by modifiable reference and the inputs are
    // constant.
    QString cuenta = e.Cuenta;
    if (!e.CreditoExcedido || !e.CreditoExcedido(cuenta))
        return true;
    const QString condicion = ToziJix2::FormatoCodigo(e.Condicion.trimmed(), 4);
    const Valor valor = e.DiasCondicion ? e.DiasCondicion(condicion)
                                        : diasCondicion(condicion, QStringLiteral("IDCOND_CPRA_VTA"));
    const qint64 dias = ToziJix2::TextoAEntero(ToziJix2::ValorNoNulo(valor).textoNoNulo());
    // Yes lets the save go on and leaves the audit row to be written with it; any other answer
    // stops the save and builds no row.
    const auto preguntar = [&] {
        const int r = operadorDe(e).Mensaje(
            QStringLiteral(
                "Credito Excedido!!!!\r\n\r\nEl sistema le permitira continuar, generando un informe para "
                "su posterior auditoria...\r\n\r\n-Desdea continuar...?"),
            vbYesNo + vbQuestion, QStringLiteral("Aviso al Operador!"));
        if (r == vbYes)
            SqlCreditoExcedido = SentenciaCreditoExcedido(e.Ahora, tc, e.IdComprobante, e.Usuario);
        else
            mErrorValidacion = true;
    };
    // The order of the cases decides. With 0 or 1 days the operator is asked, even under the key
    // policy. With 30 days the key policy passes silently, else the notice-only setting asks, else
    // the save is refused.
    if (dias < 2) {
        preguntar();
    } else if (e.gPideClaveLimiteCredito) {
        // the authorisation requests cover the credit
    } else if (e.mLimiteCreditoSoloAviso) {
        preguntar();
    } else {
        operadorDe(e).Mensaje(QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!"),
                              vbInformation, QStringLiteral("Aviso al Operador!"));
        mErrorValidacion = true;
    }
    return !mErrorValidacion;
}

bool CreditoDelDocumento(GrabacionVentas &g, QString &Cuenta, bool modificacion, bool validando)
{
    // Cleared before the early return, so a modification does not carry the findings of an earlier
    // evaluation.
    g.mCredito = ResultadoCredito();
    if (modificacion)
        return false;
    DocumentoVenta &d = g.documento;
    EntradaCuentaCredito e;
    e.vendedor = d.encabezado.vendedor;
    // A document without a date leaves the field at its default.
    if (d.encabezado.fecha)
        e.fecha = d.encabezado.fecha->toString(QStringLiteral("dd/MM/yyyy"));
    e.mTotal = d.totales.total;
    e.mTotalCobrado = d.totales.cobrado;
    e.mLimiteSinCheques = g.mLimiteSinCheques;
    e.politica = ModGlobal::gPideClaveLimiteCredito;
    ResultadoCredito r = EvaluaCredito(Cuenta, e, g.credito);
    OperadorGrabacion &operador = g.Operador();
    for (const AvisoCredito &a : r.avisos) {
        // Done before the notice is told, and also when the notice itself is held back.
        if (a.cierraCartel)
            CierraCartelCredito(g.credito);
        // Only a notice under the key policy, during a validation by program, is held back; either
        // condition alone still shows it.
        if (!(a.conPolitica && validando))
            operador.Mensaje(a.texto, vbInformation + vbOKOnly, TituloAvisoCredito);
    }
    // Only ever set here: a rule that finds no reason leaves the document's earlier one in place.
    if (r.motivoCredito)
        d.motivoAutorizacion = MotivoAutorizacionCredito;
    // Taken before r is moved into g.mCredito, so nothing is read from r afterwards.
    const bool excedido = r.excedido;
    g.mCredito = std::move(r);
    return excedido;
}

bool FiltroCreditoExcedido(GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido, bool &mErrorValidacion)
{
    const DocumentoVenta &d = g.documento;
    OperadorGrabacion &operador = g.Operador();
    EntradaCreditoFiltro e;
    e.TC = d.encabezado.tipoBase;
    e.Cuenta = d.cliente.cuenta;
    e.Condicion = d.condiciones.condicionVenta;
    // Point of sale "0001", number "00001234" and letter "A" give "000100001234A".
    // ValidacionesPrevias joins the key of the authorisation requests in the same way, and the two
    // must agree for their MA_CLAVEPIN rows to share one identifier.
    e.IdComprobante = (d.numero.sucursal + d.numero.numero + d.numero.letra).trimmed();
    e.mLimiteCreditoSoloAviso = g.mLimiteCreditoSoloAviso;
    e.gPideClaveLimiteCredito = ModGlobal::gPideClaveLimiteCredito;
    e.Usuario = ModGlobal::gUsuarioLogeado;
    e.Ahora = Reloj::ahora();
    // Holds the save by reference: running the filter also changes g.mCredito and may change the
    // document's reason. DiasCondicion is left unset, so the condition's days come from the main
    // database.
    e.CreditoExcedido = [&g](QString &cuenta) {
        return CreditoDelDocumento(g, cuenta, g.mModificaCpteGrabado, g.mValidandoDocumento);
    };
    e.operador = &operador;
    // Comes after the fields are filled, because it looks at the structure as it stands at this
    // point.
    Servicios::exigir("EntradaCreditoFiltro", sinLlenar(e));
    return FiltroCreditoExcedido(e, SqlCreditoExcedido, mErrorValidacion);
}

// ---- Pre-save checks ------------------------------------------------------------------------------

namespace {

// The document row of the identifier and type, its values bound: true when there is one, with the
// recordset left on it.
bool cpteCargado(const QString &id, const QString &tc, ADODB::Recordset &rs)
{
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(id), Valor(tc)});
    // A recordset just opened stands before its first row only when it is empty, so this tells
    // whether a row was found. It is left open for the caller.
    return !rs.Bof();
}

} // namespace

bool ValidacionesPrevias(const DocumentoVenta &d, const EntradaPrevias &e, ADODB::Recordset &mLrcsFormulario,
                         QString &Mensaje)
{
    // No check returns early: each failure overwrites the message of the one before. With a zero
    // number and a foreign currency on a fiscal printer, the operator reads only about the
    // currency.
    Mensaje.clear();
    const QString tc = e.TC.trimmed();
    const QString id = (d.numero.sucursal + d.numero.numero + d.numero.letra).trimmed();
    const auto cfg = [&](const QString &clave) { return e.Cfg ? e.Cfg(clave) : QString(); };

    // Runs first and whatever the later checks find, so the operator may be asked to authorise a
    // document that is then refused for another reason.
    if (e.ClaveAutorizacion && !e.ClaveAutorizacion(e.TC, id))
        Mensaje = QStringLiteral(
            "Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder grabar el "
            "comprobante!!");
    if (ToziJix2::TextoAMoneda(d.numero.numero) == Moneda())
        Mensaje = QStringLiteral("Debe informar el numero");
    const QString depositoDefault = cfg(QStringLiteral("DEPOSITODEFAULT"));
    // The setting is needed only when the document names no warehouse of its own.
    if (d.encabezado.deposito.isEmpty() && depositoDefault.trimmed().isEmpty())
        Mensaje = QStringLiteral("Debe configurar el Deposito por Omision");
    if (e.mMotivoStockDefault.trimmed().isEmpty())
        Mensaje = QStringLiteral("Debe configurar el Motivo de Stock por Omision");
    if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("@Admin_V_TA_DEPOSITO"), depositoDefault,
                                      QStringLiteral("IdDeposito"), nullptr, Valor(8), QString())) {
        // Asked only when the default warehouse is not in the table; a user with warehouses of his
        // own passes without it.
        const QString propios = e.ObtieneDepositosUsuario ? e.ObtieneDepositosUsuario() : QString();
        if (propios.trimmed().isEmpty())
            Mensaje = QStringLiteral("Debe dar de Alta el Deposito ") +
                      cfg(QStringLiteral("DepositoDefault")) + QStringLiteral(" Desde Tablas");
    }
    // The setting may carry quotes: "'01'" is looked up as 01. The message below shows it as
    // configured.
    const QString motivo = QString(e.mMotivoStockDefault).remove(u'\'').trimmed();
    if (!ModGlobal::AbreTablaPorCampo(QStringLiteral("V_TA_MOTIVOSTOCK"), motivo,
                                      QStringLiteral("IdMotivoStock"), nullptr, Valor(8), QString()))
        Mensaje = QStringLiteral("Debe dar de Alta el Motivo de Stock ") + e.mMotivoStockDefault +
                  QStringLiteral(" Desde Tablas");
    if (e.esElectronica) {
        // The type is looked up in its converted code form, while the message shows it as the
        // caller gave it.
        if (cpteCargado(id, ToziJix2::CodigoTipoComprobante(tc), mLrcsFormulario)) {
            operadorDe(e).DescartaNumero();
            Mensaje = QStringLiteral("El comprobante ") + e.TC + u' ' + id +
                      QStringLiteral(" ya fue cargado, vuelva intentarlo cambiando el numero de comprobante");
        }
    }
    // The 28 characters are exactly the length of this prefix, so whatever follows the colon is
    // ignored.
    if (igual(e.LblDestinoDefault.left(28), QStringLiteral("Destino: Controlador Fiscal:")) &&
        e.mNroMoneda > 1)
        Mensaje = QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, "
                                 "deberá elegir la moneda Pesos");
    return Mensaje.isEmpty();
}

bool ValidacionesPrevias(const GrabacionVentas &g, QString &Mensaje)
{
    const DocumentoVenta &d = g.documento;
    OperadorGrabacion &operador = g.Operador();
    EntradaPrevias e;
    e.TC = d.encabezado.tipoBase;
    e.esElectronica = g.mEsElectronica;
    e.mMotivoStockDefault = g.mMotivoStockDefault;
    // The document counts currencies from 0 and the check from 1: index 0 becomes 1 and passes the
    // fiscal test, index 1 becomes 2 and fails it.
    e.mNroMoneda = d.condiciones.indiceMoneda + 1;
    e.LblDestinoDefault = g.mLblDestinoDefault;
    // Without stock settings, or without a reader in them, Cfg stays empty for the test of
    // required services below.
    e.Cfg = g.descarga && g.descarga->cfg ? g.descarga->cfg : LectorCfg();
    e.ObtieneDepositosUsuario = g.ObtieneDepositosUsuario;
    // The requests of the document being saved: its lines and the row it was built at.
    e.ClaveAutorizacion = [&operador, &d](const QString &tc, const QString &id) {
        return operador.ClaveAutorizacion(d, tc, id);
    };
    e.operador = &operador;
    Servicios::exigir("EntradaPrevias", sinLlenar(e));
    // Local to this call: the row found serves only the test for a stored number and is dropped on
    // return.
    ADODB::Recordset almacenado;
    return ValidacionesPrevias(d, e, almacenado, Mensaje);
}

bool ValidaCondCpraFinal(const QString &TC, const QString &CondVta, bool &lHayError,
                         const EntradaCondicionFinal &e)
{
    // The exemptions run from here down and the first that applies ends the check, so the
    // condition's days are not even read for this one.
    if (e.mGeneracionQuenda)
        return true;
    const Valor dias = e.DiasCondicion ? e.DiasCondicion(CondVta)
                                       : diasCondicion(CondVta, QStringLiteral("IdCond_Cpra_Vta"));
    // Any number of days other than 0 counts as credit and needs no payment now.
    if (Valor::Val(ToziJix2::ValorNoNulo(dias).textoNoNulo()) != 0)
        return true;
    if (e.mTienePagos)
        return true;
    if (ToziJix2::EstaEnLista(Valor(TC.trimmed()),
                              {QStringLiteral("RM"), QStringLiteral("NP"), QStringLiteral("PR"),
                               QStringLiteral("NC"), QStringLiteral("NCFP"), QStringLiteral("REC")}))
        return true;
    // Both must hold: a delivery note applied from another point of sale is not exempt.
    if (igual(e.lblTC.trimmed(), QStringLiteral("RM")) &&
        igual(e.AP_SUCURSAL.trimmed(), QStringLiteral("9999")))
        return true;
    if (e.mPasoGrabacion && e.gMaderera)
        return true;
    operadorDe(e).Mensaje(
        QStringLiteral("Segun condición de venta informada, deberá Ingresar los Medios de Pago"),
        vbInformation, QStringLiteral("Atención"));
    // Only ever raised here: a passing check leaves the flag untouched, so the caller must clear
    // it beforehand.
    lHayError = true;
    return false;
}

bool ValidaCondCpraFinal(const DocumentoVenta &d, const QString &TC, const QString &CondVta, bool &lHayError,
                         OperadorGrabacion &operador)
{
    // DiasCondicion stays unset, so the days come from the main database.
    EntradaCondicionFinal e;
    e.mGeneracionQuenda = d.banderas.enAnalisisPresentacion;
    e.mTienePagos = d.totales.tienePagos;
    e.mPasoGrabacion = d.banderas.pasoGrabacion;
    e.gMaderera = ModGlobal::gMaderera;
    e.lblTC = d.encabezado.tipoAplicado;
    e.AP_SUCURSAL = d.aplicado.sucursal;
    e.operador = &operador;
    return ValidaCondCpraFinal(TC, CondVta, lHayError, e);
}

QString LotesReales(const QString &LoteSerieNVO, const QString &CantidadesNvo)
{
    QString resultado;
    // Walks both lists by the same position, from 1. Lots A, B and C with quantities 2, 0 and 1
    // give A and C, each in its code form, with ";" between them. The first blank item ends the
    // walk, so lots after a gap are not read.
    for (int i = 1;; ++i) {
        const QString item = ClsCmnCptes::ExtraeSerieLote(LoteSerieNVO, i);
        if (item.trimmed().isEmpty())
            return resultado;
        const qsizetype marca = item.indexOf(QChar(0xFF), 0, Qt::CaseInsensitive);
        // Tested before the quantity, so an item without its marker raises even when its quantity
        // is 0.
        if (marca < 0)
            throw ErrorVB(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"),
                          QStringLiteral("LotesReales"));
        const QString lote =
            ToziJix2::FormatoCodigo(item.left(marca).trimmed(), ToziJix2::AnchoCodigoArticulo);
        const QString cantidad = ClsCmnCptes::ExtraeSerieLote(CantidadesNvo, i);
        // Only zero drops a lot; a negative quantity keeps it.
        if (ToziJix2::TextoANumero(cantidad) != 0) {
            // The separator goes in front of the second and later lots kept, so skipped lots leave
            // no empty places and the result neither starts nor ends with ";".
            if (!resultado.isEmpty())
                resultado += u';';
            resultado += lote;
        }
    }
}

void AbrirRecordset(const QString &lTablaActiva, ADODB::Recordset &mLrcsFormulario)
{
    // The handler turns the operator's answer in the error box into the number by which the trap
    // decides what to do next.
    ModGlobal::TrampaErrores t(QStringLiteral("Abrir Recordser"),
                               [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
                               });
    t.paso([&] {
        // Built inside the step, so a retry starts from fresh text. The table name is joined in
        // because a statement cannot bind it as a value.
        QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + lTablaActiva;
        gDB_Dll().AbrirRecordset(sql, mLrcsFormulario, nullptr, ADODB::adOpenForwardOnly,
                                 ADODB::adLockReadOnly, -1, true);
    });
}

} // namespace Ventas
