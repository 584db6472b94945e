/*
 * Fills the print work table AUX_MV_CPTE with the rows of the requested documents, for one user
 * key. A run reads its settings and lists, picks the logo, builds the selection query, clears the
 * user's earlier rows unless asked to keep them, and then prepares each document and runs its
 * steps. The steps share the current type, the current document and the single-task filter as
 * members, so these must be set before a step runs. Database work goes through one error trap that
 * remembers the first error and carries on, so a run can end incomplete; the operator is then told
 * once, at the end. The free function at the bottom wraps this for callers that pass separate
 * arguments.
 */
#include "output/printwork/genera_auxiliar.h"

#include "db/db_dll.h"
#include "document/servicios/impresora_comprobante.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/reports/importe_letras.h"
#include "platform/regional.h"
#include "platform/sql/sqldialecto.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/constructores.h"
#include "util/soporte.h"

#include <cmath>

namespace PrintWork {

namespace {

// Name under which the trap of the run is set up.
const QString Rutina = QStringLiteral("GeneraAuxiliarComprobantes");
const QString Titulo = QStringLiteral("Aviso al operador");

// Ignores case but not blanks: "si" equals "SI", while " SI" does not unless the caller trims it
// first.
bool es(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool esUno(const QString &a, std::initializer_list<const char *> lista)
{
    for (const char *b : lista)
        if (es(a, b))
            return true;
    return false;
}

QString ajuste(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave));
}

// A setting that is on: "SI" without regard to case, trimmed when `recortado`.
bool encendido(const char *clave, bool recortado)
{
    const QString v = ajuste(clave);
    return es(recortado ? v.trimmed() : v, "SI");
}

// The leading number of a text, 0 when it has none: what a bound of a range compares.
Valor numeroInicial(const QString &texto)
{
    // Text that starts with no number becomes the integer 0, so an empty complement in the request
    // bounds the range at 0.
    const QString n = Regional::numeroInicial(texto);
    bool ok = false;
    const double v = n.toDouble(&ok);
    if (!ok)
        return Valor(qint64(0));
    // Whole values are bound as integers and others as doubles: "12" gives the integer 12, "1.5"
    // stays 1.5. The limit 9e15 lies just below 2^53, under which a double holds every whole
    // number exactly.
    if (v == std::floor(v) && std::fabs(v) < 9e15)
        return Valor(qint64(v));
    return Valor(v);
}

// For 3 it gives "?, ?, ?". The count must match the values bound for the IN list.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The conversion is not checked here, since the IDs have already passed listaDeIds.
QList<Valor> enteros(const QStringList &ids)
{
    QList<Valor> v;
    for (const QString &id : ids)
        v << Valor(id.toLongLong());
    return v;
}

QList<Valor> textos(const QStringList &codigos)
{
    QList<Valor> v;
    for (const QString &c : codigos)
        v << Valor(c);
    return v;
}

// The list read as whole numbers that fit an ID; nullopt when it is anything else.
std::optional<QStringList> listaDeIds(const QString &lista)
{
    // Being whole numbers is not enough: "99999999999999999999" has only digits but does not fit
    // 64 bits. One such value rejects the whole list rather than being left out of it.
    auto ids = SqlDialecto::valoresDeLista(lista, SqlDialecto::ListaDeValores::Enteros);
    if (!ids)
        return std::nullopt;
    for (const QString &id : *ids) {
        bool ok = false;
        id.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ids;
}

} // namespace

GeneracionAuxiliar::GeneracionAuxiliar(DB_Dll &db) : m_db(db)
{
}

// Starts with a blank so that it can follow a table name directly. Its three placeholders are
// filled by ValoresFiltro in the same order, so the two must change together.
QString GeneracionAuxiliar::FiltroDocumento()
{
    return QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
}

QList<Valor> GeneracionAuxiliar::ValoresFiltro() const
{
    return {Valor(tc), Valor(doc.IdComprobante), doc.IdComplemento};
}

// Needs the trap that Correr sets up, so no step may run before it. A false result means the
// action did not complete, and callers use it to skip the row they were building.
bool GeneracionAuxiliar::Sentencia(const std::function<void()> &accion)
{
    return m_trampa->paso(accion);
}

bool GeneracionAuxiliar::InsertaFila(QList<std::pair<QString, Valor>> columnas)
{
    // An empty text is stored as empty text, never as NULL.
    for (auto &[columna, valor] : columnas)
        if (valor.tipo() == Valor::Tipo::String && valor.texto().isNull())
            valor = Valor(QStringLiteral(""));
    // Each prepend goes in front of the last, so the row starts with Usuario, TC, IdComprobante
    // and IdComplemento, followed by the caller's columns. Steps therefore pass only their own
    // columns.
    columnas.prepend({QStringLiteral("IdComplemento"), doc.IdComplemento});
    columnas.prepend({QStringLiteral("IdComprobante"), Valor(doc.IdComprobante)});
    columnas.prepend({QStringLiteral("TC"), Valor(tc)});
    columnas.prepend({QStringLiteral("Usuario"), Valor(ClaveUsuario)});
    return Sentencia([&] { PrintWork::InsertaFila(m_db.gCnn(), columnas); });
}

// Gives an empty list for no rows, for no recordset and for a failed read alike. A caller cannot
// tell these apart from the result; only the trap knows of the failure.
QList<GeneracionAuxiliar::Fila> GeneracionAuxiliar::LeeFilas(const QString &sql, const QList<Valor> &valores)
{
    QList<Fila> filas;
    Sentencia([&] {
        filas.clear();
        auto rs = m_db.gCnn().Execute(sql, valores);
        if (!rs)
            return;
        filas = FilaLeida::leer(*rs);
    });
    return filas;
}

// Reaches only rows already written for the current document by this user and program instance, so
// it has to run after the inserts. The column name becomes part of the SQL text, as a placeholder
// cannot stand for a name, and callers pass fixed names.
void GeneracionAuxiliar::ActualizaFilasDocumento(const QString &columna, const Valor &valor)
{
    Sentencia([&] {
        m_db.gCnn().Execute(
            QStringLiteral("UPDATE AUX_MV_CPTE SET %1 = ? WHERE USUARIO = ? AND INSTANCIA = ? "
                           "AND TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?")
                .arg(columna),
            {valor, Valor(ClaveUsuario), Valor(InstanciaPrograma()), Valor(tc), Valor(doc.IdComprobante),
             doc.IdComplemento});
    });
}

void GeneracionAuxiliar::CalculaLogo(const std::optional<QStringList> &ids)
{
    const QString t = tc.trimmed();
    const char *ajusteLogo = nullptr;
    const auto porTipo = [](const QString &tipo) -> const char * {
        if (esUno(tipo, {"FC", "NC", "ND", "FCE"}))
            return "PrintLogo_FC_NC_ND";
        if (esUno(tipo, {"FP", "NCFP"}))
            return "PrintLogo_Proforma";
        return nullptr;
    };
    if (esUno(t, {"FC", "NC", "ND", "FCE", "FP", "NCFP"})) {
        ajusteLogo = porTipo(t);
    } else if (es(t, "todo")) {
        // The first document of the list decides; any other type, or none, shows no logo.
        if (ids && !ids->isEmpty())
            Sentencia([&] {
                auto rs = m_db.gCnn().Execute(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE ID = ?"),
                                              {Valor(ids->first().toLongLong())});
                if (rs && !rs->Eof())
                    ajusteLogo = porTipo(rs->Fields(0).Value().textoNoNulo().trimmed());
            });
    } else {
        ajusteLogo = "PrintLogo_Otros";
    }
    // Two settings decide: the first whether there is a logo, the second where. An "FC" run with
    // PrintLogo_FC_NC_ND at "SI" and FORMULARIOS_LOGO_IZQUIERDA at "NO" ends as "CE".
    PosicionLogo = QStringLiteral("NO");
    if (ajusteLogo && encendido(ajusteLogo, true))
        PosicionLogo =
            encendido("FORMULARIOS_LOGO_IZQUIERDA", true) ? QStringLiteral("IZ") : QStringLiteral("CE");
}

// The list of document codes wins over the list of IDs, and that over the range. An empty result
// means that nothing is to be read, and it is also what a rejected list gives. The placeholders
// and `valores` are built side by side and must keep the same order.
QString GeneracionAuxiliar::SeleccionDocumentos(const PedidoImpresion &p,
                                                const std::optional<QStringList> &ids,
                                                const std::optional<QStringList> &codigos,
                                                QList<Valor> &valores)
{
    const QString base = QStringLiteral("SELECT * FROM V_MV_CPTE");
    if (!p.ListaIdComprobante.isEmpty()) {
        if (!codigos)
            return {};
        // The type comes first because its placeholder precedes the IN list.
        valores = QList<Valor>{Valor(tc)} + textos(*codigos);
        return base + QStringLiteral(" WHERE TC = ? AND IdComprobante IN (%1)").arg(marcas(codigos->size()));
    }
    if (!p.ListaID.trimmed().isEmpty()) {
        if (!ids)
            return {};
        if (es(tc, "todo")) {
            // The type of the document whose ID is the list: a list of several IDs names none.
            QString tipo;
            if (ids->size() == 1)
                Sentencia([&] {
                    auto rs =
                        m_db.gCnn().Execute(QStringLiteral("SELECT TOP 1 TC FROM V_MV_CPTE WHERE ID = ?"),
                                            {Valor(ids->first().toLongLong())});
                    if (rs && !rs->Eof())
                        tipo = rs->Fields(0).Value().textoNoNulo().trimmed();
                });
            // tc is a member, so the change holds for every later step and is handed back to the
            // caller by Correr. This query does not filter by type, hence the values are the IDs
            // alone.
            tc = tipo;
            valores = enteros(*ids);
            return base + QStringLiteral(" WHERE ID IN (%1)").arg(marcas(ids->size()));
        }
        valores = QList<Valor>{Valor(tc)} + enteros(*ids);
        return base + QStringLiteral(" WHERE TC = ? AND ID IN (%1)").arg(marcas(ids->size()));
    }
    // The parts join into the stored code: "0001", "00001234" and "A" give "000100001234A", the
    // layout PreparaDocumento cuts apart again.
    const QString desde = (p.Sucursal + p.Numero + p.Letra).trimmed();
    const QString hasta = (p.UltSucursal + p.UltNumero + p.UltLetra).trimmed();
    // Both ends empty select no document.
    if (desde.isEmpty() && hasta.isEmpty())
        return {};
    QString sql = base + QStringLiteral(" WHERE TC = ? AND (IDCOMPROBANTE >= ? AND IDCOMPLEMENTO >= ?) ");
    valores = {Valor(tc), Valor(desde), numeroInicial(p.IdComplemento)};
    // Without an upper end the lower one serves as both bounds, which narrows the range to that
    // single code and complement.
    if (hasta.isEmpty()) {
        sql += QStringLiteral(" AND (IDCOMPROBANTE <= ? AND IDCOMPLEMENTO <= ?) ");
        valores << Valor(desde) << numeroInicial(p.IdComplemento);
    } else {
        sql += QStringLiteral(" AND IDCOMPROBANTE <= ? AND IDCOMPLEMENTO <= ?");
        valores << Valor(hasta) << numeroInicial(p.UltIdComplemento);
    }
    return sql;
}

void GeneracionAuxiliar::PreparaDocumento(const FilaLeida &fila)
{
    // Starts from a fresh record so that a CAE or an amount text of the previous document cannot
    // remain when a step below finds nothing or fails.
    doc = Documento{};
    doc.Fila = fila;
    // Cut by position: 4 characters, then 8, then 1. A shorter code leaves the later parts short
    // or empty instead of failing.
    const QString id = doc.Campo("IdComprobante").textoNoNulo().trimmed();
    doc.Sucursal = id.mid(0, 4);
    doc.Numero = id.mid(4, 8);
    doc.Letra = id.mid(12, 1);
    doc.IdComprobante = doc.Sucursal + doc.Numero + doc.Letra;
    doc.IdComplemento = doc.Campo("IdComplemento");
    // 1. The CAE, of the invoice and note types only.
    if (esUno(tc, {"FC", "NC", "ND"}))
        Sentencia([&] {
            auto rs = m_db.gCnn().Execute(
                QStringLiteral("SELECT TOP 1 CAE FROM V_MV_CPTE_ELECTRONICOS WITH(NOLOCK) "
                               "WHERE TC = ? AND IDCOMPROBANTE = ?"),
                {Valor(tc), Valor(id)});
            if (rs && !rs->Eof())
                doc.CAE = rs->Fields(0).Value().textoNoNulo().trimmed();
        });
    // 2. The credit-invoice flag.
    Sentencia([&] {
        // Each numbered part has its own trapped step, so an error in one does not keep the next
        // from running.
        const qint64 codigo = ToziJix2::TextoAEntero(doc.Campo("CodCpteAfip").textoNoNulo());
        doc.FacturaCredito = QList<qint64>{201, 202, 203, 206, 207, 208, 211, 212, 213}.contains(codigo);
    });
    // 3. The currency.
    doc.Moneda = doc.Campo("Moneda").textoNoNulo();
    // A blank currency counts as "1", which leads to the "Pesos" branch below.
    if (doc.Moneda.trimmed().isEmpty())
        doc.Moneda = QStringLiteral("1");
    // 4. The amount in words, with the currency's name when it is not the peso.
    Sentencia([&] {
        const QString importe = doc.Campo("Importe").textoNoNulo();
        // Currency "2", for example, has its name looked up in TA_MONEDAS. If no row matches, the
        // amount is still put into words, with an empty currency name.
        if (ToziJix2::TextoAImporte(doc.Moneda) > Moneda(1)) {
            QString nombre;
            auto rs =
                m_db.gCnn().Execute(QStringLiteral("SELECT TOP 1 Descripcion FROM TA_MONEDAS WITH(NOLOCK) "
                                                   "WHERE LTRIM(RTRIM(Codigo)) = ?"),
                                    {Valor(ToziJix2::CodigoFormateado(doc.Moneda, 4).trimmed())});
            if (rs && !rs->Eof())
                nombre = rs->Fields(0).Value().textoNoNulo().trimmed();
            doc.ImporteEnLetras =
                ModGlobal::ImporteEnLetras(importe, Valor(), nombre, QStringLiteral("Centavos"));
        } else {
            doc.ImporteEnLetras = ModGlobal::ImporteEnLetras(importe, Valor(), QStringLiteral("Pesos"),
                                                             QStringLiteral("Centavos"));
        }
    });
}

// The inserting steps run in the order in which the sections should follow each other. The
// updating steps come last because they write into rows that must exist by then. A single-task run
// leaves out the header, article, concept and footer rows.
void GeneracionAuxiliar::CorrePasos()
{
    const bool todoElDocumento = idtarea.isEmpty();
    if (todoElDocumento)
        GeneraFilaEncabezado();
    GeneraFilaQR();
    GeneraFilasTareas();
    if (todoElDocumento)
        GeneraFilasInsumos();
    // Tested apart from the articles above, so it also applies to a single-task run of an "RM"
    // document.
    if (es(tc, "RM") && es(ajuste("RETAIL"), "SI"))
        GeneraFilasNPPendiente();
    if (todoElDocumento) {
        GeneraFilasOtrosConceptos();
        GeneraFilaPieDePagina();
    }
    // From here on nothing is inserted; the remaining steps copy document-wide texts into the rows
    // above.
    ActualizaImporteEnLetras();
    if (todoElDocumento)
        ActualizaEncabezado();
    ActualizaFormaDePago();
}

bool GeneracionAuxiliar::Correr(PedidoImpresion &p)
{
    // Clears what an earlier run on the same object left behind.
    m_primerError.reset();
    m_listaRechazada = false;
    // Only the first error is kept, as it is the one shown to the operator. Answering vbIgnore
    // lets the run continue past the failed step.
    m_trampa.emplace(Rutina, [this](const ErrorVB &e, const std::optional<QString> &) {
        if (!m_primerError)
            m_primerError = e;
        return vbIgnore;
    });
    idtarea = p.idtarea;
    LineasSeccion = p.LineasSeccion;
    ClaveUsuario = ModGlobal::ClaveEstacionImpresion().trimmed();
    tc = p.tc;

    // The lists, read once: a list that holds anything but its values selects nothing.
    std::optional<QStringList> ids, codigos;
    // When both lists are given only the codes are read, the same precedence SeleccionDocumentos
    // applies.
    if (!p.ListaIdComprobante.isEmpty()) {
        codigos = SqlDialecto::valoresDeLista(p.ListaIdComprobante, SqlDialecto::ListaDeValores::Textos);
        // A rejected list does not end the run. The selection comes back empty, the user's earlier
        // rows are still cleared unless they are to be kept, and the result is false.
        m_listaRechazada = !codigos;
    } else if (!p.ListaID.trimmed().isEmpty()) {
        ids = listaDeIds(p.ListaID);
        m_listaRechazada = !ids;
    }
    if (m_listaRechazada)
        Dialogos::MsgBox(QStringLiteral("La lista de comprobantes a imprimir no es válida: ") +
                             (p.ListaIdComprobante.isEmpty() ? p.ListaID : p.ListaIdComprobante),
                         vbOKOnly + vbExclamation, Titulo);

    // 1. The flags the steps read.
    Entregado = es(ajuste("entregado_mostrador"), "SI");
    OcultaHorasOT = es(ajuste("NoMostrarImportesEnOT"), "SI");
    // 2. The logo position.
    CalculaLogo(ids);
    // 3. The type in its stored form.
    tc = ToziJix2::CodigoTipoComprobante(tc);
    // 4. and 5. The documents.
    QList<Valor> valores;
    // Must follow the conversion of the type, which it binds as a value, and may itself replace
    // tc.
    const QString sql = SeleccionDocumentos(p, ids, codigos, valores);
    QList<Fila> documentos;
    if (!sql.isEmpty())
        documentos = LeeFilas(sql, valores);
    // 6. The user's earlier rows.
    if (!p.ConservarFilas)
        Sentencia([&] { BorraAuxiliarUsuario(m_db.gCnn(), ClaveUsuario); });
    // 7. and 8. Each document with its steps.
    for (const Fila &fila : documentos) {
        // Fills doc, which the steps read, so it has to come before them for every document.
        PreparaDocumento(fila);
        CorrePasos();
    }
    p.tc = tc;
    AvisaFallas();
    // No documents found is still a success; only a rejected list or a failed step makes the
    // result false.
    return !m_listaRechazada && Fallas() == 0;
}

void GeneracionAuxiliar::AvisaFallas()
{
    if (Fallas() > 0 && m_primerError)
        AvisaPreparacionIncompleta(Fallas(), *m_primerError);
}

// Builds one message from the number of failures and the first error, with its own wording for
// exactly one.
void AvisaPreparacionIncompleta(int fallas, const ErrorVB &primero)
{
    const QString cuantas = fallas == 1
                                ? QStringLiteral("1 instrucción no pudo ejecutarse")
                                : QStringLiteral("%1 instrucciones no pudieron ejecutarse").arg(fallas);
    // Both texts are filled in by a single arg call, so a "%1" or "%2" inside the error
    // description is left as it is.
    Dialogos::MsgBox(QStringLiteral("La preparación de la impresión quedó incompleta: %1.\r\n%2")
                         .arg(cuantas, primero.Description.trimmed()),
                     vbOKOnly + vbExclamation, Titulo);
}

} // namespace PrintWork

