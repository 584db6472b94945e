// Every voucher the request builder makes, as the strict simulated agency takes it: the agency
// checks each request against the services' interface and rules before it grants; and the requests
// the services refuse, each answered with the service's code.
#include "agencia/interfaz_afip.h"
#include "document/totales/clstotales.h"
#include "einvoice/agencia_simulada.h"
#include "einvoice/codigos_afip.h"
#include "einvoice/factura_prueba.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace ModFacturacionElectronica;

const QString CuitEstricta = QStringLiteral("20123456786");

class AgenciaEstricta : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        ajuste("WSAA_URL", agencia.url("/homo/ws/services/LoginCms"));
        ajuste("WSFE_URL", agencia.url("/homo/wsfev1/service.asmx?WSDL"));
        ajuste("WSFEX_URL", agencia.url("/wsfexv1/service.asmx?WSDL"));
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                          "('1', 'C.U.I.T.'), ('3', 'DNI'), ('5', 'ID EXTRANJERO')"));
        // The vouchers' day: the agency takes a date only within days of the day it is asked.
        Reloj::usarFalso(QDateTime(QDate(2025, 4, 20), QTime(10, 0)));
    }
    void TearDown() override
    {
        agencia.detener();
        DescargaVentanaMensajes();
        gExportacion = false;
        ConServicioAFIP::TearDown();
    }
    ResCpteEleC solicitar(clsCpteElect c) { return SolicitaCAE(c, QStringLiteral("   1"), false); }

    prueba::AgenciaSimulada agencia;
};

// An export invoice in dollars to a customer in Uruguay: two items, 500 in all.
clsCpteElect facturaExportacion()
{
    clsCpteElect c;
    c.TC = QStringLiteral("FC");
    c.Sucursal = QStringLiteral("0005");
    c.Numero = QStringLiteral("00000001");
    c.Letra = QStringLiteral("E");
    c.concepto = 1;
    c.idMonedaAFIP = QStringLiteral("DOL");
    c.cotizacionMonedaAFIP = QStringLiteral("1100.500");
    c.tipoDocCliente = QStringLiteral("5");
    c.nroDocCliente = QStringLiteral("55000002206");
    c.fechaComprobante = QStringLiteral("20250420");
    c.importeTotal = Moneda(500);
    c.tipoExportacion = Moneda(1);
    c.paisDestino = Moneda(225);
    c.cuitPaisCliente = QStringLiteral("55000002206");
    c.NombreCliente = QStringLiteral("Frigorífico O'Brien Ltd");
    c.domicilioCliente = QStringLiteral("Rambla 1, Montevideo");
    c.idImpositivo = QStringLiteral("55000002206");
    c.incoterm = QStringLiteral("FOB");
    c.CondIVACliente = QStringLiteral("7");
    c.itemsFactura = QStringLiteral("A1|Carne|2|200|KG|400|0@B2|Cuero|1|110|UN|100|10@");
    return c;
}

