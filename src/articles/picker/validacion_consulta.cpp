// The article picker's validation of its price boxes, the draft name and the article codes typed into
// its selection grid.
#include "articles/picker/consulta_articulos.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "platform/regional.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/globales.h"

#include <QHash>
#include <utility>

namespace {

const QString ListaInexistente = QStringLiteral("Codigo de Lista inexistente!!!");

// The fields of a row by name (any case); a field the row does not have reads empty.
class CamposValidacion {
public:
    explicit CamposValidacion(ADODB::Recordset &rs) : m_rs(rs)
    {
        for (int i = rs.FieldCount() - 1; i >= 0; --i)
            m_indices.insert(rs.Fields(i).Name().toUpper(), i);
    }
    Valor valor(const char *campo) const
    {
        const auto it = m_indices.constFind(QString::fromLatin1(campo).toUpper());
        return it == m_indices.cend() ? Valor() : m_rs.Fields(*it).Value();
    }
    QString texto(const char *campo) const { return valor(campo).textoNoNulo().trimmed(); }
    QString bandera(const char *campo) const
    {
        const Valor v = valor(campo);
        if (v.esNull() || v.esEmpty())
            return QStringLiteral("0");
        if (v.esTexto()) {
            const QString t = v.texto().trimmed();
            return t == u"1" || t == u"-1" || t.compare(u"true", Qt::CaseInsensitive) == 0
                       ? QStringLiteral("-1")
                       : QStringLiteral("0");
        }
        return v.CBool() ? QStringLiteral("-1") : QStringLiteral("0");
    }

private:
    ADODB::Recordset &m_rs;
    QHash<QString, int> m_indices;
};

int decimalesPrograma()
{
    return int(ToziJix2::TextoAEntero(ModGlobal::gCantidadDecimales));
}

} // namespace

QString ConsultaArticulos::CampoValida(const QString &dataField, const QString &tag, QString &texto)
{
    CampoConError = false;
    const QString campo = dataField.trimmed().toUpper();
    QString mensaje;
    // An unexpected error is told under the routine's name and refuses the value.
    ModGlobal::Trampa t(QStringLiteral("CampoValida"), [](const ErrorVB &e, const std::optional<QString> &r) {
        ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
        return int(vbAbort);
    });
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        const QString valor = texto.trimmed();
        if (campo == u"NOMBRE") {
            // Without the saved drafts there is no draft to look for.
            if (AsignarDatos2 && !valor.isEmpty() &&
                db.ExisteEnTabla(QStringLiteral("V_CPTES_MODELO_CAB"), valor, QStringLiteral("nombre"))) {
                texto = valor;
                AsignarDatos2(valor);
            }
        } else if (campo == u"LISTA") {
            LblDescLPrecios.clear();
            if (valor.isEmpty())
                return;
            ADODB::Recordset rs;
            if (db.ExisteEnTabla(tag.trimmed(), valor, QStringLiteral("idlista"), &rs))
                LblDescLPrecios = rs.Fields(QStringLiteral("nombre")).Value().textoNoNulo();
            else
                mensaje = ListaInexistente;
            db.CierraRecordset(rs);
        } else if (campo == u"CLASE") {
            LblDescClasePrecio = ModGlobal::Cfg(QStringLiteral("NOM_PCLASE") + valor);
            if (valor.isEmpty())
                return;
            const double clase = ToziJix2::TextoANumero(valor);
            if (clase < 0 || clase > 8)
                mensaje = ListaInexistente;
        } else if (campo == u"CVENTA") {
            LblDescCondicionVenta.clear();
            PorcRecargo = Moneda();
            if (valor.isEmpty())
                return;
            ADODB::Recordset rs;
            if (db.ExisteEnTabla(tag.trimmed(), valor, QStringLiteral("IDCOND_CPRA_VTA"), &rs)) {
                const CamposValidacion c(rs);
                const QString recargo = c.valor("porcrecargo").textoNoNulo();
                LblDescCondicionVenta =
                    c.texto("Descripcion") + QStringLiteral(" (Recargo: ") + recargo + u')';
                PorcRecargo = Moneda::desdeDouble(ToziJix2::TextoANumero(recargo));
            } else {
                mensaje = ListaInexistente;
            }
            db.CierraRecordset(rs);
        } else if (campo == u"IDARTICULO") {
            mensaje = validarArticulo(texto);
        }
    });
    if (t.abandonada()) {
        CampoConError = true;
        return QString();
    }
    CampoConError = !mensaje.isEmpty();
    return mensaje;
}

