// The totals dialog's payment totals and its way out: the totals of the payment grid with the
// withholdings, the change or shortfall label, the default cash line, the colours of the amount
// cells, and accepting or cancelling the dialog (the checks, the copy of the totals fields into the
// public members, the receipt choice, the card surcharge and the move to the payments tab).
//
//   f.ObtieneTotales(false);        // TxtTot_Cobrado, TxtAnticipo, TxtImporteRecargo, LBLTOTAL
//   f.MediosPagoDefault();          // the cash line or quick entry proposed, lblVuelto shown
//   f.CmdAceptar_Click();           // accepted: pAcepto true and the dialog hidden

#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <optional>

namespace Ventas {

using namespace ModMediosDePago;

namespace {

using TeclasVB::TeclaEnter;
const ColorVB Rojo = ColorRGB(255, 0, 0);
using AyudasVentas::Blanco;
using AyudasVentas::formateado;
using AyudasVentas::importe;
using AyudasVentas::Negro;

// The amount as the program shows it: rounded to its decimals.
Moneda redondeadoImporte(Moneda m)
{
    return importe(formateado(m));
}

using AyudasVentas::absoluto;

// The description and view type of the payment account whose optional code is Codigo.
struct CuentaPago {
    QString Codigo;
    QString Descripcion;
    QString TipoVista;
};

std::optional<CuentaPago> cuentaPorCodigoOpcional(const QString &Codigo)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT Codigo, Descripcion, TipoVista FROM MA_CUENTAS WHERE "
                                 "LTRIM(RTRIM(CodigoOpcional)) = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(Codigo.trimmed())});
    std::optional<CuentaPago> r;
    if (!rs.Eof())
        r = CuentaPago{rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo(),
                       rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo(),
                       rs.Fields(QStringLiteral("TipoVista")).Value().textoNoNulo()};
    db.CierraRecordset(rs);
    return r;
}

// A trap whose failures go to the data layer's error dialog and then leave the routine.
ModGlobal::TrampaErrores trampaSalida(const QString &rutina)
{
    return ModGlobal::TrampaErrores(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        gDB_Dll().TratamientoErrores(e, std::nullopt, r);
        return int(vbAbort);
    });
}

} // namespace

// ---- Payment totals ---------------------------------------------------------------------------------

void ModeloTotales::ObtieneTotales(bool)
{
    bool rechazo = false;
    ObtieneTotalesConError(rechazo);
}

void ModeloTotales::ObtieneTotalesConError(bool &lerror)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ObtieneTotales"));
    GrillaFlex &g = MSFlexGrid2;
    Moneda cobrado;
    Moneda recargo;
    // Each amount counts as it is shown, rounded to the program's decimals, so that the totals are
    // the sums of what the lines show.
    for (int r = 1; r < g.Rows(); ++r) {
        t.paso([&] {
            const Moneda m = redondeadoImporte(importe(g.TextMatrix(r, ColImporte)));
            cobrado += m;
            g.setTextMatrix(r, ColImporte, formateado(m));
        });
        t.paso([&] {
            const QString notas = g.TextMatrix(r, ColObservaciones);
            if (notas.startsWith(QLatin1Char('@')))
                recargo += redondeadoImporte(importe(notas.mid(1)));
        });
    }
    t.paso([&] { cobrado += importe(TxtTot_Descuentos()); });
    t.paso([&] { setTxtTot_Cobrado(formateado(cobrado)); });
    t.paso([&] { setTxtTot_Creditos(formateado(Moneda())); });
    t.paso([&] { TxtImporteRecargo = formateado(recargo); });
    t.paso([&] {
        Moneda anticipo = cobrado - (importe(TxtTot_Debitos()) + recargo);
        if (anticipo < Moneda())
            anticipo = Moneda();
        setTxtAnticipo(formateado(anticipo));
    });
    t.paso([&] { Tot_Retenciones(); });
    t.paso([&] {
        LBLTOTAL.Caption = textoTotal(formateado(importe(textoDeCampo(QStringLiteral("TOTAL"))) + recargo));
    });
    bool fin = false;
    for (int r = 1; r < g.Rows() && !fin; ++r)
        t.paso([&] {
            const Moneda m = importe(g.TextMatrix(r, ColImporte));
            if (m < Moneda() && absoluto(m) == importe(TxtTot_Debitos())) {
                Dialogos::MsgBox(QStringLiteral("Medios de pago incorrectos, verifique duplicados."),
                                 vbCritical, QStringLiteral("Aviso"));
                lerror = true;
                fin = true;
            }
        });
}

