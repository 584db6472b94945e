// The save of electronic invoices against the simulated agency, on the engine of this run: an
// answer that came too late or cut short, and a save killed between the grant and its commit (a
// second program), end with the document stored with the code the agency granted, the agency
// holding one voucher for the sale and the book without a gap; a save refused after its login
// keeps the ticket; two workstations authorising at once share one login and one numbering, also
// when both began their sales with the same proposed number.
#include "document/numeracion_prueba.h"
#include "einvoice/agencia_simulada.h"
#include "einvoice/servicio_afip_prueba.h"
#include "platform/reloj.h"
#include "sales/venta_electronica_prueba.h"
#include "support/entorno_prueba.h"
#include "support/hijo_prueba.h"
#include "util/soporte.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QSet>

namespace {

using prueba::AgenciaSimulada;

const QString Cuit = QStringLiteral("20123456786");

class GrabacionElectronica : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        ConNumeracion::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        instalacion = Ventas::instalacionGrabacion();
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        afip.instalar(agencia.url("/homo/ws/services/LoginCms"),
                      agencia.url("/homo/wsfev1/service.asmx?WSDL"));
        // The documents' day: the agency takes a date only within days of the day it is asked.
        Reloj::usarFalso(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
        QDir().mkpath(datos());
        ToziJix2::FijarCarpetaTrabajo(datos());
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('1', 'C.U.I.T.')"));
        libro("FC", 1, QStringLiteral("A"), prueba::letra("A", 3, 41, 1000));
        configurarAsientoVenta(*db);
        // The book holds the next number, 41; the agency's last is 40.
        agencia.fijarUltimo(Cuit, 1, 3, 40);
        venta.emplace();
        // What a second workstation of this company needs besides the database.
        entorno.fijar("KD_HIJO_CLAVE", afip.archivoClave().toUtf8());
        entorno.fijar("KD_HIJO_PROGRAMA", afip.carpeta.path().toUtf8());
        entorno.fijar("KD_HIJO_DATOS", datos().toUtf8());
        const QDateTime ahora = Reloj::ahora();
        entorno.fijar("KD_HIJO_RELOJ",
                      ahora.toOffsetFromUtc(ahora.offsetFromUtc()).toString(Qt::ISODateWithMs).toUtf8());
    }
    void TearDown() override
    {
        agencia.detener();
        venta.reset();
        ModFacturacionElectronica::DescargaVentanaMensajes();
        ToziJix2::FijarCarpetaTrabajo(QString());
        afip.quitar();
        Ventas::fijarInstalacionGrabacion(instalacion);
        Ventas::gEsCpteElectronico = false;
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ConNumeracion::TearDown();
    }
    QString datos() const { return afip.carpeta.filePath(QStringLiteral("datos")); }
    int cuenta(const QString &sql)
    {
        auto rs = db->gCnn().Execute(sql);
        return rs && !rs->Eof() ? rs->Fields(0).Value().CLng() : -1;
    }
    int contador()
    {
        return cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"));
    }
    int documentos() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")); }
    // The CAE the document of that number was stored with ("" when none).
    QString caeGuardado(int numero)
    {
        auto rs = db->gCnn().Execute(
            QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = ?"),
            {Valor(QStringLiteral("0003%1A").arg(numero, 8, 10, QChar(u'0')))});
        return rs && !rs->Eof() ? rs->Fields(QStringLiteral("CAE")).Value().textoNoNulo().trimmed()
                                : QString();
    }
    void limite(std::chrono::milliseconds l)
    {
        Ventas::InstalacionGrabacion v;
        v.LimiteAutorizacion = l;
        Ventas::fijarInstalacionGrabacion(v);
    }
    QList<AgenciaSimulada::Comprobante> autorizados() { return agencia.comprobantes(Cuit, 1, 3); }