QString ConsultaArticulos::validarArticulo(QString &texto)
{
    GrillaFlex &g = MSFlexGrid2;
    const int f = g.Row();
    if (f < 1 || f >= g.Rows())
        return QString();
    auto limpiarFila = [&] {
        for (int col = 1; col < g.Cols(); ++col)
            g.setTextMatrix(f, col, QString());
    };
    const QString valor = texto.trimmed();
    if (valor.isEmpty()) {
        limpiarFila();
        return QString();
    }
    ADODB::Recordset rs;
    CierreRecordset cierre(rs);
    double cantidad = 0;
    Moneda importe;
    const bool hallado =
        ModGlobal::BuscaArticuloPorCodigo(ToziJix2::CodigoFormateado(valor, ToziJix2::AnchoCodigoArticulo),
                                          rs, true, false, {}, {}, {}, {}, &cantidad, &importe);
    if (!hallado) {
        limpiarFila();
        return QStringLiteral("El Código Informado no es Correcto");
    }
    const CamposValidacion a(rs);
    // The look-up leaves the article's own code, which the box then holds.
    g.setTextMatrix(f, ColArticulo::Codigo, a.texto("IdArticulo"));
    texto = a.texto("IdArticulo");
    const Valor suspendido = a.valor("suspendido");
    if (!suspendido.esNull() && !suspendido.esEmpty() && a.bandera("suspendido") == u"-1")
        return QStringLiteral("El Artículo fue dado de baja!!!");
    if (cantidad != 0)
        EspecialPDV(cantidad);
    if (importe != Moneda())
        g.setTextMatrix(f, ColArticulo::PrecioUnitario,
                        ModGlobal::FmtMoneda(Valor(importe), decimalesPrograma(), false));
    g.setTextMatrix(f, ColArticulo::Descripcion, a.texto("Descripcion"));
    g.setTextMatrix(f, ColArticulo::Presentacion, a.texto("Presentacion"));
    g.setTextMatrix(f, ColArticulo::DescTipoArticulo,
                    gDB_Dll()
                        .DatosTabla(QStringLiteral("V_TA_TipoArticulo"), a.texto("idTipo"),
                                    QStringLiteral("Descripcion"), QStringLiteral("IdTipo"))
                        .textoNoNulo()
                        .trimmed());
    g.setTextMatrix(f, ColArticulo::UnidadBase, a.texto("IdUnidad"));
    g.setTextMatrix(f, ColArticulo::Costo, a.texto("Costo"));
    const Valor udStock = a.valor("UD_STOCK");
    g.setTextMatrix(f, ColArticulo::Unidad,
                    udStock.esNull() || udStock.esEmpty() ? a.texto("IdUnidad")
                                                          : udStock.textoNoNulo().trimmed());
    g.setTextMatrix(f, ColArticulo::Impuestos, a.valor("Impuestos").textoNoNulo());
    g.setTextMatrix(f, ColArticulo::Exento, a.bandera("Exento"));
    g.setTextMatrix(f, ColArticulo::PideSerie, a.bandera("UsaSerie"));
    g.setTextMatrix(f, ColArticulo::PideLote,
                    ModGlobal::gLoteAutomaticoIngreso ? QStringLiteral("-1") : a.bandera("UsaLote"));
    g.setTextMatrix(f, ColArticulo::Perecedero, a.bandera("Perecedero"));
    g.setTextMatrix(f, ColArticulo::PideTalle, a.bandera("UsaTalle"));
    g.setTextMatrix(f, ColArticulo::InsumosPorPorcentaje, a.bandera("InsumosPorPorcentaje"));
    g.setTextMatrix(f, ColArticulo::CodigoArtProveedor, a.valor("CodigoArtProveedor").textoNoNulo());
    if (g.TextMatrix(f, ColArticulo::Cantidad).trimmed().isEmpty())
        g.setTextMatrix(f, ColArticulo::Cantidad, QStringLiteral("1"));
    g.setTextMatrix(f, ColArticulo::CantidadConsulta, g.TextMatrix(f, ColArticulo::Cantidad));
    if (g.TextMatrix(f, ColArticulo::Deposito).trimmed().isEmpty())
        g.setTextMatrix(f, ColArticulo::Deposito,
                        ToziJix2::CodigoFormateado(ModGlobal::Cfg(QStringLiteral("DepositoDefault")), 4));
    g.setTextMatrix(f, 75, Valor(ToziJix2::TextoANumero(a.valor("PuntoMaximo").textoNoNulo())).texto());
    g.setTextMatrix(f, 74, Valor(ToziJix2::TextoANumero(a.valor("PuntoPedido").textoNoNulo())).texto());
    g.setTextMatrix(f, 76, g.TextMatrix(f, ColArticulo::Deposito));
    double stock = 0;
    // The stock of the article the code named, by its stored code (the typed one may differ in case).
    Stock::ControlStock(
        g.TextMatrix(f, ColArticulo::Deposito),
        ToziJix2::CodigoFormateado(g.TextMatrix(f, ColArticulo::Codigo), ToziJix2::AnchoCodigoArticulo),
        g.TextMatrix(f, ColArticulo::Unidad).trimmed(), stock);
    g.setTextMatrix(f, ColArticulo::StockDisponible,
                    ModGlobal::FmtMoneda(Valor(stock), decimalesPrograma(), false));
    return QString();
}