void ModeloTotales::Tot_Retenciones()
{
    Moneda iva, ib, gan;
    const GrillaFlex &g = MSFlexGrid2;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString tipo = g.TextMatrix(r, ColMedioDePago).trimmed().toUpper();
        const Moneda m = importe(g.TextMatrix(r, ColImporte));
        if (tipo == u"RI")
            iva += m;
        else if (tipo == u"RB")
            ib += m;
        else if (tipo == u"RG")
            gan += m;
    }
    mTotalRetIVA = iva;
    mTotalRetIB = ib;
    mTotalRetGan = gan;
}

// ---- Change, shortfall and the default cash line ---------------------------------------------------

Moneda ModeloTotales::SaldoAPagar() const
{
    // TxtTot_Cobrado already holds the discounts granted (ObtieneTotales adds them): counted again,
    // a discount would show as change that nobody is owed.
    return (importe(TxtTot_Debitos()) + importe(TxtImporteRecargo)) - importe(TxtTot_Cobrado());
}

Moneda ModeloTotales::saldoSinFila(int Fila)
{
    ObtieneTotales(false);
    Moneda saldo = SaldoAPagar();
    if (Fila >= 1 && Fila < MSFlexGrid2.Rows())
        saldo += redondeadoImporte(importe(MSFlexGrid2.TextMatrix(Fila, ColImporte)));
    return saldo;
}

void ModeloTotales::propuestaPendienteAlSaldo(const Moneda &saldo)
{
    if (TxtAux2.Text.trimmed().isEmpty() || TxtAux2.Text != mPropuestaAux2)
        return;
    TxtAux2.Text = saldo > Moneda() ? AyudasVentas::importeEditable(saldo) : QString();
    mPropuestaAux2 = TxtAux2.Text;
}

void ModeloTotales::PropuestaSigueAlSaldo()
{
    // Only a dialog that proposes the payments when it opens follows the balance: one without them
    // must not gain a quick entry that accepting would confirm as a payment.
    if (mAceptando || pEsProveedores || !(SSTab1TabVisible(1) || pEsFacturaContado))
        return;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("PropuestaSigueAlSaldo"));
    GrillaFlex &g = MSFlexGrid2;
    const QString contado = mMedioDePagoContado.trimmed();
    // The change lines (negative amounts on the cash means) were given for the balance as it was:
    // they go, and the change still owed is given again below.
    if (!contado.isEmpty())
        for (int r = g.Rows() - 1; r >= 1; --r)
            t.paso([&] {
                if (g.TextMatrix(r, ColCpte).trimmed().compare(contado, Qt::CaseInsensitive) != 0 ||
                    importe(g.TextMatrix(r, ColImporte)) >= Moneda())
                    return;
                if (g.Rows() > 2)
                    g.RemoveItem(r);
                else
                    BlanqueaFila(g, r, 0);
            });
    Moneda saldo;
    t.paso([&] {
        ObtieneTotales(false);
        saldo = SaldoAPagar();
    });
    bool sinPagos = false;
    t.paso([&] { sinPagos = g.Rows() == 2 && g.TextMatrix(1, ColCpte).trimmed().isEmpty(); });
    // The quick entry holds nothing the operator typed: at most the cash means and its proposal.
    const bool entradaLibre = (TxtAux2.Text.trimmed().isEmpty() || TxtAux2.Text == mPropuestaAux2) &&
                              (TxtAux1.Text.trimmed().isEmpty() ||
                               TxtAux1.Text.trimmed().compare(contado, Qt::CaseInsensitive) == 0);
    if (saldo < Moneda() || (sinPagos && entradaLibre && saldo > Moneda())) {
        // Change is owed, or nothing is paid yet: the default line is proposed again, at the end.
        t.paso([&] {
            g.setRow(g.Rows() - 1);
            g.setCol(0);
        });
        t.paso([&] { propuestaPendienteAlSaldo(Moneda()); });
        t.paso([&] { MediosPagoDefault(); });
        return;
    }
    t.paso([&] { propuestaPendienteAlSaldo(saldo); });
    t.paso([&] { MuestraVuelto(); });
}

void ModeloTotales::MuestraVuelto()
{
    ObtieneTotales(false);
    const Moneda saldo = SaldoAPagar();
    if (saldo > Moneda()) {
        lblVuelto.Caption = QStringLiteral("Faltante: ") + formateado(saldo);
        lblVuelto.BackColor = Negro;
    } else if (saldo == Moneda()) {
        lblVuelto.Caption = QStringLiteral("Su vuelto: 0");
        lblVuelto.BackColor = Negro;
    } else {
        lblVuelto.Caption = QStringLiteral("Su vuelto: ") + formateado(absoluto(saldo));
        lblVuelto.BackColor = Rojo;
    }
    lblVuelto.ForeColor = Blanco;
}

