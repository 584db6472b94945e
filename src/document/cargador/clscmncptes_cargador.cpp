// ClsCmnCptes: the stored-document loader. Its call and the settings read at its start, the line
// limit, the selection of the stored rows, the corrections of the orders taken on the point of sale
// 9999, the queries and the order of the three line phases (clscmncptes_carga_lineas.cpp and
// clscmncptes_carga_articulos.cpp).

#include "document/servicios/clscmncptes.h"

#include "document/cargador/clscmncptes_carga.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <optional>
#include <QStringList>

using ClsCmnCptesInterno::esCodigo;
using ClsCmnCptesInterno::esSi;
using ClsCmnCptesInterno::importeCampo;
using ClsCmnCptesInterno::numeroCampo;
using ClsCmnCptesInterno::textoCampo;

namespace ProgramasSuite {

namespace {
// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaReparto);
KD_GLOBAL(std::optional<QString>, g_programaVentasReparto);
KD_GLOBAL(std::optional<QString>, g_programaPedidoAProforma);
constexpr const char *GanchoReparto = "ProgramasSuite::programaReparto";
constexpr const char *GanchoVentasReparto = "ProgramasSuite::programaVentasReparto";
constexpr const char *GanchoPedidoAProforma = "ProgramasSuite::programaPedidoAProforma";
KD_GANCHO(GanchoReparto, [] { return g_programaReparto.has_value(); });
KD_GANCHO(GanchoVentasReparto, [] { return g_programaVentasReparto.has_value(); });
KD_GANCHO(GanchoPedidoAProforma, [] { return g_programaPedidoAProforma.has_value(); });

// The name set; empty (no program) where none was.
QString instalado(const std::optional<QString> &nombre, const char *gancho)
{
    if (!nombre) {
        EstadoGlobal::faltaGancho(gancho);
        return {};
    }
    return *nombre;
}

// The running program is the one named (an empty name is no program).
bool esPrograma(const QString &nombre)
{
    const QString n = nombre.trimmed();
    return !n.isEmpty() && ToziJix2::NombreEjecutable().compare(n, Qt::CaseInsensitive) == 0;
}
} // namespace

void fijarProgramaReparto(const QString &nombre)
{
    g_programaReparto = nombre;
}
QString programaReparto()
{
    return instalado(g_programaReparto, GanchoReparto);
}
bool esProgramaReparto()
{
    return esPrograma(programaReparto());
}
void fijarProgramaVentasReparto(const QString &nombre)
{
    g_programaVentasReparto = nombre;
}
QString programaVentasReparto()
{
    return instalado(g_programaVentasReparto, GanchoVentasReparto);
}
bool esProgramaVentasReparto()
{
    return esPrograma(programaVentasReparto());
}
void fijarProgramaPedidoAProforma(const QString &nombre)
{
    g_programaPedidoAProforma = nombre;
}
QString programaPedidoAProforma()
{
    return instalado(g_programaPedidoAProforma, GanchoPedidoAProforma);
}
bool esProgramaPedidoAProforma()
{
    return esPrograma(programaPedidoAProforma());
}

} // namespace ProgramasSuite

namespace ClsCmnCptesInterno {

QString textoCampo(ADODB::Recordset &rs, const QString &campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(campo).Value()).texto();
}

Moneda importeCampo(ADODB::Recordset &rs, const QString &campo)
{
    return ToziJix2::TextoAImporte(textoCampo(rs, campo));
}

double numeroCampo(ADODB::Recordset &rs, const QString &campo)
{
    return ToziJix2::TextoANumero(textoCampo(rs, campo));
}

bool esCodigo(const QString &texto, const char *codigo)
{
    return texto.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

namespace {
KD_GLOBAL(FaseArticulos, g_faseArticulos);
} // namespace

void faseArticulos(ClsCmnCptes &cmn, CargaComprobante &c)
{
    if (g_faseArticulos)
        g_faseArticulos(cmn, c);
    else
        cargaArticulos(cmn, c);
}

FaseArticulos fijarFaseArticulos(FaseArticulos fase)
{
    FaseArticulos anterior = g_faseArticulos;
    g_faseArticulos = std::move(fase);
    return anterior;
}

} // namespace ClsCmnCptesInterno

