// The totals dialog's card instalments (VerCuotas), the quick-entry boxes under the payment grid
// and the numbering helpers of the receipt a payment can produce.

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "payments/datos_tarjeta.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/totales/formularios_pago.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/globales.h"

namespace Ventas {

namespace {

using namespace ModMediosDePago;
using AyudasVentas::redondeado;

} // namespace

// ---- Numbering -----------------------------------------------------------------------------------

QString ModeloTotales::FNTC()
{
    // AsignarNumeroComprobante asks for its number under this type, so changing the code changes
    // which numbering is used.
    return QStringLiteral("CB");
}

void ModeloTotales::AsignarNumeroComprobante()
{
    // A negative index means that the dialog has no such field. The checks on these four values
    // keep TxtFields from being indexed with -1.
    const int iCuenta = IndiceCampo(QStringLiteral("CABCUENTA"));
    const int iSucursal = IndiceCampo(QStringLiteral("SUCURSAL"));
    const int iNumero = IndiceCampo(QStringLiteral("NUMERO"));
    const int iLetra = IndiceCampo(QStringLiteral("LETRA"));
    // The dialog's own fields hold none of them: nothing to read or write.
    if (iCuenta < 0 && iSucursal < 0 && iNumero < 0 && iLetra < 0)
        return;
    DB_Dll &db = gDB_Dll();
    ModGlobal::Trampa t(QStringLiteral("AsignarNumeroComprobante"),
                        [&db](const ErrorVB &e, const auto &rutina) {
                            return int(db.TratamientoErrores(e, std::nullopt, rutina));
                        });
    QString razon, cuit, inicio, iibb, condicion, pv, domicilio, condCliente, letra, sucursal, numero;
    bool modifica = false;
    t.paso([&] {
        // Fetches the company's tax condition, which must be known before the letter can be worked
        // out below.
        ModGlobal::DatosEmpresa(ModGlobal::gUnidadNegocio, razon, cuit, inicio, iibb, condicion, pv,
                                domicilio);
    });
    t.paso([&] {
        condCliente = db.DatosTabla(QStringLiteral("MA_CUENTASADIC"),
                                    iCuenta < 0 ? QString() : TxtFields[std::size_t(iCuenta)].Text,
                                    QStringLiteral("IVA"), QStringLiteral("Codigo"))
                          .textoNoNulo();
    });
    // The letter comes from both tax conditions, the company's and the customer's, and the
    // numbering call that follows takes it as input; the order of these steps cannot be changed.
    t.paso([&] { letra = ast::LetraComprobante(condicion, condCliente); });
    const QString tipo = FNTC();
    t.paso([&] {
        ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, QString(),
                                     ModGlobal::gUnidadNegocio, false);
    });
    t.paso([&] {
        // The branch is padded with zeros to four digits, "3" becoming "0003"; the number below is
        // padded to eight, "125" becoming "00000125".
        if (iSucursal >= 0)
            TxtFields[std::size_t(iSucursal)].Text =
                QStringLiteral("%1").arg(ToziJix2::TextoAEntero(sucursal), 4, 10, QLatin1Char('0'));
    });
    t.paso([&] {
        if (iNumero >= 0)
            TxtFields[std::size_t(iNumero)].Text =
                QStringLiteral("%1").arg(ToziJix2::TextoAEntero(numero), 8, 10, QLatin1Char('0'));
    });
    t.paso([&] {
        if (iLetra >= 0)
            TxtFields[std::size_t(iLetra)].Text = letra.trimmed();
    });
}

QString ModeloTotales::ObtieneEQCpteCont(const QString &TC)
{
    // Trimmed and upper-cased first, so " fc " reads the setting EQU_FC. A type outside the four
    // listed gives an empty text without looking at the settings.
    const QString tc = TC.trimmed().toUpper();
    for (const char *t : {"FC", "NC", "ND", "CB"})
        if (tc == QLatin1String(t))
            return ModGlobal::Cfg(QStringLiteral("EQU_") + tc).trimmed();
    return {};
}

QString ModeloTotales::ObtieneTipoRegCont()
{
    return ModGlobal::Cfg(QStringLiteral("TIPOREGFACTURACION"));
}

QString ModeloTotales::NumerarEnBaseA(const QString &TC)
{
    // The setting NUM_ plus the type can name another type to number with. When it is blank the
    // type is returned as received.
    const QString base = ModGlobal::Cfg(QStringLiteral("NUM_") + TC.trimmed()).trimmed();
    return base.isEmpty() ? TC : base;
}

// ---- Card instalments ----------------------------------------------------------------------------

