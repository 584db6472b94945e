// The production input discharge and its report's numbering (see clscmncptes_descarga.h). The rows
// take the column forms of the document's own rows, every value bound to its statement's markers.

#include "document/stock/clscmncptes_descarga.h"

#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/servicios/textos_documento.h"
#include "document/stock/forma_codigo.h"
#include "document/stock/stock_insumos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <optional>
#include <QSet>
#include <vector>

namespace ClsCmnCptesInterno {

namespace {

const QString TipoReporte = QStringLiteral("PE");
const QString SucursalReporte = QStringLiteral("0001");
const QString LetraReporte = QStringLiteral("X");

using TextosDocumento::igual;

// An amount as a row takes it, to four decimals.
Valor importe(double n)
{
    return Valor(Valor(n).CCur());
}
Valor importe(Moneda n)
{
    return Valor(n);
}

QString codigo(const QString &t, int ancho)
{
    return ToziJix2::CodigoFormateado(t.trimmed(), ancho);
}

// The key of an article in the lookups of the update: its stored form, compared as the database
// compares codes (without regard to case).
QString claveDe(const QString &articulo)
{
    return codigo(articulo, ToziJix2::AnchoCodigoArticulo).toCaseFolded();
}

// One article line with inputs.
struct Linea {
    int fila = 0;     // its position in the update's lines
    QString articulo; // column 0, trimmed
    double cantidad = 0;
    QString unidad; // column 5, trimmed
    bool porcentaje = false;
};

// One row of the report: the produced article's (no input) or an input's.
struct Renglon {
    const Stock::ItemStock *insumo = nullptr;
    QString codigo;      // the input's code as written ("*" for a free text)
    QString textoLibre;  // a free-text input's text
    double cantidad = 0; // the input row's quantity, unsigned
    std::optional<QString> lote;
};

class Descarga {
public:
    explicit Descarga(ContextoDescarga &c) : m_c(c), m_db(gDB_Dll()) {}
    void correr();

private:
    // The line at position i of the update's lines.
    const LineaStock &lineaStock(qsizetype i) const { return m_c.a.lineas.at(i); }
    bool nadaQueDescargar();
    void leerRecetas();
    void linea(int fila);
    void insumos(const Linea &l);
    void escribir(const Linea &l, const Renglon &r);
    ContextoDescarga::Articulo &articulo(const QString &codigo25);
    QString cuenta(const Linea &l, const Renglon &r);
    QString identificador();

