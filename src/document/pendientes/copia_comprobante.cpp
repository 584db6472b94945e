// CopiaComprobante: the frame of the copy (modes, settings, the four queries, the three grid loops),
// the task lines, the pending quantity and first columns of each article line, the attributes of the
// article master and the stored amounts, the exemption, VAT rate, totals, measures, price unit and
// merge of the line, and the other-concept rows.

#include "document/pendientes/copia_comprobante.h"

#include "db/db_dll.h"
#include "document/cargador/clscmncptes_carga.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/numeracion/ast.h"
#include "document/pendientes/tbrcargacpte.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/stock.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <functional>
#include <optional>

using ClsCmnCptesInterno::esCodigo;
using ClsCmnCptesInterno::importeCampo;
using ClsCmnCptesInterno::numeroCampo;
using ClsCmnCptesInterno::textoCampo;

namespace {

const QString RutinaCopia = QStringLiteral("AsignarDatosPresupuesto");

QString marcaCopia(bool si)
{
    return si ? QStringLiteral("-1") : QStringLiteral("0");
}

bool nuloCopia(ADODB::Recordset &rs, const QString &campo)
{
    return rs.Fields(campo).Value().esNull();
}

// The field is neither null nor empty and true.
bool verdaderoCopia(ADODB::Recordset &rs, const QString &campo)
{
    const Valor v = rs.Fields(campo).Value();
    return !v.esNull() && !v.esEmpty() && v.CBool();
}

// An amount as the grids show it: the program's decimals, no thousands separator.
QString importeCopia(const Valor &valor)
{
    return ModGlobal::FmtMoneda(valor, -1, false, 0);
}

// What one call works with: its arguments, its trap, the values of its modes and the recordsets.
struct Copia {
    Copia(ArgumentosPresupuesto &argumentos, ModGlobal::TrampaErrores &trampa) : a(argumentos), t(trampa) {}

    ArgumentosPresupuesto &a;
    ModGlobal::TrampaErrores &t;

    bool signo = false;                // article quantities with the opposite sign
    bool EntregaParcialRemito = false; // the setting, read leniently
    QString prefijo = QStringLiteral("V_");
    QString seleccion;                     // the key condition, with "?" for each value
    QList<Valor> valores;                  // the values of the key condition, in order
    bool tipoCompras = false;              // the type's SISTEMA is "COMPRAS"
    std::optional<QString> condIvaEmpresa; // the setting CONDIVA, read at its first use

    std::shared_ptr<ADODB::Recordset> cabecera = std::make_shared<ADODB::Recordset>();
    ADODB::Recordset tareas;
    ADODB::Recordset insumos;
    ADODB::Recordset otros;
    ADODB::Recordset precios; // the price view, opened anew for each line with a list

    // The header's exchange rate.
    double cotizacion() { return numeroCampo(*cabecera, QStringLiteral("Cotizacion")); }
    // A stored amount of rs as plain text, times the exchange rate with ConvertirMoneda; a null
    // amount gives an empty text either way.
    QString convertido(ADODB::Recordset &rs, const QString &campo)
    {
        if (nuloCopia(rs, campo))
            return QString();
        if (!a.ConvertirMoneda)
            return textoCampo(rs, campo).trimmed();
        return GrillaFlex::TextoNumero(numeroCampo(rs, campo) * cotizacion());
    }
};

// The loop of one grid over its recordset: an empty recordset leaves the grid untouched; otherwise
// the first stored row goes into the grid's last row, a row is appended before each further one and
// one more after the last. Each addition and each move to the next row is a step of the trap.
void recorrerCopia(Copia &c, ADODB::Recordset &rs, GrillaFlex *grilla,
                   const std::function<void(GrillaFlex &g)> &fila)
{
    ModGlobal::TrampaErrores &t = c.t;
    GrillaFlex *g = nullptr;
    bool vacio = true;
    t.paso([&] {
        vacio = rs.Bof() && rs.Eof();
        g = &ClsCmnCptesInterno::exigir(grilla);
    });
    if (!t.ok() || vacio || !g)
        return;
    bool primera = true;
    while (t.ok() && !rs.Eof()) {
        if (!primera)
            t.paso([&] { g->setRows(g->Rows() + 1); });
        primera = false;
        if (t.ok())
            fila(*g);
        if (!t.ok() || !t.paso([&] { rs.MoveNext(); }))
            break;
    }
    if (t.ok())
        t.paso([&] { g->setRows(g->Rows() + 1); });
}

// One stored article line into the last row of the articles grid; each numbered step is a step of
// the trap.
class LineaCopia {
public:
    LineaCopia(Copia &copia, AnfitrionCargaCpte &anfitrion, ClsCmnCptes &cmn, GrillaFlex &grilla)
        : c(copia), a(copia.a), t(copia.t), m_anfitrion(anfitrion), m_cmn(cmn), g(grilla), rs(copia.insumos),
          cab(*copia.cabecera)
    {
    }

