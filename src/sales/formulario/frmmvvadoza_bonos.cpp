// The sales form as the desk of the credit notes of received vouchers (launch mode "NCBONOS"): the
// credit-note type and the final consumer's account locked, only the other concepts shown, and one
// line per credit account and reception date the operator ticks. It starts again after every save
// that did not fail.
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "lookup/lib_clscons3.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/bonos_recepcionados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "controls/utiljix.h"

namespace {

// One step of the desk: a failure goes to the data layer's error dialog; Retry runs it again,
// Ignore goes on, any other answer leaves the desk.
bool pasoBonos(const std::function<void()> &paso)
{
    for (;;) {
        try {
            paso();
            return true;
        } catch (const ErrorVB &e) {
            const int r = gDB_Dll().TratamientoErrores(e, std::nullopt, QString());
            if (r == vbRetry)
                continue;
            return r == vbIgnore;
        }
    }
}

} // namespace

void FrmMvVadoza::CargarNCBonos()
{
    const auto cfg = [this](const QString &clave) {
        return m_entorno.cfg ? m_entorno.cfg(clave) : Ventas::LectorCfg()(clave);
    };
    const int iCuenta = estado.IndiceCampo(QStringLiteral("CUENTA"));
    // 1 and 2: one type, the credit note, locked; the form in the desk's mode.
    if (!pasoBonos([&] {
            estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Nota de Crédito"), QStringLiteral("NC"))};
            m_cargando = true;
            CmbTC->clear();
            CmbTC->addItems(estado.CmbTC);
            CmbTC->setCurrentIndex(0);
            m_cargando = false;
            CmbTC_Click();
            CmbTC->setEnabled(false);
        }))
        return;
    area.mNCDeBonos = true;
    // 3 and 4: the final consumer's account, which must exist.
    bool existe = false;
    if (!pasoBonos([&] {
            if (iCuenta < 0)
                return;
            QString cuenta = cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
            estado.txtfields[std::size_t(iCuenta)].Text = cuenta;
            const int sucursal =
                int(ToziJix2::TextoAEntero(AyudasVentas::textoCampo(estado, "SucursalCuenta")));
            ADODB::Recordset rs;
            if (ExisteCliPro) {
                existe = ExisteCliPro(estado.mVistaCuentas, cuenta, sucursal, rs);
            } else if (!cuenta.isEmpty()) {
                // The view's name is the form's own, never typed.
                QString sql = QStringLiteral("SELECT CODIGO FROM ") + estado.mVistaCuentas +
                              QStringLiteral(" WHERE LTRIM(RTRIM(CODIGO)) = ?");
                gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(cuenta)});
                existe = rs.State() == ADODB::adStateOpen && !rs.Eof();
            }
            gDB_Dll().CierraRecordset(rs);
        }))
        return;
    if (!existe) {
        Dialogos::MsgBox(
            QStringLiteral("Debe configurar la cuenta a utilizar como Consumidor Final, Verifique la "
                           "configuracion del sistema, solapa Vadoza, y vuelva a intentarlo..."),
            vbInformation, QStringLiteral("Aviso al Operador!"));
        const Ventas::PasosDescarga p = pasosDeDescarga();
        if (p.FinDelPrograma)
            p.FinDelPrograma();
        return;
    }
    // 5 and 6: the customer's data, the account locked, only the other concepts.
    if (!pasoBonos([&] {
            if (estado.seams.CampoValida)
                estado.seams.CampoValida(iCuenta);
            estado.txtfields[std::size_t(iCuenta)].Enabled = false;
            if (std::size_t(iCuenta) < txtfields.size() && txtfields[std::size_t(iCuenta)])
                txtfields[std::size_t(iCuenta)]->setEnabled(false);
            mostrarCampos();
        }))
        return;
    if (!pasoBonos([&] {
            if (SSTab1) {
                SSTab1->setTabVisible(0, false);
                SSTab1->setTabVisible(1, false);
                SSTab1->setCurrentIndex(2);
            }
            UtilJix1->CancelarEnabled(Valor(false));
            UtilJix1->CerrarEnabled(Valor(true));
        }))
        return;
    // 7 and 8: the reception dates with unsettled vouchers; none ticked (cancelled) unloads the form.
    RefColeccion valores;
    if (!pasoBonos([&] {
            Lib_ClsCons3 &c = gLib_ClsCons3();
            c.Checks = true;
            c.CampoDevuelto = QStringLiteral("FECHARECEPCION");
            QString busqueda, where;
            c.ConsultaSearch(
                QStringLiteral(
                    "SELECT FECHARECEPCION, SUM(UNITARIO)AS IMPORTE , ' Resumen del dia...' AS X FROM "
                    "V_MV_BONOS_DETALLE INNER JOIN V_MV_BONOS ON V_MV_BONOS_DETALLE.IDBONO = "
                    "V_MV_BONOS.IDBONO AND V_MV_BONOS_DETALLE.IDTIPOBONO=V_MV_BONOS.IDTIPOBONO WHERE "
                    "(IDNC='' OR IDNC IS NULL) AND (FECHARECEPCION<>'' OR NOT FECHARECEPCION IS NULL) "
                    "GROUP BY FECHARECEPCION ORDER BY FECHARECEPCION"),
                c.CmpsDevueltos, QString(), busqueda, where);
            valores = c.Valores;
        }))
        return;
    if (!valores) {
        Form_Unload();
        return;
    }
    // 9 and 10: a line per credit account and date, priced by the other-concepts cell.
    pasoBonos([&] {
        QStringList fechas;
        for (const Valor &v : *valores)
            fechas << v.textoNoNulo();
        Ventas::EntornoBonosNC e{area.MSFlexGrid3};
        e.condicionIva = AyudasVentas::textoCampo(estado, "CONDICIONIVA");
        e.PIVA = estado.mPorcIVA;
        e.PIVAREC = estado.mPorcIVARec;
        e.ValidaImporte = [this](int fila, const QString &importe) {
            area.MSFlexGrid3.setRow(fila);
            area.txtEdit3.setProperty("DataField", QStringLiteral("OCImportesiniva"));
            area.txtEdit3.setText(importe);
            CampoValida(area.txtEdit3);
        };
        Ventas::CargaLineasBonos(e, fechas);
        vistaLineas->sincronizar();
    });
}
