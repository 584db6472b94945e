// A second workstation for the receipt tests: it opens the program's database object on the
// connection string in KD_HIJO_CADENA and saves cash invoices of 1000 paid in cash, each with its
// receipt, through the save of the sales form, telling the test one line at a time on its standard
// output:
//   fallo <text>                a save that failed
//   listo <saved> <failed>      the end
//
//   kd_hijo_recibo contado <cantidad>
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/etapas_prueba.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/carga_configuracion.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

namespace {

using namespace Ventas;

// One cash invoice of this workstation; the error, empty when it was saved.
QString grabarContado()
{
    EstadoVentas f;
    f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.ListIndex = 0;
    f.FNTC();
    f.CmbMoneda.Visible = false;
    auto campo = [&f](const char *dataField) -> QString & {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    };
    campo("FECHA") = QStringLiteral("10/03/2026");
    campo("CUENTA") = QStringLiteral("1001");
    campo("NOMBRE") = QStringLiteral("Segunda estación");
    campo("CONDICIONIVA") = QStringLiteral("1");
    campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
    campo("LETRA") = QStringLiteral("A");

    clsTotales totales;
    auto dialogo = std::make_shared<ModeloTotales>();
    ModMediosDePago::InicializaGridsMP(dialogo->MSFlexGrid2, medidorFijo(100));
    dialogo->MSFlexGrid2.setRows(2);
    dialogo->MSFlexGrid2.setTextMatrix(1, ModMediosDePago::ColCpte, QStringLiteral("EF"));
    dialogo->MSFlexGrid2.setTextMatrix(1, ModMediosDePago::ColImporte, QStringLiteral("1000"));
    totales.FrmMvVTotales = dialogo;
    totales.mTotal = totales.mNetoGravado = totales.mRepuestosSinIVA = Moneda(1000);
    totales.mTotalDebitos = totales.mTotalCobrado = Moneda(1000);
    totales.mTienePagos = true;

    GrillaFlex g1, g2, g3;
    g1.setCols(ColTarea::Columnas);
    g2.setCols(ColArticulo::Columnas);
    g3.setCols(ColOtroConcepto::Columnas);
    g2.setRows(2);
    g2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    g2.setTextMatrix(1, ColArticulo::Descripcion, QStringLiteral("Harina"));
    g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("2"));
    g2.setTextMatrix(1, ColArticulo::ImporteLista, QStringLiteral("10"));
    EntornoDescargaStock descarga;
    descarga.cfg = [](const QString &) { return QStringLiteral(" "); };
    EstadoCabecera c;
    c.lblDescVencimiento = QStringLiteral(" /  /");
    c.mPIVA = 21;
    GrabacionVentas g;
    g.descarga = &descarga;

    ClsCmnCptes cmn;
    ResultadoChequeos resultado;
    resultado.gPeriodoEjercicio = 2026;
    resultado.DescMotivo = QStringLiteral("Ventas");
    DocumentoAsiento documento(f, g.documento, cmn, resultado);
    EstadoAsiento asiento;
    asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
    VentaAsiento venta(asiento, documento);
    EtapaAsiento etapa(venta);
    prueba::EtapasDePrueba etapas;
    etapas.etapa = &etapa;
    etapas.grabacion = &g;
    g.servicios.etapas = &etapas;

    g.documento = armaDocumentoVenta(f, c, g1, g2, g3, totales);
    const bool grabado = ActualizarDatos(g);
    if (g.mNumeroTomado) // as the form does once the save returns
        MuestraNumero(f, g.documento.numero);
    if (grabado)
        return QString();
    return g.mRenumerar ? QStringLiteral("renumerar") : QStringLiteral("error");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    ModGlobal::gCaja = QStringLiteral("2");

    return grabarEnSerie(args, QStringLiteral("contado"),
                         QStringLiteral("uso: kd_hijo_recibo contado <cantidad>"),
                         [](int) { return grabarContado(); });
}