    void copiar()
    {
        // 1. A row that an earlier copy left filled is never overwritten.
        t.paso([&] {
            if (!celda(ColArticulo::Codigo).trimmed().isEmpty())
                g.setRows(g.Rows() + 1);
        });
        // 2. Applied quantity.
        t.paso([&] { aplicado = cantidadAplicada(); });
        // 3. The first columns.
        primerasColumnas();
        // 4. The article master and the stored amounts.
        atributos();
        // 5. Exemption, VAT rate, purchase prices, totals and the source; with CompletarLinea the
        // measures, the price unit and the merge into an earlier row.
        preciosYOrigen();
        if (a.CompletarLinea) {
            t.paso([&] { ClsCmnCptesInterno::medidasDeLinea(g, rs); });
            t.paso([&] {
                celda(ColArticulo::UnidadPrecio, recortado("Ud_Pr"));
                celda(ColArticulo::ImporteUnidad, c.convertido(rs, QStringLiteral("Importe_Ud")));
            });
            t.paso([&] { unirConFilaAnterior(); });
        }
        // 6. Quantities in packages, volume and weight of the last row.
        t.paso([&] {
            g.setRow(g.Rows() - 1);
            Stock::CalculaCantidadesBultosM3Kg(g);
        });
    }

private:
    int fila() const { return g.Rows() - 1; }
    void celda(int col, const QString &texto) { g.setTextMatrix(fila(), col, texto); }
    QString celda(int col) const { return g.TextMatrix(fila(), col); }
    QString recortado(const char *campo) { return textoCampo(rs, QString::fromLatin1(campo)).trimmed(); }
    double cantidad() { return numeroCampo(rs, QStringLiteral("Cantidad")); }

    double cantidadAplicada()
    {
        if (a.Compras)
            return 0;
        const double q = cantidad();
        const Valor reparto = cab.Fields(QStringLiteral("IdReparto")).Value();
        if (!reparto.esNull() && !reparto.esEmpty() && Valor::Val(reparto.texto()) == -1) {
            double movido = 0;
            double pendiente = m_cmn.CantRepartoPend(a.TC, a.SucNroLetra,
                                                     textoCampo(rs, QStringLiteral("IdArticulo")), movido);
            if (pendiente > q)
                pendiente = q;
            return q - pendiente;
        }
        if (c.EntregaParcialRemito && (esCodigo(a.TC, "RM") || esCodigo(a.TC, "NP")))
            return ClsCmnCptesInterno::cantidadAplicada(
                a.SucNroLetra,
                ToziJix2::CodigoFormateado(recortado("IdArticulo"), ToziJix2::AnchoCodigoArticulo));
        return 0;
    }

    // The quantity of column 8.
    QString cantidadFila()
    {
        const double q = cantidad();
        if (c.signo)
            return GrillaFlex::TextoNumero(-q - aplicado);
        double n = q - aplicado;
        if (n < 0 && !(esCodigo(a.TC, "RM") && q < 0 && aplicado == 0))
            n = 0;
        return GrillaFlex::TextoNumero(n);
    }

