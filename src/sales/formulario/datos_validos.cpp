// The whole-document check of a sales document before it is saved.
#include "sales/formulario/datos_validos.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_agentes.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/grabacion/politicas.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/texto_guardable.h"

#include <cmath>
#include <memory>

namespace Ventas {

namespace {

namespace CA = ColArticulo;
namespace CO = ColOtroConcepto;

using AyudasVentas::CRLF;
using AyudasVentas::igual;
using AyudasVentas::unoDe;

// The amount a cell holds (0 for an empty cell or one that is no number).
Moneda valorCelda(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::ValorNumero(g.TextMatrix(fila, col));
}

using AyudasVentas::conCeros;
using AyudasVentas::textoImporte;

// One run of the check. It holds references to the caller's input and flags, so it must not
// outlive the call that made it. correr fixes the order of the steps; they pass results on through
// f.mHayError, condicionIva and origenLote, and they correct header texts and grid cells in place
// as they go.
class Revision {
public:
    OperadorGrabacion &operador() const { return e.operador ? *e.operador : operadorSinFormulario(); }

    Revision(EntradaDatosValidos &entrada, bool &bloqueo, bool &diferencia)
        : e(entrada), f(entrada.f), g2(entrada.MSFlexGrid2), g3(entrada.MSFlexGrid3), mBloqueoMarkUp(bloqueo),
          mDiferenciaConAplicado(diferencia)
    {
        cfg = e.cfg ? e.cfg : LectorCfg();
        // Without an engine from the caller, one is created here and lent to the input, so the
        // steps can use e.totales without a null test. It dies with this object, which is why
        // DatosValidos puts the caller's pointer back afterwards.
        if (!e.totales) {
            propios = std::make_unique<clsTotales>();
            e.totales = propios.get();
        }
    }

    bool correr();

private:
    // Gives the text of a header field by reference, so the steps both read and overwrite the
    // form's value through it. An unknown name throws error 340, which leaves correr at once and
    // ends in the catch of DatosValidos.
    QString &campo(const char *dataField)
    {
        const int i = f.IndiceCampo(QLatin1String(dataField));
        if (i < 0)
            throw ErrorVB(340, QStringLiteral("El elemento ") + QLatin1String(dataField) +
                                   QStringLiteral(" de la matriz de controles no existe"));
        return f.txtfields[std::size_t(i)].Text;
    }
    // A refusal that ends the run: the message, the flag, false.
    bool rechazar(const QString &mensaje, int botones, const QString &titulo)
    {
        operador().Mensaje(mensaje, botones, titulo);
        f.mHayError = true;
        return false;
    }
    // Unlike rechazar, this only raises the flag and tells the operator; the caller goes on.
    // Several notices can therefore appear in one run, and correr turns the flag into the result
    // at its end.
    void aviso(const QString &mensaje, int botones, const QString &titulo)
    {
        f.mHayError = true;
        operador().Mensaje(mensaje, botones, titulo);
    }
    void regresaACuenta()
    {
        if (e.RegresaACuenta)
            e.RegresaACuenta();
    }

    bool aplicadoDeOtraCuenta();
    bool letraIncompatible();
    bool puntoDeVentaElectronico();
    void encabezado();
    void lineasSinStock();
    void lineas();
    void validaEditor(int columna, const QString &texto);
    void origenesDeLotes(int fila);
    void markUp(int fila);
    void otrosConceptos();
    void lineasImprimibles();
    void numeroYLetra();
    void total();