void ModeloTotales::PintarImportes()
{
    GrillaFlex &g = MSFlexGrid2;
    for (int i = 1; i < g.Rows(); ++i) {
        // A text that is not a number ends the pass here.
        const Moneda m = Valor(g.TextMatrix(i, ColImporte)).CCur();
        g.fijarCeldaActual(i, ColImporte);
        if (m < Moneda()) {
            g.setCellBackColor(Rojo);
            g.setCellForeColor(Blanco);
        } else {
            g.setCellBackColor(Blanco);
            g.setCellForeColor(Negro);
        }
    }
}

void ModeloTotales::MediosPagoDefault()
{
    if (mAceptando)
        return;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MediosPagoDefault"));
    GrillaFlex &g = MSFlexGrid2;
    Moneda saldo;
    t.paso([&] { ObtieneTotales(false); });
    t.paso([&] { saldo = SaldoAPagar(); });
    t.paso([&] {
        if (pTotalCobrarComanda > Moneda() && !YaPaso) {
            saldo = pTotalCobrarComanda;
            setTxtTot_Debitos(pTotalCobrarComanda.texto());
        }
    });

    // The proposal on the current row.
    const auto proponer = [&] {
        std::optional<CuentaPago> cuenta;
        bool buscada = false;
        const auto buscar = [&] {
            if (!buscada)
                cuenta = cuentaPorCodigoOpcional(mMedioDePagoContado);
            buscada = true;
        };
        t.paso([&] {
            if (g.Rows() != 2)
                return;
            TxtAux1.Text = mMedioDePagoContado;
            buscar();
            if (cuenta) {
                LblDescAux.Caption = cuenta->Descripcion;
                TxtAux2.Text = AyudasVentas::importeEditable(saldo);
                mPropuestaAux2 = TxtAux2.Text;
            }
        });
        if (saldo < Moneda()) {
            const int r = g.Row();
            bool escrita = false;
            t.paso([&] { g.setTextMatrix(r, ColCpte, mMedioDePagoContado); });
            t.paso([&] {
                buscar();
                if (!cuenta)
                    return;
                g.setTextMatrix(r, ColDescripcion, cuenta->Descripcion);
                if (cuenta->TipoVista.trimmed().compare(u"BC", Qt::CaseInsensitive) == 0)
                    g.setTextMatrix(r, ColCodBanco, ast::ObtieneIdBanco(Valor(cuenta->Codigo)));
                g.setTextMatrix(r, ColImporte, AyudasVentas::importeEditable(saldo));
                escrita = true;
            });
            if (!escrita)
                return;
            t.paso([&] { PintarImportes(); });
            t.paso([&] {
                bool rechazo = false;
                ObtieneTotalesConError(rechazo);
                if (rechazo)
                    mErrorValidacion = true;
            });
            t.paso([&] { g.setCol(0); });
        } else {
            t.paso([&] { PintarImportes(); });
            t.paso([&] { ObtieneTotales(false); });
        }
    };

    if (saldo != Moneda() && !pEsProveedores && !mMedioDePagoContado.trimmed().isEmpty()) {
        bool actualVacia = false, hayFilaSiguiente = false, siguienteVacia = false;
        t.paso([&] {
            actualVacia = g.TextMatrix(g.Row(), ColCpte).isEmpty();
            hayFilaSiguiente = g.Row() + 1 < g.Rows();
            siguienteVacia = hayFilaSiguiente && g.TextMatrix(g.Row() + 1, ColCpte).isEmpty();
        });
        if (actualVacia)
            proponer();
        else if (hayFilaSiguiente) {
            if (siguienteVacia) {
                t.paso([&] { g.setRow(g.Row() + 1); });
                proponer();
            }
        } else if (saldo < Moneda()) {
            bool agregada = false;
            t.paso([&] {
                g.AddItem(QString());
                g.setRow(g.Rows() - 1);
                agregada = true;
            });
            if (agregada)
                proponer();
        }
    }

    // The label shows the balance found before the proposal.
    t.paso([&] {
        if (saldo > Moneda()) {
            lblVuelto.Caption = QStringLiteral("Faltante: ") + formateado(saldo);
            lblVuelto.BackColor = Negro;
        } else {
            lblVuelto.Caption = QStringLiteral("Su vuelto: ") + formateado(absoluto(saldo));
            lblVuelto.BackColor = Rojo;
        }
        lblVuelto.ForeColor = Blanco;
    });
}

// ---- Accepting and cancelling ----------------------------------------------------------------------