    void primerasColumnas()
    {
        t.paso([&] {
            celda(ColArticulo::Codigo, recortado("IdArticulo"));
            celda(ColArticulo::Descripcion, recortado("Descripcion"));
        });
        t.paso([&] {
            celda(ColArticulo::Unidad, recortado("IdUnidad"));
            celda(ColArticulo::UnidadCargada, recortado("IdUnidad"));
            celda(ColArticulo::Deposito, recortado("IdDeposito"));
        });
        t.paso([&] { celda(ColArticulo::Cantidad, cantidadFila()); });
        t.paso([&] {
            celda(ColArticulo::UnidadEquiv, recortado("IdUnidadBase"));
            celda(ColArticulo::CantidadEquiv, recortado("CantidadUd"));
        });
        t.paso([&] { celda(ColArticulo::PrecioUnitario, c.convertido(rs, QStringLiteral("Importe"))); });
        // The price of a letter-B document includes VAT.
        t.paso([&] {
            const Valor exento = rs.Fields(QStringLiteral("Exento")).Value();
            if (exento.esNull() || exento.esEmpty() || exento.CBool())
                return;
            if (!c.condIvaEmpresa)
                c.condIvaEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA"));
            if (esCodigo(
                    ast::LetraComprobante(*c.condIvaEmpresa, textoCampo(cab, QStringLiteral("CondicionIva"))),
                    "B"))
                celda(ColArticulo::PrecioConIVA, c.convertido(rs, QStringLiteral("Importe")));
        });
        t.paso([&] {
            if (c.tipoCompras)
                return;
            celda(ColArticulo::PorcDto, recortado("PorcDto"));
            celda(ColArticulo::Lista, recortado("idLista"));
            celda(ColArticulo::EnComodato, Valor::Val(textoCampo(cab, QStringLiteral("EnComodato"))) == 1
                                               ? QStringLiteral("1")
                                               : QStringLiteral("0"));
        });
    }

    void atributos()
    {
        // 1. The article by its code.
        ADODB::Recordset art;
        bool hay = false;
        t.paso([&] {
            hay = ModGlobal::BuscaArticuloPorCodigo(
                ToziJix2::CodigoFormateado(recortado("IdArticulo"), ToziJix2::AnchoCodigoArticulo), art,
                true);
        });
        // 2. Its attributes.
        if (hay)
            t.paso([&] { delArticulo(art); });
        // 3.
        t.paso([&] { gDB_Dll().CierraRecordset(art); });
        // 4. Units.
        t.paso([&] {
            celda(ColArticulo::Coeficiente, nuloCopia(rs, QStringLiteral("Equiv_UDBase"))
                                                ? QStringLiteral("1")
                                                : recortado("Equiv_UDBase"));
            celda(ColArticulo::UnidadBase, nuloCopia(rs, QStringLiteral("IdUnidadBase"))
                                               ? celda(ColArticulo::Unidad)
                                               : recortado("IdUnidadBase"));
        });
        // 5. The line's presentation (an empty one replaces the article's too).
        t.paso([&] {
            if (!nuloCopia(rs, QStringLiteral("Presentacion")))
                celda(ColArticulo::Presentacion, recortado("Presentacion"));
        });
        // 6 to 8. The amounts; without conversion, the VAT of the line's price list first.
        if (!a.ConvertirMoneda)
            t.paso([&] { listaConIVA(); });
        t.paso([&] {
            celda(ColArticulo::Costo, c.convertido(rs, QStringLiteral("Costo")));
            celda(ColArticulo::PrecioSinIVA, c.convertido(rs, QStringLiteral("Importe_S_IVA")));
            celda(ColArticulo::Impuestos, c.convertido(rs, QStringLiteral("Impuestos")));
            celda(ColArticulo::ITC, c.convertido(rs, QStringLiteral("iTc")));
            celda(ColArticulo::Total, c.convertido(rs, QStringLiteral("Total")));
        });
        // 9. Lot, serial, origin and customs; order notes carry none.
        t.paso([&] {
            if (esCodigo(a.TC, "NP"))
                return;
            celda(ColArticulo::NroLote, recortado("Nro_Lote"));
            celda(ColArticulo::NroSerie, recortado("Nro_Serie"));
            celda(ColArticulo::LoteAduana, recortado("ControladoPor"));
            celda(ColArticulo::LoteOrigen, recortado("IdOrigen"));
        });
    }