    EntradaDatosValidos &e;
    EstadoVentas &f;
    GrillaFlex &g2;
    GrillaFlex &g3;
    bool &mBloqueoMarkUp;
    bool &mDiferenciaConAplicado;
    LectorAjuste cfg;
    std::unique_ptr<clsTotales> propios;
    QString condicionIva;
    bool origenLote = false;
};

// Steps 1 to 5 return as soon as they refuse. From step 7 on a refusal is mostly just f.mHayError,
// which later steps consult; the limit on VAT rates is the exception and returns directly.
// Reaching the end with the flag down is the only way to get true.
bool Revision::correr()
{
    // 1. The account as the last field check left it.
    if (!igual(campo("CUENTA").trimmed(), e.mCuentaValidada.trimmed())) {
        operador().Mensaje(QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"), vbInformation + vbOKOnly,
                           QStringLiteral("Atencion"));
        regresaACuenta();
        f.mHayError = true;
        return false;
    }
    if (aplicadoDeOtraCuenta() || letraIncompatible())
        return false;
    // 4. Electronic credit documents name the company's bank account.
    f.FNTC();
    if (gEsCpteMiPyme && cfg(QStringLiteral("CBU")).trimmed().isEmpty())
        return rechazar(QStringLiteral("Los comprobantes de Credito Electronico debe informar el CBU, desde "
                                       "configuracion del sistema, solapa Factura Electronica"),
                        vbInformation + vbOKOnly, QStringLiteral("Atencion"));
    if (puntoDeVentaElectronico())
        return false;
    // 6. The customer's VAT condition; a trip's document stays out of the delivery run.
    condicionIva = campo("CONDICIONIVA").trimmed();
    if (!e.mViaje.isEmpty()) {
        if (e.ChkReparto)
            *e.ChkReparto = 0;
        if (e.ChkRepartoHabilitado)
            *e.ChkRepartoHabilitado = false;
    }
    // 7.
    f.mHayError = false;
    // The two output flags are reset at different points: this one here, mDiferenciaConAplicado
    // just before the line passes. An earlier refusal leaves them as the caller passed them, so
    // they describe this document only when the result is true.
    mBloqueoMarkUp = false;
    origenLote = AjusteSi(cfg, QStringLiteral("IMPRIMEORIGENLOTE"));

    encabezado();
    // 9. A document without lines, when the operator says so.
    if (!f.mHayError && !(e.GrillasTienenDatos && e.GrillasTienenDatos())) {
        // Only an explicit No refuses the empty document; any other answer lets the run continue
        // with the flag down.
        if (operador().Mensaje(QStringLiteral("Atención!!!, no se han informado datos en el detalle del "
                                              "Comprobante, ¿Es esto Correcto?"),
                               vbQuestion + vbYesNo, QStringLiteral("Aviso al Operador!!!")) == vbNo)
            f.mHayError = true;
    }
    if (!f.mHayError) {
        lineasSinStock();
        // 11. At most three VAT rates.
        QString detalle;
        // The call needs detalle as an output, but the message to the operator is fixed and does
        // not use it.
        if (!ModGlobal::ValidaCantidadAlicuotas(g2, detalle))
            return rechazar(QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para "
                                           "continuar."),
                            vbInformation + vbOKOnly, QStringLiteral("Aviso"));
        // 12.
        f.mValidacionFinal = true;
        mDiferenciaConAplicado = false;
        // Point-of-sale mode skips the article lines, the other concepts and the line limit. The
        // stock colouring and the VAT rate limit above have already run, and the number, letter
        // and total below still do.
        if (!(e.EsModoTrabajoTPV && e.EsModoTrabajoTPV())) {
            lineas();
            otrosConceptos();
            lineasImprimibles();
        }
    }
    // These two steps run even when an earlier one has raised the flag, so the operator learns of
    // a missing number or letter in the same attempt and the number is padded either way. They can
    // only raise the flag, not lower it.
    numeroYLetra();
    total();
    f.mValidacionFinal = false;
    return !f.mHayError;
}

// 2. An applied order, quote, delivery note or work order belongs to the document's account.
bool Revision::aplicadoDeOtraCuenta()
{
    const QString tipo = f.lblTC.trimmed();
    if (!unoDe(tipo, {"PR", "NP", "RM", "OT"}))
        return false;
    // The identifier is the three boxes joined as they stand, without trimming or padding: "0001",
    // "00000123" and "A" give "000100000123A". The boxes must therefore already have the form in
    // which idcomprobante is stored, or the lookup will not match.
    const QString id = campo("AP_SUCURSAL") + campo("AP_NUMERO") + campo("AP_LETRA");
    // With no applied identifier there is nothing to compare.
    if (id.trimmed().isEmpty())
        return false;
    const Condicion condicion = Condicion::Y({Condicion::Igual(QStringLiteral("tc"), Valor(tipo)),
                                              Condicion::Igual(QStringLiteral("idcomprobante"), Valor(id))});
    const QString cuenta = gDB_Dll()
                               .DatosTabla(QStringLiteral("V_Mv_Cpte"), id, QStringLiteral("cuenta"),
                                           QStringLiteral("idcomprobante"), Valor(8), condicion, true, true)
                               .textoNoNulo();
    const QString nuestra = campo("CUENTA").trimmed();
    // An account that reads as empty also differs from a filled CUENTA, so an applied document for
    // which no account is obtained is treated like one of another customer.
    if (igual(cuenta.trimmed(), nuestra))
        return false;
    operador().Mensaje(QStringLiteral("EL COMPROBANTE APLICADO ") + tipo + u' ' + id +
                           QStringLiteral(" NO PERTENECE A LA CUENTA ") + nuestra + CRLF +
                           QStringLiteral("Se quita la aplicacion y vuelta a intentarlo"),
                       vbInformation + vbOKOnly, QStringLiteral("Atencion"));
    // Emptying the boxes and the type label drops the application itself. On the next attempt the
    // type is no longer one of the four, so this step returns at its first test and the document
    // can go on unapplied.
    campo("AP_SUCURSAL").clear();
    campo("AP_NUMERO").clear();
    campo("AP_LETRA").clear();
    f.lblTC.clear();
    f.mHayError = true;
    return true;
}

// 3. The letter of an invoice or note against the customer's VAT condition.
bool Revision::letraIncompatible()
{
    if (!unoDe(f.FNTC(), {"FC", "NC", "ND"}))
        return false;
    const QString letra = campo("LETRA").trimmed().toUpper();
    const QString condicion = campo("CONDICIONIVA").trimmed();
    QString debe;
    // debe is both the verdict and the letter to show: while it stays empty the letter is
    // accepted. Conditions 1 and 5 admit A or C, conditions 3 and 4 admit B or C, and other
    // conditions are not checked. For example, condition 1 with letter B sets debe to "A" and
    // refuses, while condition 3 with letter C passes.
    if (condicion == u"1" || condicion == u"5") {
        if (letra != u"A" && letra != u"C")
            debe = QStringLiteral("A");
    } else if (condicion == u"3" || condicion == u"4") {
        if (letra != u"B" && letra != u"C")
            debe = QStringLiteral("B ");
    }
    if (debe.isEmpty())
        return false;
    operador().Mensaje(
        QStringLiteral("LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE "
                       "LA CUENTA, DEBE SER LETRA ") +
            debe,
        vbInformation + vbOKOnly, QStringLiteral("Atencion"));
    regresaACuenta();
    f.mHayError = true;
    return true;
}

// 5. A paper invoice or note on a point of sale configured for electronic documents.
bool Revision::puntoDeVentaElectronico()
{
    if (!unoDe(f.FNTC(), {"FC", "NC", "ND"}) || gEsCpteElectronico)
        return false;
    const QString sucursal = campo("SUCURSAL");
    for (const char *clave :
         {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
        const QString pv = cfg(QLatin1String(clave)).trimmed();
        // The test for an empty setting matters: without it an unset point of sale would match an
        // empty SUCURSAL and refuse the document.
        if (!pv.isEmpty() && igual(pv, sucursal)) {
            // The result of rechazar is dropped on purpose of meaning: it gives false for a
            // refusal, while this method, like the two checks before it, answers true when the
            // document is refused.
            rechazar(QStringLiteral("El punto de venta ") + sucursal +
                         QStringLiteral(
                             " esta configurado para comprobantes Electronicos, cambie el comprobante o "
                             "punto de veta"),
                     vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
            return true;
        }
    }
    return false;
}

// 8. Every header field again, as if the operator had left it; an empty province takes the
// customer's.
void Revision::encabezado()
{
    // The loop stops at the first refused field, so the operator deals with one field at a time
    // and later fields keep their text. mValidacionFinal is raised around each field and lowered
    // again before the stop, so it is down when this method returns normally.
    for (int i = 0; i < int(f.txtfields.size()); ++i) {
        f.mValidacionFinal = true;
        CampoEncabezado &c = f.txtfields[std::size_t(i)];
        // The province does not go through the field validation: an empty one is filled from the
        // account's record and a filled one is kept as it is.
        if (igual(c.DataField, QStringLiteral("IDPROVINCIA"))) {
            if (c.Text.isEmpty())
                c.Text = gDB_Dll()
                             .DatosTabla(QStringLiteral("ma_cuentasadic"), campo("CUENTA"),
                                         QStringLiteral("provincia"), QStringLiteral("Codigo"), Valor(8),
                                         QString(), true, false)
                             .textoNoNulo();
        } else if (e.CampoValidaEncabezado) {
            e.CampoValidaEncabezado(i);
        }
        f.mValidacionFinal = false;
        if (f.mHayError)
            break;
    }
}

// 10. Lines whose available stock is under their quantity are painted red.
void Revision::lineasSinStock()
{
    if (!e.mNoFacturaSinStock)
        return;
    // This pass only paints; it does not refuse the document. It starts at row 0, unlike the other
    // passes, but a row whose two cells hold no number compares 0 with 0 and is left alone. With
    // stock 3 and quantity 5 the whole row turns red.
    for (int fila = 0; fila < g2.Rows(); ++fila) {
        g2.setRow(fila);
        if (!unoDe(f.FNTC(), {"FP", "FC", "ND", "TK", "TKFC"}))
            continue;
        if (valorCelda(g2, fila, CA::StockDisponible) >= valorCelda(g2, fila, CA::Cantidad))
            continue;
        for (int col = 0; col < g2.Cols(); ++col) {
            // The colour applies to the current cell, so the row set above and the column set here
            // choose what is painted. The grid's current cell is left where the loop ends.
            g2.setCol(col);
            g2.setCellBackColor(ColorRGB(255, 0, 0));
        }
    }
}

// Sends one cell's text through the same validation as typing it. The editor is first set up for
// the column and then given the text. The callback works on the grid's current row, so the caller
// must have selected that row before.
void Revision::validaEditor(int columna, const QString &texto)
{
    e.cmn.TextPropiedades(&e.txtEdit2, columna);
    e.txtEdit2.setText(texto);
    if (e.CampoValidaEditor)
        e.CampoValidaEditor(e.txtEdit2);
}

// 13. Every article line again: unit, quantity, lote origins, mark-up and discount.
void Revision::lineas()
{
    for (int fila = 1; fila < g2.Rows(); ++fila) {
        g2.setRow(fila);
        g2.setCol(CA::Cantidad);
        // The two cells are compared as text, so "5" and "5.00" count as different. The test comes
        // before the skip below, so a line without a code or with quantity 0 can also raise the
        // flag.
        if (g2.TextMatrix(fila, CA::RestoPorAplicar) != g2.TextMatrix(fila, CA::Cantidad))
            mDiferenciaConAplicado = true;
        if (g2.TextMatrix(fila, CA::Codigo).isEmpty() || valorCelda(g2, fila, CA::Cantidad) == Moneda())
            continue;
        validaEditor(CA::Unidad, g2.TextMatrix(fila, CA::Unidad).trimmed());
        if (f.mHayError)
            break;
        // A refused quantity does not leave the loop at once: the lote origins, the mark-up and
        // the discount of the same line are still handled, and a flag test further down then stops
        // the pass.
        validaEditor(CA::Cantidad, textoImporte(valorCelda(g2, fila, CA::Cantidad)));
        if (origenLote)
            origenesDeLotes(fila);
        const QString tipo = f.FNTC();
        // There are two ways to ask for the mark-up check: mMarkUpBase alone, for any document
        // type, or gPideClaveMarkUpBase for the five listed types when mSoloNotasPedidoCD is off.
        // A family base of 0 or less switches the check off for the line.
        const bool markUp = (unoDe(tipo, {"NP", "FC", "ND", "RM", "FP"}) && e.gPideClaveMarkUpBase &&
                             !f.mSoloNotasPedidoCD) ||
                            e.mMarkUpBase;
        if (markUp && valorCelda(g2, fila, CA::MKBaseFamilia) > Moneda()) {
            // The explicit this is required, because the local bool of the same name hides the
            // method.
            this->markUp(fila);
            if (f.mHayError)
                break;
        }
        const Moneda descuento = valorCelda(g2, fila, CA::PorcDto);
        if (descuento > Moneda()) {
            e.txtEdit2.setText(textoImporte(descuento));
            e.cmn.TextPropiedades(&e.txtEdit2, CA::PorcDto);
            if (e.CampoValidaEditor)
                e.CampoValidaEditor(e.txtEdit2);
        }
        if (f.mHayError)
            break;
    }
}

// One other-concept line per lote of the line that came through customs, never twice.
void Revision::origenesDeLotes(int fila)
{
    QString lista = LotesReales(g2.TextMatrix(fila, CA::NroLote), g2.TextMatrix(fila, CA::NroSerie));
    // Cuts the list at each semicolon and drops blank pieces, so "A;;B" handles A, skips the empty
    // piece and handles B. The list shrinks on every turn and is cleared after the last piece,
    // which guarantees the end of the loop.
    while (!lista.trimmed().isEmpty()) {
        QString lote;
        const qsizetype p = lista.indexOf(u';');
        if (p >= 0) {
            lote = lista.left(p);
            lista = lista.mid(p + 1);
        } else {
            lote = lista;
            lista.clear();
        }
        if (lote.trimmed().isEmpty())
            continue;
        const QString linea = LineaOrigenLote(lote);
        if (linea.isEmpty())
            continue;
        int encontrada = 0;
        if (e.cmn.OtrosConceptosRepetidos(g3, linea, 0, encontrada))
            continue;
        // The last row of the grid is taken as the free one: the line is written there and a new
        // row is added below it. The next lote relies on that new row being last.
        g3.setTextMatrix(g3.Rows() - 1, CO::Detalle, linea);
        g3.setRows(g3.Rows() + 1);
    }
}

// The real mark-up of a line against its family's base mark-up.
void Revision::markUp(int fila)
{
    const Moneda costo = valorCelda(g2, fila, CA::Costo);
    const Moneda precio = valorCelda(g2, fila, CA::PrecioSinIVA);
    // Without a positive cost and price no mark-up can be worked out, and 100 stands in for it;
    // such a line is reported only if its family base is above 100. Requiring a positive cost also
    // keeps the division below from dividing by zero.
    Moneda real(100);
    // The discount is taken off the price before comparing with the cost. Price 130, discount 10
    // and cost 100 give (120 / 100 - 1) * 100 = 20, which is under a family base of 25 and is
    // reported; against a base of 15 it passes.
    if (costo > Moneda() && precio > Moneda())
        real = Moneda::desdeDouble(
            ((precio.aDouble() - valorCelda(g2, fila, CA::ImporteDescuento).aDouble()) / costo.aDouble() -
             1) *
            100);
    if (!(real < valorCelda(g2, fila, CA::MKBaseFamilia)))
        return;
    const QString tipo = f.FNTC();
    // The type decides the weight of a low mark-up. FC and RM are refused, and lineas stops at
    // that line. NP is marked for blocking but its remaining lines are still checked. Other types
    // only get the notice or the code below.
    if (unoDe(tipo, {"FC", "RM"}))
        f.mHayError = true;
    else if (igual(tipo, QStringLiteral("NP")))
        mBloqueoMarkUp = true;
    const QString mensaje =
        QStringLiteral("Articulo: ") + g2.TextMatrix(fila, CA::Codigo).trimmed() + u' ' +
        g2.TextMatrix(fila, CA::Descripcion).trimmed() + CRLF +
        QStringLiteral("El Mark UP Real informado (") + textoImporte(real) +
        QStringLiteral("%) esta por debajo del Mark Up base informado para la familia del "
                       "producto! (") +
        g2.TextMatrix(fila, CA::MKBaseFamilia) + QStringLiteral("%)");
    // The blocking message has priority, so an order note shows it for each low line. Otherwise
    // gPideClaveMarkUpBase replaces the message with the code "01" in the line's CodError cell,
    // and only without that flag is the plain notice shown.
    if (mBloqueoMarkUp)
        operador().Mensaje(mensaje + CRLF + CRLF +
                               QStringLiteral("EL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!"),
                           vbInformation + vbOKOnly, QStringLiteral("Aviso al Operador!"));
    else if (e.gPideClaveMarkUpBase)
        g2.setTextMatrix(fila, CA::CodError, QStringLiteral("01"));
    else
        operador().Mensaje(mensaje, vbInformation + vbOKOnly, QStringLiteral("Aviso al Operador!"));
}

// 14. The amount with VAT of the other-concept lines whose two amounts are the same.
void Revision::otrosConceptos()
{
    clsTotales &t = *e.totales;
    for (int fila = 1; fila < g3.Rows(); ++fila) {
        const Moneda sinIva = valorCelda(g3, fila, CO::ImporteSinIVA);
        const Moneda conIva = valorCelda(g3, fila, CO::Importe);
        if (e.ChkOtrosExentos != 0) {
            // With the exempt box set, a positive amount without VAT overwrites the other one even
            // if they differ: 100 and 121 become 100 and 100. Amounts of 0 or less are recomputed
            // only when both are equal.
            if (sinIva > Moneda()) {
                g3.setTextMatrix(fila, CO::Importe, textoImporte(sinIva));
            } else if (sinIva == conIva) {
                // The letter comes from the company's VAT condition and the customer's condition
                // as it was read before the header pass. The call below is told that the box is
                // exactly 1, so other non-zero values reach this branch but pass false.
                const QString letra =
                    ast::LetraComprobante(cfg(QStringLiteral("CONDIVAEMPRESA")), condicionIva);
                g3.setTextMatrix(
                    fila, CO::Importe,
                    textoImporte(t.ImporteConIvaSegunLetra(sinIva, letra, false, e.ChkOtrosExentos == 1, 0)));
            }
        } else if (sinIva == conIva) {
            // Only equal amounts are completed here, which keeps a second save attempt from adding
            // VAT twice: once 100 and 100 have become 100 and 121, the line is left alone. A rate
            // cell of exactly "-1" takes the amount unchanged; other lines use the general rate in
            // the PIVA setting.
            if (g3.TextMatrix(fila, CO::TasaIVA) == u"-1") {
                g3.setTextMatrix(fila, CO::Importe, g3.TextMatrix(fila, CO::ImporteSinIVA));
            } else {
                const double piva = ToziJix2::ValorDoble(cfg(QStringLiteral("PIVA")).trimmed());
                g3.setTextMatrix(
                    fila, CO::Importe,
                    ModGlobal::FmtMoneda(Valor(textoImporte(t.ImporteConIva(sinIva, piva))), -1, false));
            }
        }
    }
}

// 15. The printable lines of the type and letter, unless the document is on behalf of a third party.
void Revision::lineasImprimibles()
{
    if (e.TextoCmbTC.contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive) ||
        f.mHayError)
        return;
    std::int16_t permitidas = 0, usadas = 0;
    // The call counts over the three grids and fills permitidas and usadas, which serve only for
    // the message. A document already refused does not get this far, so its lines are not counted.
    if (!e.cmn.ValidaCantidadLineasCpte(f.FNTC(), campo("LETRA").trimmed(), &e.MSFlexGrid1, &g2, &g3,
                                        permitidas, usadas, 0, false))
        aviso(QStringLiteral("La Cantidad de Lineas del Comprobante (") + QString::number(usadas) +
                  QStringLiteral(") Supera a las autorizadas desde la Asignación de Comprobantes(") +
                  QString::number(permitidas) + QStringLiteral(")"),
              vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador"));
}

// 16. The point of sale and the number padded with zeros; both and the letter must be there.
void Revision::numeroYLetra()
{
    // The values are read first, reported next and written back last. Point of sale 5 becomes
    // "0005" and number 123 becomes "00000123"; a number of 0 is refused but is still written back
    // as eight zeros.
    const QString sucursal = conCeros(ToziJix2::TextoAEntero(campo("SUCURSAL")), 4);
    const qint64 numero = ToziJix2::TextoAEntero(campo("NUMERO"));
    const QString letra = campo("LETRA").trimmed();
    if (numero == 0)
        aviso(QStringLiteral("Debe informar el numero del Comprobante!"), vbInformation + vbOKOnly,
              QStringLiteral("Atención"));
    if (letra.isEmpty())
        aviso(QStringLiteral("Debe informar la Letra del Comprobante!"), vbInformation + vbOKOnly,
              QStringLiteral("Atención"));
    campo("SUCURSAL") = sucursal;
    campo("NUMERO") = conCeros(numero, 8);
}

// 17. The total of the last computation.
void Revision::total()
{
    // Nothing in this step computes the total, so the caller's engine must already hold that of
    // the current document. Exactly 0 is accepted, and RM and NP may be negative.
    if (e.totales->mTotal < Moneda() && !unoDe(f.FNTC(), {"RM", "NP"}))
        aviso(QStringLiteral("El total del comprobante no puede ser inferior a 0"), vbInformation + vbOKOnly,
              QStringLiteral("Aviso al Operador!"));
}

} // namespace

// Runs the check behind one error boundary, so a standard exception from a step becomes a message,
// a log entry and false. The engine pointer is saved before Revision can replace it and restored
// on both paths; otherwise the input would keep a pointer to a destroyed object.
bool DatosValidos(EntradaDatosValidos &e, bool &mBloqueoMarkUp, bool &mDiferenciaConAplicado)
{
    clsTotales *const totales = e.totales;
    bool r = false;
    try {
        Revision revision(e, mBloqueoMarkUp, mDiferenciaConAplicado);
        r = revision.correr();
    } catch (const std::exception &ex) {
        // An ErrorVB keeps its own number and text in the log; any other standard exception is
        // recorded as error 5 with its text.
        const ErrorVB *vb = dynamic_cast<const ErrorVB *>(&ex);
        const ErrorVB error = vb ? *vb : ErrorVB(5, QString::fromUtf8(ex.what()));
        (e.operador ? *e.operador : operadorSinFormulario())
            .Mensaje(QStringLiteral("Error en DatosValidos"), vbOKOnly, QString());
        ModGlobal::AgregaLineaLog(ModGlobal::ArchivoLogErrores(),
                                  ModGlobal::LineaLogErrores(Reloj::ahora(), QStringLiteral("DatosValidos"),
                                                             ModGlobal::MensajeError(error),
                                                             ModGlobal::PalabraRespuesta(vbOK)));
        r = false;
    }
    e.totales = totales;
    return r;
}

QString LineaOrigenLote(const QString &lote)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("Select * from stk_despachos where NroLote = ? AND (NOT IDORIGEN IS NULL)");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(lote)});
    QString linea;
    // Only the first row is read. The query sets no order, so with several dispatches for a lote
    // the database decides which one is used.
    if (rs.State() == ADODB::adStateOpen && !rs.Bof() && !rs.Eof()) {
        const auto valor = [&rs](const char *columna) {
            return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).textoNoNulo();
        };
        linea = valor("NroLote") + QStringLiteral(" Ent.") + valor("fecha") + QStringLiteral(" Ad. ") +
                valor("ControladoPor") + QStringLiteral(" Orig. ") + valor("Descripcion");
    }
    db.CierraRecordset(rs);
    return linea;
}