TEST_F(AgenciaEstricta, CadaComprobanteQueArmaElProgramaSeOtorga)
{
    const struct {
        const char *caso;
        int tipo, punto;
        std::function<void(clsCpteElect &)> armar;
    } casos[] = {
        {"A con tres tasas, descuento general y ambas percepciones", 1, 2,
         [](clsCpteElect &c) {
             // 1000 at 21 %, 500 at 10.5 % and 200 at 27 %, after a general discount of 10 %.
             c.importeNetoGravado = Moneda(1530);
             c.importeNetoGravadoBI1 = Moneda(900);
             c.importeIva1 = Moneda(189);
             c.importeNetoGravadoBI2 = Moneda(450);
             c.importeIva2 = Moneda::desdeTexto(QStringLiteral("47,25"));
             c.AlicIva2 = Moneda::desdeTexto(QStringLiteral("10,5"));
             c.importeNetoGravadoBI3 = Moneda(180);
             c.importeIva3 = Moneda::desdeTexto(QStringLiteral("48,6"));
             c.AlicIva3 = Moneda(27);
             c.importePercepciones = Moneda::desdeTexto(QStringLiteral("45,9"));
             c.importePercepcionesIVA = Moneda::desdeTexto(QStringLiteral("45,9"));
             c.importeTotal = Moneda::desdeTexto(QStringLiteral("1906,65"));
         }},
        {"A a un monotributista", 1, 2, [](clsCpteElect &c) { c.CondIVACliente = QStringLiteral("5"); }},
        {"B a un consumidor final", 6, 2,
         [](clsCpteElect &c) {
             c.Letra = QStringLiteral("B");
             c.tipoDocCliente = QStringLiteral("3");
             c.nroDocCliente = QStringLiteral("28765432");
             c.CondIVACliente = QStringLiteral("3");
         }},
        {"B a un cliente anonimo", 6, 2,
         [](clsCpteElect &c) {
             c.Letra = QStringLiteral("B");
             c.tipoDocCliente = QStringLiteral("3");
             c.nroDocCliente = QStringLiteral("0");
             c.CondIVACliente = QStringLiteral("3");
         }},
        {"B a un exento", 6, 2,
         [](clsCpteElect &c) {
             c.Letra = QStringLiteral("B");
             c.CondIVACliente = QStringLiteral("4");
         }},
        {"C", 11, 2,
         [](clsCpteElect &c) {
             c.Letra = QStringLiteral("C");
             c.importeIva1 = Moneda();
             c.importeTotal = Moneda(100);
             c.CondIVACliente = QStringLiteral("3");
         }},
        {"nota de credito A", 3, 2,
         [](clsCpteElect &c) {
             c.TC = QStringLiteral("NC");
             c.TCAplicacion = QStringLiteral("FC");
             c.SucursalAplicacion = QStringLiteral("0002");
             c.NumeroAplicacion = QStringLiteral("00000007");
         }},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const qsizetype antes = agencia.comprobantes(CuitEstricta, k.tipo, k.punto).size();
        clsCpteElect c = prueba::facturaDePrueba();
        c.Numero = QStringLiteral("%1").arg(antes + 1, 8, 10, QChar(u'0'));
        k.armar(c);
        const ResCpteEleC r = solicitar(c);
        EXPECT_TRUE(r.success) << r.Mensaje.toStdString() << "\n" << r.DetalleError.toStdString();
        const auto otorgados = agencia.comprobantes(CuitEstricta, k.tipo, k.punto);
        ASSERT_EQ(otorgados.size(), antes + 1);
        EXPECT_EQ(otorgados.last().total, QString::number(c.importeTotal.aDouble(), 'f', 2));
        gExportacion = false;
    }

    clsCpteElect factura = facturaExportacion();
    ResCpteEleC r = solicitar(factura);
    EXPECT_TRUE(r.success) << r.Mensaje.toStdString() << "\n" << r.DetalleError.toStdString();
    EXPECT_EQ(agencia.comprobantes(CuitEstricta, 19, 5).size(), 1);
    clsCpteElect nota = facturaExportacion();
    nota.TC = QStringLiteral("NC");
    nota.TCAplicacion = QStringLiteral("FC");
    nota.SucursalAplicacion = QStringLiteral("0005");
    nota.NumeroAplicacion = QStringLiteral("00000001");
    r = solicitar(nota);
    EXPECT_TRUE(r.success) << r.Mensaje.toStdString() << "\n" << r.DetalleError.toStdString();
    EXPECT_EQ(agencia.comprobantes(CuitEstricta, 21, 5).size(), 1);
}

// The program's codes are the agency's: every tribute id, VAT rate id, Incoterms and unit it sends is
// one of the tables the agency checks.
TEST(TablasDeLaAgencia, LosCodigosDelProgramaSonLosDeLaAgencia)
{
    namespace tablas = agencia::interfaz::tablas;
    for (const std::int16_t id :
         {TributoAFIP::ImpuestosNacionales, TributoAFIP::ImpuestosProvinciales,
          TributoAFIP::ImpuestosMunicipales, TributoAFIP::ImpuestosInternos, TributoAFIP::IngresosBrutos,
          TributoAFIP::PercepcionIva, TributoAFIP::PercepcionIngresosBrutos,
          TributoAFIP::PercepcionesMunicipales, TributoAFIP::OtrasPercepciones,
          TributoAFIP::PercepcionIvaNoCategorizado, TributoAFIP::Otro})
        EXPECT_TRUE(tablas::tributo(id)) << id;
    EXPECT_FALSE(tablas::tributo(10));
    for (const double tasa : {0.0, 10.5, 21.0, 27.0, 5.0, 2.5})
        EXPECT_EQ(tablas::alicuotaIva(CodigoAlicuotaIvaAFIP(tasa)), tasa) << tasa;
    EXPECT_EQ(tablas::alicuotaIva(CodigoAlicuotaIvaAFIP(19)), -1);
    for (const char *i :
         {"EXW", "FCA", "FAS", "FOB", "CFR", "CIF", "CPT", "CIP", "DAT", "DAP", "DDP", "DPU"}) {
        EXPECT_TRUE(tablas::incoterms(QLatin1String(i))) << i;
        EXPECT_FALSE(DescripcionIncotermsAFIP(QLatin1String(i)).isEmpty()) << i;
    }
    EXPECT_TRUE(DescripcionIncotermsAFIP(QStringLiteral("FOX")).isEmpty());
    for (const char *u :
         {"UN", "KG", "MT", "LT", "M2", "M3", "PAR", "DOC", "GR", "TN", "KM", "CM", "ML", "XX"})
        EXPECT_TRUE(tablas::unidadMedida(CodigoUnidadAFIP(QLatin1String(u)).toInt())) << u;
}