namespace {

const QString RutinaAsignarDatos = QStringLiteral("AsignarDatosComprobante");

bool ajusteSi(const char *clave)
{
    return esSi(ModGlobal::Cfg(QString::fromLatin1(clave)));
}

// The type is an invoice or a proforma, the types an order is invoiced as.
bool esFacturaOProforma(const QString &tipo)
{
    return esCodigo(tipo, "FC") || esCodigo(tipo, "FP");
}

// The identifier of the current line, as the number the ID column holds.
Valor idLinea(ADODB::Recordset &lineas)
{
    return Valor(std::int64_t(lineas.Fields(QStringLiteral("id")).Value().CLng()));
}

// An amount as the line's columns take it: the amount the value states, to four decimals.
Valor importeDe(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return Valor(Moneda());
    return Valor(v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur());
}

// The line is marked exempt (a null mark is not).
bool lineaExenta(ADODB::Recordset &lineas)
{
    const Valor v = lineas.Fields(QStringLiteral("Exento")).Value();
    return !v.esNull() && !v.esEmpty() && v.CBool();
}

// The corrections of an order of the point of sale 9999 before it loads: the internal taxes of its
// articles, the prices with VAT of a price list with final prices, and the quantities the warehouse
// prepared. Each line is decided from its stored values; the statements then run together in one
// transaction, where the first one the server refuses rolls all of them back and its description is
// shown (after the rollback: no box waits while the transaction holds its locks). The load goes on
// with the order as stored then.
void corregirPedido9999(CargaComprobante &c)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::Trampa &t = c.t;
    const ClsCmnCptes::ArgumentosCarga &a = c.a;

    // 1. Header.
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTE  ") +
                      c.seleccion + c.orden;
        db.AbrirRecordsetConParametros(sql, *c.cabecera, c.valoresSeleccion);
    });
    // 2. Article lines.
    ADODB::Recordset lineas;
    bool hayLineas = false;
    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTEINSUMOS  ") + c.seleccion;
        db.AbrirRecordsetConParametros(sql, lineas, c.valoresSeleccion);
        hayLineas = !lineas.Eof();
    });

    ADODB::Guion sentencias;
    while (t.ok() && hayLineas && !lineas.Eof()) {
        // 3. Taxes: the article's internal taxes onto a line without them.
        t.paso([&] {
            ADODB::Recordset articulo;
            std::int16_t unidad = 0;
            const QString codigo = ToziJix2::CodigoFormateado(
                textoCampo(lineas, QStringLiteral("IdArticulo")).trimmed(), ToziJix2::AnchoCodigoArticulo);
            if (ModGlobal::BuscaArticuloPorCodigo(codigo, articulo, true, false, {}, {}, {}, {}, nullptr,
                                                  nullptr, {}, {}, &unidad) &&
                importeCampo(articulo, QStringLiteral("Impuestos")) > Moneda() &&
                importeCampo(lineas, QStringLiteral("Impuestos")) == Moneda())
                sentencias << ADODB::Sentencia{
                    QStringLiteral("update v_mv_cpteinsumos set impuestos = ? where id = ?"),
                    {importeDe(articulo.Fields(QStringLiteral("Impuestos")).Value()), idLinea(lineas)}};
            db.CierraRecordset(articulo);
        });
        // 4. Final prices: a line of letter A stored without its VAT gets its price with VAT.
        t.paso([&] {
            if (!c.PreciosFinales || lineaExenta(lineas))
                return;
            const QString letra =
                ast::LetraComprobante(ModGlobal::Cfg(QStringLiteral("CONDIVA")),
                                      textoCampo(*c.cabecera, QStringLiteral("CondicionIva")));
            if (!esCodigo(letra, "A") || importeCampo(lineas, QStringLiteral("Importe")) !=
                                             importeCampo(lineas, QStringLiteral("Importe_S_IVA")))
                return;
            const double precio = numeroCampo(lineas, QStringLiteral("Importe_S_IVA")) *
                                  (1 + numeroCampo(lineas, QStringLiteral("AlicIVA")) / 100);
            const double total = precio * numeroCampo(lineas, QStringLiteral("Cantidad"));
            sentencias << ADODB::Sentencia{
                QStringLiteral("update v_mv_cpteinsumos set IMPORTE = ?, TOTAL = ? where id = ?"),
                {importeDe(Valor(precio)), importeDe(Valor(total)), idLinea(lineas)}};
        });
        // 5. Prepared quantity: what is left to invoice never exceeds what the warehouse prepared.
        t.paso([&] {
            if (!c.FacturaNPPreparadas || a.esModificacion ||
                !esCodigo(textoCampo(lineas, QStringLiteral("TC")), "NP"))
                return;
            ADODB::Recordset preparado;
            QString sql = QStringLiteral("select * from MV_PREPARACION_DETALLES  where tc = ? and "
                                         "idcomprobante = ? and idarticulo = ?");
            db.AbrirRecordsetConParametros(sql, preparado,
                                           {Valor(textoCampo(lineas, QStringLiteral("TC"))),
                                            Valor(textoCampo(lineas, QStringLiteral("IdComprobante"))),
                                            Valor(textoCampo(lineas, QStringLiteral("IdArticulo")))});
            if (!preparado.Eof() && importeCampo(preparado, QStringLiteral("Cantidadpreparada")) <
                                        importeCampo(lineas, QStringLiteral("CANTIDADAFACTURAR")))
                sentencias << ADODB::Sentencia{
                    QStringLiteral("update v_mv_cpteinsumos set cantidadafacturar = ? where id = ?"),
                    {importeDe(preparado.Fields(QStringLiteral("Cantidadpreparada")).Value()),
                     idLinea(lineas)}};
            db.CierraRecordset(preparado);
        });
        if (!t.paso([&] { lineas.MoveNext(); }))
            break;
    }
    db.CierraRecordset(lineas);
    if (!t.ok() || sentencias.isEmpty())
        return;

    // 6. The statements, all or none.
    std::optional<QString> rechazo;
    t.paso([&] {
        rechazo.reset();
        ADODB::Transaccion tr(db.gCnn());
        for (const ADODB::Sentencia &sentencia : std::as_const(sentencias)) {
            long afectados = 0;
            if (const auto falla = db.EjecutaSentencia(sentencia, afectados)) {
                rechazo = falla->Description;
                tr.rollback();
                return;
            }
        }
        tr.commit();
    });
    if (rechazo)
        Dialogos::MsgBox(*rechazo, vbOKOnly, QString());
}

} // namespace