bool ModeloTotales::ValidaAlicuotasIVA()
{
    Moneda alicuotas;
    for (const char *campo : {"AlicIva", "AlicIVARec", "AlicIVA2", "AlicIVA3"})
        alicuotas += importe(textoDeCampo(QString::fromLatin1(campo)));
    const Moneda neto = importe(textoDeCampo(QStringLiteral("NetoGravado")));
    const int condicion = ModGlobal::gCondicionIvaEmpresa;
    return !(alicuotas == Moneda() && neto != Moneda() && condicion != 5 && condicion != 7);
}

void ModeloTotales::CmdAceptar_Click()
{
    auto t = trampaSalida(QStringLiteral("CmdAceptar_Click"));
    t.paso([&] {
        if (pEsProveedores)
            return;
        const int porcentaje = IndiceCampo(QStringLiteral("PorcentDescuento"));
        if (porcentaje >= 0)
            CampoValida(RefControl{RefControl::Campo, porcentaje});
        const int importeDto = IndiceCampo(QStringLiteral("ImpDescuento"));
        if (importeDto >= 0 && mCampoActual == importeDto)
            CampoValida(RefControl{RefControl::Campo, importeDto});
    });
    if (!t.ok())
        return;
    mAceptando = true;
    bool seguir = false;
    t.paso([&] {
        if (!ValidaAlicuotasIVA()) {
            Dialogos::MsgBox(
                QString::fromUtf8("Datos no válidos, no puede haber neto gravado sin alícuotas de iva"),
                vbInformation, QStringLiteral("Aviso al Usuario"));
            return;
        }
        bool rechazo = false;
        ObtieneTotalesConError(rechazo);
        if (rechazo)
            return;
        if (importe(TxtTot_Cobrado()) == Moneda()) {
            ObtieneTotalesConError(rechazo);
            if (rechazo)
                return;
            // A proposal still in the quick entry is committed for what is to pay now.
            propuestaPendienteAlSaldo(SaldoAPagar());
            if (!TxtAux1.Text.trimmed().isEmpty()) {
                int tecla = TeclaEnter;
                TxtAux1_KeyPress(tecla);
                if (!TxtAux2.Text.trimmed().isEmpty()) {
                    tecla = TeclaEnter;
                    TxtAux2_KeyPress(tecla);
                }
            }
        }
        seguir = true;
    });
    if (seguir)
        t.paso([&] { Aceptar(); });
    // A refusal or a failure leaves the dialog open for editing, with edits recomputing again.
    if (!seguir || !t.ok())
        mAceptando = false;
}

void ModeloTotales::Aceptar()
{
    ObtieneTotales(false);
    // "Imprimir Recibo" is a choice for this document only: the next one starts again from the
    // setting "ImprimeRecibo_" + executable, which the dialog reads and never rewrites.
    if (!DatosValidos()) {
        mAceptando = false;
        return;
    }
    CargarValores();
    pImprimirRecibo = ChkImprimeCobranza == 1;
    pAcepto = true;
    mAceptando = false;

    pCargoMediosDePago = CargoMediosDePago();
    const Moneda recargo = importe(TxtImporteRecargo);
    if (pCargoMediosDePago && recargo > Moneda()) {
        AgregoRegargo(recargo);
        setTxtTot_Debitos((importe(TxtTot_Debitos()) + recargo).texto());
        TxtImporteRecargo.clear();
        mAntPorcentDescuento = QStringLiteral("0");
        const int porcentaje = IndiceCampo(QStringLiteral("PorcentDescuento"));
        if (porcentaje >= 0)
            CampoValida(RefControl{RefControl::Campo, porcentaje});
        // The nets as the dialog now shows them, the discount taken off both: the engine's card
        // re-total handed over the untaxed net before it.
        pNetoGravado = importe(textoDeCampo(QStringLiteral("NetoGravado")));
        pNetoNoGravado = importe(textoDeCampo(QStringLiteral("NetoNoGravado")));
    }

    if (SSTab1Tab == 0 || !CargoMediosDePago()) {
        pImprimirRecibo = false;
        mTotalDescuentos = Moneda();
        mTotalRetGan = Moneda();
        mTotalRetIB = Moneda();
        mTotalRetIVA = Moneda();
        if (SSTab1TabVisible(1)) {
            const int anterior = SSTab1Tab;
            SSTab1Tab = 1;
            if (anterior != 1)
                SSTab1_Click(anterior);
            ++mIntentosAceptar;
            if (mIntentosAceptar < 3) {
                // Moved to the payments tab, the operator sees why; already on it without payments,
                // he is told.
                if (anterior == 1 && !CargoMediosDePago())
                    avisoSinPagos();
                return;
            }
        }
    }
    Hide();
}