    void delArticulo(ADODB::Recordset &art)
    {
        celda(ColArticulo::DescTipoArticulo,
              gDB_Dll()
                  .DatosTabla(QStringLiteral("V_TA_TipoArticulo"), textoCampo(art, QStringLiteral("idTipo")),
                              QStringLiteral("Descripcion"), QStringLiteral("IdTipo"), Valor(8), QString(),
                              true, false)
                  .textoNoNulo()
                  .trimmed());
        celda(ColArticulo::Presentacion, textoCampo(art, QStringLiteral("Presentacion")).trimmed());
        celda(ColArticulo::PideSerie, marcaCopia(verdaderoCopia(art, QStringLiteral("UsaSerie"))));
        celda(ColArticulo::PideLote, marcaCopia(verdaderoCopia(art, QStringLiteral("UsaLote"))));
        if (m_anfitrion.AsignacionAutomaticaDeLoteING()) {
            celda(ColArticulo::PideLote, QStringLiteral("-1"));
            if (verdaderoCopia(art, QStringLiteral("NO_CONTROLA_STOCK")))
                celda(ColArticulo::PideLote, QStringLiteral("-0"));
        }
        celda(ColArticulo::Perecedero, marcaCopia(verdaderoCopia(art, QStringLiteral("Perecedero"))));
        celda(ColArticulo::TipoCoeficiente, QStringLiteral("*"));
        celda(ColArticulo::PideTalle, marcaCopia(verdaderoCopia(art, QStringLiteral("UsaTalle"))));
        celda(ColArticulo::Pesable, marcaCopia(verdaderoCopia(art, QStringLiteral("pesable"))));
        celda(ColArticulo::CodigoBarra, textoCampo(art, QStringLiteral("codigobarra")).trimmed());
        celda(ColArticulo::CuentaContable, textoCampo(art, QStringLiteral("CuentaContable")).trimmed());
    }

    static Moneda importe(const QString &texto) { return ToziJix2::TextoAImporte(texto); }

    void preciosYOrigen()
    {
        // 1. Exemption of the stored line (the article's plays no part).
        t.paso([&] { celda(ColArticulo::Exento, marcaCopia(verdaderoCopia(rs, QStringLiteral("Exento")))); });
        // 2 and 3. The VAT rate of a sales type; the list price of a purchase type.
        t.paso([&] {
            if (!c.tipoCompras) {
                celda(ColArticulo::TasaIVA, recortado("AlicIVA"));
                return;
            }
            if (nuloCopia(rs, QStringLiteral("Precio_Lista")))
                return;
            celda(ColArticulo::PrecioLista,
                  a.ConvertirMoneda ? GrillaFlex::TextoNumero(
                                          numeroCampo(rs, QStringLiteral("Precio_Lista")) * c.cotizacion())
                                    : textoCampo(rs, QStringLiteral("Precio_Lista")));
        });
        // 4. Total with internal taxes, from the amounts just written.
        t.paso([&] {
            const Moneda total =
                importe(celda(ColArticulo::Total)) +
                importe(celda(ColArticulo::Impuestos)) * importe(celda(ColArticulo::Cantidad));
            celda(ColArticulo::TotalFinal, GrillaFlex::TextoNumero(total.aDouble()));
        });
        t.paso([&] {
            if (c.tipoCompras)
                celda(ColArticulo::CodigoArtProveedor, textoCampo(rs, QStringLiteral("CodigoArtProveedor")));
        });
        // 5. What is still to apply at the source, and the source.
        t.paso([&] {
            celda(ColArticulo::RestoPorAplicar, GrillaFlex::TextoNumero(cantidad() - aplicado));
            celda(ColArticulo::ClaveOrigen, a.SucNroLetra.trimmed());
        });
    }