Moneda ConsultaArticulos::ObtieneImporte() const
{
    Moneda total;
    for (int k = 1; k < MSFlexGrid2.Rows(); ++k)
        total = total + ToziJix2::TextoAImporte(MSFlexGrid2.TextMatrix(k, ColArticulo::Total));
    return total;
}

void ConsultaArticulos::ObtieneTotales(Moneda &Items, Moneda &TotCantidades) const
{
    Items = Moneda();
    TotCantidades = Moneda();
    for (int k = 1; k < MSFlexGrid2.Rows(); ++k) {
        const Moneda cantidad = ToziJix2::TextoAImporte(MSFlexGrid2.TextMatrix(k, ColArticulo::Cantidad));
        TotCantidades = TotCantidades + cantidad;
        if (cantidad != Moneda())
            Items = Items + Moneda(1);
    }
}

void ConsultaArticulos::ObtieneArt(bool Obtiene, const QString &unidad)
{
    GrillaFlex &g = MSFlexGrid2;
    if (Obtiene) {
        mListaArticulos.clear();
        mListaCantidades.clear();
        for (int k = 1; k <= g.Rows() - 2; ++k) {
            const QString codigo = g.TextMatrix(k, ColArticulo::Codigo);
            if (codigo.trimmed().isEmpty())
                continue;
            mListaArticulos << codigo;
            mListaCantidades << g.TextMatrix(k, ColArticulo::Cantidad);
        }
        return;
    }
    const QStringList codigos = std::exchange(mListaArticulos, {});
    const QStringList cantidades = std::exchange(mListaCantidades, {});
    for (qsizetype i = 0; i < codigos.size(); ++i)
        if (Insertar(codigos[i], cantidades.value(i), unidad))
            g.setTextMatrix(g.Rows() - 2, ColArticulo::Cantidad, cantidades.value(i));
}

// ---- Cell editor ------------------------------------------------------------------------------------

