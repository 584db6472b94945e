/*
 * Validates the article code, unit, warehouse and price list cells of an article line and writes
 * what follows from them into the grid's current row. The validation dispatch calls one branch per
 * cell, and each refreshes estado before reading it. The article branch resolves the code, runs
 * the admission checks in order and passes the admitted article to servicios.LlenaLinea; codes
 * that end without an article go to servicios.ColaComun. A refusal goes through rechazar, and the
 * code after it relies on that call not returning. Cells written before a refusal are not undone.
 */
#include "sales/lineas/rama_articulo.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/stock.h"
#include "document/stock/stock_insumos.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "util/constructores.h"
#include "util/formato.h"

namespace Ventas {

namespace {

using AyudasVentas::igual;
using AyudasVentas::textoColumna;

bool verdadero(const QString &t)
{
    return ModGlobal::TextoABooleano(t, true);
}

// The article resolution of the code forms, as the cell hands them over: the code, the form's
// "Cod.Barra" box, what the reading carried and the document's type.
bool resuelveCodigo(QString &codigo, ADODB::Recordset &rs, bool &codigoBarra, QString &UdBase,
                    double &CantidadEsp, Moneda &PrecioEsp, QString &lote, const QString &tc)
{
    // The description and business unit are received in locals and go no further; the rest reaches
    // the caller through the reference parameters.
    QString descripcion;
    std::int16_t unidadNegocio = 0;
    return ModGlobal::BuscaArticuloPorCodigo(codigo, rs, true, codigoBarra, descripcion, QString(), UdBase,
                                             QString(), CantidadEsp, PrecioEsp, lote, tc, unidadNegocio);
}

// The article whose bar code is the code, both trimmed: the article form stores bar codes
// right-aligned, which the look-up of the code forms, matching the column as it stands, misses.
bool articuloPorCodigoBarra(const QString &codigo, QString &idArticulo)
{
    ADODB::Recordset rs;
    if (!gDB_Dll().ExisteEnTabla(
            QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("CODIGOBARRA"), &rs, Valor(8),
            Condicion(QStringLiteral("LTRIM(RTRIM(CODIGOBARRA)) = ?"), {Valor(codigo.trimmed())})))
        return false;
    idArticulo = textoColumna(rs, "IDARTICULO").trimmed();
    // An article found with a blank code counts as not found, so the caller never retries with an
    // empty code.
    return !idArticulo.isEmpty();
}

// It opens with a parenthesis because the caller has already written the opening one and the
// article code.
const QString MensajeRepetido = QStringLiteral(
    ") en el mismo comprobante Para permitir grabar articulos repetidos en el mismo comprobante, debera "
    "habilitarlo desde Configuracion - Vadoza - Facturacion -> Facturar Solamente NP Preparadas (desmarcar)");

} // namespace

// Only the two look-ups get a default here and both can be replaced; the other services are tested
// for being set before they are called.
RamasArticulo::RamasArticulo(ValidacionCampos &validacion) : v(validacion)
{
    servicios.BuscaArticuloPorCodigo = resuelveCodigo;
    servicios.ArticuloPorCodigoBarra = articuloPorCodigoBarra;
}
RamasArticulo::~RamasArticulo() = default;

// These branches capture the bare object, so it must outlive the validation's use of them.
// instalar registers the same numbers with shared ownership instead.
void RamasArticulo::registrar()
{
    v.registrarRama(13, [this](LlamadaCampo &c) { ListaLinea(c); });
    v.registrarRama(14, [this](LlamadaCampo &c) { DepositoLinea(c); });
    v.registrarRama(15, [this](LlamadaCampo &c) { Unidad(c); });
    v.registrarRama(16, [this](LlamadaCampo &c) { UnidadPrecio(c); });
    v.registrarRama(17, [this](LlamadaCampo &c) { UnidadEquivalente(c); });
    v.registrarRama(23, [this](LlamadaCampo &c) { Articulo(c); });
}

std::shared_ptr<RamasArticulo> RamasArticulo::instalar(ValidacionCampos &v)
{
    auto r = std::make_shared<RamasArticulo>(v);
    const auto rama = [&v, r](int orden, void (RamasArticulo::*paso)(LlamadaCampo &)) {
        // The branch holds the branches object; the object holds only a reference to the validation.
        v.registrarRama(orden, [r, paso](LlamadaCampo &c) { (r.get()->*paso)(c); });
    };
    rama(13, &RamasArticulo::ListaLinea);
    rama(14, &RamasArticulo::DepositoLinea);
    rama(15, &RamasArticulo::Unidad);
    rama(16, &RamasArticulo::UnidadPrecio);
    rama(17, &RamasArticulo::UnidadEquivalente);
    rama(23, &RamasArticulo::Articulo);
    return r;
}

// A field the form lacks reads as empty text, so callers cannot tell it from a blank one.
QString RamasArticulo::textoCampo(const QString &dataField) const
{
    const int i = v.f.IndiceCampo(dataField);
    return i < 0 ? QString() : v.f.txtfields[std::size_t(i)].Text;
}

// Without a grid the row is -1, which makes celda answer empty and ponerCelda do nothing.
int RamasArticulo::fila() const
{
    return v.MSFlexGrid2 ? v.MSFlexGrid2->Row() : -1;
}

QString RamasArticulo::celda(int col) const
{
    return v.MSFlexGrid2 && fila() >= 0 ? v.MSFlexGrid2->TextMatrix(fila(), col) : QString();
}

void RamasArticulo::ponerCelda(int col, const QString &t)
{
    if (v.MSFlexGrid2 && fila() >= 0)
        v.MSFlexGrid2->setTextMatrix(fila(), col, t);
}

bool RamasArticulo::unidadExiste(const QString &unidad) const
{
    return ModGlobal::AbreTablaPorCampo(QStringLiteral("V_TA_UNIDAD"), unidad, QStringLiteral("IDUNIDAD"));
}

// An engine set in estado is used but not owned. Otherwise one is created on first use and kept
// for the life of this object, so its state carries over between calls.
clsTotales &RamasArticulo::totales()
{
    if (estado.mTotales)
        return *estado.mTotales;
    if (!m_totalesPropios)
        m_totalesPropios = std::make_unique<clsTotales>();
    return *m_totalesPropios;
}

// The quantity carried by the code goes both to the auxiliary text and to the quantity cell,
// column 8. Zero means the code carried none and leaves both as they are.
void RamasArticulo::EspecialPDV(double CantidadEsp)
{
    if (CantidadEsp == 0)
        return;
    estado.TxtAux2 = GrillaFlex::TextoNumero(CantidadEsp);
    ponerCelda(8, estado.TxtAux2);
}

// Reports through mHayError and Mensaje instead of refusing by itself. It only ever raises the
// flag, so the caller has to clear it first and refuse afterwards.
void RamasArticulo::CampoValida6(ADODB::Recordset &LrcsTemp, QString &Mensaje, const QString &Campo,
                                 int &FilaRepetida)
{
    const Valor &bloqueado = LrcsTemp.Fields(QStringLiteral("SUSPENDIDOV")).Value();
    if (!bloqueado.esNull() && verdadero(bloqueado.textoNoNulo().trimmed())) {
        // A blocked article is let through only in the pre-save pass and with quantity 0. While
        // typing it is refused even though the new line still has no quantity.
        if (!(v.f.mValidacionFinal && ToziJix2::TextoAMoneda(celda(8)).aDouble() == 0)) {
            v.f.mHayError = true;
            Mensaje = QStringLiteral("El código ") + Campo +
                      QStringLiteral(" informado se encuentra bloqueado para ventas.") +
                      QStringLiteral("\r\n") +
                      QStringLiteral("Para usarlo debe habilitarlo desde el maestro de artículos.");
            return;
        }
    }
    const Valor &serie = LrcsTemp.Fields(QStringLiteral("UsaSerie")).Value();
    const Valor &lote = LrcsTemp.Fields(QStringLiteral("UsaLote")).Value();
    if (serie.esNull() || lote.esNull())
        return;
    // Only articles that use a serial number or a lot are barred from appearing twice; others
    // leave here.
    if (!verdadero(serie.textoNoNulo().trimmed()) && !verdadero(lote.textoNoNulo().trimmed()))
        return;
    if (v.MSFlexGrid2 == nullptr)
        return;
    ClsCmnCptes cmn;
    if (cmn.ArticuloRepetido(*v.MSFlexGrid2, Campo, fila(), FilaRepetida)) {
        v.f.mHayError = true;
        Mensaje = QStringLiteral("No Puede Repetirse un Articulo que Use Lote o Serie");
    }
}

// ---- The article code cell ----------------------------------------------------------------------

void RamasArticulo::Articulo(LlamadaCampo &c)
{
    // The form's state is refreshed first because the flags in estado decide several of the checks
    // below.
    if (actualizaEstado)
        actualizaEstado(estado);
    ValoresCampo &val = c.valores;
    QString codigo = val.ValorCampo.trimmed();
    if (codigo.isEmpty()) {
        // An empty code belongs to the filling of the line.
        if (servicios.ColaComun)
            servicios.ColaComun();
        return;
    }
    const QString tc = v.f.FNTC();
    ADODB::Recordset &rs = *val.LrcsTemp;
    QString UdBase, lote;
    bool porCodigoBarra = false;

    // Resolution: the code in every form it may take, then the quick article form.
    bool resuelto = false;
    bool barraProbada = false;
    // Each turn tries to resolve the current code. A match by bar code or a new article from the
    // quick form changes the code and goes round again, so rs always ends up loaded by the same
    // look-up. The loop is left by a resolved code, a refusal or an accepted form without a code.
    for (;;) {
        // Set again on each turn because the look-up takes it by reference and may have changed
        // it.
        porCodigoBarra = v.ChkCodigoBarra != 0;
        resuelto = servicios.BuscaArticuloPorCodigo &&
                   servicios.BuscaArticuloPorCodigo(codigo, rs, porCodigoBarra, UdBase, val.CantidadEsp,
                                                    val.PrecioEsp, lote, tc);
        if (resuelto)
            break;
        // A bar code as the article form stores it: once, so that an article the look-up refuses
        // (another business unit) whose bar code is its own code is not tried forever.
        QString porBarra;
        if (!barraProbada && servicios.ArticuloPorCodigoBarra &&
            servicios.ArticuloPorCodigoBarra(codigo, porBarra)) {
            barraProbada = true;
            // If the typed text is the bar code of article A1, the code becomes A1 and is looked
            // up again. If A1 is also refused, barraProbada is already set, so the steps below
            // deal with A1 and not with the typed text.
            if (porBarra.compare(codigo.trimmed(), Qt::CaseInsensitive) != 0) {
                codigo = porBarra;
                continue;
            }
        }
        // An unknown code: refused also in the pre-save pass, so no line naming no article is saved.
        if (v.f.mValidacionFinal)
            c.rechazar(QStringLiteral("Codigo Inexistente"));
        // The form's settings reader is used when there is one, otherwise a new LectorCfg. Unless
        // the setting says SI, an unknown code is refused without offering the quick form.
        if (!igual(v.cfg ? v.cfg(QStringLiteral("ArticulosPermitealtaAutomatica")).trimmed()
                         : LectorCfg()(QStringLiteral("ArticulosPermitealtaAutomatica")).trimmed(),
                   QStringLiteral("SI")))
            c.rechazar(QStringLiteral("Codigo Inexistente"));
        const QString ofrecido = codigo;
        const AltaArticulo alta = servicios.FrmArtAlta
                                      ? servicios.FrmArtAlta(ofrecido, textoCampo(QStringLiteral("IDLISTA")))
                                      : AltaArticulo{};
        if (!alta.pAceptar) {
            // The focus handler has to run before the refusal, since nothing after rechazar is
            // reached.
            if (estado.TxtAux1Visible && servicios.TxtAux1_GotFocus)
                servicios.TxtAux1_GotFocus();
            c.rechazar(QStringLiteral("No existe el codigo de Articulo (") + ofrecido + QStringLiteral(") "));
        }
        // Accepting the form without giving a code leaves the line with no article, so only the
        // common tail runs.
        if (alta.CodArtNuevo.trimmed().isEmpty()) {
            if (servicios.ColaComun)
                servicios.ColaComun();
            return;
        }
        // The new article is not used directly: the next turn looks it up and so loads its row and
        // base unit.
        codigo = alta.CodArtNuevo.trimmed();
    }

    // First writes: they stand whatever a later check says.
    const QString UdCompra = textoColumna(rs, "UD_CPRA");
    // Cell and edit box take the resolved code, which can differ from what was typed when it came
    // from a bar code or the quick form.
    ponerCelda(0, codigo);
    c.control.setText(codigo);
    if (val.CantidadEsp != 0)
        EspecialPDV(val.CantidadEsp);
    // Column 17 takes the price only when the code carried one; 0 leaves the cell as it was.
    if (val.PrecioEsp.aDouble() != 0)
        ponerCelda(17, ModGlobal::FmtMoneda(Valor(val.PrecioEsp), -1, false));
    // A lot L5 read with the code is stored as one entry between bars in column 24, closed by
    // character 255, with a matching |1| in column 25.
    if (!lote.trimmed().isEmpty()) {
        ponerCelda(24, QStringLiteral("|") + lote + QChar(0xFF) + QStringLiteral("|"));
        ponerCelda(25, QStringLiteral("|1|"));
    }

    const QString textoTC = v.f.TextoTC();
    const bool cuentaYOrden =
        textoTC.contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
    const bool destinoCD = igual(gUnegocioDestino, QStringLiteral("cd")) ||
                           igual(gUnegocioDestino, QStringLiteral("cd1")) ||
                           igual(gUnegocioDestino, QStringLiteral("MM"));
    // Two cases skip the price list check: an invoice on behalf of others, and a transfer delivery
    // note whose destination is one of the three units above. The destination alone is not enough.
    if (!cuentaYOrden && !(destinoCD && v.f.mRemitoTransferencia) && servicios.ArticuloEnListaPrecios) {
        QString mensaje;
        if (!servicios.ArticuloEnListaPrecios(codigo, mensaje))
            c.rechazar(mensaje);
    }

    if (val.EsFacturaDeRemito && estado.mCargaDesdePendientes && servicios.ValidaArticulosRemito) {
        QString mensaje;
        if (!servicios.ValidaArticulosRemito(codigo, val.ClaveAplicada, mensaje))
            c.rechazar(mensaje);
    }

    const QString aplicado = v.f.lblTC.trimmed();
    // Repeats are barred for a delivery note with no applied document and for an order when
    // mFacturaNPPreparadas is on. The pre-save pass does not ask again.
    if (!v.f.mValidacionFinal && v.MSFlexGrid2 &&
        ((igual(tc, QStringLiteral("RM")) && aplicado.isEmpty()) ||
         (igual(tc, QStringLiteral("NP")) && v.f.mFacturaNPPreparadas))) {
        ClsCmnCptes cmn;
        int otra = -1;
        if (cmn.ArticuloRepetido(*v.MSFlexGrid2, codigo, fila(), otra))
            c.rechazar(QStringLiteral("No Puede Repetir el codigo de Articulo (") + codigo + MensajeRepetido);
    }

    // Runs only for an invoice from an order whose lines came from the pending list; the order is
    // identified by the three AP_ header fields.
    if (val.EsFacturaDeNotaPedido && estado.mCargaDesdePendientes && servicios.ArticuloEnNotaPedido &&
        !servicios.ArticuloEnNotaPedido(codigo, textoCampo(QStringLiteral("AP_SUCURSAL")),
                                        textoCampo(QStringLiteral("AP_NUMERO")),
                                        textoCampo(QStringLiteral("AP_LETRA"))))
        c.rechazar(QStringLiteral("El codigo ") + codigo +
                   QStringLiteral("No se encuentra en el remito original"));

    // The same exception as in CampoValida6: a suspended article passes the pre-save check if its
    // line has quantity 0.
    const bool cantidadCero = ToziJix2::TextoAMoneda(celda(8)).aDouble() == 0;
    if (verdadero(textoColumna(rs, "suspendido").trimmed()) && !(v.f.mValidacionFinal && cantidadCero))
        c.rechazar(
            QStringLiteral("El Código ") + codigo +
            QStringLiteral(" Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde "
                           "Maestro de Articulos"));

    if (estado.mModoComodato && !verdadero(textoColumna(rs, "EnComodato").trimmed()))
        c.rechazar(QStringLiteral("El Código  ") + codigo +
                   QStringLiteral("  Informado no se encuenta en Comodato") + QStringLiteral("\r\n") +
                   QStringLiteral("Solo se permiten cargar Artículos en Comodato"));

    if (igual(tc, QStringLiteral("NP")) && v.f.mSoloNotasPedidoCD) {
        const QString proveedor = textoColumna(rs, "CuentaProveedor").trimmed();
        // An article without a supplier passes, and so does one whose supplier has the local flag
        // blank.
        if (!proveedor.isEmpty()) {
            const QString local = gDB_Dll()
                                      .DatosTabla(QStringLiteral("ma_cuentasadic"), proveedor,
                                                  QStringLiteral("ProveedorLocal"), QStringLiteral("codigo"))
                                      .textoNoNulo()
                                      .trimmed();
            if (!local.isEmpty() && verdadero(local))
                c.rechazar(QStringLiteral("El Proveedor del articulo  ") + codigo +
                           QStringLiteral("  es un Proveedor Local"));
        }
    }

    {
        QString mensaje;
        int filaRepetida = -1;
        // Cleared first because CampoValida6 never lowers it; an error left from an earlier cell
        // would otherwise refuse this article with an empty message.
        v.f.mHayError = false;
        CampoValida6(rs, mensaje, codigo, filaRepetida);
        if (v.f.mHayError)
            c.rechazar(mensaje);
    }

    // When the document asks for a warehouse on each line the cell is left alone. Otherwise it
    // takes the header's warehouse, or the DEPOSITODEFAULT setting if that is blank.
    if (!estado.mPideDepositoEnCptes) {
        const QString deposito = textoCampo(QStringLiteral("IdDeposito"));
        ponerCelda(6, deposito.trimmed().isEmpty() ? (v.cfg ? v.cfg(QStringLiteral("DEPOSITODEFAULT"))
                                                            : LectorCfg()(QStringLiteral("DEPOSITODEFAULT")))
                                                         .trimmed()
                                                   : deposito);
    }

    const double tasaArticulo = ToziJix2::TextoADoble(textoColumna(rs, "TasaIVA"));
    double tasa = tasaArticulo;
    // The general rate replaces the article's when the company's VAT condition is 5 or the article
    // has no rate. An article at 10.5 keeps 10.5 in other cases.
    if (v.mCondIvaEmpresa.trimmed() == QStringLiteral("5") || tasa == 0)
        tasa = estado.mAlicuotaIVA;
    if (!estado.mAnalizandoPresentacion) {
        // A credit note of type NCFP applied to an FP keeps the rate its line already has.
        if (!(igual(aplicado, QStringLiteral("FP")) && igual(tc, QStringLiteral("NCFP"))))
            ponerCelda(36, GrillaFlex::TextoNumero(tasa));
        // Must follow the write above: for an FP without mRobaIvaProforma the rate just written is
        // replaced by 0.
        if (igual(tc, QStringLiteral("FP")) && !v.mRobaIvaProforma)
            ponerCelda(36, QStringLiteral("0"));
    }

    // Both services get the row number after column 36 is written, so a rate they set there is not
    // overwritten by the steps above.
    if (servicios.AsignaIvaProformaEspecial)
        servicios.AsignaIvaProformaEspecial(fila(), textoColumna(rs, "Descripabrev"));
    if (servicios.ExentoPorLey)
        servicios.ExentoPorLey(fila(), textoColumna(rs, "procedencia"),
                               textoCampo(QStringLiteral("CONDICIONIVA")));

    // Only customers with condition 2 or 6 get a value in column 48: half the article's rate, so
    // 21 gives 10.5. An article without a rate uses half the general one. The company's own
    // condition plays no part here, unlike in column 36.
    const QString condicion = textoCampo(QStringLiteral("CondicionIva")).trimmed();
    if (condicion != QStringLiteral("2") && condicion != QStringLiteral("6")) {
        ponerCelda(48, QStringLiteral("0"));
    } else {
        const double t = ToziJix2::TextoAMoneda(textoColumna(rs, "TasaIVA")).aDouble();
        ponerCelda(48, GrillaFlex::TextoNumero((t == 0 ? estado.mAlicuotaIVA : t) / 2));
    }

    ponerCelda(119, textoColumna(rs, "IdPercepcion"));

    ArticuloAdmitido a;
    // This hands on the call's own recordset, not a copy of the row, so the filling of the line
    // must not load another article into it before it has finished reading.
    a.articulo = val.LrcsTemp;
    a.codigo = codigo;
    a.UdBase = UdBase;
    a.UdCompra = UdCompra;
    a.Descripcion = textoColumna(rs, "Descripcion");
    a.CantidadEsp = val.CantidadEsp;
    a.PrecioEsp = val.PrecioEsp;
    // The line is filled only once every check has passed; without this service the branch ends
    // with just the cells written above.
    if (servicios.LlenaLinea)
        servicios.LlenaLinea(a);
}

// ---- Unit, warehouse and list cells -------------------------------------------------------------

void RamasArticulo::UnidadEquivalente(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    // This cell is only checked; nothing in the line is written or recalculated.
    if (!unidadExiste(c.valores.ValorCampo))
        c.rechazar(QStringLiteral("La Unidad informada no existe!!!"));
}

void RamasArticulo::UnidadPrecio(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    const QString valor = c.valores.ValorCampo;
    if (!unidadExiste(valor))
        c.rechazar(QStringLiteral("La Unidad informada no existe!!!"));
    // The base unit is asked of the article in column 0, so the code cell must already be filled.
    if (Stock::ObtieneUnidadBase(celda(0)).trimmed().isEmpty())
        c.rechazar(QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
    // The price unit is written before the recalculations because those calls receive no arguments
    // and can find it only in the line.
    ponerCelda(15, valor);
    if (servicios.RecalculaLineaArticulo)
        servicios.RecalculaLineaArticulo();
    if (servicios.CalculaImportesLineaArticulo)
        servicios.CalculaImportesLineaArticulo();
}

void RamasArticulo::Unidad(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    const QString valor = c.valores.ValorCampo;
    if (!unidadExiste(valor))
        c.rechazar(QStringLiteral("La Unidad informada (") + valor + QStringLiteral(") no existe!!!") +
                   QStringLiteral("\r\n") + QStringLiteral("Para el articulo ") + celda(0));
    if (Stock::ObtieneUnidadBase(celda(0)).trimmed().isEmpty())
        c.rechazar(QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
    // The unit is in place before the quantities and amounts below are worked out from the line.
    ponerCelda(5, valor);
    // The pre-save pass confirms the unit but does not recalculate, so the saved line keeps the
    // quantities and amounts it already had.
    if (v.f.mValidacionFinal)
        return;
    // Packages, volume and weight come before the amounts; without a service of its own the branch
    // uses the stock routine on the grid.
    if (servicios.CalculaCantidadesBultosM3Kg)
        servicios.CalculaCantidadesBultosM3Kg();
    else if (v.MSFlexGrid2)
        Stock::CalculaCantidadesBultosM3Kg(*v.MSFlexGrid2);
    if (servicios.RecalculaLineaArticulo)
        servicios.RecalculaLineaArticulo();
    if (servicios.CalculaImportesLineaArticulo)
        servicios.CalculaImportesLineaArticulo();
    // Read back after the recalculations, so column 70 gets whatever unit the line holds by then.
    // The pre-save pass does not reach it.
    ponerCelda(70, celda(5));
}

void RamasArticulo::DepositoLinea(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    // The warehouse code is checked against its table before it is used to ask for stock.
    c.ValidaCodigoTablaCampo();
    // Stock is asked for in the unit of column 44, not the unit the line is sold in; without the
    // service the cell shows 0.
    const double stock = servicios.ControlStock ? servicios.ControlStock(c.valores.ValorCampo.trimmed(),
                                                                         celda(0), celda(44).trimmed())
                                                : 0.0;
    ponerCelda(34, GrillaFlex::TextoNumero(stock));
    if (servicios.MuestraDetalleArticulos)
        servicios.MuestraDetalleArticulos();
}

void RamasArticulo::ListaLinea(LlamadaCampo &c)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    const QString valor = c.valores.ValorCampo;
    // An emptied list cell leaves the line's prices as they are and is only remembered as the
    // previous list.
    if (!valor.isEmpty()) {
        // Column 17 is cleared only when the list really changes, so entering the same list again
        // keeps it. The clearing comes before the list is checked and therefore stands even if the
        // list is refused.
        if (valor != estado.mListaAnterior)
            ponerCelda(17, QString());
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT IDLISTA FROM V_MA_PRECIOScab WHERE IDLISTA = ? AND TIPOLISTA = ?");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::FormateaCodigo(valor, 4)), Valor(estado.mTipoLista)});
        // The state is tested before Eof and Close because both are meant for an open recordset;
        // one that did not open counts as a list that does not exist.
        const bool existe = rs.State() == ADODB::adStateOpen && !rs.Eof();
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        // The recordset is already closed by now, since a refusal would skip any later cleanup.
        if (!existe)
            c.rechazar(QStringLiteral("La Lista de precios informada no existe!!!"));

        std::int16_t clase = c.valores.ClasePrecio;
        bool TieneIVA = false;
        Moneda PrecioConIVA;
        QString fecha = textoCampo(QStringLiteral("fecha"));
        QString CodArtPro;
        Moneda PrecioLista;
        const bool cuentaYOrden =
            v.f.TextoTC().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
        // The look-up depends on the line as it stands: the article in column 0, the VAT rate in
        // column 36 and the quantity in column 8. It returns the price without VAT and fills
        // PrecioConIVA and TieneIVA, which are used below.
        const Moneda precio = totales().ImporteLista(
            valor, clase, celda(0), TieneIVA, PrecioConIVA, estado.mTipoLista,
            ToziJix2::TextoADoble(celda(36)), fecha,
            ToziJix2::TextoAMoneda(textoCampo(QStringLiteral("PorcRecargo"))).aDouble(), estado.mMonedaCpte,
            CodArtPro, PrecioLista, cuentaYOrden, v.MSFlexGrid2, false, ToziJix2::TextoADoble(celda(8)),
            nullptr, 0);
        const QString operador = celda(33);
        const double coeficiente = ToziJix2::TextoADoble(celda(10));
        // Both prices are converted to the line's unit with the operator in column 33 and the
        // coefficient in column 10; without the service they are written as the list gives them.
        auto convierte = [&](const Moneda &m) {
            return servicios.ConviertePrecioEquivalencia
                       ? servicios.ConviertePrecioEquivalencia(m.aDouble(), operador, coeficiente)
                       : m.aDouble();
        };
        ponerCelda(20, GrillaFlex::TextoNumero(convierte(precio)));
        ponerCelda(30, GrillaFlex::TextoNumero(convierte(PrecioConIVA)));
        ponerCelda(29, TieneIVA ? QStringLiteral("-1") : QStringLiteral("0"));
        if (v.MSFlexGrid2) {
            QString letra =
                ast::LetraComprobante(v.mCondIvaEmpresa, textoCampo(QStringLiteral("CONDICIONIVA")));
            // Comes after the price cells are written and before the totals, so an adjustment it
            // makes to the row is included in them.
            AyudasVentas::SinIvaDeExportacion(v.f, *v.MSFlexGrid2, fila());
            totales().TotalizaLineaArticulos(*v.MSFlexGrid2, fila(), letra, celda(0), false, false,
                                             estado.ChkInsumosExentos == 1, true, v.f.FNTC(),
                                             v.mRobaIvaProforma);
        }
        // Column 16 follows column 17, so after a change of list both are blank unless the
        // totalling filled column 17 again.
        ponerCelda(16, celda(17));
    }
    // Reached only when the list was accepted: after A, a refused B leaves A as the previous list,
    // and going back to A does not count as a change.
    estado.mListaAnterior = valor;
}

} // namespace Ventas