    // The new last row folded into the first earlier row of the same article and unit (manual
    // articles never): quantities, equivalent quantities, totals and what is still to apply added,
    // the coefficient, unit price and price without VAT weighted by quantity, the packages, volume
    // and weight worked out again; the source stays the earlier row's. Two rows whose quantities add
    // up to 0 stay apart.
    void unirConFilaAnterior()
    {
        const int n = fila();
        const QString codigo = g.TextMatrix(n, ColArticulo::Codigo).trimmed();
        if (codigo == u"*" || codigo == u"**" || codigo == u"***")
            return;
        const QString unidad = g.TextMatrix(n, ColArticulo::Unidad).trimmed();
        int i = 1;
        for (; i < n; ++i)
            if (g.TextMatrix(i, ColArticulo::Codigo).trimmed().compare(codigo, Qt::CaseInsensitive) == 0 &&
                g.TextMatrix(i, ColArticulo::Unidad).trimmed().compare(unidad, Qt::CaseInsensitive) == 0)
                break;
        if (i >= n)
            return;
        const auto imp = [&](int f, int col) { return importe(g.TextMatrix(f, col)); };
        const Moneda qi = imp(i, ColArticulo::Cantidad), qn = imp(n, ColArticulo::Cantidad);
        const Moneda q = qi + qn;
        if (q == Moneda())
            return;
        const auto promedio = [&](int col) {
            return Moneda::desdeDouble((imp(i, col) * qi + imp(n, col) * qn).aDouble() / q.aDouble());
        };
        const auto sumar = [&](int col) {
            g.setTextMatrix(i, col, GrillaFlex::TextoNumero((imp(i, col) + imp(n, col)).aDouble()));
        };
        g.setTextMatrix(i, ColArticulo::Coeficiente, importeCopia(Valor(promedio(ColArticulo::Coeficiente))));
        sumar(ColArticulo::CantidadEquiv);
        const Moneda precio = promedio(ColArticulo::PrecioUnitario);
        const Moneda sinIva = promedio(ColArticulo::PrecioSinIVA);
        for (int col : {ColArticulo::Cantidad, ColArticulo::Total, ColArticulo::TotalFinal,
                        ColArticulo::RestoPorAplicar})
            sumar(col);
        g.setTextMatrix(i, ColArticulo::PrecioUnitario, importeCopia(Valor(precio)));
        g.setTextMatrix(i, ColArticulo::PrecioSinIVA, importeCopia(Valor(sinIva)));
        g.setRows(g.Rows() - 1);
        g.setRow(i);
        Stock::CalculaCantidadesBultosM3Kg(g);
    }

    // Whether the line's sales list includes VAT (column 29) and, when it does and the line was
    // stored without it, the unit price with VAT from the stored final total.
    void listaConIVA()
    {
        if (nuloCopia(rs, QStringLiteral("idLista")))
            return;
        QString sql =
            QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ? AND IDLISTA = ? "
                           "AND TIPOLISTA = 'V'");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, c.precios,
            {Valor(textoCampo(rs, QStringLiteral("IdArticulo"))),
             Valor(ToziJix2::CodigoFormateado(textoCampo(rs, QStringLiteral("idLista")),
                                              ToziJix2::AnchoCodigo))});
        const bool conIva = !c.precios.Eof() && verdaderoCopia(c.precios, QStringLiteral("ConIva"));
        celda(ColArticulo::ListaConIVA, marcaCopia(conIva));
        if (!conIva || c.tipoCompras)
            return;
        for (const char *campo : {"Importe_S_IVA", "Importe", "TotalFinal", "Total"})
            if (nuloCopia(rs, QString::fromLatin1(campo)))
                return;
        if (importeCampo(rs, QStringLiteral("Importe_S_IVA")) !=
                importeCampo(rs, QStringLiteral("Importe")) ||
            !(importeCampo(rs, QStringLiteral("TotalFinal")) > importeCampo(rs, QStringLiteral("Total"))))
            return;
        // A stored quantity of 0 keeps the unit price of the copy.
        const double q = cantidad();
        if (q == 0)
            return;
        celda(ColArticulo::PrecioUnitario,
              importeCopia(Valor(numeroCampo(rs, QStringLiteral("TotalFinal")) / q)));
    }

    Copia &c;
    ArgumentosPresupuesto &a;
    ModGlobal::TrampaErrores &t;
    AnfitrionCargaCpte &m_anfitrion;
    ClsCmnCptes &m_cmn;
    GrillaFlex &g;
    ADODB::Recordset &rs;
    ADODB::Recordset &cab;
    double aplicado = 0;
};

