// A sale's entry balanced to the cent, on the engine of this run: random invoices typed into the
// line grid, totalled by the real totals engine and its dialog (accepted as the operator would),
// saved by the real save with the real entry stage; every stored entry balances, and the line sums,
// the header's nets and the VAT book agree. Without a rounding account the save stops before its
// transaction; past "ToleranciaRedondeo" the difference is no rounding and the save stops.
#include "sales/escritura/grabacion_cpte.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion_prueba.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "document/totales/clstotales_dialogo.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/totales/modelo_totales.h"
#include "startup/carga_configuracion.h"

#include "sales/formulario_grabacion_prueba.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace Ventas;

// The totals dialog as the operator accepts it at once: loaded (its totals computed), then «Aceptar».
class DialogoAceptado : public ModeloTotales {
public:
    void Show(int) override
    {
        asegurarCarga();
        CmdAceptar_Click();
    }
};

// A credit invoice "A" of a customer of VAT condition 1, with the accounting the entry needs.
class AsientoRedondeado : public prueba::ConNumeracion, protected prueba::FormularioDeGrabacion {
protected:
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("1");
        anterior = Totales::fijarFabricaDialogo([] { return std::make_unique<DialogoAceptado>(); });
        for (const char *sql : {
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'PIVA', '21')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CONDIVAEMPRESA', '1')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                 "'CompraCuentaRedondeo', "
                 "'5.1.03')",
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "DFI_IVARI) VALUES ('   1', '   1', 'SRV', 'REP', 'OTR', 'IVA')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'IVA')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        unirGrabacion();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        f.FNTC();
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("NOMBRE") = QStringLiteral("Cliente");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("LETRA") = QStringLiteral("A");
        libro("FC", 1, QStringLiteral("A"), prueba::letra("A", 1, 0, 99999999));
    }
    void TearDown() override
    {
        etapa.reset();
        venta.reset();
        documento.reset();
        cmn.reset();
        Totales::fijarFabricaDialogo(anterior);
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        prueba::ConNumeracion::TearDown();
    }

    // A fresh engine and entry stage for the next document, as the form starts one.
    void nuevoDocumento()
    {
        etapa.reset();
        venta.reset();
        documento.reset();
        nuevosTotales();
        g2.setRows(1);
        g3.setRows(1);
        campo("NUMERO").clear();
        cmn = std::make_unique<ClsCmnCptes>();
        resultado = ResultadoChequeos();
        documento = std::make_unique<DocumentoAsiento>(f, g.documento, *cmn, resultado);
        g.documento.encabezado.tipoBase = QStringLiteral("FC");
        asiento = EstadoAsiento();
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        venta = std::make_unique<VentaAsiento>(asiento, *documento);
        g.documento.cliente.condicionIva = QStringLiteral("   1");
        resultado.gPeriodoEjercicio = 2026;
        etapa = std::make_unique<EtapaAsiento>(*venta);
        etapa->GeneraAsientoVadoza = true;
        resultado.DescMotivo = QStringLiteral("Ventas");
        etapas.etapa = etapa.get();
    }
    // Article line n as the line cells hold it once typed: quantity, price without VAT, discount and
    // rate; the engine works out the rest of the line.
    void linea(int n, const QString &cantidad, const QString &precio, const QString &descuento,
               const QString &tasa, bool exento)
    {
        if (g2.Rows() <= n)
            g2.setRows(n + 1);
        g2.setTextMatrix(n, ColArticulo::Codigo, QStringLiteral("A%1").arg(n));
        g2.setTextMatrix(n, ColArticulo::Descripcion, QStringLiteral("Articulo %1").arg(n));
        g2.setTextMatrix(n, ColArticulo::Cantidad, cantidad);
        g2.setTextMatrix(n, ColArticulo::PrecioSinIVA, precio);
        g2.setTextMatrix(n, ColArticulo::ImporteLista, precio);
        g2.setTextMatrix(n, ColArticulo::PorcDto, descuento);
        g2.setTextMatrix(n, ColArticulo::TasaIVA, tasa);
        g2.setTextMatrix(n, ColArticulo::Exento, exento ? QStringLiteral("1") : QStringLiteral("0"));
        QString letra = QStringLiteral("A");
        totales->TotalizaLineaArticulos(g2, n, letra, QStringLiteral("A%1").arg(n), false);
    }
    // The totals and their dialog, as the save command runs them; true when accepted.
    bool totalizar(const QString &percepcionIB = QString())
    {
        bool manual = false;
        totales->mNoMostrarMediosDePago = true;
        totales->mCotizacion = Moneda(1);
        totales->Totalizar(LineasTotalesDeGrillas(&g1, &g2, &g3), QStringLiteral("1"), QStringLiteral("A"),
                           false, false, false, true, QStringLiteral("NOENVIADO"), QString(), false,
                           percepcionIB, QString(), manual, QString(), QString(), false);
        return totales->Aceptar;
    }
    Moneda suma(const QString &sql)
    {
        const auto l = filas(sql);
        return l.isEmpty() ? Moneda() : l.first().constBegin().value().CCur();
    }

    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    std::unique_ptr<DocumentoAsiento> documento;
    EstadoAsiento asiento;
    std::unique_ptr<VentaAsiento> venta;
    std::unique_ptr<EtapaAsiento> etapa;
    Totales::FabricaDialogo anterior;
    QString usuario, unidad, caja;
};