    AgenciaSimulada agencia;
    prueba::EntornoAFIP afip;
    prueba::EntornoFijado entorno;
    std::optional<prueba::VentaElectronica> venta;
    QString usuario, unidad;
    Ventas::InstalacionGrabacion instalacion;
};

TEST_F(GrabacionElectronica, UnaRespuestaPerdidaTerminaGuardadaConElCaeOtorgado)
{
    int numero = 41;
    for (const AgenciaSimulada::Perdida perdida : AgenciaSimulada::Perdidas) {
        SCOPED_TRACE(AgenciaSimulada::nombre(perdida));
        limite(std::chrono::seconds(1));
        agencia.perderProxima(perdida);
        EXPECT_FALSE(venta->grabar().isEmpty());
        EXPECT_EQ(documentos(), numero - 41);
        EXPECT_EQ(contador(), numero);
        ASSERT_EQ(autorizados().size(), numero - 40);

        limite(std::chrono::seconds(30));
        const QString error = venta->grabar();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(documentos(), numero - 40);
        EXPECT_EQ(contador(), numero + 1);
        ASSERT_EQ(autorizados().size(), numero - 40);
        EXPECT_EQ(autorizados().last().numero, numero);
        EXPECT_EQ(caeGuardado(numero), autorizados().last().cae);
        ++numero;
    }
    // One login for it all: the first save's, made before its transaction.
    EXPECT_EQ(agencia.ingresos(), 1);
    EXPECT_EQ(agencia.ingresosRechazados(), 0);
}

// An electronic invoice built as a document, no header box or grid behind it: stored with the code
// the agency granted for it, the book and the agency at its number.
TEST_F(GrabacionElectronica, UnDocumentoSinFormularioSeGrabaConSuCae)
{
    Ventas::DocumentoVenta d;
    d.encabezado.tipoBase = QStringLiteral("FC");
    d.encabezado.fecha = QDate(2026, 3, 10);
    d.cliente.cuenta = QStringLiteral("1001");
    d.cliente.nombre = QStringLiteral("Panadería D'Angelo");
    d.cliente.condicionIva = QStringLiteral("1");
    d.cliente.documentoTipo = QStringLiteral("1");
    d.cliente.documentoNumero = QStringLiteral("30-71234567-1");
    d.condiciones.condicionVenta = QStringLiteral("1");
    d.numero.letra = QStringLiteral("A");
    d.banderas.porcentajeIva = 21;
    Ventas::LineaArticuloVenta l;
    l.fila = 1;
    l.codigo = l.stock.codigo = QStringLiteral("A1");
    l.descripcion = l.stock.descripcion = QStringLiteral("Harina 0000");
    l.cantidad = Moneda(10);
    l.stock.cantidad = NumeroStock(10);
    l.precioUnitario = l.precioSinIva = Moneda(10);
    l.tasaIva = Moneda(21);
    l.total = Moneda(100);
    d.articulos = {l};
    d.totales.articulos = d.totales.netoGravado = d.totales.netoGravadoTasa[0] = Moneda(100);
    d.totales.iva = {Moneda(21), Moneda(21)};
    d.totales.total = Moneda(121);

    const Ventas::ResultadoGrabacion r = venta->grabarDocumento(d);
    ASSERT_TRUE(r.grabado) << venta->g.w.Mensaje.toStdString();
    EXPECT_FALSE(r.renumerar);
    EXPECT_EQ(r.numero.sucursal + r.numero.numero + r.numero.letra, QStringLiteral("000300000041A"));
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(contador(), 42);
    ASSERT_EQ(autorizados().size(), 1);
    EXPECT_EQ(autorizados().last().numero, 41);
    EXPECT_FALSE(caeGuardado(41).isEmpty());
    EXPECT_EQ(caeGuardado(41), autorizados().last().cae);
}