    ContextoDescarga &m_c;
    DB_Dll &m_db;
    QString m_id;
    std::vector<Stock::ItemStock> m_insumos, m_lotes;
};

bool Descarga::nadaQueDescargar()
{
    const QString tc = m_c.a.TC.trimmed();
    if (m_c.esOP && m_c.tieneSPNL)
        return true;
    if (igual(tc, QStringLiteral("SPL")) || igual(tc, QStringLiteral("AJP")) ||
        igual(tc, QStringLiteral("AJN")))
        return true;
    if (!m_c.esOP &&
        esSi(ModGlobal::CfgDe(m_c.ajustes, QStringLiteral("CargaInsumosProduccion")).trimmed())) {
        const QString programa = ModGlobal::ProgramaOrdenesProduccion().trimmed();
        if (!programa.isEmpty() && igual(ToziJix2::NombreEjecutable(), programa))
            return true;
    }
    if (esSi(ModGlobal::CfgDe(m_c.ajustes, QStringLiteral("DescargaInsumosProduccion")).trimmed()))
        return true;
    return m_c.esOP;
}

void Descarga::correr()
{
    bool nada = true;
    if (!m_c.paso([&] { nada = nadaQueDescargar(); }) || nada)
        return;
    m_id.clear();
    if (m_c.pasada != 3)
        m_c.secuencia = 0;
    const qsizetype filas = m_c.a.lineas.size();
    leerRecetas();
    for (qsizetype i = 0; i < filas; ++i) {
        linea(int(i));
        if (!m_c.paso([] {}))
            return;
    }
    if (m_c.secuencia <= 0 || m_id.trimmed().isEmpty())
        return;
    m_c.paso([&] {
        QString letra = m_id.mid(12, 1);
        ADODB::Guion script;
        const QString siguiente = QString::number(qint64(ToziJix2::TextoANumero(m_id.mid(4, 8))) + 1);
        ast::ActualizaUltimoNumero(TipoReporte, QStringLiteral("STOCK"), m_id.left(4), siguiente, letra,
                                   script, false, false, nullptr, m_db);
        m_c.a.Sentencias << script;
    });
}

// The origin and the inputs of every article of the lines, read in one statement into the
// update's look-ups, instead of two reads per line. Each code asked for comes back with what its
// own reads would give: the origin of its article row (none: empty) and its inputs in their order.
// A failed read leaves the look-ups as they were, and each line then reads its own.
void Descarga::leerRecetas()
{
    QList<Valor> codigos;
    QSet<QString> vistos;
    try {
        for (const LineaStock &g : m_c.a.lineas) {
            const QString articulo = g.codigo.trimmed();
            if (articulo.isEmpty() || g.cantidad.importe() == Moneda())
                continue;
            const QString clave = claveDe(articulo);
            if (m_c.procedencias.contains(clave) || vistos.contains(clave))
                continue;
            vistos.insert(clave);
            codigos << Valor(codigo(articulo, ToziJix2::AnchoCodigoArticulo));
        }
    } catch (const ErrorVB &) {
        return;
    }
    constexpr qsizetype Tanda = 200;
    for (qsizetype i = 0; i < codigos.size(); i += Tanda) {
        const QList<Valor> tanda = codigos.mid(i, Tanda);
        QString sql = QStringLiteral("SELECT l.codigo, a.PROCEDENCIA, i.IDARTICULOINSUMO, i.IDUNIDADINSUMO, "
                                     "i.CANTIDAD, i.ID FROM (VALUES ") +
                      QStringList(tanda.size(), QStringLiteral("(?)")).join(QStringLiteral(", ")) +
                      QStringLiteral(") AS l(codigo) LEFT JOIN V_MA_ARTICULOS a ON a.IDARTICULO = l.codigo "
                                     "LEFT JOIN V_MA_INSUMOS i ON i.IDARTICULO = l.codigo ORDER BY i.ID");
        QHash<QString, QString> procedencias;
        QHash<QString, std::vector<Stock::ItemStock>> recetas;
        try {
            // Read without the data layer's box: a failure only means each line reads its own.
            ADODB::Recordset rs;
            rs.Open(m_db.SS_TSinonimos(sql), m_db.gCnn(), tanda, ADODB::adOpenForwardOnly,
                    ADODB::adLockReadOnly);
            for (; !rs.Eof(); rs.MoveNext()) {
                const QString clave = claveDe(rs.Fields(0).Value().textoNoNulo());
                std::vector<Stock::ItemStock> &receta = recetas[clave];
                if (!procedencias.contains(clave))
                    procedencias.insert(clave, rs.Fields(1).Value().textoNoNulo());
                if (!rs.Fields(5).Value().esNull())
                    receta.push_back(Stock::ItemStock::de(
                        rs.Fields(2).Value().textoNoNulo(), rs.Fields(3).Value().textoNoNulo(),
                        ToziJix2::TextoANumero(rs.Fields(4).Value().textoNoNulo())));
            }
            rs.Close();
        } catch (const ErrorVB &) {
            return;
        }
        for (auto it = recetas.begin(); it != recetas.end(); ++it) {
            // As Stock::IdArticuloTieneInsumos gives it: the inputs and a blank element after them.
            it->emplace_back();
            m_c.recetas.insert(it.key(), std::move(*it));
        }
        for (auto it = procedencias.cbegin(); it != procedencias.cend(); ++it)
            m_c.procedencias.insert(it.key(), *it);
    }
}

void Descarga::linea(int fila)
{
    const LineaStock &g = lineaStock(fila);
    Linea l;
    bool tiene = false;
    if (!m_c.paso([&] {
            tiene = false;
            const Moneda cantidad = g.cantidad.importe();
            if (cantidad == Moneda() || g.codigo.trimmed().isEmpty())
                return;
            l.fila = fila;
            l.articulo = g.codigo.trimmed();
            l.cantidad = cantidad.aDouble();
            l.unidad = g.unidad;
            l.porcentaje = g.insumosPorPorcentaje;
            if (l.porcentaje && g.cantidadConsulta.importe() > Moneda())
                l.cantidad = g.cantidadConsulta.importe().aDouble();
            const QString clave = claveDe(l.articulo);
            auto procedencia = m_c.procedencias.find(clave);
            if (procedencia == m_c.procedencias.end()) {
                ADODB::Recordset rs;
                QString sql = QStringLiteral("SELECT PROCEDENCIA FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
                m_db.AbrirRecordsetConParametros(sql, rs,
                                                 {Valor(codigo(l.articulo, ToziJix2::AnchoCodigoArticulo))});
                if (rs.State() != ADODB::adStateOpen)
                    throw ErrorVB(3704, QStringLiteral("No se pudo leer la procedencia del artículo."));
                const QString leida = rs.Eof() ? QString() : rs.Fields(0).Value().textoNoNulo();
                m_db.CierraRecordset(rs);
                procedencia = m_c.procedencias.insert(clave, leida);
            }
            if (igual(procedencia->trimmed(), QStringLiteral("PRODUCCION")))
                return;
            auto receta = m_c.recetas.find(clave);
            if (receta == m_c.recetas.end()) {
                std::vector<Stock::ItemStock> leida;
                Stock::IdArticuloTieneInsumos(l.articulo, leida, false, m_db);
                receta = m_c.recetas.insert(clave, std::move(leida));
            }
            m_insumos = *receta;
            tiene = m_insumos.size() > 1; // the list ends with a blank element
        }) ||
        !tiene)
        return;
    if (m_id.isEmpty() && !m_c.paso([&] { m_id = identificador(); }))
        return;
    if (l.porcentaje && !m_c.paso([&] { escribir(l, Renglon{}); }))
        return;
    insumos(l);
}

void Descarga::insumos(const Linea &l)
{
    for (const Stock::ItemStock &insumo : m_insumos) {
        Renglon r;
        r.insumo = &insumo;
        bool escribe = false;
        if (!m_c.paso([&] {
                escribe = false;
                r.codigo = ModGlobal::LimpiaTextoFijo(insumo.Codigo);
                if (r.codigo.isEmpty())
                    return;
                if (r.codigo.startsWith(u'*')) {
                    r.textoLibre = r.codigo.mid(1);
                    r.codigo = QStringLiteral("*");
                }
                r.cantidad = l.porcentaje ? l.cantidad * insumo.Cantidad / 100 : l.cantidad * insumo.Cantidad;
                if (r.codigo == u"*") {
                    escribe = true;
                    m_lotes.clear();
                    return;
                }
                const ContextoDescarga::Articulo &art =
                    articulo(codigo(r.codigo, ToziJix2::AnchoCodigoArticulo));
                if (!art.existe)
                    return;
                r.codigo = art.codigo;
                escribe = true;
                m_lotes.clear();
                if (igual(m_c.deposito.trimmed(), QStringLiteral("ELDELGRID")))
                    return;
                if (m_c.a.GeneraSentenciaSQL) { // nothing of this update is stored yet: read each lot once
                    const QString clave = claveDe(r.codigo);
                    auto it = m_c.lotes.find(clave);
                    if (it == m_c.lotes.end())
                        it = m_c.lotes.insert(clave, Stock::LotesConStock(r.codigo, m_c.deposito, m_db));
                    if (!Stock::RepartirEnLotes(*it, r.cantidad, m_lotes))
                        m_lotes.clear();
                } else if (!Stock::ArticuloTieneLotes(r.codigo, m_c.deposito, m_lotes, r.cantidad, m_db)) {
                    m_lotes.clear();
                }
            }))
            return;
        if (!escribe)
            continue;
        if (m_lotes.empty()) {
            if (!m_c.paso([&] { escribir(l, r); }))
                return;
            continue;
        }
        const std::vector<Stock::ItemStock> lotes = m_lotes;
        for (const Stock::ItemStock &e : lotes) {
            Renglon conLote = r;
            conLote.cantidad = e.Cantidad;
            conLote.lote = ModGlobal::LimpiaTextoFijo(e.Codigo);
            if (!m_c.paso([&] { escribir(l, conLote); }))
                return;
        }
    }
}

ContextoDescarga::Articulo &Descarga::articulo(const QString &codigo25)
{
    ContextoDescarga::Articulo &a = m_c.articulos[claveDe(codigo25)];
    if (a.leido)
        return a;
    // The code as stored, read with its value bound; the article lookup for any other form of code.
    // In script mode nothing of this update is stored yet, so the same read brings the article's lots
    // in the update's warehouse (the sums of STK_SERIES_Y_LOTES), for every line that takes it.
    ADODB::Recordset rs;
    const bool conLotes =
        m_c.a.GeneraSentenciaSQL && !igual(m_c.deposito.trimmed(), QStringLiteral("ELDELGRID"));
    QString sql =
        conLotes ? QStringLiteral(
                       "SELECT a.IDARTICULO, a.DESCRIPCION, a.COSTO, a.CUENTAPROVEEDOR, s.NROLOTE, "
                       "SUM(s.CANTIDAD) AS STOCKLOTE FROM V_MA_ARTICULOS a LEFT JOIN V_MV_STOCK s ON "
                       "s.IDARTICULO = a.IDARTICULO AND s.IDDEPOSITO = ? AND NOT s.NROLOTE IS NULL WHERE "
                       "a.IDARTICULO = ? GROUP BY a.IDARTICULO, a.DESCRIPCION, a.COSTO, a.CUENTAPROVEEDOR, "
                       "s.NROLOTE ORDER BY s.NROLOTE")
                 : QStringLiteral("SELECT IDARTICULO, DESCRIPCION, COSTO, CUENTAPROVEEDOR FROM "
                                  "V_MA_ARTICULOS WHERE IDARTICULO = ?");
    m_db.AbrirRecordsetConParametros(sql, rs,
                                     conLotes ? QList<Valor>{Valor(codigo(m_c.deposito, 4)), Valor(codigo25)}
                                              : QList<Valor>{Valor(codigo25)});
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el insumo."));
    a.existe = !rs.Eof();
    if (a.existe && conLotes) {
        QList<std::pair<QString, double>> lotes;
        for (ADODB::Recordset &r = rs; !r.Eof(); r.MoveNext()) {
            const Valor lote = r.Fields(QStringLiteral("NROLOTE")).Value();
            const double stock =
                ToziJix2::TextoANumero(r.Fields(QStringLiteral("STOCKLOTE")).Value().textoNoNulo());
            if (!lote.esNull() && stock > 0)
                lotes.append({lote.textoNoNulo(), stock});
            if (a.codigo.isEmpty()) {
                a.codigo = r.Fields(QStringLiteral("IDARTICULO")).Value().textoNoNulo().trimmed();
                a.descripcion = r.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo().trimmed();
                a.costo = ToziJix2::TextoAImporte(r.Fields(QStringLiteral("COSTO")).Value().textoNoNulo());
                a.cuenta = r.Fields(QStringLiteral("CUENTAPROVEEDOR")).Value().textoNoNulo().trimmed();
            }
        }
        m_db.CierraRecordset(rs);
        m_c.lotes.insert(claveDe(a.codigo), lotes);
        a.leido = true;
        return a;
    }
    if (!a.existe)
        a.existe = ModGlobal::BuscaArticuloPorCodigo(codigo25, rs, true);
    if (a.existe) {
        const auto campo = [&rs](const char *c) {
            return rs.Fields(QString::fromLatin1(c)).Value().textoNoNulo();
        };
        a.codigo = campo("IDARTICULO").trimmed();
        a.descripcion = campo("DESCRIPCION").trimmed();
        a.costo = ToziJix2::TextoAImporte(campo("COSTO"));
        a.cuenta = campo("CUENTAPROVEEDOR").trimmed();
    }
    m_db.CierraRecordset(rs);
    a.leido = true;
    return a;
}

QString Descarga::cuenta(const Linea &l, const Renglon &r)
{
    QString cuenta = m_c.a.Cuenta.trimmed();
    if (!igual(cuenta, QStringLiteral("PorDefault")))
        return cuenta;
    const QString de =
        codigo((l.porcentaje || !r.insumo) ? l.articulo : ModGlobal::LimpiaTextoFijo(r.insumo->Codigo),
               ToziJix2::AnchoCodigoArticulo);
    auto it = m_c.cuentas.find(claveDe(de));
    if (it == m_c.cuentas.end()) {
        cuenta = m_db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), de, QStringLiteral("CUENTAPROVEEDOR"),
                                 QStringLiteral("IDARTICULO"))
                     .textoNoNulo()
                     .trimmed();
        it = m_c.cuentas.insert(claveDe(de), cuenta.isEmpty() ? QStringLiteral("NULL") : cuenta);
    }
    return *it;
}

QString Descarga::identificador()
{
    QString suc = SucursalReporte;
    QString id = Stock::AsignarNumeroComprobante(TipoReporte, suc, LetraReporte, m_db);
    // A transfer's second run, whose first run's rows are not stored yet, goes past the first one.
    const QString &antes = m_c.ultimoIdentificador;
    if (antes.size() == 13 && id.size() == 13 && id.left(4) == antes.left(4) && id.mid(12) == antes.mid(12) &&
        id.mid(4, 8) <= antes.mid(4, 8))
        id = antes.left(4) +
             QStringLiteral("%1").arg(qint64(ToziJix2::TextoANumero(antes.mid(4, 8))) + 1, 8, 10,
                                      QChar(u'0')) +
             antes.mid(12);
    m_c.ultimoIdentificador = id;
    return id;
}

void Descarga::escribir(const Linea &l, const Renglon &r)
{
    const bool propio = r.insumo == nullptr;
    const double factor = m_c.signo == -1 ? 1 : -1;
    const LineaStock &g = lineaStock(l.fila);
    const double secuencia = m_c.secuencia + 1;

    FilaSql fila;
    const auto col = [&fila](const char *campo, const Valor &valor) { fila.valor(campo, valor); };
    col("TC", Valor(ToziJix2::CodigoTipoComprobante(TipoReporte)));
    col("IdComprobante", Valor(m_id));
    if (!m_c.esCompras)
        col("IdComplemento", Valor(int(m_c.complemento)));
    col("Secuencia", importe(secuencia));
    col("Fecha", Valor(m_c.fecha));
    if (m_c.pasada == 3) {
        col("IdDeposito", m_c.depositoDestino);
    } else {
        QString deposito = g.deposito;
        if (deposito.isEmpty())
            deposito = m_c.deposito;
        col("IdDeposito", Valor(codigo(deposito, 4)));
    }
    const ContextoDescarga::Articulo *art = nullptr;
    if (!propio && r.codigo != u"*")
        art = &articulo(codigo(r.codigo, ToziJix2::AnchoCodigoArticulo));
    col("IdArticulo", Valor(codigo(propio ? l.articulo : r.codigo, ToziJix2::AnchoCodigoArticulo)));
    col("Descripcion", Valor(propio ? g.descripcion.trimmed() : art ? art->descripcion : r.textoLibre));
    if (r.lote && !r.lote->isEmpty())
        col("NroLote", Valor(ToziJix2::FormaCodigo(*r.lote, 25)));
    double coeficiente = 0, cantidad = 0;
    if (propio) {
        col("IdUnidad", Valor(codigo(g.unidad, 4)));
        const double q2 = g.cantidad.importe().aDouble() * factor;
        if (g.pesable) {
            col("CantidadUD", importe(g.cantidadConsulta.importe().aDouble() * factor));
            col("IdUnidadBase", Valor(codigo(g.unidadBase, 4)));
        } else if (m_c.confirmaUDEquiv) {
            col("CantidadUD", importe(g.cantidadEquiv.importe().aDouble() * factor));
            col("IdUnidadBase", Valor(codigo(g.unidadEquiv, 4)));
        } else {
            col("CantidadUd", importe(q2));
            col("IdUnidadBase", Valor(codigo(g.unidadBase, 4)));
        }
        cantidad = l.cantidad * factor;
    } else {
        const QString unidad = ModGlobal::LimpiaTextoFijo(r.insumo->IdUnidad);
        col("IdUnidad", unidad.isEmpty() ? Valor::Null() : Valor(codigo(unidad, 4)));
        double q2 = r.cantidad * m_c.signo;
        if (!igual(unidad, l.unidad)) {
            QString operador, base = unidad;
            bool sinBase = false;
            if (Stock::IdArticuloTieneEquivalencias(codigo(r.codigo, ToziJix2::AnchoCodigoArticulo), l.unidad,
                                                    operador, base, coeficiente, sinBase, m_db)) {
                if (operador == u"*")
                    q2 /= coeficiente;
                else if (operador == u"/")
                    q2 *= coeficiente;
            }
        }
        col("CantidadUd", importe(q2));
        col("IdUnidadBase", Valor(codigo(l.unidad, 4)));
        cantidad = r.cantidad * m_c.signo;
    }
    col("equiv_udbase", importe(coeficiente));
    col("Cantidad", importe(cantidad));
    const QString caja = ModGlobal::gCaja.trimmed();
    if (!caja.isEmpty())
        col("IdCaja", Valor(codigo(caja, 4)));
    const QString cta = cuenta(l, r);
    if (!igual(cta, QStringLiteral("NULL")))
        col("CuentaProveedor", Valor(cta));
    col("IdMotivoStock", Valor(codigo(m_c.motivo, 4)));
    col("PrecioVenta", importe(0.0));
    col("Importe_S_iva", importe(0.0));
    col("Costo", importe(propio ? g.costo.importe() : art ? art->costo : Moneda()));
    col("Tc_Origen", Valor(m_c.tc));
    col("IdComprobante_Origen", Valor(m_c.a.SucNroLetra));
    col("ControladoPor", Valor(l.articulo));
    const QString unegocio = ModGlobal::gUnidadNegocio.trimmed();
    col("Unegocio", igual(unegocio, QStringLiteral("NULL")) ? Valor::Null() : Valor(codigo(unegocio, 4)));
    col("ARTMONEDA", Valor(codigo(m_c.a.ArtMoneda, 4)));
    col("ARTCOTIZACION", importe(m_c.a.ArtCotizacion));

    m_c.secuencia = secuencia;
    m_c.emitir(fila.insercion(QStringLiteral("V_MV_STOCK")));
}

} // namespace

void DescargaInsumosProduccion(ContextoDescarga &c)
{
    Descarga(c).correr();
}

std::int16_t ClaseDeMovimiento(const QString &TC, const QString &TcOrigen, bool Comodato,
                               const QString &Cuenta)
{
    const QString tc = TC.trimmed(), origen = TcOrigen.trimmed();
    if (igual(tc, QStringLiteral("IR")) && igual(origen, QStringLiteral("OC")))
        return 5;
    if (igual(tc, QStringLiteral("RMC")))
        return 5;
    if (igual(tc, QStringLiteral("IR")) && igual(origen, QStringLiteral("RM")))
        return 4;
    if (!igual(tc, QStringLiteral("RM")))
        return 0;
    if (Comodato)
        return 2;
    const QString ctroDist = ModGlobal::Cfg(QStringLiteral("CuentaCtroDist")).trimmed();
    if (!ctroDist.isEmpty() && igual(ctroDist, Cuenta.trimmed()))
        return 3;
    return 1;
}

} // namespace ClsCmnCptesInterno