void ModeloTotales::VerCuotas(QString &pCuenta, std::int16_t &Cuotas, Moneda &ImporteTJT,
                              Moneda &ImporteRecargoTJT, Moneda &SaldoPagar, QString &lSocio, QString &lCupon,
                              QString &lAutorizo)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::Trampa t(QStringLiteral("VerCuotas"));
    // The form is worth showing only if some row of the account carries a surcharge above zero;
    // the search stops at the first one. With none, the caller's values stay unchanged.
    bool conRecargo = false;
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT * FROM TA_MONEDAS_BILLETE WHERE CUENTA = ? ORDER BY DENOMINACION");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(pCuenta)});
        while (rs.State() != ADODB::adStateClosed && !rs.Eof() && !conRecargo) {
            if (ToziJix2::TextoAMoneda(rs.Fields(QStringLiteral("Recargo")).Value().textoNoNulo()) >
                Moneda(0))
                conRecargo = true;
            else
                rs.MoveNext();
        }
        db.CierraRecordset(rs);
    });
    if (!t.ok() || !conRecargo)
        return;

    FrmCuotas frm;
    t.paso([&] {
        Moneda faltante(0);
        const QString leyenda = lblVuelto.Caption;
        // Reads the missing amount from the label: "Faltante: 150" is split at the colon and gives
        // 150. With a different word before the colon, or no colon, the amount stays zero.
        const int dosPuntos = leyenda.indexOf(QLatin1Char(':'));
        if (dosPuntos >= 0 &&
            leyenda.left(dosPuntos).trimmed().compare(QLatin1String("Faltante"), Qt::CaseInsensitive) == 0)
            faltante = ToziJix2::TextoAMoneda(leyenda.mid(dosPuntos + 1));
        // Caps the amount at the document total, 1200 against a total of 1000 becoming 1000.
        // SaldoPagar is a reference, so the caller sees the cap even if the form is then
        // cancelled.
        if (SaldoPagar > pTotal)
            SaldoPagar = pTotal;
        frm.pCuenta = pCuenta;
        frm.pTotalTjt = redondeado(faltante);
        frm.pTotalPer = redondeado(ToziJix2::TextoAMoneda(textoDeCampo(QStringLiteral("PercepIb"))) +
                                   ToziJix2::TextoAMoneda(textoDeCampo(QStringLiteral("PercepIVA"))));
        // An amount given by the caller takes the place of the missing amount from the label,
        // which serves only when the caller has none.
        if (SaldoPagar != Moneda(0))
            frm.pTotalTjt = redondeado(SaldoPagar);
        // Positions 4, 5 and 6 carry member, voucher and authorisation into the form and are read
        // back from the same positions after it is accepted.
        frm.txtfields[4] = lSocio;
        frm.txtfields[5] = lCupon;
        frm.txtfields[6] = lAutorizo;
    });
    if (!t.ok())
        return;
    MostrarFrmCuotas(frm);
    // Cancelling leaves instalments, amounts and card data as the caller passed them.
    if (!frm.pAceptar)
        return;
    t.paso([&] { ImporteRecargoTJT = frm.pRecargoTjt; });
    t.paso([&] { ImporteTJT = ToziJix2::TextoAMoneda(frm.txtfields[1]); });
    t.paso([&] {
        ImporteRecargoTJT = redondeado(ImporteRecargoTJT);
        ImporteTJT = redondeado(ImporteTJT);
    });
    t.paso([&] { Cuotas = std::int16_t(ToziJix2::TextoAMoneda(frm.txtfields[0]).aDouble()); });
    t.paso([&] {
        // The member text goes through Tarjetas::numeroProtegido before it leaves this function,
        // so the caller and the grid receive that result instead of the text typed in the form.
        lSocio = Tarjetas::numeroProtegido(frm.txtfields[4]);
        lCupon = frm.txtfields[5];
        lAutorizo = frm.txtfields[6];
    });
    t.paso([&] {
        // For the credit request account, the accepted values are also kept apart in scCuotas and
        // scImporte.
        if (esSolicitudCredito) {
            scCuotas = Cuotas;
            scImporte = ImporteTJT;
        }
    });
}

// ---- Quick entry ---------------------------------------------------------------------------------

void ModeloTotales::TxtAux1_KeyDown(int &, int)
{
    // Beyond ten characters the text turns white on white and cannot be read on screen;
    // TxtAux1_LostFocus restores the colour.
    if (TxtAux1.Text.trimmed().size() > 10) {
        TxtAux1.ForeColor = ColorRGB(255, 255, 255);
        TxtAux1.BackColor = ColorRGB(255, 255, 255);
    }
}