TEST_F(GrabacionElectronica, UnaGrabacionQueMuereTrasLaAutorizacionSeCompletaConEseCae)
{
    {
        prueba::HijoConcurrente puesto(base->cadena(), {QStringLiteral("muere")},
                                       QStringLiteral("kd_hijo_factura_electronica"));
        ASSERT_TRUE(puesto.esperarLinea(QStringLiteral("otorgado")));
    } // ended (it ends itself; what is left of it is killed and waited for)
    ASSERT_EQ(autorizados().size(), 1);
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(contador(), 41);

    // At the start the operator is told which sale to enter again.
    dialogos->responder(vbOK);
    ModFacturacionElectronica::AvisaAutorizacionesPendientes();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("FC 0003-00000041 A del 10/03/2026")))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(autorizados()[0].cae));

    // The sale entered again takes the recorded code; the agency is not asked for another.
    const QString error = venta->grabar();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(contador(), 42);
    ASSERT_EQ(autorizados().size(), 1);
    EXPECT_EQ(caeGuardado(41), autorizados()[0].cae);
    EXPECT_TRUE(ModFacturacionElectronica::AutorizacionesSinComprobante().isEmpty());

    // Without the record (another workstation's, or lost), the agency's voucher gives the same end.
    {
        prueba::HijoConcurrente puesto(base->cadena(), {QStringLiteral("muere")},
                                       QStringLiteral("kd_hijo_factura_electronica"));
        ASSERT_TRUE(puesto.esperarLinea(QStringLiteral("otorgado")));
    }
    QFile::remove(ModFacturacionElectronica::ArchivoAutorizacionesOtorgadas());
    ASSERT_EQ(autorizados().size(), 2);
    ASSERT_TRUE(venta->grabar().isEmpty());
    EXPECT_EQ(autorizados().size(), 2);
    EXPECT_EQ(caeGuardado(42), autorizados()[1].cae);
    EXPECT_EQ(contador(), 43);
}

TEST_F(GrabacionElectronica, ElTicketDeUnaGrabacionRechazadaQuedaParaLaSiguiente)
{
    // The login happens inside the save (no ticket made sure of before it), and the save is then
    // refused: the agency holds 41 for another sale.
    venta->agenciaFE.ticket = [](const Ventas::DocumentoVenta &) { return QString(); };
    AgenciaSimulada::Comprobante ajeno;
    ajeno.numero = 41;
    ajeno.fecha = QStringLiteral("20260309");
    ajeno.total = QStringLiteral("50.00");
    ajeno.moneda = QStringLiteral("PES");
    ajeno.docTipo = QStringLiteral("80");
    ajeno.docNro = QStringLiteral("30712345671");
    ajeno.cae = QStringLiteral("70000000000041");
    agencia.agregar(Cuit, 1, 3, ajeno);
    const QString error = venta->grabar();
    EXPECT_TRUE(error.contains(QStringLiteral("0003-00000041"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("70000000000041")));
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(autorizados().size(), 1);
    ASSERT_EQ(agencia.ingresos(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM TA_TICKETS_ACCESO_FE WHERE TICKET IS NOT NULL")),
              1);

    // The next save finds the ticket: no login, none refused.
    venta->grabar();
    EXPECT_EQ(agencia.ingresos(), 1);
    EXPECT_EQ(agencia.ingresosRechazados(), 0);
}

TEST_F(GrabacionElectronica, DosPuestosAutorizanALaVez)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "varios puestos a la vez: PostgreSQL";
    constexpr int Cada = 50;
    {
        prueba::HijoConcurrente uno(base->cadena(), {QStringLiteral("facturas"), QString::number(Cada)},
                                    QStringLiteral("kd_hijo_factura_electronica"));
        prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("facturas"), QString::number(Cada)},
                                     QStringLiteral("kd_hijo_factura_electronica"));
        for (prueba::HijoConcurrente *p : {&uno, &otro}) {
            const QStringList lineas = p->terminar();
            EXPECT_TRUE(lineas.contains(QStringLiteral("listo %1 0").arg(Cada)))
                << lineas.join(u'\n').toStdString();
        }
    }
    const auto vouchers = autorizados();
    ASSERT_EQ(vouchers.size(), 2 * Cada);
    EXPECT_EQ(documentos(), 2 * Cada);
    EXPECT_EQ(contador(), 41 + 2 * Cada);
    QSet<QString> caes;
    for (int i = 0; i < vouchers.size(); ++i) {
        EXPECT_EQ(vouchers[i].numero, 41 + i);
        EXPECT_EQ(caeGuardado(41 + i), vouchers[i].cae);
        caes.insert(vouchers[i].cae);
    }
    EXPECT_EQ(caes.size(), 2 * Cada);
    EXPECT_EQ(agencia.ingresos(), 1);
    EXPECT_EQ(agencia.ingresosRechazados(), 0);
}