bool ConsultaArticulos::MsflexGridEdt(int KeyAscii)
{
    GrillaFlex &g = MSFlexGrid2;
    const int f = g.Row();
    const int col = g.Col();
    if (f < 1 || f >= g.Rows())
        return false;
    for (int soloLectura : {ColArticulo::Descripcion, ColArticulo::PorcDto, ColArticulo::PrecioUnitario,
                            ColArticulo::Total, ColArticulo::Impuestos})
        if (col == soloLectura)
            return false;
    if (col == ColArticulo::Cantidad && g.TextMatrix(f, ColArticulo::Codigo).trimmed().isEmpty())
        return false;
    if (KeyAscii >= 0 && KeyAscii <= 32) {
        txtEdit2.setText(g.TextMatrix(f, col));
        txtEdit2.setSelStart(int(txtEdit2.text().size()));
    } else {
        txtEdit2.setText(QString(QChar(KeyAscii)));
        txtEdit2.setSelStart(1);
    }
    txtEdit2.setProperty("DataField", col == ColArticulo::Codigo ? QStringLiteral("IdArticulo") : QString());
    txtEdit2.setVisible(true);
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MsflexGridEdt"));
    t.paso([&] {
        const QString codigo = g.TextMatrix(f, ColArticulo::Codigo);
        double stock = 0;
        if (!codigo.trimmed().isEmpty())
            Stock::ControlStock(g.TextMatrix(f, ColArticulo::Deposito),
                                ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo),
                                g.TextMatrix(f, ColArticulo::Unidad).trimmed(), stock);
        g.setTextMatrix(f, ColArticulo::StockDisponible, Valor(stock).texto());
    });
    return true;
}

int ConsultaArticulos::txtEdit2_KeyPress(int KeyAscii) const
{
    if (MSFlexGrid2.Col() <= 0 || (KeyAscii != u',' && KeyAscii != u'.'))
        return KeyAscii;
    if (txtEdit2.text().trimmed().contains(Regional::SeparadorDecimal))
        return 0;
    return Regional::SeparadorDecimal.unicode();
}

void ConsultaArticulos::escribirEditor()
{
    if (!txtEdit2.isVisible())
        return;
    MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), MSFlexGrid2.Col(), txtEdit2.text());
    txtEdit2.setVisible(false);
}

QString ConsultaArticulos::ConfirmaEditor()
{
    if (!txtEdit2.isVisible())
        return QString();
    QString mensaje;
    if (MSFlexGrid2.Col() == ColArticulo::Codigo) {
        QString texto = txtEdit2.text();
        mensaje = CampoValida(txtEdit2.DataField(), QString(), texto);
        txtEdit2.setText(texto);
        // A refused code is not kept: the row holds no code that names no article.
        if (CampoConError) {
            txtEdit2.setVisible(false);
            MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), ColArticulo::Codigo, QString());
            return mensaje;
        }
    }
    escribirEditor();
    return mensaje;
}

QString ConsultaArticulos::txtEdit2_KeyDown(int KeyCode)
{
    GrillaFlex &g = MSFlexGrid2;
    if (KeyCode == TeclasVB::TeclaEscape) {
        txtEdit2.setVisible(false);
        return QString();
    }
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return QString();
    QString texto = txtEdit2.text();
    const QString mensaje = CampoValida(txtEdit2.DataField(), QString(), texto);
    txtEdit2.setText(texto);
    if (CampoConError)
        return mensaje;
    escribirEditor();
    const int f = g.Row();
    const int col = g.Col();
    auto siguienteFila = [&] {
        if (f < g.Rows() - 1)
            g.setRow(f + 1);
        else {
            g.setRows(g.Rows() + 1);
            g.setRow(g.Rows() - 1);
        }
        g.setCol(ColArticulo::Codigo);
    };
    if (KeyCode == TeclasVB::TeclaEnter) {
        if (col == ColArticulo::Cantidad || col == ColArticulo::Total)
            siguienteFila();
        else if (col == ColArticulo::Codigo)
            g.setCol(ColArticulo::Cantidad);
        else if (col + 1 < g.Cols())
            g.setCol(col + 1);
    } else if (KeyCode == TeclasVB::TeclaArriba) {
        if (f > 1)
            g.setRow(f - 1);
    } else if (KeyCode == TeclasVB::TeclaAbajo) {
        if (f < g.Rows() - 1) {
            g.setRow(f + 1);
            g.setCol(ColArticulo::Codigo);
        }
    }
    return QString();
}
