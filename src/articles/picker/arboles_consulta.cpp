/*
 * Turns ordered database rows into the flat node lists behind the picker's two trees, and a
 * clicked node's key back into search values. The loaders run one query each, copy its rows into
 * plain structs through a shared reader and hand them to the builders, which touch no database.
 * The builders keep a running position while they walk the rows, so the ORDER BY of the queries
 * decides the grouping and nesting. The key is the link between both directions: the builders
 * compose it level by level and the extraction functions cut it up by the same layout.
 */
#include "articles/picker/arboles_consulta.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "platform/trampa.h"
#include "util/errores.h"

#include <QSet>

namespace ConsArticulos {

namespace {

// A level's value: the trimmed null-safe text, "NULL" when empty.
QString valorNivel(const Valor &v)
{
    const QString t = v.textoNoNulo().trimmed();
    // A level must not come back empty: ArbolRubros uses an empty R, T or P to mean that no group
    // is open yet.
    return t.isEmpty() ? QStringLiteral("NULL") : t;
}

bool mismoCodigo(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QString SinValor = QStringLiteral("NULL");

} // namespace

std::vector<NodoArbol> ArbolRubros(const std::vector<FilaRubro> &filas, bool pListasCompras)
{
    std::vector<NodoArbol> nodos;
    if (filas.empty())
        return nodos;
    // Catches a group that returns after another one has come between, which the comparison with
    // the previous row alone would add twice.
    QSet<QString> claves;
    auto agregar = [&](NodoArbol n) {
        if (claves.contains(n.clave))
            return;
        claves.insert(n.clave);
        nodos.push_back(std::move(n));
    };
    agregar({RaizRubros, QString(), QStringLiteral("(Todos)"), 0});
    // The codes of the current groups, as their first rows spelt them, and their keys.
    QString R, T, P;
    // Children hang from these stored keys, not from the row's own spelling, so rows with "ab" and
    // then "AB" stay under the single node "D|ab|".
    QString claveR, claveT;
    for (const FilaRubro &f : filas) {
        const QString r = valorNivel(f.idRubro);
        const QString t = valorNivel(f.idTipo);
        const QString p = pListasCompras ? valorNivel(f.Proveedor) : QString();
        if (R.isEmpty() || !mismoCodigo(r, R)) {
            R = r;
            // A new rubro closes the levels below it. Rows (01,05) and (02,05) share the type
            // code, yet the second must still open "D|02|05|" under its own parent.
            T.clear();
            P.clear();
            claveR = RaizRubros + r + u'|';
            agregar({claveR, RaizRubros,
                     r == SinValor ? QStringLiteral("(Sin Rubro Asociado)")
                                   : r + u'-' + f.DescrRubros.textoNoNulo(),
                     1});
        }
        if (T.isEmpty() || !mismoCodigo(t, T)) {
            T = t;
            P.clear();
            claveT = claveR + t + u'|';
            agregar({claveT, claveR,
                     t == SinValor ? QStringLiteral("(Sin Marca Asociada)")
                                   : t + u'-' + f.DescrTipo.textoNoNulo(),
                     2});
        }
        if (pListasCompras && (P.isEmpty() || !mismoCodigo(p, P))) {
            P = p;
            agregar({claveT + p + u'|', claveT,
                     p == SinValor ? QStringLiteral("(Sin Proveedor Asociado)")
                                   : p + u'-' + f.razon_social.textoNoNulo(),
                     3});
        }
    }
    return nodos;
}

std::vector<NodoArbol> ArbolFamilias(const std::vector<FilaFamilia> &filas)
{
    // Codes 01, 0101, 0102, 02 give A01 under the root, A0101 under A01, A0102 beside it by equal
    // length, and A02, which climbs from A0102 to A01 and becomes its sibling under the root.
    std::vector<NodoArbol> nodos{{RaizFamilias, QString(), QStringLiteral("(Todas)"), 0}};
    QHash<QString, QString> padres{{RaizFamilias, QString()}};
    QString actual = RaizFamilias;
    for (const FilaFamilia &f : filas) {
        const QString codigo = f.codigo.textoNoNulo();
        NodoArbol n;
        if (codigo.isEmpty()) {
            n.clave = RaizFamilias + SinValor;
            n.texto = QStringLiteral("(Sin Familia Asociada)");
        } else {
            n.clave = RaizFamilias + codigo;
            n.texto = codigo + QStringLiteral(" - ") + f.descripcion.textoNoNulo();
        }
        n.imagen = 1;
        if (padres.contains(n.clave))
            continue;
        QString lugar = actual;
        // The climb ends at the root at the latest, because the root is the entry stored with an
        // empty parent.
        while (n.clave.size() < lugar.size() && !padres.value(lugar).isEmpty())
            lugar = padres.value(lugar);
        n.padre = n.clave.size() == lugar.size() ? padres.value(lugar) : lugar;
        if (n.padre.isEmpty())
            n.padre = RaizFamilias;
        padres.insert(n.clave, n.padre);
        actual = n.clave;
        nodos.push_back(std::move(n));
    }
    return nodos;
}

namespace {

// The rows of a statement, read through the data layer under the routine's trap.
template <typename Fila, typename Leer>
std::vector<Fila> leerFilas(const QString &rutina, QString sql, int cursor, Leer leer)
{
    std::vector<Fila> filas;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    // Declared after rs so that it is destroyed first, while the recordset it refers to still
    // exists.
    CierreRecordset cierre(rs, db);
    ModGlobal::Trampa t(rutina);
    t.paso([&] { db.AbrirRecordset(sql, rs, nullptr, cursor, ADODB::adLockReadOnly); });
    if (t.abandonada() || rs.State() != ADODB::adStateOpen)
        return filas;
    while (!rs.Eof()) {
        // Reading and advancing are separate steps with a check after each, so leaving the loop at
        // either point returns the rows already collected.
        t.paso([&] { filas.push_back(leer(rs)); });
        if (t.abandonada())
            break;
        t.paso([&] { rs.MoveNext(); });
        if (t.abandonada())
            break;
    }
    return filas;
}

Valor campo(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QString::fromLatin1(nombre)).Value();
}

} // namespace

std::vector<NodoArbol> CargarRubros(bool pListasCompras)
{
    // The purchase-list order puts idfamilia before Proveedor, so one supplier can come back
    // several times within a brand; the key set in ArbolRubros drops those repeats.
    const QString sql = pListasCompras
                            ? QStringLiteral("SELECT * FROM V_ConsultaDeRubroTipoProveedor ORDER BY "
                                             "IDRubro,IdTipo,idfamilia,Proveedor")
                            : QStringLiteral("SELECT * FROM VT_RubroTipoDescripciones  ORDER BY "
                                             "IDRubro,IdTipo");
    const auto filas = leerFilas<FilaRubro>(QStringLiteral("CargarRubros"), sql, ADODB::adOpenForwardOnly,
                                            [pListasCompras](ADODB::Recordset &rs) {
                                                FilaRubro f{campo(rs, "idRubro"),
                                                            campo(rs, "idTipo"),
                                                            campo(rs, "DescrRubros"),
                                                            campo(rs, "DescrTipo"),
                                                            Valor(),
                                                            Valor()};
                                                // The other view's rows leave both supplier fields
                                                // at their default, which ArbolRubros does not read
                                                // without the flag.
                                                if (pListasCompras) {
                                                    f.Proveedor = campo(rs, "Proveedor");
                                                    f.razon_social = campo(rs, "razon_social");
                                                }
                                                return f;
                                            });
    return ArbolRubros(filas, pListasCompras);
}

std::vector<NodoArbol> CargarFamilias()
{
    const auto filas = leerFilas<FilaFamilia>(
        QStringLiteral("CargarFamilias"), QStringLiteral("SELECT * FROM v_ta_familias ORDER BY IDFAMILIA"),
        ADODB::adOpenDynamic, [](ADODB::Recordset &rs) {
            // Read by position from a SELECT *, so the view must keep the code as its first column
            // and the description as its second.
            return FilaFamilia{rs.Fields(0).Value(), rs.Fields(1).Value()};
        });
    return ArbolFamilias(filas);
}

SeleccionNodo ExtraeRubroTipoProveedor(const QString &clave)
{
    SeleccionNodo s;
    QString resto = clave.mid(1);
    // For "D|01|05|" the rest starts as "|01|05|": the first pass takes 01 and leaves "|05|", the
    // second takes 05 and leaves "|", where no second bar is found and the supplier stays empty.
    for (QString *salida : {&s.rubro, &s.Tipo, &s.Proveedor}) {
        if (resto.trimmed().isEmpty())
            break;
        const qsizetype i = resto.indexOf(u'|');
        const qsizetype j = i < 0 ? -1 : resto.indexOf(u'|', i + 1);
        if (i < 0 || j < 0)
            break;
        *salida = resto.mid(i + 1, j - i - 1);
        // The closing bar is kept because it also opens the next level.
        resto = resto.mid(j);
    }
    return s;
}

QString FamiliaDeNodo(const QString &clave)
{
    // The root gives an empty text, and the node without a family gives the literal "NULL", not an
    // empty code.
    return clave.mid(1);
}

} // namespace ConsArticulos
