/*
 * Turns the article picker's search choices into one parameterised SELECT, lists its rows with
 * price, classification and stock, and puts chosen articles in the selection grid. A tree click or
 * a text search goes through cargarArticulos, which has ArmarSentencia build the text and values,
 * lays out the columns for the level returned and lets listar read the rows. The level ties the
 * parts together, because the column widths and the cells filled both depend on it. ListView1,
 * MSFlexGrid2 and the last completed request are shared state, and one flag keeps a second search
 * from starting while the first still runs.
 */
#include "articles/picker/consulta_articulos.h"

#include "articles/picker/arboles_consulta.h"
#include "articles/pictures/rt_imgthumbs.h"
#include "db/cierre_recordset.h"
#include "db/contiene.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>
#include <QHash>
#include <utility>

namespace ConsArticulos {

namespace {

bool enBlanco(const QString &t)
{
    return t.trimmed().isEmpty();
}
// The word NULL given as a code asks for articles that have no such classification; ArmarSentencia
// then writes IS NULL and adds no value.
bool esNulo(const QString &t)
{
    return t.trimmed().compare(u"NULL", Qt::CaseInsensitive) == 0;
}

// The fields of the current record by name, any case. Where a name repeats the last field holds
// (a price-list statement names its own prices after the view's).
class CamposFila {
public:
    // Keeps field positions, not values, so one object serves row after row as the recordset
    // moves. It holds a reference: the recordset must be open here and must outlive this object.
    explicit CamposFila(ADODB::Recordset &rs) : m_rs(rs)
    {
        for (int i = 0; i < rs.FieldCount(); ++i)
            m_indices.insert(rs.Fields(i).Name().toUpper(), i);
    }
    // A name the recordset lacks raises error 3265. Insertar relies on that number to tell a
    // missing flag from a real failure, so the two must stay in step.
    Valor valor(const QString &campo) const
    {
        const auto it = m_indices.constFind(campo.toUpper());
        if (it == m_indices.cend())
            throw ErrorVB(3265, QStringLiteral("No se encontró el elemento en la colección: ") + campo,
                          QStringLiteral("ADODB.Recordset"));
        return m_rs.Fields(*it).Value();
    }
    QString texto(const char *campo) const { return valor(QString::fromLatin1(campo)).textoNoNulo(); }

private:
    ADODB::Recordset &m_rs;
    QHash<QString, int> m_indices;
};

// Null and Empty read as false. A text is true just for "1", "-1" or "true" in any case, so "2"
// reads as false, while a number goes through CBool.
bool verdadero(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return false;
    if (v.esTexto()) {
        const QString t = v.texto().trimmed();
        return t == u"1" || t == u"-1" || t.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    return v.CBool();
}

} // namespace

// The count sets the number of marks: 3 gives "VALUES (?), (?), (?)". It must be at least 1, since
// an empty VALUES list is not valid SQL. An article without stock rows brings no row back.
QString SentenciaStock(int codigos)
{
    // The codes as a table of rows joined to the stock rows: the key's index serves each code on
    // both engines, where an IN list is not served by it on every engine and a chain of ORs costs
    // the planner more with every code (and above a hundred or so runs in parallel workers that
    // take longer to start than the search).
    return QStringLiteral("SELECT IDARTICULO, sum(STOCK) as stock FROM STK_MA_ARTICULOS WHERE IDARTICULO IN "
                          "(SELECT codigo FROM (VALUES ") +
           QStringList(codigos, QStringLiteral("(?)")).join(QStringLiteral(", ")) +
           QStringLiteral(") AS l(codigo)) group by idarticulo");
}

namespace {

// A code as the stock statement compares it: trailing blanks and letter case aside.
QString claveStock(const QString &codigo)
{
    // Blanks at the front stay part of the key; both the codes read from the stock table and those
    // gathered by listar must pass through here before they are compared.
    QString c = codigo;
    while (!c.isEmpty() && c.back() == u' ')
        c.chop(1);
    return c.toCaseFolded();
}

} // namespace

std::array<double, ColLista::Columnas> AjustaColumnasLista(double anchoTab)
{
    std::array<double, ColLista::Columnas> r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = anchoTab * FraccionesColumnas[i];
    return r;
}

QString LimiteFilas(const QString &topDefault)
{
    // The result is joined into the SQL text after TOP, where no parameter is used, so nothing but
    // a positive whole number may come out. "0050" gives "50"; "0", "abc" or a number too big for
    // 64 bits gives "1000".
    const QString t = topDefault.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || !Textos::todoDigitos(t) || n <= 0)
        return QStringLiteral("1000");
    return QString::number(n);
}

QString ColumnaPrecio(const QString &clase)
{
    // "3" gives "Precio3"; a blank class, "9" and "2.5" give "Costo". The result is used as a
    // field name by listar, so it must match a column of the views.
    const double n = Valor::Val(clase.trimmed());
    // Only the classes 1 to 8 have a price column ("2.5" or "03" name none of their own).
    if (n <= 0 || n >= 9 || n != std::floor(n))
        return QStringLiteral("Costo");
    return QStringLiteral("Precio") + QString::number(int(n));
}

// The marks are positional: each condition that adds a "?" must add its value at the same moment,
// in the same order as the text. Level and conditions are worked out together, and a criterion
// tested later overrides the level of an earlier one.
Sentencia ArmarSentencia(const Pedido &p, const Modo &m)
{
    Sentencia s;
    QString where = p.Busqueda ? p.Where : QString();
    // The caller's condition opens the WHERE text, so its values must be first in the list.
    if (p.Busqueda)
        s.parametros = p.valoresWhere;
    auto agregar = [&where](const QString &condicion) {
        if (!where.isEmpty())
            where += QStringLiteral(" AND ");
        where += condicion;
    };
    if (p.Busqueda && !p.patronDescripcion.isEmpty()) {
        // The name must be that of the view chosen in the FROM further down, which hangs on the
        // same flag; otherwise the qualified column would not resolve.
        const QString vista = m.pListasCompras ? QStringLiteral("V_ConsDeRubroTipoProvArt")
                                               : QStringLiteral("VT_RubroTipoArtDesc");
        const Contiene::Filtro f =
            Contiene::Acotar(m.motor, Contiene::Indice::Articulos, vista + QStringLiteral(".IdArticulo"),
                             p.patronDescripcion, u'!', {QStringLiteral("DESCRIPCION")});
        if (!f.vacio()) {
            agregar(f.sql);
            s.parametros << f.parametros;
        }
    }
    if (!enBlanco(p.rubro)) {
        if (esNulo(p.rubro)) {
            agregar(QStringLiteral(" IdRubro IS NULL"));
        } else {
            // The code is brought to four characters before it is compared, as is done for the
            // type and the price list. The supplier is compared as received.
            agregar(QStringLiteral("IdRubro = ?"));
            s.parametros << Valor(ToziJix2::CodigoFormateado(p.rubro, 4));
        }
        s.nivel = 5;
    }
    if (!enBlanco(p.Tipo)) {
        if (esNulo(p.Tipo)) {
            agregar(QStringLiteral(" IdTipo IS NULL"));
        } else {
            agregar(QStringLiteral("IdTipo = ?"));
            s.parametros << Valor(ToziJix2::CodigoFormateado(p.Tipo, 4));
        }
        s.nivel = 3;
    }
    if (!enBlanco(p.Familia)) {
        if (esNulo(p.Familia)) {
            agregar(QStringLiteral(" IdFamilia IS NULL"));
        } else {
            // A family matches by prefix: "01" also finds the families whose code begins with 01.
            // The text is prepared for LIKE before the "%" is added, so that the added sign keeps
            // its wildcard meaning.
            agregar(QStringLiteral("IdFamilia LIKE ?") + DB_Dll::EscapeLike);
            s.parametros << Valor(DB_Dll::TextoParaLike(p.Familia) + u'%');
        }
        s.nivel = 4;
    }
    if (!enBlanco(p.Proveedor)) {
        if (esNulo(p.Proveedor)) {
            agregar(QStringLiteral(" Proveedor IS NULL"));
        } else {
            agregar(QStringLiteral("Proveedor = ?"));
            s.parametros << Valor(p.Proveedor);
        }
        s.nivel = 2;
    }
    // The last criterion present has set the level: group and type give 3, and a supplier as well
    // gives 2. This test then replaces it with 5 for a text search, or when group, type and
    // supplier are all blank, which includes a family on its own.
    if ((enBlanco(p.Tipo) && enBlanco(p.rubro) && enBlanco(p.Proveedor)) || p.Busqueda)
        s.nivel = 5;
    if (!enBlanco(where))
        where = QStringLiteral(" WHERE ") + where;
    // From here the text ends ready for one more condition, and the suspension filter below
    // supplies it in each branch. That is why the price-list condition can simply start with AND.
    if (enBlanco(where))
        where = QStringLiteral(" where ");
    else
        where += QStringLiteral(" and ");
    // Purchases are tested first, so with both flags set the purchase suspension column is the one
    // that counts.
    if (m.EsCompras)
        where += QStringLiteral(" suspendidoc = 0 and suspendido = 0 ");
    else if (m.EsVadoza)
        where += QStringLiteral(" suspendidov = 0 and suspendido = 0 ");
    else
        where += QStringLiteral(" suspendido = 0 ");
    // Kept before the price-list condition is added. cargarArticulos hands this text back to its
    // caller, with the word WHERE and the "?" marks still in it.
    s.where = where;
    const QString top = QStringLiteral("SELECT TOP ") + m.limite;
    // The purchase view takes precedence: with it a chosen price list is not joined and conLista
    // stays at its default.
    if (m.pListasCompras) {
        s.sql = top + QStringLiteral(" * FROM V_ConsDeRubroTipoProvArt ") + where;
    } else if (!m.lista.isEmpty()) {
        s.conLista = true;
        // The list's columns come after the "*", so their names appear twice in the result.
        // CamposFila keeps the later one, which makes the list's Precio1 to Precio8 win over those
        // of the article view; moving them before the "*" would show the wrong prices.
        s.sql = top +
                QStringLiteral(" *, V_MA_Precios.IdLista AS IDLISTA, V_MA_Precios.ConIVA AS ConIVA, "
                               "V_MA_Precios.Precio1 AS Precio1, V_MA_Precios.Precio2 AS Precio2, "
                               "V_MA_Precios.Precio3 AS Precio3, V_MA_Precios.Precio4 AS Precio4, "
                               "V_MA_Precios.Precio5 AS Precio5, V_MA_Precios.PRECIO6 AS Precio6, "
                               "V_MA_Precios.PRECIO7 AS Precio7, V_MA_Precios.PRECIO8 AS Precio8 "
                               "FROM VT_RubroTipoArtDesc INNER JOIN V_MA_Precios ON "
                               "VT_RubroTipoArtDesc.IdArticulo = V_MA_Precios.IdArticulo ") +
                where + QStringLiteral(" AND (V_MA_Precios.IdLista = ?)");
        // Its mark is the last in the statement, so this value has to be appended after all the
        // others.
        s.parametros << Valor(ToziJix2::CodigoFormateado(m.lista.trimmed(), 4));
    } else {
        s.sql = top + QStringLiteral(" * FROM VT_RubroTipoArtDesc ") + where;
    }
    return s;
}

// Removes rows and columns and builds them again. A classification column the level does not show
// gets width 0 instead of being left out, so column numbers stay the same at any level and the
// ColLista positions hold.
void Encolumnar(ModeloListView &lista, int Nivel, const QString &clase)
{
    lista.Limpiar();
    // Level 3 gives 16 to the brand and group columns and 0 to family and supplier. The limits
    // must agree with the "nivel >=" tests in listar, or cells would be filled in hidden columns
    // or left blank in visible ones.
    lista.LimpiarColumnas();
    // Widths in capital "X" letters until the window sizes them to its tab.
    auto clasif = [Nivel](int desde) { return Nivel > desde ? 16 : 0; };
    lista.AgregarColumna(QStringLiteral("Código"), 10);
    lista.AgregarColumna(QStringLiteral("Descripción"), 25);
    lista.AgregarColumna(QString(), 0);
    lista.AgregarColumna(QStringLiteral("Precio ") + clase, 10);
    lista.AgregarColumna(QStringLiteral("Marca"), clasif(1));
    lista.AgregarColumna(QStringLiteral("Rubro"), clasif(2));
    lista.AgregarColumna(QStringLiteral("Familia"), clasif(3));
    lista.AgregarColumna(QStringLiteral("Proveedor"), clasif(4));
    lista.AgregarColumna(QStringLiteral("Cantidad seleccionada "), 10);
    lista.AgregarColumna(QStringLiteral("Fh Ultimo Costo"), 10);
    lista.AgregarColumna(QStringLiteral("Stock"), 6);
}

namespace {
// Starts at row 1 because row 0 holds the headings. Blanks at the ends and letter case are
// ignored; with a code in several rows the first one is returned, and -1 when there is none.
int filaEnBorrador(const GrillaFlex &g, const QString &codigo)
{
    const QString c = codigo.trimmed();
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, ColArticulo::Codigo).trimmed().compare(c, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}
} // namespace

bool ExisteEnBorrador(const GrillaFlex &grilla, const QString &codigo)
{
    return filaEnBorrador(grilla, codigo) > 0;
}

QString CantidadEnBorrador(const GrillaFlex &grilla, const QString &codigo)
{
    // If the article is in several rows, this is the quantity of the first, not a sum.
    const int r = filaEnBorrador(grilla, codigo);
    return r > 0 ? grilla.TextMatrix(r, ColArticulo::Cantidad) : QString();
}

QString RutaMiniatura(const QString &carpeta, const QString &codigo)
{
    // No separator is put after the folder, so it must bring its own: folder "C:\img\" and code "
    // A1 " give "C:\img\thumbs3\A1.bmp", which is then resolved.
    return Rt_ImgThumbs::ResuelveRuta(carpeta + QStringLiteral("thumbs") + u'3' + u'\\' + codigo.trimmed() +
                                      QStringLiteral(".bmp"));
}

} // namespace ConsArticulos