void ClsCmnCptes::AsignarDatosComprobante(ArgumentosCarga &a)
{
    // The complement enters the selection as a number: anything else loads nothing.
    const std::optional<std::int32_t> complemento = ClsCmnCptesInterno::complementoEntero(a.IdComplemento);
    if (!a.Compras && !complemento) {
        ModGlobal::ManejaError(
            ErrorVB(13,
                    QStringLiteral("El complemento del comprobante ('%1') no es un número entero: el "
                                   "comprobante no se carga")
                        .arg(a.IdComplemento),
                    QStringLiteral("ClsCmnCptes")),
            RutinaAsignarDatos);
        return;
    }

    DB_Dll &db = gDB_Dll();
    ModGlobal::Trampa t(RutinaAsignarDatos);
    t.transaccionAbierta(db.gCnn());
    CargaComprobante c(a, t);
    c.cabecera = std::make_shared<ADODB::Recordset>();
    c.tareas = std::make_shared<ADODB::Recordset>();
    c.insumos = std::make_shared<ADODB::Recordset>();
    c.otros = std::make_shared<ADODB::Recordset>();

    // 1. Settings.
    t.paso([&] {
        c.PideBultosAPP = ajusteSi("PideBultosAPP");
        c.NoConvertirBLaKG = ajusteSi("NoConvertirBLaKG");
        c.FacturaNPPreparadas = ajusteSi("FacturaNPPreparadas");
        c.PreciosFinales = ajusteSi("PreciosFinales");
        c.DescargaStockRemitos = ajusteSi("DescargaStockRemitos");
        c.EntregaParcialRemito =
            ModGlobal::TextoABooleano(ModGlobal::Cfg(QStringLiteral("EntregaParcialRemito")), true);
    });
    // 2. Sign flag.
    t.paso([&] { c.signo = a.IdRepartoRM == -98; });
    // 3. Line limit of the destination type and letter, as the caller passed them.
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=? AND LETRA=? ORDER BY ID");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(a.CpteDestino), Valor(a.LetraDestino)});
        c.limiteLineas =
            rs.Eof() ? std::int16_t(9999) : Valor(importeCampo(rs, QStringLiteral("CantLineas"))).CInt();
        db.CierraRecordset(rs);
    });
    // 4. Table prefix.
    t.paso([&] { c.prefijo = a.Compras ? QStringLiteral("C_") : QStringLiteral("V_"); });
    // 5. Selection.
    t.paso([&] {
        c.seleccion = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?");
        c.valoresSeleccion = {Valor(ToziJix2::CodigoTipoComprobante(a.TC)), Valor(a.SucNroLetra.trimmed())};
        if (a.Compras) {
            c.seleccion += QStringLiteral(" AND CUENTA = ?");
            c.valoresSeleccion << Valor(a.Proveedor);
        } else {
            c.seleccion += QStringLiteral(" AND IdComplemento = ?");
            c.valoresSeleccion << Valor(*complemento);
        }
    });
    // 6. Corrections of an order of the point of sale 9999.
    if (t.ok() && a.SucNroLetra.trimmed().left(4) == u"9999" && esCodigo(a.TC, "NP"))
        corregirPedido9999(c);
    // 7. Purchase type.
    t.paso([&] {
        const Valor sistema = db.DatosTabla(QStringLiteral("V_TA_CPTE"), a.TC, QStringLiteral("SISTEMA"),
                                            QStringLiteral("Codigo"), Valor(8), QString(), true, false);
        c.tipoCompras = esCodigo(sistema.textoNoNulo(), "COMPRAS");
    });
    // 8. Header and task lines.
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTE  ") +
                      c.seleccion + c.orden;
        db.AbrirRecordsetConParametros(sql, *c.cabecera, c.valoresSeleccion);
        sql = QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTETAREAS  ") + c.seleccion +
              a.WhrTareas + c.orden;
        db.AbrirRecordsetConParametros(sql, *c.tareas, c.valoresSeleccion);
    });
    // 9. Article lines, in the configured order.
    const QString insumos = QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTEINSUMOS  ");
    t.paso([&] {
        QString sql;
        if (ajusteSi("FacturaNPPreparadas") && esCodigo(a.TC, "NP") && !c.tipoCompras)
            sql = insumos + c.seleccion + QStringLiteral(" ORDER BY  ID");
        else if (ajusteSi("OrdenaPorCodigo"))
            sql = insumos + c.seleccion + a.WhrInsumos + QStringLiteral(" ORDER BY IDARTICULO ");
        else
            sql = insumos + c.seleccion + a.WhrInsumos + c.orden;
        db.AbrirRecordsetConParametros(sql, *c.insumos, c.valoresSeleccion);
    });
    // 10. An order invoiced: the letter, and the lines left to invoice.
    if (esCodigo(a.TC, "NP") && esFacturaOProforma(a.CpteDestino)) {
        t.paso([&] {
            if (a.LetraDestino.isEmpty())
                a.LetraDestino = QStringLiteral("A");
        });
        t.paso([&] {
            QString sql;
            if (c.FacturaNPPreparadas)
                sql = insumos + c.seleccion +
                      QStringLiteral(" AND ((Cantidad >= 0 AND CANTIDADAFACTURAR  > 0 )) ORDER BY ID ");
            else if (ajusteSi("OrdenaPorCodigo"))
                sql = insumos + c.seleccion + QStringLiteral(" ORDER BY IDARTICULO");
            else
                sql = insumos + c.seleccion + QStringLiteral(" ORDER BY ID");
            db.AbrirRecordsetConParametros(sql, *c.insumos, c.valoresSeleccion);
        });
    }
    // 11. Other concepts.
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM ") + c.prefijo + QStringLiteral("MV_CPTE_Observ  ") +
                      c.seleccion + QStringLiteral(" AND TIPO_OBS ='OC' ") + c.orden;
        db.AbrirRecordsetConParametros(sql, *c.otros, c.valoresSeleccion);
    });
    // 12. Delivery run of a sales-system document.
    t.paso([&] {
        if (!c.tipoCompras)
            a.IdRepartoRM = Valor(Valor::Val(textoCampo(*c.cabecera, QStringLiteral("IdReparto")))).CInt();
    });
    // 13. Phases: tasks, articles, other concepts.
    ClsCmnCptesInterno::cargaTareas(c);
    if (t.ok())
        ClsCmnCptesInterno::faseArticulos(*this, c);
    ClsCmnCptesInterno::cargaOtrosConceptos(c);
    // 14. The header for the caller.
    if (t.ok() && a.LrcsCpte)
        a.LrcsCpte = c.cabecera;
    // 15. End (also after an abandoned step): the line recordsets are closed; the header goes with
    // the locals unless the caller holds it now.
    db.CierraRecordset(c.tareas);
    db.CierraRecordset(c.insumos);
    db.CierraRecordset(c.otros);
}
