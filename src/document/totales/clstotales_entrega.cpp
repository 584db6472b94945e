// The totals engine's hand-over to the totals and payment dialog: the document's figures go to the
// dialog's members, the dialog is shown (or only asked for its totals), and what the operator
// confirmed comes back into the engine's members; then the dialog is hidden, unloaded or kept.

#include "document/totales/clstotales.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales_interno.h"
#include "document/totales/clstotales_totalizar.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "util/errores.h"
#include "util/formato.h"

#include <functional>

namespace ClsTotalesInterno {

namespace {

// An amount rounded to `decimales` (-1 the program's) as the dialog receives it and gives it back.
Moneda aDecimales(Moneda m, int decimales)
{
    return Moneda::desdeTexto(ModGlobal::FmtMoneda(Valor(m), decimales));
}
double aDecimales(double v, int decimales)
{
    return ToziJix2::TextoANumero(ModGlobal::FmtMoneda(Valor(v), decimales));
}
// The amount a box of the dialog shows, rounded to the program's decimals.
Moneda deCaja(const QString &texto)
{
    return Moneda::desdeTexto(ModGlobal::FmtMoneda(Valor(texto), -1));
}

// A rate slot as the dialog's rate text, with the program's decimals.
QString textoTasa(float tasa)
{
    return ModGlobal::FmtMoneda(Valor(tasa), -1);
}

} // namespace

void entregarAlDialogo(clsTotales &t, AcumuladosTotalizar &ac, ModGlobal::Trampa &trampa,
                       const ArgumentosEntrega &a)
{
    // The decimals of the hand-over: four for letter "B", whose amounts keep every decimal.
    const int d = esLetra(a.Letra, "B") ? 4 : -1;
    // Each step works on the dialog of the engine (made again should an earlier step have failed
    // before making it).
    auto paso = [&t, &trampa](const std::function<void(DialogoTotales &)> &accion) {
        return trampa.paso([&] { accion(t.dialogoTotales()); });
    };

    // ---- Hand-over ------------------------------------------------------------------------------
    paso([&](DialogoTotales &f) {
        f.pIdPercepIVA = a.IdPercIVA;
        f.pIdPercepIB = a.IDPercIB;
        f.pesModificacion = t.mEsModificacion;
        f.pTotalManual = a.Totalmanual;
    });
    paso([&](DialogoTotales &f) {
        f.pParcial = aDecimales(ac.subtotal, d);
        f.pImpuestoInterno = aDecimales(ac.impuestosInternos, d);
        f.pimpuestoITC = aDecimales(ac.impuestoITC, d);
        f.pNetoGravado = aDecimales(ac.netoGravado, d);
        f.pNetoGravado1 = aDecimales(ac.netoTasa[0], d);
        f.pNetoGravado2 = aDecimales(ac.netoTasa[1], d);
        f.pNetoGravado3 = aDecimales(ac.netoTasa[2], d);
        f.pNetoNoGravado = aDecimales(ac.netoNoGravado, d);
        f.pCondicionIVA = a.CondIVACliente;
    });
    paso([&](DialogoTotales &f) {
        // A changed purchase document without lines keeps the rates of its VAT book entry.
        if (t.mTotal == Moneda() && t.mEsProveedores && t.mEsModificacion) {
            f.pAlicIVA = t.mAlicIVA;
            f.pAlicIVA2 = t.mAlicIVA2;
            f.pAlicIVA3 = t.mAlicIVA3;
        } else {
            f.pAlicIVA = textoTasa(ac.tasa[0]);
            f.pAlicIVA2 = textoTasa(ac.tasa[1]);
            f.pAlicIVA3 = textoTasa(ac.tasa[2]);
        }
    });
    paso([&](DialogoTotales &f) {
        f.pImporteIVA = aDecimales(ac.ivaTasa[0], d);
        f.pImporteIVARec = aDecimales(ac.ivaRecargo, d);
        f.pImporteIVA2 = aDecimales(ac.ivaTasa[1], d);
        f.pImporteIVA3 = aDecimales(ac.ivaTasa[2], d);
        f.pImporteFCAnticipo = aDecimales(t.mImporteFCAnticipo, -1);
        f.pDescuento = aDecimales(t.mDescuento, d);
        f.pDescuento1 = aDecimales(t.mDescuento1, d);
        f.pDescuento2 = aDecimales(t.mDescuento2, d);
        f.pDescuento3 = aDecimales(t.mDescuento3, d);
        f.pServiciosSinIVA = aDecimales(ac.serviciosSinIVA, -1);
        f.pRepuestosSinIVA = aDecimales(ac.repuestosSinIVA, -1);
        f.pOtrosSinIVA = aDecimales(ac.otrosSinIVA, -1);
    });
    paso([&](DialogoTotales &f) {
        f.pNoHabilitarMediosDePago = t.mNoMostrarMediosDePago;
        f.pEsProveedores = t.mEsProveedores;
        f.pEsFacturaContado = t.mEsFacturaContado;
        f.pPagosObligatorios = t.mPagosObligatorios;
        // The dialog shows the VAT in its single-rate boxes.
        f.pTieneTasaIVADiferencial = false;
        f.pImporteIvaServicios = ac.ivaServicios;
        f.pNetoGravadoServicios = ac.netoGravadoServicios;
        f.pNetoNOGravadoServicios = ac.netoNoGravadoServicios;
        f.pImporteIvaInsumos = ac.ivaInsumos;
        f.pNetoGravadoInsumos = ac.netoGravadoInsumos;
        f.pNetoNOGravadoInsumos = ac.netoNoGravadoInsumos;
        t.mNetoNOGravadoInsumos = ac.netoNoGravadoInsumos;
        f.pImporteIvaOtrosC = ac.ivaOtros;
        f.pNetoGravadoOtrosC = ac.netoGravadoOtros;
        f.pNetoNOGravadoOtrosC = ac.netoNoGravadoOtros;
    });
    // A purchase document's perceptions are the ones its caller gives.
    if (t.mEsProveedores)
        paso([&](DialogoTotales &f) {
            f.pPercepcionIVA = t.mPercepcionIVA;
            f.pPercepcionOTRAS = t.mPercepcionOTRAS;
            ac.percepcionIBrutos = t.mPercepcionIBrutos;
            ac.percepcionIVA = t.mPercepcionIVA;
        });
    paso([&](DialogoTotales &f) {
        f.pTotalCobrarComanda = t.mTotalCobrarComanda > Moneda() ? t.mTotalCobrarComanda : Moneda();
        f.pCotizacion = t.mCotizacion;
        f.pPercepcionIVA = ac.percepcionIVA;
        f.pPercepcionIBrutos = ac.percepcionIBrutos;
    });
    if (!trampa.abandonada() && descuentosProveedor(t, trampa, a.Proveedor, a.CondicionCpra))
        paso([&](DialogoTotales &f) {
            f.PorcMDescuento1 = t.MPorcMDescuento1;
            f.PorcMDescuento2 = t.MPorcMDescuento2;
            f.PorcMDescuento3 = t.MPorcMDescuento3;
            f.PorcMDescuento4 = t.MPorcMDescuento4;
            f.PorcMDescuento5 = t.MPorcMDescuento5;
        });

    // ---- Showing, or only the dialog's totals ---------------------------------------------------
    if (trampa.abandonada())
        return;
    if (a.MuestraFormTotales) {
        // The user's right to change discounts and rates (a user without a row, or with the right
        // null, leaves the fields as the dialog has them).
        if (!ModGlobal::gUsuarioLogeado.isEmpty() && !t.mEsProveedores)
            paso([&](DialogoTotales &f) {
                DB_Dll &db = gDB_Dll();
                ADODB::Recordset rs;
                if (db.ExisteEnTabla(QStringLiteral("TA_Usuarios"), ModGlobal::gUsuarioLogeado,
                                     QStringLiteral("Nombre"), &rs, Valor(8), QString(), true)) {
                    const Valor derecho = rs.Fields(QStringLiteral("V_Descuentos")).Value();
                    if (!derecho.esNull() && !derecho.esEmpty()) {
                        const bool habilitado = derecho.CBool();
                        for (const char *campo :
                             {"PorcentDescuento", "ImpDescuento", "AlicIva", "AlicIvaRec", "AlicIva2"})
                            f.habilitarCampo(QString::fromLatin1(campo), habilitado);
                    }
                }
                db.CierraRecordset(rs);
            });
        if (t.mEsProveedores)
            paso([&](DialogoTotales &f) {
                f.pAlicIVA = Valor(ac.tasa[0]).texto();
                f.textoCampo(QStringLiteral("AlicIVA"), f.pAlicIVA);
            });
        if (t.mOcultarTotales) {
            paso([](DialogoTotales &f) { f.SSTab1TabVisible(0, false); });
            paso([](DialogoTotales &f) { f.CalcularTotales(true, true); });
            paso([](DialogoTotales &f) { f.InicializaGrids(); });
            paso([](DialogoTotales &f) { f.MediosPagoDefault(); });
            paso([](DialogoTotales &f) { f.SSTab1TabVisible(0, false); });
        }
        paso([&](DialogoTotales &f) {
            f.pTotalCobrarComanda = t.mTotalCobrarComanda;
            f.pTotal = t.mTotalCobrarComanda;
            f.YaPaso = true;
            f.TcCtrol = a.TcCtrol;
            f.PEnControladorFiscal = t.PEnControladorFiscal;
        });
        if (a.TotalizaTarjeta)
            t.Aceptar = true;
        else {
            // Perception lines the operator typed that the minimum leaves out: said before the
            // dialog opens, so that the total shown is no surprise.
            if (ac.percepcionesDescartadas)
                Dialogos::MsgBox(QStringLiteral("Las percepciones cargadas no se aplican: el neto gravado no "
                                                "supera el mínimo no imponible"),
                                 vbOKOnly + vbExclamation, QStringLiteral("Aviso"));
            paso([&](DialogoTotales &f) {
                f.Show(1);
                t.Aceptar = f.pAcepto;
            });
        }
    } else {
        paso([](DialogoTotales &f) { f.ObtieneTotales(false); });
        t.Aceptar = true;
    }

    // ---- Read-back --------------------------------------------------------------------------------
    if (t.Aceptar && !trampa.abandonada()) {
        paso([&](DialogoTotales &f) {
            t.mDescuento = f.pDescuento;
            t.mDescuento1 = f.pDescuento1;
            t.mDescuento2 = f.pDescuento2;
            t.mDescuento3 = f.pDescuento3;
            t.mNoTrasladarDtoACosto = ModGlobal::TextoABooleano(QString::number(f.ChkNoPasarACosto()), true);
            t.scCuotas = f.scCuotas;
            t.esSolicitudCredito = f.esSolicitudCredito;
            t.scImporte = f.scImporte;
        });
        paso([&](DialogoTotales &f) {
            t.mImporteFCAnticipo = aDecimales(f.pImporteFCAnticipo, d);
            t.mImporteDescuento = aDecimales(f.pImporteDescuento, d);
            t.mImporteDescuento1 = aDecimales(f.pImporteDescuento1, d);
            t.mImporteDescuento2 = aDecimales(f.pImporteDescuento2, d);
            t.mImporteDescuento3 = aDecimales(f.pImporteDescuento3, d);
            t.mSubtotal = aDecimales(f.pSubtotal, d);
            t.mAlicIVA = f.pAlicIVA;
            t.mAlicIVARec = f.pAlicIVARec;
            t.mAlicIVA2 = f.pAlicIVA2;
            t.mAlicIVA3 = f.pAlicIVA3;
            t.mImporteIVA = aDecimales(f.pImporteIVA, d);
            t.mImporteIVARec = aDecimales(f.pImporteIVARec, d);
            t.mImporteIVA2 = aDecimales(f.pImporteIVA2, d);
            t.mImporteIVA3 = aDecimales(f.pImporteIVA3, d);
            t.mImporteNetoDelIVA = aDecimales(f.pNetoGravado, d);
            t.mImporteNetoDelIVA1 = aDecimales(f.pNetoGravado1, d);
            t.mImporteNetoDelIVA2 = aDecimales(f.pNetoGravado2, d);
            t.mImporteNetoDelIVA3 = aDecimales(f.pNetoGravado3, d);
            t.mNetoGravado1CDto = aDecimales(f.pNetoGravado1CDto, d);
            t.mNetoGravado2CDto = aDecimales(f.pNetoGravado2CDto, d);
            t.mNetoGravado3CDto = aDecimales(f.pNetoGravado3CDto, d);
        });
        paso([&](DialogoTotales &f) {
            t.mCtaPercepcionesOTRAS = f.pCtaPercepcionesOtras;
            t.mPercepcionIVA = aDecimales(f.pPercepcionIVA, d);
            t.mPercepcionOTRAS = aDecimales(f.pPercepcionOTRAS, d);
            t.mPercepcionIBrutos = aDecimales(aDecimales(f.pPercepcionIBrutos, -1), d);
            t.mPercepcionGanancias = aDecimales(aDecimales(f.pPercepcionGan, -1), d);
            t.mImpuestoInterno = aDecimales(f.pImpuestoInterno, d);
            t.mImpuestoITC = aDecimales(f.pimpuestoITC, d);
            t.mNetoGravado = aDecimales(f.pNetoGravado, d);
            t.mNetoNoGravado = aDecimales(f.pNetoNoGravado, d);
            t.mTotal = aDecimales(f.pTotal, -1);
            t.mServiciosSinIVA = aDecimales(f.pServiciosSinIVA, -1);
            t.mRepuestosSinIVA = aDecimales(f.pRepuestosSinIVA, -1);
            t.mOtrosSinIVA = aDecimales(f.pOtrosSinIVA, -1);
        });
        paso([&](DialogoTotales &f) {
            t.mTotalDebitos = deCaja(f.TxtTot_Debitos());
            t.mTotalCobrado = deCaja(f.TxtTot_Cobrado());
            t.mTotalCreditos = deCaja(f.TxtTot_Creditos());
            if (f.TxtTot_Descuentos().isEmpty())
                f.setTxtTot_Descuentos(QStringLiteral("0"));
            t.mTotalDescuentos = deCaja(f.TxtTot_Descuentos());
            t.mTotalRetGan = aDecimales(f.mTotalRetGan, -1);
            t.mTotalRetIB = aDecimales(f.mTotalRetIB, -1);
            t.mTotalRetIVA = aDecimales(f.mTotalRetIVA, -1);
            t.mTotalRetOTRAS = aDecimales(f.mTotalRetOTRAS, -1);
            t.mTotalAnticipo = deCaja(f.TxtAnticipo());
        });
        paso([&](DialogoTotales &f) {
            t.mTienePagos = f.pCargoMediosDePago;
            t.mImprimirRecibo = f.pImprimirRecibo;
            t.MPorcMDescuento1 = f.PorcMDescuento1;
            t.MPorcMDescuento2 = f.PorcMDescuento2;
            t.MPorcMDescuento3 = f.PorcMDescuento3;
            t.MPorcMDescuento4 = f.PorcMDescuento4;
            t.MPorcMDescuento5 = f.PorcMDescuento5;
            t.MImpMDescuento1 = f.ImpMDescuento1;
            t.MImpMDescuento2 = f.ImpMDescuento2;
            t.MImpMDescuento3 = f.ImpMDescuento3;
            t.MImpMDescuento4 = f.ImpMDescuento4;
            t.MImpMDescuento5 = f.ImpMDescuento5;
            t.MpNombreEfectivo = f.MpNombreEfectivo;
            t.MpNombreTarjeta = f.MpNombreTarjeta;
            t.PIvaComputable = f.IvaComputable;
        });
    }

    // ---- End of the dialog ------------------------------------------------------------------------
    if (trampa.abandonada())
        return;
    if (a.MuestraFormTotales) {
        if (t.FrmMvVTotales)
            trampa.paso([&] { t.FrmMvVTotales->Hide(); });
        // With payments the dialog stays loaded: the save reads its payment lines.
        if (!t.mTienePagos && t.FrmMvVTotales) {
            trampa.paso([&] { t.FrmMvVTotales->Unload(); });
            if (!trampa.abandonada())
                t.FrmMvVTotales.reset();
        }
    } else
        t.FrmMvVTotales.reset();
}

} // namespace ClsTotalesInterno