using namespace ConsArticulos;

ConsultaArticulos::ConsultaArticulos()
{
    // The list has its columns before any search; at level 1 the four classification columns have
    // width 0.
    ConsArticulos::Encolumnar(ListView1, 1, QStringLiteral("1"));
}

QString ConsultaArticulos::caja(const char *campo) const
{
    // With no callback set the box reads as empty, which ColumnaPrecio turns into "Costo" and
    // ArmarSentencia into a search without a price list.
    return Caja ? Caja(QString::fromLatin1(campo)) : QString();
}

void ConsultaArticulos::Encolumnar(int Nivel)
{
    ModGlobal::Trampa t(QStringLiteral("Encolumnar"));
    // The columns must exist before the window is asked to size them in the next step.
    t.paso([&] { ConsArticulos::Encolumnar(ListView1, Nivel, caja("CLASE")); });
    t.paso([&] {
        if (AjustaColumnas)
            AjustaColumnas();
    });
}

void ConsultaArticulos::cargarArticulos(const QString &rubro, const QString &Tipo, const QString &Familia,
                                        const QString &Proveedor, QString &Where, bool Busqueda,
                                        bool RepetirUltimaConsulta, const QString &patronDescripcion,
                                        const QList<Valor> &valoresWhere)
{
    // The listing lets window events run: a search asked meanwhile is refused.
    if (m_listando)
        return;
    m_listando = true;
    // Clears the flag on whichever way the function is left, an exception included. Without it one
    // failed search would block all the later ones.
    struct Fin {
        bool &b;
        ~Fin() { b = false; }
    } fin{m_listando};

    ModGlobal::Trampa t(QStringLiteral("CargarArticulos"));
    bool catalogo = false;
    t.paso([&] {
        // Read afresh for each search, before listar builds the thumbnail paths from it.
        RutaImg = ModGlobal::Cfg(QStringLiteral("RUTAIMAGENES")).trimmed();
        catalogo = ModoCatalogo && ModoCatalogo();
        if (MuestraArticulos)
            MuestraArticulos();
    });
    // There is nothing to repeat before the first completed search or after a cancelled one. The
    // list on screen stays as it was.
    if (RepetirUltimaConsulta && UltimaConsulta.isEmpty())
        return;
    // A repeat builds the statement again from the remembered arguments, with the boxes and the
    // mode as they stand now.
    Pedido p =
        RepetirUltimaConsulta ? m_ultimoPedido : Pedido{rubro, Tipo,     Familia,           Proveedor,
                                                        Where, Busqueda, patronDescripcion, valoresWhere};
    Sentencia s;
    t.paso([&] {
        Modo m;
        m.EsCompras = EsCompras;
        m.EsVadoza = EsVadoza;
        m.pListasCompras = pListasCompras;
        m.lista = caja("LISTA");
        m.limite = LimiteFilas(ModGlobal::gTopDefault);
        m.motor = gDB_Dll().gCnn().motor();
        // Copies of the boxes and flags go into the mode, so the statement is built without
        // touching the window.
        s = ArmarSentencia(p, m);
        // A repeat leaves the caller's Where untouched; a new search overwrites it with the full
        // condition just built.
        if (RepetirUltimaConsulta)
            s.nivel = 5; // the level of the present call: four empty codes and a text search
        else
            Where = s.where;
    });
    // Leaving here keeps the earlier rows, because the list is not emptied until the columns are
    // laid out below.
    if (t.abandonada())
        return;
    // Has to come before listar, which sizes each row by the number of columns and expects an
    // empty list.
    Encolumnar(s.nivel);
    m_catalogo = catalogo;
    ConsultaActual = s.sql;
    bool cancelado = false;
    AvisoProgreso &aviso = AvisosProgreso::actual();
    t.paso([&] {
        aviso.CartelInicio(QStringLiteral("Cargando Articulos"), true);
        bool c = false;
        aviso.CartelMostrar(c, Valor(QStringLiteral("Buscando..Espere por favor...")));
    });
    bool terminada = false;
    t.paso([&] { terminada = listar(s, cancelado); });
    // Closed before the sort, whether the listing ended, was cancelled or failed; the rows
    // gathered are sorted in all three cases.
    aviso.CartelCerrar();
    t.paso([&] { ordenarLista(); });
    // After a failure the remembered request is still the previous completed one, so a repeat runs
    // that.
    if (!terminada)
        return;
    // A cancelled search also forgets the earlier one: with the text cleared, a repeat does
    // nothing until another search completes.
    if (cancelado) {
        UltimaConsulta.clear();
        return;
    }
    // The text and the request are stored together, after a full listing, so that a non-empty text
    // means there is a request to rebuild.
    UltimaConsulta = ConsultaActual;
    m_ultimoPedido = p;
}