void ModeloTotales::avisoSinPagos()
{
    // The dialog stays open: the operator is told why and what to do, never left with a key that
    // seems to do nothing.
    const int faltan = 3 - mIntentosAceptar;
    const QString seguir = faltan == 1 ? QStringLiteral("pulse [F2] una vez más")
                                       : QStringLiteral("pulse [F2] %1 veces más").arg(faltan);
    const QString cargar =
        QString::fromUtf8("cárguelos en la solapa «Carga de Medios de pago» (medio e importe, con "
                          "Enter)");
    const QString aCuenta =
        QString::fromUtf8("para venderlo a cuenta corriente, cancele con [ESC] y elija en la "
                          "cabecera una condición de venta con días (por ejemplo «CTA.CTE. 30 "
                          "DIAS»)");
    QString texto;
    if (pPagosObligatorios)
        // A cash ticket or invoice is refused by the save without payments: no key is offered that
        // would only lead there.
        texto =
            QString::fromUtf8("El comprobante es de contado y no tiene medios de pago: %1.\n\nUna factura o "
                              "un ticket de contado no se graban sin pagos: %2.")
                .arg(cargar, aCuenta);
    else if (pEsFacturaContado)
        texto = QString::fromUtf8("El comprobante es de contado y no tiene medios de pago: %1.\n\nPara "
                                  "grabarlo sin pagos, %2.")
                    .arg(cargar, seguir);
    else
        texto =
            QString::fromUtf8("El comprobante no tiene medios de pago: %1, o %2 para aceptarlo sin pagos.")
                .arg(cargar, seguir);
    Dialogos::MsgBox(texto, vbInformation, QStringLiteral("Aviso al Usuario"));
}

bool ModeloTotales::DatosValidos()
{
    mErrorValidacion = false;
    for (int i = 0; i < int(TxtFields.size()); ++i) {
        CampoValida(RefControl{RefControl::Campo, i});
        if (mErrorValidacion)
            return false;
    }
    GrillaFlex &g = MSFlexGrid2;
    const RefControl editor{RefControl::TxtEdit2};
    for (int r = 1; r < g.Rows(); ++r) {
        g.fijarCeldaActual(r, ColCpte);
        if (g.TextMatrix(r, ColCpte).trimmed().isEmpty())
            continue;
        for (int col : {ColCpte, ColNumero, ColImporte, ColVencimiento}) {
            const QString celda = g.TextMatrix(r, col);
            txtEdit2.Text = col == ColImporte ? importe(celda).texto() : celda;
            TextPropiedades(editor, col);
            CampoValida(editor);
            if (mErrorValidacion)
                return false;
        }
    }
    return true;
}

void ModeloTotales::CargarValores()
{
    const auto moneda = [this](const char *campo) {
        return importe(textoDeCampo(QString::fromLatin1(campo)));
    };
    const auto numero = [this](const char *campo) {
        return ToziJix2::TextoANumero(textoDeCampo(QString::fromLatin1(campo)));
    };
    pParcial = moneda("Parcial");
    pDescuento = numero("PorcentDescuento");
    pDescuento1 = numero("PorcentDescuento1");
    pDescuento2 = numero("PorcentDescuento2");
    pDescuento3 = numero("PorcentDescuento3");
    pImporteDescuento = moneda("ImpDescuento");
    pImporteDescuento1 = moneda("ImpDescuento1");
    pImporteDescuento2 = moneda("ImpDescuento2");
    pImporteDescuento3 = moneda("ImpDescuento3");
    pSubtotal = moneda("SubTOTAL");
    pAlicIVA = textoDeCampo(QStringLiteral("AlicIva"));
    pAlicIVARec = textoDeCampo(QStringLiteral("AlicIVARec"));
    pImporteIVA = moneda("ImporteIVA");
    pImporteIVARec = moneda("ImpIVARec");
    pPercepcionIVA = moneda("PercepIVA");
    pPercepcionIBrutos = moneda("PercepIb");
    pImpuestoInterno = moneda("ImpuestoInt");
    pNetoGravado = moneda("NetoGravado");
    pNetoNoGravado = moneda("NetoNoGravado");
    pTotal = moneda("TOTAL");
}

void ModeloTotales::cmdCancelar_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cmdCancelar_Click"));
    t.paso([&] {
        mAceptando = false;
        pImprimirRecibo = false;
        pAcepto = false;
    });
    t.paso([&] { Hide(); });
}

void ModeloTotales::AgregoRegargo(const Moneda &)
{
}

} // namespace Ventas