// Changes nothing and returns at the first value it refuses, so the order of the blocks decides
// which message is seen: returns, article lines, control characters in the header and then in the
// grids, and last the applied boxes. A null grid is skipped, and row 0 is not examined.
QString ValorDeCampoInvalido(const EstadoVentas &f, const GrillaFlex *articulos, const GrillaFlex *tareas,
                             const GrillaFlex *otros)
{
    // A field that does not exist reads as empty here, where campo in the class above would throw.
    const auto texto = [&f](const char *dataField) {
        const int i = f.IndiceCampo(QLatin1String(dataField));
        return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text.trimmed();
    };
    const QString devoluciones = texto("Devoluciones");
    if (!devoluciones.isEmpty() && !NumeroDeCampo(devoluciones))
        return QStringLiteral("Debe ingresar un valor numerico (Devoluciones)");
    // The quantity of an article line, and every amount cell of it holding a number no line can
    // carry: the price, the discounts, the amount per unit of the price, the totals and the taxes.
    static const struct {
        // Each entry pairs a column with the name shown to the operator, and the loop below
        // applies the same limit to all of them. A new amount column needs only an entry here.
        int columna;
        const char *campo;
    } importes[] = {{ColArticulo::PrecioUnitario, "Precio"},
                    {ColArticulo::PorcDto, "Descuento"},
                    {ColArticulo::PorcDtoRenglon, "Descuento del renglón"},
                    {ColArticulo::ImporteUnidad, "Importe"},
                    {ColArticulo::Total, "Total"},
                    {ColArticulo::TotalFinal, "Total final"},
                    {ColArticulo::Impuestos, "Impuestos"},
                    {ColArticulo::ITC, "ITC"}};
    if (articulos)
        for (int fila = 1; fila < articulos->Rows(); ++fila) {
            // A line without a code is exempt from the number checks only; its cells still go
            // through the search for control characters below.
            if (articulos->TextMatrix(fila, ColArticulo::Codigo).trimmed().isEmpty())
                continue;
            const QString cantidad = articulos->TextMatrix(fila, ColArticulo::Cantidad).trimmed();
            if (!NumeroDeCampo(cantidad))
                return MensajeNumeroDeCampo(QStringLiteral("Cantidad"), fila);
            for (const auto &i : importes) {
                if (ImporteQueNoCabe(articulos->TextMatrix(fila, i.columna)))
                    return MensajeNumeroDeCampo(QString::fromUtf8(i.campo), fila);
            }
        }
    for (const CampoEncabezado &c : f.txtfields)
        if (ModGlobal::TieneCaracterDeControl(c.Text))
            return ModGlobal::MensajeCaracterDeControl + QStringLiteral(" (%1)").arg(c.DataField);
    // Grids are searched in the order articles, tasks, other concepts, through all their columns.
    // The message gives the line number but not the grid.
    for (const GrillaFlex *g : {articulos, tareas, otros}) {
        if (!g)
            continue;
        for (int fila = 1; fila < g->Rows(); ++fila)
            for (int col = 0; col < g->Cols(); ++col)
                if (ModGlobal::TieneCaracterDeControl(g->TextMatrix(fila, col)))
                    return ModGlobal::MensajeCaracterDeControl + QStringLiteral(" (línea %1)").arg(fila);
    }
    for (const CampoEncabezado &c : f.txtfields) {
        // A MaxLength of 0 or less means that the box has no limit to check. The length is
        // measured without outer spaces: with a limit of 4, " 0001 " passes and "00012" is
        // refused.
        if (!c.DataField.startsWith(QLatin1String("AP_"), Qt::CaseInsensitive) || c.MaxLength <= 0)
            continue;
        if (c.Text.trimmed().size() > c.MaxLength)
            return QStringLiteral("El campo %1 admite hasta %2 caracteres").arg(c.DataField).arg(c.MaxLength);
    }
    return QString();
}

} // namespace Ventas