// Lists the rows of the statement; false when a failure left the search (the rows listed stay).
bool ConsultaArticulos::listar(const Sentencia &s, bool &cancelado)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    auto cerrarAviso = [] { AvisosProgreso::actual().CartelCerrar(); };
    // An error closes the notice before the handler asks.
    ModGlobal::Trampa trampa(QStringLiteral("CargarArticulos"),
                             [cerrarAviso](const ErrorVB &e, const std::optional<QString> &r) {
                                 cerrarAviso();
                                 return ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
                             });
    QString sql = s.sql;
    trampa.paso([&] {
        db.AbrirRecordsetConParametros(sql, rs, s.parametros);
        // A statement the data layer could not open was reported there; reading it fails here.
        if (rs.State() != ADODB::adStateOpen)
            throw ErrorVB(3704,
                          QStringLiteral("No se permite realizar esta operación si el objeto está cerrado."),
                          QStringLiteral("ADODB.Recordset"));
    });
    if (trampa.abandonada())
        return false;
    // A recordset still closed when the trap lets the search go on is treated like an empty
    // result: finished, with no rows.
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return true;
    // The class box is read once, before the loop, so all rows of a listing use the same price
    // column even if the operator changes the box meanwhile.
    const QString precio = ColumnaPrecio(caja("CLASE"));
    jPrecio = Valor(precio);
    const int nivel = s.nivel;
    const bool conLista = s.conLista;
    const bool catalogo = m_catalogo && ImageArticulos;
    std::optional<CamposFila> campos;
    // Field positions are looked up once for the whole recordset; this runs inside the trap
    // because reading the fields can raise an error.
    trampa.paso([&] { campos.emplace(rs); });
    if (trampa.abandonada())
        return false;
    // The rows are gathered and handed to the list once, with the stock of all their articles read
    // in one statement: also the rows gathered before a cancel or a failure.
    std::vector<ModeloListView::Fila> filas;
    QStringList codigos;
    // The destructor delivers the rows on each return below. It must be declared after the two
    // lists it refers to, so that they still exist when it runs, and the stock must be filled in
    // before the rows are moved into the list.
    struct Entrega {
        ConsultaArticulos &c;
        std::vector<ModeloListView::Fila> &filas;
        QStringList &codigos;
        ~Entrega()
        {
            c.llenarStock(filas, codigos);
            c.ListView1.AgregarFilas(std::move(filas));
        }
    } entrega{*this, filas, codigos};
    AvisoProgreso &aviso = AvisosProgreso::actual();
    while (!rs.Eof()) {
        ModeloListView::Fila f(ListView1.CantidadColumnas());
        // Declared outside the step so that a row whose step failed but was let pass still adds an
        // entry, empty or not, and the two lists stay the same length.
        QString codigoStock;
        trampa.paso([&] {
            const QString codigo = campos->texto("IdArticulo").trimmed();
            const bool enBorrador = ExisteEnBorrador(MSFlexGrid2, codigo);
            if (catalogo) {
                const QString clave = QStringLiteral("ART_") + codigo;
                // The key is the article code, so a picture already loaded by an earlier search is
                // not read from disk again.
                if (!ImageArticulos->existe(clave)) {
                    const QString ruta = RutaMiniatura(RutaImg, codigo);
                    if (ModGlobal::ExisteArchivo(ruta))
                        ImageArticulos->agregar(clave, ruta);
                }
                f.icono = ImageArticulos->indice(clave);
            } else {
                f.icono = enBorrador ? IconoEnBorrador : IconoArticulo;
            }
            auto celda = [&f](int col, const QString &texto) { f.celdas[size_t(col)].texto = texto; };
            celda(ColLista::Codigo, codigo);
            f.celdas[0].negrita = enBorrador;
            celda(ColLista::Descripcion, campos->texto("Descripcion").trimmed() + QStringLiteral(" (") +
                                             campos->texto("Presentacion").trimmed() + u')');
            const Valor v = campos->valor(precio);
            // A price that is Null or Empty counts as 0; converting it directly would not give an
            // amount.
            Moneda importe = v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
            // The surcharge is a percentage on top: a price of 200 with 10 gives 200 + 200 * 10 /
            // 100 = 220.
            if (PorcRecargo != Moneda())
                importe = importe + Moneda::desdeDouble(importe * PorcRecargo / Moneda(100));
            // Padded on the left to ten characters; a longer amount is kept whole.
            QString texto = ModGlobal::FmtMoneda(Valor(importe), -1, false).rightJustified(10, u' ');
            // conLista is tested first because ConIva is certain to be among the fields just when
            // the price list is joined; a missing name would raise an error.
            if (conLista && verdadero(campos->valor(QStringLiteral("ConIva"))))
                texto += QStringLiteral(" c/iva");
            celda(ColLista::Precio, texto);
            // Code and description joined by a hyphen, such as "0001-Bebidas"; a Null part leaves
            // its side empty.
            auto clasif = [&](int col, const char *cod, const char *desc) {
                celda(col, campos->texto(cod) + u'-' + campos->texto(desc));
            };
            if (nivel >= 2)
                clasif(ColLista::Marca, "idTipo", "DescrTipo");
            if (nivel >= 3)
                clasif(ColLista::Rubro, "idRubro", "DescrRubros");
            if (nivel >= 4)
                clasif(ColLista::Familia, "IdFamilia", "DescrFamilia");
            if (nivel >= 5) {
                // The two views name the supplier's code and name differently, so the fields
                // follow the same flag that chose the view.
                if (pListasCompras)
                    clasif(ColLista::Proveedor, "Proveedor", "razon_social");
                else
                    clasif(ColLista::Proveedor, "CuentaProveedor", "NombreProveedor");
            }
            if (enBorrador) {
                // Starts at 1: the code cell has its bold set above and keeps its normal colour.
                for (int col = 1; col <= ColLista::Proveedor; ++col) {
                    f.celdas[size_t(col)].color = ColorSeleccionado;
                    f.celdas[size_t(col)].negrita = true;
                }
                celda(ColLista::Seleccionada, CantidadEnBorrador(MSFlexGrid2, codigo));
            }
            celda(ColLista::FhCosto, campos->texto("fhultimocosto"));
            // The stock is looked up by the code at full width, not by the trimmed one shown in
            // the cell.
            codigoStock =
                ToziJix2::CodigoFormateado(campos->texto("IdArticulo"), ToziJix2::AnchoCodigoArticulo);
        });
        if (trampa.abandonada())
            return false;
        // Row and code are added together: llenarStock pairs them by position.
        filas.push_back(std::move(f));
        codigos << codigoStock;
        trampa.paso([&] { rs.MoveNext(); });
        if (trampa.abandonada())
            return false;
        bool c = false;
        // The recordset has already moved, so the notice shows the next article's code, or a blank
        // after the last. A cancel therefore takes effect with the current row already stored.
        trampa.paso(
            [&] { aviso.CartelMostrar(c, Valor(rs.Eof() ? QString() : campos->texto("IdArticulo"))); });
        if (c) {
            cancelado = true;
            return true;
        }
    }
    return true;
}