// 400 invoices of one to six lines: quantities with up to three decimals, prices with up to four,
// discounts, up to three VAT rates and exempt lines (the non-taxed net rounded apart from the taxed). Seeded:
// a failure names the invoice to replay.
TEST_F(AsientoRedondeado, CuatrocientasFacturasAlAzarBalanceanAlCentavo)
{
    std::mt19937 azar(20261218);
    const auto entre = [&azar](int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    const auto decimal = [](int valor, int decimales) {
        QString t = QString::number(valor).rightJustified(decimales + 1, u'0');
        t.insert(t.size() - decimales, u',');
        return t;
    };
    const QString tasas[] = {QStringLiteral("21"), QStringLiteral("10,5"), QStringLiteral("27")};
    int conAjuste = 0;
    for (int factura = 1; factura <= 400; ++factura) {
        SCOPED_TRACE(factura);
        nuevoDocumento();
        const int lineas = entre(1, 6);
        for (int n = 1; n <= lineas; ++n)
            linea(n, decimal(entre(1, 25000), entre(0, 3) == 0 ? 0 : 3), decimal(entre(1, 5000000), 4),
                  entre(0, 2) == 0 ? decimal(entre(1, 3000), 2) : QString(), tasas[entre(0, 2)],
                  entre(0, 3) == 0);
        ASSERT_TRUE(totalizar());
        Moneda netoLineas;
        for (int n = 1; n < g2.Rows(); ++n)
            netoLineas += ToziJix2::TextoAImporte(g2.TextMatrix(n, ColArticulo::Total));
        actualizarDatos();
        ASSERT_FALSE(f.mHayError) << (dialogos->vistos().isEmpty() ? std::string()
                                                                   : dialogos->ultimo().texto.toStdString());
        const QString id = g.SucNroLetra;
        const QString donde = QStringLiteral(" WHERE TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2'")
                                  .arg(id.left(4), id.mid(4, 8));
        // The entry balances.
        EXPECT_EQ(suma(QStringLiteral("SELECT SUM(Importe) AS S FROM MV_ASIENTOS") + donde +
                       QStringLiteral(" AND [Debe-Haber] = 'D'")),
                  suma(QStringLiteral("SELECT SUM(Importe) AS S FROM MV_ASIENTOS") + donde +
                       QStringLiteral(" AND [Debe-Haber] = 'H'")));
        const Moneda ajuste = suma(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS S FROM MV_ASIENTOS") +
                                   donde + QStringLiteral(" AND Cuenta = '5.1.03'"));
        EXPECT_LE(ajuste, ToleranciaRedondeoPorOmision);
        conAjuste += ajuste > Moneda() ? 1 : 0;
        // The VAT book of the entry adds up to its total, and the header says what the book says.
        const auto cab = filas(QStringLiteral("SELECT IMPORTE, Importe_S_IVA, NetoGravado, NetoNoGravado, "
                                              "ImporteIVA, ImporteIVA2 FROM V_MV_CPTE WHERE TC = 'FC' AND "
                                              "IDCOMPROBANTE = '%1'")
                                   .arg(id));
        ASSERT_EQ(cab.size(), 1);
        const auto libro = filas(QStringLiteral("SELECT LIVA_TOTAL, LIVA_IMPNETOGRAV, LIVA_IMPNETONGRAV, "
                                                "LIVA_IMPIVA, LIVA_IMPIVA2, LIVA_IMPIVA3 FROM MV_ASIENTOS") +
                                 donde + QStringLiteral(" AND LIVA_TOTAL IS NOT NULL"));
        ASSERT_EQ(libro.size(), 1);
        const auto de = [](const auto &fila, const char *columna) {
            return fila[QString::fromLatin1(columna)].CCur();
        };
        const auto &h = cab[0];
        const auto &b = libro[0];
        EXPECT_EQ(de(b, "LIVA_IMPNETOGRAV") + de(b, "LIVA_IMPNETONGRAV") + de(b, "LIVA_IMPIVA") +
                      de(b, "LIVA_IMPIVA2") + de(b, "LIVA_IMPIVA3"),
                  de(b, "LIVA_TOTAL"));
        EXPECT_EQ(de(b, "LIVA_TOTAL"), de(h, "IMPORTE"));
        EXPECT_EQ(de(b, "LIVA_IMPNETOGRAV"), de(h, "NETOGRAVADO"));
        EXPECT_EQ(de(b, "LIVA_IMPNETONGRAV"), de(h, "NETONOGRAVADO"));
        EXPECT_EQ(de(b, "LIVA_IMPIVA"), de(h, "IMPORTEIVA"));
        EXPECT_EQ(de(b, "LIVA_IMPIVA2"), de(h, "IMPORTEIVA2"));
        // The lines' nets (their totals without VAT), the header's sum of them and its nets: the
        // nets are rounded each to the cent, so they may differ from the sum by that rounding only.
        const Moneda centavo = Moneda::desdeTexto(QStringLiteral("0,01"));
        const auto cerca = [&centavo](Moneda a, Moneda b2) {
            const Moneda d = a - b2;
            return (d < Moneda() ? -d : d) <= centavo;
        };
        EXPECT_TRUE(cerca(netoLineas, de(h, "IMPORTE_S_IVA")))
            << netoLineas.texto().toStdString() << " " << de(h, "IMPORTE_S_IVA").texto().toStdString();
        EXPECT_TRUE(cerca(de(h, "IMPORTE_S_IVA"), de(h, "NETOGRAVADO") + de(h, "NETONOGRAVADO")))
            << de(h, "IMPORTE_S_IVA").texto().toStdString() << " "
            << (de(h, "NETOGRAVADO") + de(h, "NETONOGRAVADO")).texto().toStdString();
        if (HasFailure())
            return;
    }
    // The sample reaches the rounding line (its absence would show nothing).
    EXPECT_GT(conAjuste, 0);
}

// 1,000 invoices with a general discount (0.01% to 30%) over lines of three VAT rates and exempt
// lines: the discount is spread over the nets by rate, so that the header's nets are its lines' less
// the discount it shows, the nets by rate (those the electronic invoice reports) add up to the
// taxed net, each rate's VAT is its net's at its rate, and the entry and VAT book say the same.
// They go in four runs of 250, each from a seed of its own, so the suite's shards share them.
class MilFacturasRedondeadas : public AsientoRedondeado, public testing::WithParamInterface<int> {};

TEST_P(MilFacturasRedondeadas, ConDescuentoGeneralCuadranAlCentavo)
{
    const Moneda maximo = ModGlobal::gMaxDto;
    ModGlobal::gMaxDto = Moneda(100);
    struct Restaura {
        Moneda m;
        ~Restaura() { ModGlobal::gMaxDto = m; }
    } restaura{maximo};
    ejecutar(*db, QStringLiteral("UPDATE V_TA_Input_Vadoza SET V_DFI_DESCUENTO = 'DTO'"));
    std::mt19937 azar(20261229 + GetParam());
    const auto entre = [&azar](int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    const auto decimal = [](int valor, int decimales) {
        QString t = QString::number(valor).rightJustified(decimales + 1, u'0');
        t.insert(t.size() - decimales, u',');
        return t;
    };
    const QString tasas[] = {QStringLiteral("21"), QStringLiteral("10,5"), QStringLiteral("27")};
    const Moneda centavo = Moneda::desdeTexto(QStringLiteral("0,01"));
    const auto absoluta = [](Moneda m) { return m < Moneda() ? -m : m; };
    for (int factura = 1; factura <= 250; ++factura) {
        SCOPED_TRACE(factura);
        nuevoDocumento();
        const int lineas = entre(1, 6);
        std::map<QString, Moneda> porTasa; // the lines' nets by rate, the exempt ones under ""
        for (int n = 1; n <= lineas; ++n) {
            const bool exento = entre(0, 4) == 0;
            const QString tasa = tasas[entre(0, 2)];
            linea(n, decimal(entre(1, 25000), entre(0, 3) == 0 ? 0 : 3), decimal(entre(1, 5000000), 4),
                  entre(0, 3) == 0 ? decimal(entre(1, 3000), 2) : QString(), tasa, exento);
            porTasa[exento ? QString() : tasa] +=
                ToziJix2::TextoAImporte(g2.TextMatrix(n, ColArticulo::Total));
        }
        totales->mDescuento = ToziJix2::TextoANumero(decimal(entre(1, 3000), 2));
        ASSERT_TRUE(totalizar());
        actualizarDatos();
        ASSERT_FALSE(f.mHayError) << (dialogos->vistos().isEmpty() ? std::string()
                                                                   : dialogos->ultimo().texto.toStdString());
        const QString id = g.SucNroLetra;
        const QString donde = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND "
                                             "NUMERO = '%2'")
                                  .arg(id.left(4), id.mid(4, 8));
        const auto delAsiento = [&](const char *condicion) {
            return suma(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS S") + donde +
                        QLatin1String(condicion));
        };
        EXPECT_EQ(delAsiento(" AND [Debe-Haber] = 'D'"), delAsiento(" AND [Debe-Haber] = 'H'"));
        EXPECT_LE(delAsiento(" AND Cuenta = '5.1.03'"), ToleranciaRedondeoPorOmision);
        const auto cab =
            filas(QStringLiteral("SELECT IMPORTE, Importe_S_IVA, ImporteInsumos, ImpDescuento1, NetoGravado, "
                                 "NetoNoGravado, ImporteIVA, ImporteIVA2 FROM V_MV_CPTE WHERE TC = "
                                 "'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(id));
        const auto libro = filas(QStringLiteral("SELECT LIVA_TOTAL, LIVA_IMPNETOGRAV, LIVA_IMPNETONGRAV, "
                                                "LIVA_IMPIVA, LIVA_IMPIVA2, LIVA_IMPIVA3") +
                                 donde + QStringLiteral(" AND LIVA_TOTAL IS NOT NULL"));
        ASSERT_EQ(cab.size(), 1);
        ASSERT_EQ(libro.size(), 1);
        const auto de = [](const auto &fila, const char *columna) {
            return fila[QString::fromLatin1(columna)].CCur();
        };
        const auto &h = cab[0];
        const auto &b = libro[0];
        // The VAT book says what the header says.
        EXPECT_EQ(de(b, "LIVA_TOTAL"), de(h, "IMPORTE"));
        EXPECT_EQ(de(b, "LIVA_IMPNETOGRAV"), de(h, "NETOGRAVADO"));
        EXPECT_EQ(de(b, "LIVA_IMPNETONGRAV"), de(h, "NETONOGRAVADO"));
        EXPECT_EQ(de(b, "LIVA_IMPIVA"), de(h, "IMPORTEIVA"));
        EXPECT_EQ(de(b, "LIVA_IMPIVA2"), de(h, "IMPORTEIVA2"));
        EXPECT_EQ(de(b, "LIVA_IMPIVA3"), totales->mImporteIVA3);
        // The lines add up to the header's articles subtotal (each line keeps four decimals, the
        // header two); that subtotal less the discount is the nets' sum, to the cent when every line
        // is taxed (the taxed and untaxed nets are each rounded apart otherwise), and the nets' sum
        // is the header's amount without VAT.
        Moneda lineasTodas;
        bool conExentas = false;
        for (const auto &[tasa, neto] : porTasa) {
            lineasTodas += neto;
            conExentas = conExentas || tasa.isEmpty();
        }
        EXPECT_LE(absoluta(lineasTodas - de(h, "IMPORTEINSUMOS")), centavo);
        const Moneda descontado = de(h, "IMPORTEINSUMOS") - de(h, "IMPDESCUENTO1");
        const Moneda netos = de(h, "NETOGRAVADO") + de(h, "NETONOGRAVADO");
        EXPECT_EQ(de(h, "IMPORTE_S_IVA"), netos);
        if (conExentas)
            EXPECT_LE(absoluta(descontado - netos), centavo);
        else
            EXPECT_EQ(descontado, netos);
        // The nets by rate add up to the taxed net; each is its lines' less their part of the
        // discount, and its VAT is the net's at its rate, to the half cent of its rounding.
        EXPECT_EQ(totales->mNetoGravado1CDto + totales->mNetoGravado2CDto + totales->mNetoGravado3CDto,
                  totales->mNetoGravado);
        const std::array<std::pair<QString, Moneda>, 3> tasaNeto{
            std::pair{totales->mAlicIVA, totales->mNetoGravado1CDto},
            std::pair{totales->mAlicIVA2, totales->mNetoGravado2CDto},
            std::pair{totales->mAlicIVA3, totales->mNetoGravado3CDto}};
        const std::array<Moneda, 3> ivaTasa{totales->mImporteIVA, totales->mImporteIVA2,
                                            totales->mImporteIVA3};
        const double d = totales->mDescuento;
        for (int i = 0; i < 3; ++i) {
            const auto &[alicuota, neto] = tasaNeto[i];
            if (neto == Moneda())
                continue;
            const double tasa = ToziJix2::TextoANumero(alicuota);
            QString clave;
            for (const QString &t : tasas)
                if (ToziJix2::TextoANumero(t) == tasa)
                    clave = t;
            EXPECT_LE(std::fabs(neto.aDouble() - porTasa[clave].aDouble() * (1 - d / 100)), 0.035)
                << i << " " << neto.texto().toStdString();
            EXPECT_LE(std::fabs(ivaTasa[i].aDouble() - neto.aDouble() * tasa / 100), 0.0051)
                << i << " " << ivaTasa[i].texto().toStdString();
        }
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(CuatroTandas, MilFacturasRedondeadas, testing::Range(0, 4));

// 300 invoices of an agent of gross-income perception (3% of the taxed net, computed) where half
// also carry a perception typed as an "RB" line, on the perception account, on none or on another:
// every entry balances with no rounding line above 0.05, and the perception account takes the
// header's perception, typed and computed together.
TEST_F(AsientoRedondeado, PercepcionesTecleadasYCalculadasSeAcreditanUnaVez)
{
    for (const char *sql : {
             "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'AGENTEDERETENCION', 'SI')",
             "INSERT INTO V_TA_PERCEPCION (IDPERCEPCION, DESCRIPCION, Percepcion, MinimoNoImponible) VALUES "
             "('   1', 'IIBB', 3, 0)",
             "UPDATE V_TA_Input_Vadoza SET V_DFI_PERCIB = 'PIB'",
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('PIB', 'Percepcion IIBB')",
         })
        ejecutar(*db, QString::fromUtf8(sql));
    std::mt19937 azar(20261230);
    const auto entre = [&azar](int desde, int hasta) {
        return std::uniform_int_distribution<int>(desde, hasta)(azar);
    };
    const QString tasas[] = {QStringLiteral("21"), QStringLiteral("10,5"), QStringLiteral("27")};
    const QString cuentas[] = {QStringLiteral("PIB"), QString(), QStringLiteral("OTRA")};
    int conAmbas = 0;
    for (int factura = 1; factura <= 300; ++factura) {
        SCOPED_TRACE(factura);
        nuevoDocumento();
        const int lineas = entre(1, 4);
        for (int n = 1; n <= lineas; ++n)
            linea(n, QString::number(entre(1, 20)),
                  QStringLiteral("%1,%2").arg(entre(1, 9999)).arg(entre(0, 99)),
                  entre(0, 2) == 0 ? QString::number(entre(1, 30)) : QString(), tasas[entre(0, 2)], false);
        Moneda tecleada;
        if (entre(0, 1) == 1) {
            g3.setRows(2);
            g3.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Percepcion IIBB"));
            const QString importe =
                QStringLiteral("%1,%2").arg(entre(0, 50)).arg(entre(1, 99), 2, 10, QChar(u'0'));
            g3.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, importe);
            tecleada = Moneda::desdeTexto(importe);
            g3.setTextMatrix(1, ColOtroConcepto::Importe, importe);
            g3.setTextMatrix(1, ColOtroConcepto::Clase, QStringLiteral("RB"));
            g3.setTextMatrix(1, ColOtroConcepto::Cuenta, cuentas[entre(0, 2)]);
        }
        ASSERT_TRUE(totalizar(QStringLiteral("1")));
        actualizarDatos();
        ASSERT_FALSE(f.mHayError) << (dialogos->vistos().isEmpty() ? std::string()
                                                                   : dialogos->ultimo().texto.toStdString());
        const QString id = g.SucNroLetra;
        const QString donde = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND "
                                             "NUMERO = '%2'")
                                  .arg(id.left(4), id.mid(4, 8));
        const auto importe = [&](const char *condicion) {
            return suma(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS S") + donde +
                        QLatin1String(condicion));
        };
        EXPECT_EQ(importe(" AND [Debe-Haber] = 'D'"), importe(" AND [Debe-Haber] = 'H'"));
        EXPECT_LE(importe(" AND Cuenta = '5.1.03'"), ToleranciaRedondeoPorOmision);
        const Moneda cabecera = suma(
            QStringLiteral("SELECT RETIBR_Importe FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                .arg(id));
        EXPECT_EQ(importe(" AND Cuenta = 'PIB' AND [Debe-Haber] = 'H'"), cabecera);
        EXPECT_EQ(importe(" AND Cuenta = 'OTRA'"), Moneda());
        conAmbas += tecleada > Moneda() && cabecera > tecleada ? 1 : 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(conAmbas, 0);
}

} // namespace

namespace {

// A difference the rounding line would close, with no account for it: the save stops before its
// transaction with the message naming the setting. A difference past "ToleranciaRedondeo" (0.05
// unset) is no rounding: the balance check stops it. Nothing is stored either way.
TEST_F(AsientoRedondeado, SinCuentaDeRedondeoOFueraDeToleranciaNoSeGuarda)
{
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CompraCuentaRedondeo'"));
    struct Caso {
        const char *nombre, *diferencia;
        QString empieza;
    } casos[] = {
        {"sin cuenta", "0,01", MensajeSinCuentaRedondeo},
        {"fuera de tolerancia", "0,06", QStringLiteral("Atencion el asiento no Balancea")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevoDocumento();
        linea(1, QStringLiteral("1"), QStringLiteral("100"), QString(), QStringLiteral("21"), false);
        ASSERT_TRUE(totalizar());
        totales->mTotal += Moneda::desdeTexto(QString::fromLatin1(k.diferencia));
        int transacciones = -1;
        dialogos->limpiar();
        dialogos->antesDeCaja(dialogos->cajas() + 1, [&] { transacciones = db->gCnn().nivelTransaccion(); });
        dialogos->responder(vbOK);
        actualizarDatos();
        EXPECT_TRUE(f.mHayError);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(k.empieza))
            << dialogos->vistos()[0].texto.toStdString();
        EXPECT_EQ(transacciones, 0);
        for (const char *tabla : {"V_MV_CPTE", "MV_ASIENTOS"})
            EXPECT_EQ(filas(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla)).size(), 0) << tabla;
        ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                     "'CompraCuentaRedondeo', '5.1.03')"));
    }
}

} // namespace

namespace {

// A description cut to its column's 100 characters: one ending in an emoji at the hundredth
// character is stored whole, a longer one is cut before the emoji, never inside it.
TEST_F(AsientoRedondeado, DescripcionConEmojiSeGuardaEnteraOCortadaAntes)
{
    const std::int32_t largo = gLenDescripcion;
    gLenDescripcion = 100;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString a99 = QString(99, u'a'), b100 = QString(100, u'b');
    nuevoDocumento();
    linea(1, QStringLiteral("1"), QStringLiteral("10"), QString(), QStringLiteral("21"), false);
    linea(2, QStringLiteral("1"), QStringLiteral("10"), QString(), QStringLiteral("21"), false);
    g2.setTextMatrix(1, ColArticulo::Descripcion, a99 + emoji);
    g2.setTextMatrix(2, ColArticulo::Descripcion, b100 + emoji);
    ASSERT_TRUE(totalizar());
    actualizarDatos();
    gLenDescripcion = largo;
    ASSERT_FALSE(f.mHayError);
    const auto l = filas(QStringLiteral("SELECT DESCRIPCION FROM V_MV_CPTEINSUMOS ORDER BY SECUENCIA"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(), a99 + emoji);
    EXPECT_EQ(l[1][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(), b100);
}

} // namespace