// Two workstations whose headers propose the same number press the save key at once, or the second
// once the first has stored its sale (its number, and the entry under it, then already stored): each
// press stores its sale without a message, the second under the next number, with no number
// stored twice or left out; the agency is asked once for each sale, for the number stored.
TEST_F(GrabacionElectronica, DosPuestosConElMismoNumeroPropuestoGrabanUnaVezCadaUno)
{
    constexpr int Rondas = 8;
    const QString hijo = QStringLiteral("kd_hijo_factura_electronica");
    prueba::HijoConcurrente uno(base->cadena(), {QStringLiteral("puesto")}, hijo);
    prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("puesto")}, hijo);
    const std::initializer_list<prueba::HijoConcurrente *> puestos{&uno, &otro};
    for (int r = 1; r <= Rondas; ++r) {
        const QString ronda = QString::number(r);
        for (prueba::HijoConcurrente *p : puestos)
            p->escribir(QStringLiteral("propone ") + ronda);
        for (prueba::HijoConcurrente *p : puestos)
            ASSERT_TRUE(p->esperarLinea(QStringLiteral("propuesto ") + ronda));
        uno.escribir(QStringLiteral("graba ") + ronda);
        if (r % 2 == 0) {
            ASSERT_TRUE(uno.esperarLinea(QStringLiteral("hecho ") + ronda));
        }
        otro.escribir(QStringLiteral("graba ") + ronda);
        for (prueba::HijoConcurrente *p : puestos)
            ASSERT_TRUE(p->esperarLinea(QStringLiteral("hecho ") + ronda));
    }
    QList<int> guardados;
    for (prueba::HijoConcurrente *p : puestos) {
        p->escribir(QStringLiteral("fin"));
        const QStringList lineas = p->terminar();
        for (const QString &l : lineas) {
            EXPECT_FALSE(l.startsWith(QStringLiteral("fallo")) || l.startsWith(QStringLiteral("mensaje")))
                << l.toStdString();
            if (l.startsWith(QStringLiteral("grabado ")))
                guardados << l.section(u' ', 1, 1).toInt();
        }
    }
    std::sort(guardados.begin(), guardados.end());
    QList<int> esperados;
    for (int i = 0; i < 2 * Rondas; ++i)
        esperados << 41 + i;
    EXPECT_EQ(guardados, esperados);
    EXPECT_EQ(documentos(), 2 * Rondas);
    EXPECT_EQ(contador(), 41 + 2 * Rondas);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT NUMERO) FROM MV_ASIENTOS WHERE TC = 'FC'")),
              2 * Rondas);
    const auto vouchers = autorizados();
    ASSERT_EQ(vouchers.size(), 2 * Rondas);
    for (int i = 0; i < vouchers.size(); ++i) {
        EXPECT_EQ(vouchers[i].numero, 41 + i);
        EXPECT_EQ(caeGuardado(41 + i), vouchers[i].cae);
    }
    EXPECT_EQ(agencia.solicitudesCae(), 2 * Rondas);
}

} // namespace