// One stored task line into the last row of the tasks grid. A null hour count or amount gives an
// empty cell.
void tareaCopia(Copia &c, GrillaFlex &g)
{
    ADODB::Recordset &rs = c.tareas;
    ModGlobal::TrampaErrores &t = c.t;
    const int n = g.Rows() - 1;
    const auto recortado = [&](const char *campo) {
        return textoCampo(rs, QString::fromLatin1(campo)).trimmed();
    };
    const auto celda = [&](int col, const QString &texto) { g.setTextMatrix(n, col, texto); };
    t.paso([&] {
        celda(ColTarea::Codigo, recortado("IDTAREA"));
        celda(ColTarea::CodigoOriginal, recortado("IDTAREA"));
        celda(ColTarea::Descripcion, recortado("Descripcion"));
    });
    t.paso([&] {
        const QString horas = recortado("Horas");
        celda(ColTarea::Cantidad, horas.isEmpty() ? QString() : ModGlobal::MinutosAHoras(Valor(horas)));
    });
    t.paso([&] {
        const auto importe = [&](const char *campo) {
            const QString texto = c.convertido(rs, QString::fromLatin1(campo));
            return texto.isEmpty() ? QString() : importeCopia(Valor(texto));
        };
        celda(ColTarea::Importe, importe("ValorHora"));
        celda(ColTarea::ImporteSinIVA, importe("valorHora_S_Iva"));
        celda(ColTarea::Total, importe("Total"));
    });
    // The purchase tables keep only the code, description, hours and amounts.
    if (c.a.Compras)
        return;
    t.paso([&] {
        celda(ColTarea::ObservAdic, recortado("descripcionadicional"));
        celda(ColTarea::FechaInicio, recortado("FechaEstInicio"));
        celda(ColTarea::FechaFin, recortado("FechaEstFin"));
        celda(ColTarea::IdTecnico, recortado("IdTecnico"));
        celda(ColTarea::FechaRealInicio, recortado("FechaREALInicio"));
        celda(ColTarea::FechaRealFin, recortado("FechaREALFin"));
        celda(ColTarea::Prioridad, GrillaFlex::TextoNumero(Valor::Val(recortado("Prioridad"))));
        celda(ColTarea::Usuario, GrillaFlex::TextoNumero(Valor::Val(recortado("Usuario"))));
    });
}

// One 'OC' note into the last row of the other-concepts grid.
void otroConceptoCopia(Copia &c, GrillaFlex &g)
{
    ADODB::Recordset &rs = c.otros;
    const int n = g.Rows() - 1;
    c.t.paso([&] {
        g.setTextMatrix(n, ColOtroConcepto::Detalle, textoCampo(rs, QStringLiteral("Observacion")).trimmed());
    });
    c.t.paso([&] {
        const auto importe = [&](const QString &campo) {
            const QString texto = c.convertido(rs, campo);
            return texto.isEmpty() ? QString() : importeCopia(Valor(texto));
        };
        g.setTextMatrix(n, ColOtroConcepto::Importe, importe(QStringLiteral("Importe")));
        g.setTextMatrix(n, ColOtroConcepto::ImporteSinIVA, importe(QStringLiteral("Importe_S_IVA")));
    });
}

} // namespace

CopiaComprobante::CopiaComprobante(AnfitrionCargaCpte &anfitrion, ClsCmnCptes &cmn)
    : m_anfitrion(anfitrion), m_cmn(cmn)
{
}