// Requests built from a document (its form and its totals) as the sales save builds them, sent to the
// agency and read back from what it granted: each tax with its tribute id by kind, the exempt lines
// apart from the untaxed ones, the dollar at the company's rate, and an export credit note.
TEST_F(AgenciaEstricta, LasSolicitudesQueArmaUnComprobanteLlevanLosCodigosDeLaAgencia)
{
    // The record of granted answers in the test's folder.
    ToziJix2::FijarCarpetaTrabajo(m_carpeta.path());
    struct Restaura {
        ~Restaura() { ToziJix2::FijarCarpetaTrabajo(QString()); }
    } restaura;
    const auto formulario = [](const char *letra, const char *numero) {
        DocumentoFE f;
        f.Sucursal = QStringLiteral("0002");
        f.Numero = QString::fromLatin1(numero);
        f.Letra = QString::fromLatin1(letra);
        f.Fecha = QDate(2025, 4, 20);
        f.DocumentoTipo = QStringLiteral("1");
        f.DocumentoNumero = QStringLiteral("30-71234567-1");
        f.CondicionIva = QStringLiteral("1");
        f.ListIndexMoneda = 0;
        f.FNTC = QStringLiteral("FC");
        f.CpteElectronico = true;
        return f;
    };
    // 1000 taxed at 21 %, and the untaxed 700 of which 500 came from exempt lines.
    const auto totales = [] {
        TotalesFE t;
        t.Articulos = Moneda(1700);
        t.NetoGravado = Moneda(1000);
        t.NetoGravadoTasa[0] = Moneda(1000);
        t.Iva1 = {Moneda(21), Moneda(210)};
        t.NetoNoGravado = Moneda(700);
        t.NetoExento = Moneda(500);
        t.Total = Moneda(1910);
        return t;
    };
    const auto pedir = [&](DocumentoFE &f, const TotalesFE &t, QString &mensaje) {
        ADODB::Guion sql;
        AutorizacionFE otorgada;
        f.Totales = t;
        PreparaFCElectronica(f, sql, mensaje, otorgada, std::chrono::seconds(30));
        gExportacion = false;
        return !sql.isEmpty();
    };
    QString mensaje;

    // A to a registered customer with the 3 % VAT perception and the Buenos Aires gross income.
    DocumentoFE a = formulario("A", "00000001");
    TotalesFE ta = totales();
    ta.PercepcionIva = Moneda(30);
    ta.PercepcionIB = Moneda(25);
    ta.Total = Moneda(1965);
    ASSERT_TRUE(pedir(a, ta, mensaje)) << mensaje.toStdString();
    // B to a final consumer with a DNI, all its untaxed net exempt.
    DocumentoFE b = formulario("B", "00000001");
    b.DocumentoTipo = QStringLiteral("3");
    b.DocumentoNumero = QStringLiteral("28765432");
    b.CondicionIva = QStringLiteral("3");
    TotalesFE tb = totales();
    tb.NetoExento = Moneda(700); // every untaxed line exempt
    ASSERT_TRUE(pedir(b, tb, mensaje)) << mensaje.toStdString();
    // A in dollars: with no rate held for the day nothing is asked and the clerk reads what to do;
    // with the day's rate it goes at that rate.
    DocumentoFE dolares = formulario("A", "00000002");
    dolares.ListIndexMoneda = 1;
    TotalesFE td = totales();
    const int antes = agencia.solicitudesCae();
    EXPECT_FALSE(pedir(dolares, td, mensaje));
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No hay cotización del dólar para el 20/04/2025: cargue la "
                                                  "cotización del día")))
        << mensaje.toStdString();
    EXPECT_EQ(agencia.solicitudesCae(), antes);
    db->gCnn().Execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES (?, 1050.5)"),
                       {Valor(QDateTime(QDate(2025, 4, 20), QTime(0, 0)))});
    ASSERT_TRUE(pedir(dolares, td, mensaje)) << mensaje.toStdString();

    const auto a1 = agencia.comprobantes(CuitEstricta, 1, 2);
    ASSERT_EQ(a1.size(), 2);
    const auto b1 = agencia.comprobantes(CuitEstricta, 6, 2);
    ASSERT_EQ(b1.size(), 1);
    const struct {
        const char *caso;
        AgenciaSimulada::Comprobante c;
        const char *total, *noGravado, *exento, *tributos, *moneda, *cotizacion, *docTipo, *condicion;
        QStringList idsTributos;
    } casos[] = {
        {"A con percepciones y exento",
         a1[0],
         "1965.00",
         "200.00",
         "500.00",
         "55.00",
         "PES",
         "1",
         "80",
         "1",
         {QStringLiteral("6=30"), QStringLiteral("7=25")}},
        {"B", b1[0], "1910.00", "0.00", "700.00", "0.00", "PES", "1", "96", "5", {}},
        {"A en dolares", a1[1], "1910.00", "200.00", "500.00", "0.00", "DOL", "1050.50", "80", "1", {}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const auto campo = [&](const char *n) { return k.c.pedido.value(QString::fromLatin1(n)); };
        EXPECT_EQ(campo("ImpTotal"), QLatin1String(k.total));
        EXPECT_EQ(campo("ImpNeto"), QStringLiteral("1000.00"));
        EXPECT_EQ(campo("ImpIVA"), QStringLiteral("210.00"));
        EXPECT_EQ(campo("ImpTotConc"), QLatin1String(k.noGravado));
        EXPECT_EQ(campo("ImpOpEx"), QLatin1String(k.exento));
        EXPECT_EQ(campo("ImpTrib"), QLatin1String(k.tributos));
        EXPECT_EQ(campo("MonId"), QLatin1String(k.moneda));
        EXPECT_EQ(campo("MonCotiz").toDouble(), QByteArray(k.cotizacion).toDouble());
        EXPECT_EQ(campo("DocTipo"), QLatin1String(k.docTipo));
        EXPECT_EQ(campo("CondicionIVAReceptorId"), QLatin1String(k.condicion));
        EXPECT_EQ(k.c.tributos, k.idsTributos);
    }

    // An export invoice of goods in dollars, then its credit note: the note goes without the permit
    // flag (the service takes it only on an invoice of goods) and both with the Incoterms' text.
    DocumentoFE e = formulario("E", "00000001");
    e.Sucursal = QStringLiteral("0005");
    e.ListIndexMoneda = 1;
    e.DocumentoTipo = QStringLiteral("5");
    e.DocumentoNumero = QStringLiteral("55000002206");
    e.CondicionIva = QStringLiteral("7");
    e.NombreCliente = QStringLiteral("O'Brien Ltd");
    e.IdImpositivo = QStringLiteral("55000002206");
    e.PaisDestino = Moneda(225);
    e.CuitPaisCliente = QStringLiteral("55000002206");
    e.Incoterms = QStringLiteral("FOB");
    e.Renglones = {{QStringLiteral("A1"), QStringLiteral("Carne"), Moneda(2), Moneda(250),
                    QStringLiteral("KG"), Moneda(0), Moneda(500)}};
    TotalesFE te;
    te.Articulos = Moneda(500);
    te.NetoNoGravado = Moneda(500);
    te.Total = Moneda(500);
    ASSERT_TRUE(pedir(e, te, mensaje)) << mensaje.toStdString();
    DocumentoFE nota = e;
    nota.FNTC = QStringLiteral("NC");
    nota.IdComprobanteAplicado = QStringLiteral("000500000001E");
    ASSERT_TRUE(pedir(nota, te, mensaje)) << mensaje.toStdString();
    const auto facturas = agencia.comprobantes(CuitEstricta, 19, 5);
    const auto notas = agencia.comprobantes(CuitEstricta, 21, 5);
    ASSERT_EQ(facturas.size(), 1);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(facturas[0].pedido.value(QStringLiteral("Permiso_existente")), QStringLiteral("N"));
    EXPECT_EQ(notas[0].pedido.value(QStringLiteral("Permiso_existente")), QString());
    for (const auto &c : {facturas[0], notas[0]}) {
        EXPECT_EQ(c.pedido.value(QStringLiteral("Incoterms")), QStringLiteral("FOB"));
        EXPECT_EQ(c.pedido.value(QStringLiteral("Incoterms_Ds")), QStringLiteral("FRANCO A BORDO"));
        EXPECT_EQ(c.pedido.value(QStringLiteral("Moneda_Id")), QStringLiteral("DOL"));
        EXPECT_EQ(c.pedido.value(QStringLiteral("Moneda_ctz")).toDouble(), 1050.5);
        EXPECT_EQ(c.total, QStringLiteral("500.00"));
    }
    EXPECT_EQ(notas[0].pedido.value(QStringLiteral("Cmp_asoc")), QStringLiteral("19/5/1/20123456786"));
}

