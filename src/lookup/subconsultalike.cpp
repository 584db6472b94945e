/*
 * Runs a text search on a table through the shared lookup object and copies the chosen values to
 * the caller. The overloads lead into subConsulta, which joins the mask's fixed condition with the
 * caller's filter, has Armador describe the search as a Busqueda, and only then shows its notice
 * and opens the lookup. gLib_ClsCons3() carries the state of the lookup: CampoDevuelto and
 * Parametros are set before ConsultaSearch, and ValorDevuelto and Valores are read after it. A
 * refused mask stops the search before the lookup opens.
 */
#include "lookup/subconsultalike.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"
#include "platform/sql/sqldialecto.h"
#include "platform/textos.h"
#include "platform/ui/dialogos.h"
#include "util/ajustes.h"
#include "util/errores.h"

#include <optional>

namespace ModGlobal {

namespace {

const QString TituloAviso = QStringLiteral("Aviso al Operador");

using Textos::igual;

bool ajusteSi(const QString &clave)
{
    return Ajustes::leer(clave, QStringLiteral("DATOS"), QStringLiteral(" "))
               .compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

// What one search does: the notice it shows first, whether a lookup follows, and that lookup.
struct Busqueda {
    QString aviso; // a notice shown before anything else, when not empty
    int icono = vbCritical;
    bool consultar = true; // false: the notice ends the search
    bool fijarResultado = true;
    QString campoDevuelto;
    QString sentencia;
    QList<Valor> valores;  // bound to the markers of sentencia, in order
    QStringList devueltos; // further columns, through the class's own collection
    bool coleccionPropia = false;
};

// The columns of a table's mask in the lookup class's mask file: its column list and first column
// ("*" and "" without a mask).
void columnasDeMascara(const QString &tabla, QString &campos, QString &primerCampo)
{
    // Needed because ArmaCamposConsultaArticulos puts "*" only into a blank list: old text left
    // here would pass for a mask's columns. A MascaraNoValida goes through to subConsulta, which
    // catches it.
    campos.clear();
    ArmaCamposConsultaArticulos(gLib_ClsCons3().gRutaMascaraConsultas, tabla, campos, primerCampo);
}

// Builds one statement per object: m_likes is never set back, so a second armar() would bind too
// many patterns. m_texto is the caller's own string, so a change to it is seen outside, while the
// condition is a private copy that the builders may extend or replace.
class Armador {
public:
    Armador(const QString &tablaConsulta, QString &texto, bool porCodigo, QString condicion)
        : m_tabla(tablaConsulta), m_texto(texto), m_porCodigo(porCodigo), m_condicion(std::move(condicion))
    {
        m_n = QString::number(Lib_ClsCons3::LimiteFilas());
    }

    Busqueda armar(const QString &tablaMascara)
    {
        // Must come first, since building the statement is what counts the markers. The client
        // search calls like() twice, so the loop adds the pattern twice.
        Busqueda b = armarSentencia(tablaMascara);
        // Every LIKE of one statement searches the same pattern.
        for (int i = 0; i < m_likes; ++i)
            b.valores << Condicion::Ligado(Valor(m_patron));
        return b;
    }

private:
    // " LIKE ?" with its escape character, the pattern a value bound to the marker: the operator's
    // text never becomes SQL syntax, and its wildcards are characters (see P()). The statements
    // call it in any order of evaluation: each of one statement gives the same pattern.
    QString like(const QString &patron)
    {
        m_patron = patron;
        ++m_likes;
        return QStringLiteral(" LIKE ?") + DB_Dll::EscapeLike;
    }

    Busqueda armarSentencia(const QString &tablaMascara)
    {
        // The choice goes by the mask's table, not by m_tabla: a search on STK_MA_ARTICULOS
        // arrives here as V_MA_ARTICULOS, while its FROM still names the stock table.
        if (igual(tablaMascara, "VT_CLIENTES") || igual(tablaMascara, "VT_CLIENTESvs"))
            return clientes();
        if (igual(tablaMascara, "VT_PROVEEDORES"))
            return proveedores();
        if (igual(tablaMascara, "V_MA_ARTICULOS"))
            return articulos();
        if (igual(tablaMascara, "MA_CONTACTOS"))
            return porMascara(QStringLiteral("MA_CONTACTOS"), QStringLiteral("idContacto"),
                              QStringLiteral("Contactos"),
                              QStringLiteral(" FROM MA_CONTACTOS  with(nolock) WHERE "),
                              QStringLiteral(" FROM MA_CONTACTOS  with(nolock) "));
        if (igual(tablaMascara, "MA_CUENTAS"))
            return porMascara(m_tabla, QStringLiteral("CODIGO"), QStringLiteral("Proveedores"),
                              QStringLiteral(" FROM ") + m_tabla + QStringLiteral("  with(nolock)   WHERE "),
                              QStringLiteral(" FROM ") + m_tabla + QStringLiteral("  with(nolock) "));
        if (igual(tablaMascara, "VT_MAPINFO_CALLES"))
            return mapas(QStringLiteral("STREET"), QStringLiteral(" STREET "), QStringLiteral(" STREET "));
        if (igual(tablaMascara, "MAPINFO_LOCALIDADES"))
            return mapas(QStringLiteral("LOCALIDAD"), QStringLiteral(" LOCALIDAD "),
                         QStringLiteral(" LOCALIDAD,PARTIDO,Cod_postal"));
        if (igual(tablaMascara, "MA_DESTINATARIOS"))
            return destinatarios();
        if (igual(tablaMascara, "V_MA_EMAIL"))
            return eventos();
        if (igual(tablaMascara, "V_MV_TROPA"))
            return tropas();
        // Tables without a branch of their own end here. An empty returned field tells porMascara
        // to use the mask's first column, as for V_TA_VENDEDORES, whose default mask gives NOMBRE.
        const bool tecnicos = igual(tablaMascara, "V_TA_TECNICOS");
        return porMascara(m_tabla, tecnicos ? QStringLiteral("IDTECNICO") : QString(),
                          QStringLiteral("Proveedores"),
                          QStringLiteral(" FROM ") + m_tabla + QStringLiteral(" with(nolock)    WHERE "),
                          QStringLiteral(" FROM ") + m_tabla + QStringLiteral(" with(nolock)  "));
    }

    // Tested without trimming: text made of blanks alone counts as text, and T() then leaves
    // nothing between the wildcards.
    bool conTexto() const { return !m_texto.isEmpty(); }
    QString T() const { return m_texto.trimmed(); }
    // The searched text inside a LIKE pattern: found as typed ("%", "_" and "[" are characters).
    QString P() const { return DB_Dll::TextoParaLike(T()); }
    QString select() const { return QStringLiteral("SELECT top ") + m_n + u' '; }
    // +A+ and +W+ of the statements.
    QString A() const
    {
        // For use after an existing test: "Zona = 1" becomes " AND Zona = 1", and a blank
        // condition adds nothing.
        return m_condicion.trimmed().isEmpty() ? QString() : QStringLiteral(" AND ") + m_condicion;
    }
    QString W(const QString &palabra = QStringLiteral(" WHERE ")) const
    {
        return m_condicion.trimmed().isEmpty() ? QString() : palabra + m_condicion;
    }
    static QString sinCampos(const QString &quien)
    {
        return QStringLiteral("No hay seleccionados campos personalizados para la consulta de ") + quien;
    }

    Busqueda clientes()
    {
        Busqueda b;
        // The test on Dada_De_Baja joins a condition that came in and stands alone when there is
        // none: "Zona = 1" becomes "Zona = 1 and Dada_De_Baja = 0".
        m_condicion = m_condicion.trimmed().isEmpty() ? QStringLiteral("Dada_De_Baja = 0")
                                                      : m_condicion + QStringLiteral(" and Dada_De_Baja = 0");
        b.campoDevuelto = QStringLiteral("CODIGO");
        QString campos, primero;
        columnasDeMascara(QStringLiteral("VT_CLIENTES"), campos, primero);
        if (campos == u'*') {
            // The unfiltered list still opens; its choice stays in the class's ValorDevuelto.
            b.aviso = sinCampos(QStringLiteral("Clientes"));
            b.fijarResultado = false;
            b.sentencia = select() + campos + QStringLiteral(" FROM VT_CLIENTES  with(nolock) ");
            return b;
        }
        // The two LIKE tests share one pair of parentheses; without them the AND from A() would
        // bind only to the second, and the first would ignore the condition.
        if (conTexto())
            b.sentencia = select() + campos + QStringLiteral(" FROM ") + m_tabla +
                          QStringLiteral(" with(nolock)  WHERE (") + primero + like(u'%' + P() + u'%') +
                          QStringLiteral(" OR NUMERO_DOCUMENTO") + like(u'%' + P() + u'%') +
                          QStringLiteral(") ") + A();
        else
            b.sentencia = select() + campos + QStringLiteral(" FROM ") + m_tabla +
                          QStringLiteral(" with(nolock)  ") + W();
        return b;
    }

    Busqueda proveedores()
    {
        // Only a default: a condition from the mask or the caller takes its place, unlike in
        // clientes(), which adds the test to it.
        if (m_condicion.trimmed().isEmpty())
            m_condicion = QStringLiteral("Dada_De_Baja = 0");
        return porMascara(QStringLiteral("VT_PROVEEDORES"), QStringLiteral("CODIGO"),
                          QStringLiteral("Proveedores"),
                          QStringLiteral(" FROM VT_PROVEEDORES  with(nolock) WHERE "),
                          QStringLiteral(" FROM VT_PROVEEDORES  with(nolock) "));
    }

    Busqueda articulos()
    {
        Busqueda b;
        // Trimmed here, unlike in conTexto(), so blanks alone do not count as part of a key when
        // the setting demands one.
        if (m_texto.trimmed().isEmpty() && ajusteSi(QStringLiteral("EXIGECLAVECONSULTALIKEARTICULOS"))) {
            b.aviso =
                QStringLiteral("Atención, por la gran cantidad de Artículos existentes al consultar se debe "
                               "ingresar al menos parte de la clave...");
            b.icono = vbQuestion;
            b.consultar = false;
            return b;
        }
        b.campoDevuelto = QStringLiteral("IDARTICULO");
        b.coleccionPropia = true;
        // A condition that names idlista needs the price table in the FROM, so its mention brings
        // in the join. This is a plain text search in the condition, in any letter case.
        const bool conLista = m_condicion.contains(QStringLiteral("idlista"), Qt::CaseInsensitive);
        const QString union_ = conLista ? QStringLiteral(" LEFT OUTER JOIN V_MA_Precios ON ") + m_tabla +
                                              QStringLiteral(".IdArticulo = V_MA_Precios.IdArticulo ")
                                        : QString();
        QString campos, primero;
        columnasDeMascara(m_tabla, campos, primero);
        if (ajusteSi(QStringLiteral("ConsultaArticuloConImagen")))
            campos += campos.contains(QStringLiteral("STK_MA_ARTICULOS"), Qt::CaseInsensitive)
                          ? QStringLiteral(",STK_MA_ARTICULOS.RutaImagen ")
                          : QStringLiteral(",RutaImagen ");
        // With the join the price is read from the price table. The match is on the start of the
        // name, so V_MA_ARTICULOS.PRECIO2 would become V_MA_PRECIOS.PRECIO2 as well.
        if (conLista) {
            campos.replace(QStringLiteral("STK_MA_ARTICULOS.PRECIO"), QStringLiteral("V_MA_PRECIOS.PRECIO"),
                           Qt::CaseInsensitive);
            campos.replace(QStringLiteral("V_MA_ARTICULOS.PRECIO"), QStringLiteral("V_MA_PRECIOS.PRECIO"),
                           Qt::CaseInsensitive);
            campos = campos.trimmed();
        }
        if (!conTexto()) {
            b.sentencia = select() + campos + QStringLiteral(" FROM ") + m_tabla +
                          QStringLiteral("  with(nolock) ") + union_ + W(QStringLiteral(" where "));
            return b;
        }
        QString columna = primero;
        // A filter without idlista gives way to the SUSPENDIDO test. Its markers leave the
        // statement with it, and subConsulta then counts too few markers and leaves the filter's
        // values out.
        if (m_porCodigo) {
            // By code: the articles that are not suspended; a price-list condition stays with its
            // join, so the price column still reads the list asked for.
            m_condicion = conLista ? QStringLiteral("SUSPENDIDO = 0 AND ") + m_condicion
                                   : QStringLiteral("SUSPENDIDO = 0");
            columna = QStringLiteral("IdArticulo");
        }
        if (ajusteSi(QStringLiteral("UsaConsultaLIKE"))) {
            // The blanks of a description search stand for any text; what was typed is found as
            // typed.
            QString patron = P();
            // P() is read before the blanks are changed, so the added "%" act as wildcards and a
            // typed one stays escaped: "tapa roja" gives "%tapa%roja%". m_texto changes too, and
            // through it the caller's TextoBuscado.
            if (!m_porCodigo) {
                m_texto.replace(u' ', u'%');
                patron.replace(u' ', u'%');
            }
            b.sentencia = select() + campos + QStringLiteral(" FROM ") + m_tabla +
                          QStringLiteral(" with(nolock)  ") + union_ + QStringLiteral(" WHERE ") + columna +
                          like(u'%' + patron + u'%') + u' ' + A();
        } else {
            // Without the setting the text must begin the column: "AB" finds "AB12" but not "XAB".
            b.sentencia = select() + campos + QStringLiteral(" FROM ") + m_tabla +
                          QStringLiteral("  with(nolock) ") + union_ + QStringLiteral(" WHERE ") + columna +
                          like(P() + u'%') + u' ' + A();
        }
        return b;
    }

    // The searches whose columns come from a mask and that stop with a notice without one.
    Busqueda porMascara(const QString &tablaMascara, const QString &campoDevuelto, const QString &quien,
                        const QString &desdeConTexto, const QString &desdeSinTexto)
    {
        Busqueda b;
        QString campos, primero;
        columnasDeMascara(tablaMascara, campos, primero);
        b.campoDevuelto = campoDevuelto.isEmpty() ? primero : campoDevuelto;
        if (campos == u'*') {
            b.aviso = sinCampos(quien);
            b.consultar = false;
            return b;
        }
        // desdeConTexto has to end in WHERE, since the first column follows it at once;
        // desdeSinTexto must not, since W() adds the word when there is a condition.
        b.sentencia = conTexto() ? select() + campos + desdeConTexto + primero + like(u'%' + P() + u'%') + A()
                                 : select() + campos + desdeSinTexto + W();
        return b;
    }

    Busqueda mapas(const QString &campoDevuelto, const QString &primeroPorDefecto,
                   const QString &camposPorDefecto)
    {
        Busqueda b;
        b.campoDevuelto = campoDevuelto;
        QString campos, primero;
        columnasDeMascara(m_tabla, campos, primero);
        // Without a mask the first column is empty and the list is "*", so both defaults step in
        // and the search runs without a notice.
        if (primero.isEmpty())
            primero = primeroPorDefecto;
        if (campos.isEmpty() || campos == u'*')
            campos = camposPorDefecto;
        b.sentencia = conTexto() ? select() + campos + QStringLiteral(" FROM ") + m_tabla +
                                       QStringLiteral("  with(nolock)   WHERE ") + primero +
                                       like(u'%' + P() + u'%') + A()
                                 : select() + campos + QStringLiteral(" FROM ") + m_tabla +
                                       QStringLiteral("  with(nolock) ") + W();
        return b;
    }

    Busqueda destinatarios()
    {
        Busqueda b;
        // ID is three columns run together, and subConsulta cuts it up again by position, so the
        // order of the parts here and the cuts there must change together. The mask's columns and
        // the row limit are not used, though the mask's condition still applies.
        b.campoDevuelto = QStringLiteral("ID");
        b.coleccionPropia = true;
        const QString desde = QStringLiteral(
            "SELECT  Nombre, Domicilio, Cliente + Codigo + Sucursal AS Id From ma_destinatarios ");
        b.sentencia = conTexto() ? desde + QStringLiteral("WHERE Nombre") + like(u'%' + P() + u'%') +
                                       QStringLiteral("  ") + A()
                                 : desde + W();
        return b;
    }

    Busqueda eventos()
    {
        Busqueda b;
        b.campoDevuelto = QStringLiteral("EVENTO");
        QString campos, primero;
        columnasDeMascara(QStringLiteral("V_MA_EMAIL"), campos, primero);
        if (campos == u'*')
            campos = QStringLiteral("Evento");
        if (primero.isEmpty())
            primero = QStringLiteral("Evento");
        b.sentencia = conTexto()
                          ? select() + campos + QStringLiteral(" FROM V_MA_EMAIL  with(nolock) WHERE ") +
                                primero + like(u'%' + P() + u'%') + A()
                          : select() + campos + QStringLiteral(" FROM V_MA_EMAIL  with(nolock) ") + W();
        return b;
    }

    Busqueda tropas()
    {
        Busqueda b;
        b.campoDevuelto = QStringLiteral("DTE");
        b.coleccionPropia = true;
        // DTE first, id second: subConsulta takes Resultado2 from the second of the returned
        // Valores.
        b.devueltos = {QStringLiteral("DTE"), QStringLiteral("id")};
        QString campos, primero;
        columnasDeMascara(QStringLiteral("V_MV_TROPA"), campos, primero);
        if (campos == u'*') {
            b.aviso = sinCampos(QStringLiteral("Tropas"));
            b.consultar = false;
            return b;
        }
        // id is added behind the mask's columns because it must be in the result even when the
        // mask does not list it. The search tests DTe and not the mask's first column.
        b.sentencia = conTexto()
                          ? select() + campos + QStringLiteral(", id FROM ") + m_tabla +
                                QStringLiteral("  with(nolock) WHERE DTe") + like(u'%' + P() + u'%') + A()
                          : select() + campos + QStringLiteral(",id FROM ") + m_tabla +
                                QStringLiteral("  with(nolock) ") + W();
        return b;
    }

    QString m_tabla;
    QString &m_texto;
    bool m_porCodigo;
    QString m_condicion;
    QString m_n;
    QString m_patron;
    int m_likes = 0;
};

} // namespace

namespace {

// The work runs in steps under one Trampa, and ok() is asked before the lookup opens and before
// its choice is read. On an early return the Resultado arguments keep what the caller put in them,
// though TextoBuscado may already be changed.
void subConsulta(const QString &Tabla, QString &TextoBuscado, QString &Resultado, bool PorCodigo,
                 const QString &Filtro, const QList<Valor> &valoresFiltro, QString &Resultado2,
                 QString &Resultado3, QString &Resultado4)
{
    Trampa t(QStringLiteral("SubConsultaLike"));
    Lib_ClsCons3 &consulta = gLib_ClsCons3();

    QString condicion = Filtro;
    QString rechazo; // the message for a refused mask
    const QString tablaMascara = igual(Tabla, "STK_MA_ARTICULOS") ? QStringLiteral("V_MA_ARTICULOS") : Tabla;
    t.paso([&] {
        const auto titulo = [](const char *clave) {
            return Ajustes::leer(QString::fromLatin1(clave), QStringLiteral("DATOS")).trimmed();
        };
        // Text equal to the configured client or supplier title is taken as no text, so it does
        // not narrow the list. Testing for emptiness first spares reading the settings.
        if (!TextoBuscado.isEmpty() &&
            (TextoBuscado.compare(titulo("TituloClientes"), Qt::CaseInsensitive) == 0 ||
             TextoBuscado.compare(titulo("TituloProveedores"), Qt::CaseInsensitive) == 0))
            TextoBuscado.clear();
    });
    t.paso([&] {
        const QString ruta = consulta.gRutaMascaraConsultas;
        if (!ExisteArchivoMascaras(ruta))
            return;
        auto mascara = BuscaMascaraConsulta(ruta, tablaMascara);
        if (!mascara) {
            // A copy, since AgregaMascarasTropa takes a non-const reference. It writes to the
            // program folder's own file, so the second search finds the new record only when ruta
            // names that file.
            QString tabla = Tabla;
            AgregaMascarasTropa(tabla);
            mascara = BuscaMascaraConsulta(ruta, tablaMascara);
        }
        if (!mascara)
            return;
        // Only the condition is tested here; the column list is tested when
        // ArmaCamposConsultaArticulos builds it, further down.
        rechazo = RechazoDeMascara(*mascara, {});
        if (!rechazo.isEmpty())
            return;
        // The mask's condition comes first: "Activo = 1" with the filter "Zona = ?" gives "Activo
        // = 1 and Zona = ?".
        if (condicion.trimmed().isEmpty())
            condicion = mascara->Condicion;
        else if (!mascara->Condicion.trimmed().isEmpty())
            condicion = mascara->Condicion + QStringLiteral(" and ") + condicion;
    });

    std::optional<Busqueda> b;
    if (rechazo.isEmpty()) {
        t.paso([&] {
            // Caught inside the step, so a refused mask reaches the operator as a notice and does
            // not count as a failure of t.
            try {
                // A client search with a one-value filter has two LIKE markers and one more: 3 = 2
                // + 1, so the value is bound. Where the builder dropped the filter the counts
                // differ, and the statement goes out with the pattern values alone.
                b = Armador(Tabla, TextoBuscado, PorCodigo, condicion).armar(tablaMascara);
                // The filter's values follow the pattern's, when the statement kept the filter.
                if (b && !valoresFiltro.isEmpty() &&
                    qsizetype(SqlDialecto::marcadores(b->sentencia).size()) ==
                        b->valores.size() + valoresFiltro.size())
                    b->valores << valoresFiltro;
            } catch (const MascaraNoValida &e) {
                rechazo = e.Description;
            }
        });
    }
    if (!rechazo.isEmpty()) {
        // A mask whose SQL could change the statement or the session: no search runs.
        Dialogos::MsgBox(rechazo, vbOKOnly + vbInformation, TituloAviso);
        return;
    }
    if (!t.ok() || !b)
        return;
    if (!b->aviso.isEmpty())
        Dialogos::MsgBox(b->aviso, vbOKOnly + b->icono, TituloAviso);
    if (!b->consultar)
        return;

    t.paso([&] {
        consulta.CampoDevuelto = b->campoDevuelto;
        QString campoBusqueda, where;
        if (b->coleccionPropia) {
            if (!consulta.CmpsDevueltos)
                consulta.CmpsDevueltos = nuevaColeccion();
            for (const QString &c : std::as_const(b->devueltos))
                consulta.CmpsDevueltos->append(c);
            // Set for each search, even to an empty list, so values of an earlier one do not stay
            // behind.
            consulta.Parametros = b->valores;
            consulta.ConsultaSearch(b->sentencia, consulta.CmpsDevueltos, QString(), campoBusqueda, where);
        } else {
            RefColeccion ninguna;
            consulta.Parametros = b->valores;
            consulta.ConsultaSearch(b->sentencia, ninguna, QString(), campoBusqueda, where);
        }
    });
    // Leaves the results alone after a failed lookup, and after the client list opened without a
    // mask.
    if (!t.ok() || !b->fijarResultado)
        return;

    t.paso([&] {
        const QString elegido = consulta.ValorDevuelto.textoNoNulo();
        // The general case: the trimmed choice goes to Resultado, and Resultado2 to Resultado4
        // keep the caller's values unless a branch below sets them.
        Resultado = elegido.trimmed();
        if (igual(tablaMascara, "MA_DESTINATARIOS") && !elegido.trimmed().isEmpty()) {
            // Customer (4), recipient code (16) and branch (6) run together.
            Resultado = elegido.mid(4, 16).trimmed();
            // The cuts use elegido untrimmed: blanks at its start belong to the first part, and
            // taking them off would shift the rest. The parts lie at 0 to 3, 4 to 19 and 20 to 25.
            Resultado2 = elegido.mid(20, 6).trimmed();
            Resultado4 = elegido.left(4).trimmed();
            Resultado3.clear();
        } else if (igual(tablaMascara, "V_MV_TROPA") && !elegido.isEmpty() && consulta.Valores &&
                   consulta.Valores->size() >= 2) {
            Resultado2 = consulta.Valores->at(1).textoNoNulo();
        }
    });
}

} // namespace

// Passes no values, so Filtro must be finished SQL without markers.
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, std::int16_t Reservado,
                     bool PorCodigo, const QString &Filtro, QString &Resultado2, QString &Resultado3,
                     QString &Resultado4)
{
    Q_UNUSED(Reservado);
    subConsulta(Tabla, TextoBuscado, Resultado, PorCodigo, Filtro, {}, Resultado2, Resultado3, Resultado4);
}

void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, std::int16_t Reservado,
                     bool PorCodigo, const QString &Filtro)
{
    QString r2, r3, r4;
    SubConsultaLike(Tabla, TextoBuscado, Resultado, Reservado, PorCodigo, Filtro, r2, r3, r4);
}

// The markers in texto() and the entries of valores() must match in order; the values are bound
// after the search pattern, as the filter follows the LIKE tests in the statement.
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, bool PorCodigo,
                     const Condicion &Filtro, QString &Resultado2, QString &Resultado3, QString &Resultado4)
{
    subConsulta(Tabla, TextoBuscado, Resultado, PorCodigo, Filtro.texto(), Filtro.valores(), Resultado2,
                Resultado3, Resultado4);
}

void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, bool PorCodigo,
                     const Condicion &Filtro)
{
    QString r2, r3, r4;
    subConsulta(Tabla, TextoBuscado, Resultado, PorCodigo, Filtro.texto(), Filtro.valores(), r2, r3, r4);
}

} // namespace ModGlobal