void CopiaComprobante::AsignarDatosPresupuesto(ArgumentosPresupuesto &a)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t = ClsCmnCptesInterno::trampaDeDatos(RutinaCopia);
    Copia c(a, t);

    // 1. Modes and settings.
    t.paso([&] {
        c.signo = a.IdRepartoRM == -98 || (esCodigo(a.TC, "RM") && (esCodigo(m_anfitrion.FNTC(), "NC") ||
                                                                    esCodigo(m_anfitrion.FNTC(), "NCFP")));
    });
    t.paso([&] {
        c.EntregaParcialRemito =
            ModGlobal::TextoABooleano(ModGlobal::Cfg(QStringLiteral("EntregaParcialRemito")), true);
    });
    t.paso([&] { c.prefijo = a.Compras ? QStringLiteral("C_") : QStringLiteral("V_"); });
    // 2. Key condition, purchase type and the four queries.
    t.paso([&] {
        c.seleccion = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?");
        c.valores = {Valor(ToziJix2::CodigoTipoComprobante(a.TC)), Valor(a.SucNroLetra.trimmed())};
        if (a.Compras) {
            c.seleccion += QStringLiteral(" AND CUENTA = ?");
            c.valores << Valor(a.Proveedor);
            return;
        }
        // The complement column is numeric: the complement goes in as a whole number.
        const std::optional<std::int32_t> complemento =
            ClsCmnCptesInterno::complementoEntero(a.IdComplemento);
        if (!complemento)
            throw ErrorVB(13,
                          QStringLiteral("El complemento del comprobante ('%1') no es un número entero")
                              .arg(a.IdComplemento),
                          RutinaCopia);
        c.seleccion += QStringLiteral(" AND IdComplemento = ?");
        c.valores << Valor(*complemento);
    });
    t.paso([&] {
        const Valor sistema = db.DatosTabla(QStringLiteral("V_TA_CPTE"), a.TC, QStringLiteral("SISTEMA"),
                                            QStringLiteral("Codigo"), Valor(8), QString(), true, false);
        c.tipoCompras = esCodigo(sistema.textoNoNulo(), "COMPRAS");
    });
    const QString orden = QStringLiteral(" ORDER BY ID ");
    const auto abrir = [&](const char *tabla, const QString &resto, ADODB::Recordset &rs) {
        t.paso([&] {
            QString sql = QStringLiteral("SELECT * FROM ") + c.prefijo + QString::fromLatin1(tabla) +
                          c.seleccion + resto;
            db.AbrirRecordsetConParametros(sql, rs, c.valores);
        });
    };
    abrir("MV_CPTE ", orden, *c.cabecera);
    abrir("MV_CPTETAREAS ", orden, c.tareas);
    abrir("MV_CPTEINSUMOS ", esCodigo(a.TC, "NP") ? QStringLiteral(" ORDER BY PALLETS ") : orden, c.insumos);
    abrir("MV_CPTE_Observ ", QStringLiteral(" AND TIPO_OBS ='OC' ") + orden, c.otros);
    // 3. Delivery run of the header, for the caller.
    t.paso([&] {
        if (!c.tipoCompras)
            a.IdRepartoRM = Valor(Valor::Val(textoCampo(*c.cabecera, QStringLiteral("IdReparto")))).CInt();
    });
    // 4. The task lines, the article lines and the other concepts.
    if (t.ok())
        recorrerCopia(c, c.tareas, a.MSFlexGrid1, [&](GrillaFlex &g) { tareaCopia(c, g); });
    if (t.ok())
        recorrerCopia(c, c.insumos, a.MSFlexGrid2,
                      [&](GrillaFlex &g) { LineaCopia(c, m_anfitrion, m_cmn, g).copiar(); });
    if (t.ok())
        recorrerCopia(c, c.otros, a.MSFlexGrid3, [&](GrillaFlex &g) { otroConceptoCopia(c, g); });
    // 10. The header for the caller; the line recordsets are closed, and whatever else is open goes
    // with the locals.
    if (t.ok() && a.LrcsCpte)
        a.LrcsCpte = c.cabecera;
    if (t.ok()) {
        db.CierraRecordset(c.tareas);
        db.CierraRecordset(c.insumos);
        db.CierraRecordset(c.otros);
    }
}