TEST_F(AgenciaEstricta, LoQueElServicioRechazariaNoSeEnvia)
{
    const struct {
        const char *caso;
        std::function<void(clsCpteElect &)> cambio;
        const char *mensaje;
    } casos[] = {
        {"condicion sin informar", [](clsCpteElect &c) { c.CondIVACliente.clear(); },
         "La condición frente al IVA del cliente (sin informar) no tiene equivalente en AFIP"},
        {"condicion sin equivalente", [](clsCpteElect &c) { c.CondIVACliente = QStringLiteral("9"); },
         "La condición frente al IVA del cliente (9) no tiene equivalente en AFIP"},
        {"cliente del exterior en una A", [](clsCpteElect &c) { c.CondIVACliente = QStringLiteral("7"); },
         "La condición frente al IVA del cliente (7) no corresponde a un comprobante A y AFIP lo rechazaría: "
         "al cliente del exterior le corresponde la factura de exportación (letra E), que el talonario del "
         "punto de venta 0002 no tiene"},
        {"monotributista en una B",
         [](clsCpteElect &c) {
             c.Letra = QStringLiteral("B");
             c.CondIVACliente = QStringLiteral("5");
         },
         "La condición frente al IVA del cliente (5) no corresponde a un comprobante B y AFIP lo rechazaría: "
         "corrija la condición en la ficha del cliente"},
        {"una percepcion fuera del total",
         [](clsCpteElect &c) { c.importePercepcionesIVA = Moneda::desdeTexto(QStringLiteral("3,63")); },
         "Los importes del comprobante no suman su total: total 121.00; no gravado 0.00 + gravado 100.00 + "
         "exento 0.00 + otros tributos 3.63 + IVA 21.00 = 124.63 (diferencia -3.63)"},
        {"exportacion sin pais ni CUIT del pais",
         [](clsCpteElect &c) {
             c = facturaExportacion();
             c.paisDestino = Moneda();
             c.cuitPaisCliente.clear();
         },
         "Al cliente le falta para la factura de exportación el país de destino (código de AFIP) y la CUIT "
         "que AFIP asigna a su país"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        clsCpteElect c = prueba::facturaDePrueba();
        c.Numero = QStringLiteral("00000001");
        k.cambio(c);
        const ResCpteEleC r = solicitar(c);
        EXPECT_FALSE(r.success);
        EXPECT_TRUE(r.Mensaje.startsWith(QString::fromUtf8(k.mensaje))) << r.Mensaje.toStdString();
        gExportacion = false;
    }
    EXPECT_EQ(agencia.solicitudesCae(), 0);
    EXPECT_TRUE(agencia.comprobantes(CuitEstricta, 19, 5).isEmpty());
}

// A request as the services publish it, to be spoilt one fault at a time.
SoapAFIP::Elemento grupoPedido(const char *nombre,
                               std::initializer_list<std::pair<const char *, const char *>> hijos)
{
    SoapAFIP::Elemento e{QString::fromLatin1(nombre), {}, {}};
    for (const auto &[n, t] : hijos)
        e.agregar(QString::fromLatin1(n), QString::fromUtf8(t));
    return e;
}

SoapAFIP::Elemento *hijoPedido(SoapAFIP::Elemento &e, const char *nombre)
{
    for (SoapAFIP::Elemento &h : e.hijos)
        if (h.nombre == QLatin1String(nombre))
            return &h;
    for (SoapAFIP::Elemento &h : e.hijos)
        if (SoapAFIP::Elemento *d = hijoPedido(h, nombre))
            return d;
    return nullptr;
}

SoapAFIP::Elemento pedidoDomestico(const QString &token, int tipo)
{
    SoapAFIP::Elemento op{QStringLiteral("FECAESolicitar"), {}, {}};
    op.hijos.append(grupoPedido("Auth", {{"Token", ""}, {"Sign", "S"}, {"Cuit", "20123456786"}}));
    op.hijos[0].hijos[0].texto = token;
    SoapAFIP::Elemento req{QStringLiteral("FeCAEReq"), {}, {}};
    req.hijos.append(grupoPedido("FeCabReq", {{"CantReg", "1"}, {"PtoVta", "2"}, {"CbteTipo", ""}}));
    req.hijos[0].hijos[2].texto = QString::number(tipo);
    SoapAFIP::Elemento det = grupoPedido("FECAEDetRequest", {{"Concepto", "1"},
                                                             {"DocTipo", "80"},
                                                             {"DocNro", "30712345671"},
                                                             {"CbteDesde", "2"},
                                                             {"CbteHasta", "2"},
                                                             {"CbteFch", "20250420"},
                                                             {"ImpTotal", "124.63"},
                                                             {"ImpTotConc", "0.00"},
                                                             {"ImpNeto", "100.00"},
                                                             {"ImpOpEx", "0.00"},
                                                             {"ImpTrib", "3.63"},
                                                             {"ImpIVA", "21.00"},
                                                             {"MonId", "PES"},
                                                             {"MonCotiz", "1"},
                                                             {"CondicionIVAReceptorId", "1"}});
    SoapAFIP::Elemento tributos{QStringLiteral("Tributos"), {}, {}};
    tributos.hijos.append(grupoPedido(
        "Tributo",
        {{"Id", "6"}, {"Desc", "PERCEP IVA"}, {"BaseImp", "100.00"}, {"Alic", "3.63"}, {"Importe", "3.63"}}));
    det.hijos.append(tributos);
    SoapAFIP::Elemento iva{QStringLiteral("Iva"), {}, {}};
    iva.hijos.append(grupoPedido("AlicIva", {{"Id", "5"}, {"BaseImp", "100.00"}, {"Importe", "21.00"}}));
    det.hijos.append(iva);
    SoapAFIP::Elemento lista{QStringLiteral("FeDetReq"), {}, {}};
    lista.hijos.append(det);
    req.hijos.append(lista);
    op.hijos.append(req);
    return op;
}

SoapAFIP::Elemento pedidoExportacion(const QString &token)
{
    SoapAFIP::Elemento op{QStringLiteral("FEXAuthorize"), {}, {}};
    op.hijos.append(grupoPedido("Auth", {{"Token", ""}, {"Sign", "S"}, {"Cuit", "20123456786"}}));
    op.hijos[0].hijos[0].texto = token;
    SoapAFIP::Elemento cmp = grupoPedido("Cmp", {{"Id", "9"},
                                                 {"Fecha_cbte", "20250420"},
                                                 {"Cbte_Tipo", "19"},
                                                 {"Punto_vta", "5"},
                                                 {"Cbte_nro", "2"},
                                                 {"Tipo_expo", "1"},
                                                 {"Permiso_existente", "N"},
                                                 {"Dst_cmp", "225"},
                                                 {"Cliente", "O'Brien"},
                                                 {"Cuit_pais_cliente", "55000002206"},
                                                 {"Domicilio_cliente", "Rambla 1"},
                                                 {"Id_impositivo", "55000002206"},
                                                 {"Moneda_Id", "DOL"},
                                                 {"Moneda_ctz", "1100.50"},
                                                 {"CanMisMonExt", "S"},
                                                 {"Obs_comerciales", ""},
                                                 {"Imp_total", "400.00"},
                                                 {"Obs", ""},
                                                 {"Forma_pago", "Efectivo"},
                                                 {"Incoterms", "FOB"},
                                                 {"Incoterms_Ds", "FRANCO A BORDO"},
                                                 {"Idioma_cbte", "1"}});
    SoapAFIP::Elemento items{QStringLiteral("Items"), {}, {}};
    items.hijos.append(grupoPedido("Item", {{"Pro_codigo", "A1"},
                                            {"Pro_ds", "Carne"},
                                            {"Pro_qty", "2"},
                                            {"Pro_umed", "1"},
                                            {"Pro_precio_uni", "200"},
                                            {"Pro_bonificacion", "0"},
                                            {"Pro_total_item", "400.00"}}));
    cmp.hijos.append(items);
    op.hijos.append(cmp);
    return op;
}

TEST_F(AgenciaEstricta, CadaRechazoDelServicioConSuCodigo)
{
    // The program's own vouchers first: the logins of both services (tokens 1 and 2) and number 1.
    clsCpteElect a = prueba::facturaDePrueba();
    a.Numero = QStringLiteral("00000001");
    ASSERT_TRUE(solicitar(a).success);
    ASSERT_TRUE(solicitar(facturaExportacion()).success);
    gExportacion = false;
    const QString tokenFE = QStringLiteral("TOKEN-wsfe-1"), tokenFEX = QStringLiteral("TOKEN-wsfex-2");

    // What the service answers: "Err <code>", "FEXErr <code>", "falla" for a request it cannot read,
    // or "otorgado".
    auto enviar = [&](const SoapAFIP::Elemento &op, bool exportacion) -> QString {
        const QString espacio = exportacion ? QStringLiteral("http://ar.gov.afip.dif.fexv1/")
                                            : QStringLiteral("http://ar.gov.afip.dif.FEV1/");
        const QString url = agencia.url(exportacion ? "/wsfexv1/service.asmx" : "/homo/wsfev1/service.asmx");
        QString recibido;
        try {
            const SoapAFIP::Respuesta r =
                SoapAFIP::llamar(url, prueba::CertificadosPrueba::get().ca, espacio + op.nombre,
                                 SoapAFIP::sobre(espacio, op), std::chrono::seconds(20), &recibido);
            if (exportacion) {
                const QString codigo = r.cuerpo.texto_de(QStringLiteral("ErrCode"));
                return codigo == u"0" ? QStringLiteral("otorgado") : QStringLiteral("FEXErr ") + codigo;
            }
            const SoapAFIP::Elemento *err = r.cuerpo.buscar(QStringLiteral("Err"));
            return err ? QStringLiteral("Err ") + err->texto_de(QStringLiteral("Code"))
                       : QStringLiteral("otorgado");
        } catch (const ErrorVB &e) {
            return recibido.contains(QLatin1String("Server was unable to read request"))
                       ? QStringLiteral("falla")
                       : QStringLiteral("error: ") + e.Description;
        }
    };

    const struct {
        const char *caso;
        int tipo;
        std::function<void(SoapAFIP::Elemento &)> estropear;
        const char *respuesta;
    } domesticos[] = {
        {"condicion sin informar", 1,
         [](SoapAFIP::Elemento &op) {
             auto &d = *hijoPedido(op, "FECAEDetRequest");
             d.hijos.removeIf(
                 [](const SoapAFIP::Elemento &e) { return e.nombre == u"CondicionIVAReceptorId"; });
         },
         "Err 10246"},
        {"condicion 1 en una B", 6, [](SoapAFIP::Elemento &) {}, "Err 10243"},
        {"monotributo en una B", 6,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "CondicionIVAReceptorId")->texto = QStringLiteral("6");
         },
         "Err 10243"},
        {"condicion que no es de la tabla", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "CondicionIVAReceptorId")->texto = QStringLiteral("2");
         },
         "Err 10242"},
        {"A a un documento que no es CUIT", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "DocTipo")->texto = QStringLiteral("99");
             hijoPedido(op, "DocNro")->texto = QStringLiteral("0");
         },
         "Err 10013"},
        {"A a un DNI", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "DocTipo")->texto = QStringLiteral("96"); },
         "Err 10013"},
        {"CUIT de digito verificador errado", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "DocNro")->texto = QStringLiteral("30712345672"); },
         "Err 10015"},
        {"bienes 6 dias antes", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "CbteFch")->texto = QStringLiteral("20250414"); },
         "Err 10016"},
        {"bienes 6 dias despues", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "CbteFch")->texto = QStringLiteral("20250426"); },
         "Err 10016"},
        {"servicios 11 dias antes", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "Concepto")->texto = QStringLiteral("2");
             hijoPedido(op, "CbteFch")->texto = QStringLiteral("20250409");
         },
         "Err 10016"},
        {"moneda que no es de la tabla", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "MonId")->texto = QStringLiteral("USD"); }, "Err 10037"},
        {"dolares a 1", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "MonId")->texto = QStringLiteral("DOL"); }, "Err 10119"},
        {"dolares a 0", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "MonId")->texto = QStringLiteral("DOL");
             hijoPedido(op, "MonCotiz")->texto = QStringLiteral("0");
         },
         "Err 10038"},
        {"pesos a otra cotizacion", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "MonCotiz")->texto = QStringLiteral("1050"); },
         "Err 10039"},
        {"alicuota que no es de la tabla", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "AlicIva")->hijos[0].texto = QStringLiteral("7"); },
         "Err 10019"},
        {"IVA que no es la base por la alicuota", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "AlicIva")->hijos[0].texto = QStringLiteral("4"); },
         "Err 10051"},
        {"tributo que no es de la tabla", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Tributo")->hijos[0].texto = QStringLiteral("10"); },
         "Err 10025"},
        {"total que no suma", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "ImpTotal")->texto = QStringLiteral("11160.00"); },
         "Err 10048"},
        {"tributo que no suma", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Tributo")->hijos[4].texto = QStringLiteral("3.00"); },
         "Err 10029"},
        {"IVA que no suma", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "ImpIVA")->texto = QStringLiteral("20.00");
             hijoPedido(op, "ImpTotal")->texto = QStringLiteral("123.63");
         },
         "Err 10023"},
        {"nota de credito sin asociado", 3,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "CbteDesde")->texto = QStringLiteral("1");
             hijoPedido(op, "CbteHasta")->texto = QStringLiteral("1");
         },
         "Err 10197"},
        {"fuera de orden", 1,
         [](SoapAFIP::Elemento &op) {
             auto &d = *hijoPedido(op, "FECAEDetRequest");
             d.hijos.swapItemsAt(0, 1);
         },
         "falla"},
        {"elemento desconocido", 1,
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "FECAEDetRequest")->agregar(QStringLiteral("Extra"), QStringLiteral("1"));
         },
         "falla"},
        {"numero que no es numero", 1,
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "DocNro")->texto = QStringLiteral("30-71234567-1"); },
         "falla"},
        {"falta un requerido", 1,
         [](SoapAFIP::Elemento &op) {
             auto &d = *hijoPedido(op, "FECAEDetRequest");
             d.hijos.removeIf([](const SoapAFIP::Elemento &e) { return e.nombre == u"MonCotiz"; });
         },
         "falla"},
        {"sin falla", 1, [](SoapAFIP::Elemento &) {}, "otorgado"},
    };
    for (const auto &k : domesticos) {
        SCOPED_TRACE(k.caso);
        SoapAFIP::Elemento op = pedidoDomestico(tokenFE, k.tipo);
        k.estropear(op);
        EXPECT_EQ(enviar(op, false), QString::fromLatin1(k.respuesta));
    }

    // The voucher as a credit note (type 21, or the note type given; the first of its point of sale)
    // of the export voucher type/point/number of the issuer CUIT given (none: no CUIT).
    const auto notaDe = [](SoapAFIP::Elemento &op, const char *tipo, const char *nro, const char *cuit,
                           const char *nota = "21") {
        hijoPedido(op, "Cbte_Tipo")->texto = QString::fromLatin1(nota);
        hijoPedido(op, "Cbte_nro")->texto = QStringLiteral("1");
        hijoPedido(op, "Permiso_existente")->texto.clear();
        SoapAFIP::Elemento asociado = grupoPedido("Cmp_asoc", {{"Cbte_tipo", tipo}, {"Cbte_punto_vta", "5"}});
        asociado.agregar(QStringLiteral("Cbte_nro"), QString::fromLatin1(nro));
        if (cuit)
            asociado.agregar(QStringLiteral("Cbte_cuit"), QString::fromLatin1(cuit));
        SoapAFIP::Elemento asociados{QStringLiteral("Cmps_asoc"), {}, {}};
        asociados.hijos.append(asociado);
        auto &c = *hijoPedido(op, "Cmp");
        const qsizetype obs = std::find_if(c.hijos.cbegin(), c.hijos.cend(),
                                           [](const SoapAFIP::Elemento &e) { return e.nombre == u"Obs"; }) -
                              c.hijos.cbegin();
        c.hijos.insert(obs + 1, asociados);
    };
    const struct {
        const char *caso;
        std::function<void(SoapAFIP::Elemento &)> estropear;
        const char *respuesta;
    } exportaciones[] = {
        {"CUIT del pais vacia",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Cuit_pais_cliente")->texto.clear(); }, "falla"},
        {"unidad como texto",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Pro_umed")->texto = QStringLiteral("UN"); }, "falla"},
        {"condicion del receptor",
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "Cmp")->agregar(QStringLiteral("Condicion_iva_receptor_id"), QStringLiteral("1"));
         },
         "falla"},
        {"Fecha_pago antes de Items",
         [](SoapAFIP::Elemento &op) {
             auto &c = *hijoPedido(op, "Cmp");
             c.hijos.insert(c.hijos.size() - 1,
                            SoapAFIP::Elemento{QStringLiteral("Fecha_pago"), QStringLiteral("20250430"), {}});
         },
         "falla"},
        {"token que el servicio no dio",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Token")->texto = QStringLiteral("TOKEN-ajeno"); },
         "FEXErr 1000"},
        {"bienes 6 dias antes",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Fecha_cbte")->texto = QStringLiteral("20250414"); },
         "FEXErr 1500"},
        {"servicios 11 dias despues",
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "Tipo_expo")->texto = QStringLiteral("2");
             hijoPedido(op, "Permiso_existente")->texto.clear();
             hijoPedido(op, "Fecha_cbte")->texto = QStringLiteral("20250501");
         },
         "FEXErr 1500"},
        {"moneda que no es de la tabla",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Moneda_Id")->texto = QStringLiteral("USD"); },
         "FEXErr 1590"},
        {"dolares a 1",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Moneda_ctz")->texto = QStringLiteral("1"); },
         "FEXErr 2053"},
        {"Incoterms que no es de la tabla",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Incoterms")->texto = QStringLiteral("FOX"); },
         "FEXErr 1640"},
        {"bienes sin Incoterms", [](SoapAFIP::Elemento &op) { hijoPedido(op, "Incoterms")->texto.clear(); },
         "FEXErr 1640"},
        {"unidad que no es de la tabla",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Pro_umed")->texto = QStringLiteral("12"); },
         "FEXErr 1790"},
        {"tipo de exportacion 0",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Tipo_expo")->texto = QStringLiteral("0"); },
         "FEXErr 1540"},
        {"destino 0", [](SoapAFIP::Elemento &op) { hijoPedido(op, "Dst_cmp")->texto = QStringLiteral("0"); },
         "FEXErr 1560"},
        {"sin CUIT del pais ni id impositivo",
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "Cuit_pais_cliente")->texto = QStringLiteral("0");
             hijoPedido(op, "Id_impositivo")->texto.clear();
         },
         "FEXErr 1580"},
        {"permiso que no es S ni N",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Permiso_existente")->texto = QStringLiteral("X"); },
         "FEXErr 1550"},
        {"dolares a 0",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Moneda_ctz")->texto = QStringLiteral("0"); },
         "FEXErr 1600"},
        {"misma moneda que no es S ni N",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "CanMisMonExt")->texto = QStringLiteral("X"); },
         "FEXErr 1603"},
        {"idioma 4",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Idioma_cbte")->texto = QStringLiteral("4"); },
         "FEXErr 1630"},
        {"item que no es cantidad por precio",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Pro_total_item")->texto = QStringLiteral("300.00"); },
         "FEXErr 1815"},
        {"items que no suman el total",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Imp_total")->texto = QStringLiteral("500.00"); },
         "FEXErr 1610"},
        {"nota de servicios sin asociado",
         [](SoapAFIP::Elemento &op) {
             hijoPedido(op, "Cbte_Tipo")->texto = QStringLiteral("21");
             hijoPedido(op, "Cbte_nro")->texto = QStringLiteral("1");
             hijoPedido(op, "Tipo_expo")->texto = QStringLiteral("2");
             hijoPedido(op, "Permiso_existente")->texto.clear();
         },
         "FEXErr 2047"},
        {"factura A al servicio de exportacion",
         [](SoapAFIP::Elemento &op) { hijoPedido(op, "Cbte_Tipo")->texto = QStringLiteral("1"); },
         "FEXErr 1530"},
        {"nota de una factura A", [&](SoapAFIP::Elemento &op) { notaDe(op, "1", "2", "20123456786"); },
         "FEXErr 1680"},
        {"nota sin la CUIT del asociado", [&](SoapAFIP::Elemento &op) { notaDe(op, "19", "2", nullptr); },
         "FEXErr 1642"},
        {"nota de una factura no autorizada",
         [&](SoapAFIP::Elemento &op) { notaDe(op, "19", "2", "20123456786"); }, "FEXErr 1749"},
        {"sin falla", [](SoapAFIP::Elemento &) {}, "otorgado"},
        // Number 2 of the point of sale is authorised now: its credit and debit notes are.
        {"nota de la factura autorizada",
         [&](SoapAFIP::Elemento &op) { notaDe(op, "19", "2", "20123456786"); }, "otorgado"},
        {"nota de debito de la factura autorizada",
         [&](SoapAFIP::Elemento &op) { notaDe(op, "19", "2", "20123456786", "20"); }, "otorgado"},
    };
    for (const auto &k : exportaciones) {
        SCOPED_TRACE(k.caso);
        SoapAFIP::Elemento op = pedidoExportacion(tokenFEX);
        k.estropear(op);
        EXPECT_EQ(enviar(op, true), QString::fromLatin1(k.respuesta));
    }

    // The program's own last request for the number: the agency read it as the service does.
    SoapAFIP::Elemento ultimo{QStringLiteral("FEXGetLast_CMP"), {}, {}};
    ultimo.hijos.append(grupoPedido(
        "Auth",
        {{"Token", ""}, {"Sign", "S"}, {"Cuit", "20123456786"}, {"Cbte_Tipo", "19"}, {"Pto_venta", "5"}}));
    ultimo.hijos[0].hijos[0].texto = tokenFEX;
    EXPECT_EQ(enviar(ultimo, true), u"falla") << "Cbte_Tipo before Pto_venta";
}

} // namespace