namespace ModGlobal {

// `tc` goes both ways: it is read as the requested type and overwritten with the type the run
// ended with.
void GeneraAuxiliarComprobantes(QString &tc, const QString &Sucursal, const QString &Numero,
                                const QString &Letra, const QString &IdComplemento,
                                std::int16_t LineasSeccion, const QString &UltSucursal,
                                const QString &UltNumero, const QString &UltLetra,
                                const QString &UltIdComplemento, const QString &ListaID,
                                const QString &ListaIdComprobante, const QString &idtarea,
                                const Valor &ConservarFilas, bool *Fallo)
{
    PrintWork::PedidoImpresion p;
    p.tc = tc;
    p.Sucursal = Sucursal;
    p.Numero = Numero;
    p.Letra = Letra;
    p.IdComplemento = IdComplemento;
    p.LineasSeccion = LineasSeccion;
    p.UltSucursal = UltSucursal;
    p.UltNumero = UltNumero;
    p.UltLetra = UltLetra;
    p.UltIdComplemento = UltIdComplemento;
    p.ListaID = ListaID;
    p.ListaIdComprobante = ListaIdComprobante;
    p.idtarea = idtarea;
    // Converted only after the empty and null checks, so a missing value means the earlier rows
    // are deleted.
    p.ConservarFilas = !ConservarFilas.esEmpty() && !ConservarFilas.esNull() && ConservarFilas.CBool();
    // A new object for each call, so no member state passes from one print request to the next.
    PrintWork::GeneracionAuxiliar run(gDB_Dll());
    const bool completa = run.Correr(p);
    tc = p.tc;
    // The pointer is optional; a caller that passes null does without the result. It reports the
    // opposite of Correr, true when the run was incomplete.
    if (Fallo)
        *Fallo = !completa;
}

} // namespace ModGlobal