// The stock cell of each row: the sum of its article's stock rows, read for all the rows in as few
// statements as the codes need. A failure is told as the search's own and leaves the cells empty.
void ConsultaArticulos::llenarStock(std::vector<ModeloListView::Fila> &filas, const QStringList &codigos)
{
    // Runs from a destructor, where an exception that escaped would end the program; the database
    // work is therefore done inside trap steps.
    if (filas.empty())
        return;
    DB_Dll &db = gDB_Dll();
    ModGlobal::Trampa trampa(QStringLiteral("CargarArticulos"));
    QHash<QString, QString> stockPorCodigo;
    // Codes go in blocks to bound the parameters of one statement: with blocks of 100, 250 codes
    // would take three. If the trap gives up, the loop stops, and the sums already read are still
    // written to their rows.
    for (qsizetype desde = 0; desde < codigos.size() && !trampa.abandonada();
         desde += CodigosPorSentenciaStock) {
        const QStringList parte = codigos.mid(desde, CodigosPorSentenciaStock);
        ADODB::Recordset stock;
        trampa.paso([&] {
            QList<Valor> valores;
            valores.reserve(parte.size());
            for (const QString &c : parte)
                valores << Valor(c);
            stock.Open(db.SS_TSinonimos(SentenciaStock(int(parte.size()))), db.gCnn(), valores,
                       ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
            for (; stock.State() == ADODB::adStateOpen && !stock.Eof(); stock.MoveNext()) {
                const QString clave = claveStock(stock.Fields(0).Value().textoNoNulo());
                // An article listed twice can fall in two blocks and bring the same sum again; the
                // first is kept and nothing is added to it.
                if (!stockPorCodigo.contains(clave))
                    stockPorCodigo.insert(
                        clave, ToziJix2::TextoAImporte(stock.Fields(1).Value().textoNoNulo()).texto());
            }
        });
        // Closed within each pass, before the next block opens its own recordset.
        db.CierraRecordset(stock);
    }
    for (size_t i = 0; i < filas.size() && qsizetype(i) < codigos.size(); ++i) {
        // An article without stock rows is not in the table, so its cell stays blank instead of
        // showing 0.
        const auto it = stockPorCodigo.constFind(claveStock(codigos[qsizetype(i)]));
        if (it != stockPorCodigo.cend())
            filas[i].celdas[size_t(ColLista::Stock)].texto = *it;
    }
}

// ---- Trees and selection grid ----------------------------------------------------------------------

namespace ConsArticulos {

QString CatAgregar(const QString &cantidad)
{
    // A blank or non-numeric text counts as 0, so the first addition gives 1.
    return Valor(Valor::Val(cantidad) + 1).texto();
}

QString CatQuitar(const QString &cantidad)
{
    // "3" becomes "2" and "1" becomes "0". From "0.5", "0" or a blank nothing can be taken, and
    // the text returns just as it came.
    const double n = Valor::Val(cantidad);
    if (n > 0 && n - 1 >= 0)
        return Valor(n - 1).texto();
    return cantidad;
}

} // namespace ConsArticulos

void ConsultaArticulos::cargarArticulos(const Condicion &filtro, const QString &patronDescripcion)
{
    // A local copy is needed because the search rewrites its Where argument with the complete
    // condition; here that result is dropped. The filter's values travel beside its text, in the
    // order of its marks.
    QString where = filtro.texto();
    cargarArticulos(QString(), QString(), QString(), QString(), where, true, false, patronDescripcion,
                    filtro.valores());
}

void ConsultaArticulos::TreeView1_NodeClick(const QString &clave)
{
    // The node's key yields group, type and supplier, and the family goes blank. If all three are
    // blank, the search lists the articles that are not suspended, up to the row limit.
    const ConsArticulos::SeleccionNodo s = ConsArticulos::ExtraeRubroTipoProveedor(clave);
    QString where;
    cargarArticulos(s.rubro, s.Tipo, QString(), s.Proveedor, where, false, false);
}

void ConsultaArticulos::TreeView2_NodeClick(const QString &clave)
{
    QString where;
    // With just a family given, the level comes out as 5 and the four classification columns are
    // shown.
    cargarArticulos(QString(), QString(), ConsArticulos::FamiliaDeNodo(clave), QString(), where, false,
                    false);
}

void ConsultaArticulos::ListView1_ColumnClick(int columna)
{
    // Stays on, so later searches are sorted by the same column when they finish.
    ListView1.Sorted = true;
    ListView1.SortKey = columna;
    // The direction flips at each click, also when another column is clicked.
    ListView1.SortOrder = ListView1.SortOrder == 0 ? 1 : 0;
    ordenarLista();
}

void ConsultaArticulos::ordenarLista()
{
    if (ListView1.Sorted)
        ListView1.OrdenarPor(ListView1.SortKey, ListView1.SortOrder == 1, [](const QString &t) { return t; });
}

// Adds one line to the selection grid from the article master. False, with the grid untouched, for
// a blank code, an article not found or a recordset that did not open. It does not look whether
// the code is already in the grid, so a second call adds a second line.
bool ConsultaArticulos::Insertar(const QString &codigo, const QString &cantidad, const QString &unidad)
{
    if (codigo.trimmed().isEmpty())
        return false;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
    db.AbrirRecordsetConParametros(
        sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo))});
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return false;
    auto texto = [&rs](const char *campo) {
        return rs.Fields(QString::fromLatin1(campo)).Value().textoNoNulo().trimmed();
    };
    // A flag the article master does not hold reads as false.
    const CamposFila campos(rs);
    auto bandera = [&campos](const char *campo) {
        Valor v;
        try {
            v = campos.valor(QString::fromLatin1(campo));
        } catch (const ErrorVB &e) {
            // Error 3265 alone means the field is missing: v stays Empty and reads as false. Other
            // errors go on to the caller.
            if (e.Number != 3265)
                throw;
        }
        return verdadero(v) ? QStringLiteral("-1") : QStringLiteral("0");
    };
    GrillaFlex &g = MSFlexGrid2;
    // Row 0 is the heading, so a grid with fewer than two rows has nowhere to write.
    if (g.Rows() < 2)
        g.setRows(2);
    g.setRow(g.Rows() - 1);
    // The last row is used if its code is blank; otherwise one is added so that a filled line is
    // not overwritten.
    if (!g.TextMatrix(g.Row(), ColArticulo::Codigo).isEmpty()) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
    }
    const int f = g.Row();
    g.setTextMatrix(f, ColArticulo::Codigo, texto("IdArticulo"));
    g.setTextMatrix(f, ColArticulo::Descripcion, texto("Descripcion"));
    g.setTextMatrix(f, ColArticulo::Cantidad, ToziJix2::TextoAImporte(cantidad.trimmed()).texto());
    g.setTextMatrix(f, ColArticulo::Unidad, unidad);
    g.setTextMatrix(f, ColArticulo::Impuestos, rs.Fields(QStringLiteral("Impuestos")).Value().textoNoNulo());
    g.setTextMatrix(f, ColArticulo::Exento, bandera("Exento"));
    g.setTextMatrix(f, ColArticulo::PideSerie, bandera("UsaSerie"));
    g.setTextMatrix(f, ColArticulo::PideLote, bandera("UsaLote"));
    g.setTextMatrix(f, ColArticulo::Perecedero, bandera("Perecedero"));
    g.setTextMatrix(f, ColArticulo::PideTalle, bandera("UsaTalle"));
    g.setTextMatrix(f, ColArticulo::InsumosPorPorcentaje, bandera("InsumosPorPorcentaje"));
    // Leaves a blank row at the end for the next call. From a two-row empty grid, the first
    // article goes to row 1 and the grid grows to 3 rows; the second goes to row 2 and it grows to
    // 4.
    g.setRows(g.Rows() + 1);
    // The new line is left as the current row, which is the one EspecialPDV changes.
    g.setRow(f);
    return true;
}

void ConsultaArticulos::EspecialPDV(double cantidad)
{
    // A quantity of 0 changes nothing, and row 0 is skipped so the headings are not overwritten.
    if (cantidad != 0 && MSFlexGrid2.Row() > 0)
        MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), ColArticulo::Cantidad, Valor(cantidad).texto());
}

void ConsultaArticulos::MarcarElegido(int fila, const QString &cantidad)
{
    // A row number outside the list, such as -1 for no choice, is ignored.
    if (fila < 0 || fila >= ListView1.CantidadFilas())
        return;
    const int columnas = int(ListView1.fila(fila).celdas.size());
    for (int col = 0; col < columnas; ++col) {
        // Works on a copy and writes it back through FijarCelda, so the list model receives the
        // change. Colour and bold go to the whole row, the code cell included; the selection grid
        // is not touched.
        ModeloListView::Celda c = ListView1.fila(fila).celdas[size_t(col)];
        c.color = ConsArticulos::ColorSeleccionado;
        c.negrita = true;
        if (col == ConsArticulos::ColLista::Seleccionada)
            c.texto = cantidad;
        ListView1.FijarCelda(fila, col, c);
    }
}