void ModeloTotales::TxtAux1_KeyPress(int &KeyAscii)
{
    // Enter on such a long text is swallowed and no account is looked up. Ten characters still go
    // on as an account code, eleven do not.
    if (KeyAscii == TeclasVB::TeclaEnter && TxtAux1.Text.trimmed().size() > 10) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != TeclasVB::TeclaEnter || TxtAux1.Text.trimmed().isEmpty())
        return;
    GrillaFlex &g = MSFlexGrid2;
    g.setRow(g.Rows() - 1);
    g.setCol(ColCpte);
    // The last row is reused while it has no account; otherwise a row is added so that a finished
    // payment is not overwritten.
    if (!g.TextMatrix(g.Row(), ColCpte).trimmed().isEmpty()) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
    }
    const RefControl aux1{RefControl::TxtAux1};
    // Ties the box to the account column before validating, since CampoValida picks the rule by
    // DataField.
    TextPropiedades(aux1, ColCpte);
    mTxtActivo = aux1;
    CampoValida(aux1);
    if (mErrorValidacion) {
        g.setTextMatrix(g.Row(), ColCpte, QString());
        return;
    }
    // Stored only after the account was accepted, and before the amount step, whose rule reads
    // this cell to tell whether the row is a card.
    g.setTextMatrix(g.Row(), ColCpte, ToziJix2::FormateaCodigo(TxtAux1.Text.trimmed(), 4));
    SetFocus(QStringLiteral("TxtAux2"));
    LblDescAux.Caption = g.TextMatrix(g.Row(), ColDescripcion);
    // The amount box proposes what is still to pay, unless the operator already typed an amount or
    // the account's rule proposed its own.
    if (!pEsProveedores && (TxtAux2.Text.trimmed().isEmpty() || TxtAux2.Text == mPropuestaAux2)) {
        const Moneda saldo = saldoSinFila(g.Row());
        // A balance of zero or less proposes nothing. The proposal is remembered so that choosing
        // another account can replace it, while an amount typed by the operator differs from it
        // and is kept.
        TxtAux2.Text = saldo > Moneda(0) ? AyudasVentas::importeEditable(saldo) : QString();
        mPropuestaAux2 = TxtAux2.Text;
    }
    const QString notas = g.TextMatrix(g.Row(), ColObservaciones);
    // The instalments form has already settled amount and card data, so the amount step runs at
    // once, as if Enter had been pressed in the second box.
    if (notas.startsWith(QLatin1Char('@'))) {
        int enter = 13;
        TxtAux2_KeyPress(enter);
    }
}

void ModeloTotales::TxtAux2_GotFocus()
{
    TxtAux2.BackColor = ColorVB(ModGlobal::gColorFondoFoco);
    TxtAux2.ForeColor = ColorVB(ModGlobal::gColorLetraFoco);
    TxtAux2.SelStart = 0;
    TxtAux2.SelLength = int(TxtAux2.Text.trimmed().size());
    TxtAux1.BackColor = ColorRGB(255, 255, 255);
    // An amount makes no sense before an account, so the focus goes back while the account box is
    // empty.
    if (TxtAux1.Text.trimmed().isEmpty())
        SetFocus(QStringLiteral("TxtAux1"));
}

void ModeloTotales::TxtAux2_KeyPress(int &KeyAscii)
{
    if (KeyAscii != TeclasVB::TeclaEnter)
        return;
    GrillaFlex &g = MSFlexGrid2;
    g.setRow(g.Rows() - 1);
    g.setCol(ColImporte);
    const RefControl aux2{RefControl::TxtAux2};
    TextPropiedades(aux2, ColImporte);
    mTxtActivo = aux2;
    if (ToziJix2::TextoAMoneda(TxtAux2.Text) > Moneda(0))
        g.setTextMatrix(g.Row(), ColImporte, TxtAux2.Text);
    // Lowered before validating, so that the test below sees only a cancellation from this call;
    // reading it there lowers it again.
    mTarjetaCancelada = false;
    CampoValida(aux2);
    if (mErrorValidacion)
        return;
    if (std::exchange(mTarjetaCancelada, false)) {
        // The card payment went with its card data: the row is dropped, the quick entry starts
        // again and proposes what is still to pay, as before the card was chosen.
        PagoCpteMPVaciaLinea(g.Row());
        TxtAux1.Text.clear();
        TxtAux2.Text.clear();
        mPropuestaAux2.clear();
        LblDescAux.Caption.clear();
        PropuestaSigueAlSaldo();
        SetFocus(QStringLiteral("TxtAux1"));
        return;
    }
    MediosPagoDefault();
    // Leaves an empty last row ready, the one the next account typed in TxtAux1 will take.
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
    // Adds the heights from the top visible row to the new one. With rows of 300 in a grid of
    // 1500, a sixth row makes 1800, so the view moves down one row. A grid without height is not
    // scrolled.
    int fondo = 0;
    for (int r = g.TopRow(); r <= g.Row(); ++r)
        fondo += g.RowHeight(r);
    if (g.Height() > 0 && fondo > g.Height())
        g.setTopRow(g.TopRow() + 1);
    SetFocus(QStringLiteral("TxtAux1"));
    TxtAux1.Text.clear();
    TxtAux2.Text.clear();
    mPropuestaAux2.clear();
}

void ModeloTotales::TxtAux1_LostFocus()
{
    // Undoes both the focus colours and the white text set for long entries.
    TxtAux1.BackColor = ColorRGB(255, 255, 255);
    TxtAux1.ForeColor = 0;
}

void ModeloTotales::TxtAux2_LostFocus()
{
    TxtAux2.BackColor = ColorRGB(255, 255, 255);
    TxtAux2.ForeColor = 0;
}

} // namespace Ventas
