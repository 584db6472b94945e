// The sales form's electronic document against the loopback tax agency server, on the engine of this
// run: the save's authorisation asks with what the form shows (header, currency, applied invoice,
// transmission system) and leaves the currency on the form; the message window and the record of
// granted answers are the program's.
#include "db/sentencia_texto.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/ventana_mensajes.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "support/dialogos_prueba.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// Runs the authorisation against a local server that answers by operation name, with a scratch
// working folder and the test database. The first test fills the form's state, asks for the
// authorisation and then checks three results: the statements to be stored, the granted answer and
// the request the server received. The second works the program's own agency, its message window
// and its record file. Selecting a voucher type changes process-wide flags, so the teardown resets
// them along with the window and the folder.
class FormularioFacturaElectronica : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        QDir().mkpath(m_carpeta.filePath(QStringLiteral("datos")));
        // The working folder is a process-wide setting, so TearDown sets it back to an empty path.
        ToziJix2::FijarCarpetaTrabajo(m_carpeta.filePath(QStringLiteral("datos")));
        srv.wsfe = [](const SoapAFIP::Elemento &op) -> std::string {
            if (op.nombre == u"FEDummy")
                return "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
                       "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";
            // The last authorised number is 41, so the 42 typed into the form is the next in
            // sequence.
            if (op.nombre == u"FECompUltimoAutorizado")
                return "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><CbteNro>41"
                       "</CbteNro></FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
            // Both the header and the detail carry result A, and the CAE and expiry given here are
            // the values the test expects back in the granted answer.
            if (op.nombre == u"FECAESolicitar")
                return "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>A</Resultado>"
                       "</FeCabResp><FeDetResp><FECAEDetResponse><Resultado>A</Resultado><CAE>75123456789012"
                       "</CAE><CAEFchVto>20250430</CAEFchVto></FECAEDetResponse></FeDetResp>"
                       "</FECAESolicitarResult></FECAESolicitarResponse>";
            // An operation the test did not foresee gets a fault instead of an empty success, so
            // an extra call cannot pass unnoticed as a valid reply.
            return "FAULT:operacion desconocida";
        };
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                          "('1', 'C.U.I.T.'), ('3', 'DNI')"));
    }
    void TearDown() override
    {
        Ventas::gEsCpteElectronico = false;
        Ventas::gEsCpteMiPyme = false;
        ModFacturacionElectronica::DescargaVentanaMensajes();
        ToziJix2::FijarCarpetaTrabajo(QString());
        // The base teardown runs last, after the window and the folder setting that this fixture
        // added have been undone.
        ConServicioAFIP::TearDown();
    }
    // Returns a reference into the form's state, so assigning to the result fills the field. The
    // position is looked up by data field name, which keeps the tests independent of the field
    // order.
    static QString &campo(FrmMvVadoza &f, const char *dataField)
    {
        return Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField)))]
            .Text;
    }
    std::optional<SoapAFIP::Elemento> enviado()
    {
        // The list of operations is read under the server's own mutex, since the server may be
        // recording a request at the same time.
        std::lock_guard<std::mutex> g(srv.m);
        // The walk goes from the newest operation back, so with several requests the last one is
        // returned. The result is a copy and stays valid after the lock is released; nullopt means
        // no authorisation was requested.
        for (qsizetype i = srv.operaciones.size() - 1; i >= 0; --i)
            if (srv.operaciones[i].nombre == u"FECAESolicitar")
                return *srv.operaciones[i].buscar(QStringLiteral("FECAEDetRequest"));
        return std::nullopt;
    }
};

TEST_F(FormularioFacturaElectronica, PideElCaeConLoQueMuestraElFormulario)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.CmbTC = {
        Ventas::ItemTC(QStringLiteral("E-Nota de Crédito Electronica MiPyMEs"), QStringLiteral("ENCE"))};
    // Selecting the type is what raises the two global flags asserted next. Without them the
    // request would not be treated as an electronic MiPyME voucher.
    Vadoza::marco(f).estado.SeleccionaTC(0);
    ASSERT_TRUE(Ventas::gEsCpteElectronico);
    ASSERT_TRUE(Ventas::gEsCpteMiPyme);
    // The leading space is part of the code, as it is in the values the transmission dialog
    // yields.
    Vadoza::grabacion(f).grabacion.pSistemaDeTransmisionMiPymeFCE = QStringLiteral(" SCA");
    // Branch 0002, number 00000042 and letter A join into the identifier 000200000042A expected in
    // the statements and in the granted answer.
    campo(f, "SUCURSAL") = QStringLiteral("0002");
    campo(f, "NUMERO") = QStringLiteral("00000042");
    campo(f, "LETRA") = QStringLiteral("A");
    campo(f, "FECHA") = QStringLiteral("20/04/2025");
    campo(f, "DOCUMENTOTIPO") = QStringLiteral("1");
    campo(f, "CONDICIONIVA") = QStringLiteral("1");
    campo(f, "DOCUMENTONUMERO") = QStringLiteral("30-71234567-1");
    campo(f, "CONDICIONIVA") = QStringLiteral("1");
    // Index 1 is the second currency: it ends up as code 2 in the document and as DOL in the
    // request, priced from the column Moneda2.
    Vadoza::marco(f).estado.CmbMoneda.ListIndex = 1;
    // The line grids with their columns, as a loaded form holds them (the request reads its lines).
    Vadoza::lineas(f).area.MSFlexGrid1.setCols(ColTarea::Columnas);
    Vadoza::lineas(f).area.MSFlexGrid2.setCols(ColArticulo::Columnas);
    Vadoza::lineas(f).area.MSFlexGrid3.setCols(ColOtroConcepto::Columnas);
    // The rate is dated 1 April and the document 20 April, so the quotation in force is an earlier
    // one. The text uses a decimal comma, and 1100,5 must reach the document as 1100.5.
    db->gCnn().Execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES (?, ?)"),
                       {Valor(QDateTime(QDate(2025, 4, 1), QTime(9, 0))),
                        Valor(Moneda::desdeTexto(QStringLiteral("1100,5")))});
    // This is the invoice the credit note applies to. Its date is not passed to the call, so the
    // 20250315 expected in the request has to be read from this row.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA) VALUES "
                       "('FC', '000200000007A', 0, ?)"),
        {Valor(QDateTime(QDate(2025, 3, 15), QTime(0, 0)))});
    Vadoza::totales(f).totales = std::make_shared<clsTotales>();
    // The amounts agree with each other: 100 net plus 21 of tax at 21,00 percent makes the total
    // of 121.
    Vadoza::totales(f).totales->mRepuestosSinIVA = Moneda(100);
    Vadoza::totales(f).totales->mNetoGravado = Moneda(100);
    Vadoza::totales(f).totales->mNetoGravado1CDto = Moneda(100);
    Vadoza::totales(f).totales->mImporteIVA = Moneda(21);
    Vadoza::totales(f).totales->mAlicIVA = QStringLiteral("21,00");
    Vadoza::totales(f).totales->mTotal = Moneda(121);

    ADODB::Guion guion;
    QString mensaje;
    Ventas::AutorizacionElectronica otorgada;
    Vadoza::grabacion(f).PreparaFCElectronica(guion, mensaje, otorgada, std::chrono::seconds(30),
                                              QStringLiteral("000200000007A"));
    // An empty script means no authorisation was obtained. The test stops here and prints the
    // message, since the checks below would have nothing to read.
    ASSERT_FALSE(guion.isEmpty()) << mensaje.toStdString();
    const QString sql = TextoGuion(guion, QStringLiteral("\r\n"));
    EXPECT_TRUE(sql.contains(QStringLiteral("'000200000042A'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("CodCpteAfip=203 ")));
    // The form's type was ENCE, yet the granted answer is recorded under the plain type NC; the
    // MiPyME nature shows in the agency code 203.
    EXPECT_EQ(otorgada.TC, u"NC");
    EXPECT_EQ(otorgada.IdComprobante, u"000200000042A");
    EXPECT_EQ(otorgada.CAE, u"75123456789012");
    EXPECT_EQ(otorgada.VtoCAE, u"20250430");
    EXPECT_EQ(Vadoza::marco(f).doc.mMoneda, u"2");
    EXPECT_DOUBLE_EQ(Vadoza::marco(f).doc.mCotizacion, 1100.5);
    const auto det = enviado();
    ASSERT_TRUE(det);
    EXPECT_EQ(det->texto_de(QStringLiteral("MonId")), u"DOL");
    EXPECT_EQ(det->texto_de(QStringLiteral("CbteFch")), u"20250420");
    const SoapAFIP::Elemento *asociado = det->buscar(QStringLiteral("CbteAsoc"));
    ASSERT_NE(asociado, nullptr);
    // The applied FC goes out as type 201, beside the 203 of the note itself. Its identifier
    // 000200000007A is taken apart, so the number travels as 7 without the leading zeros.
    EXPECT_EQ(asociado->texto_de(QStringLiteral("Tipo")), u"201");
    EXPECT_EQ(asociado->texto_de(QStringLiteral("Nro")), u"7");
    EXPECT_EQ(asociado->texto_de(QStringLiteral("CbteFch")), u"20250315");
}

TEST_F(FormularioFacturaElectronica, VentanaYRegistroDeOtorgadasDelPrograma)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    // The form's saves ask the program's agency.
    EXPECT_EQ(Vadoza::grabacion(f).serviciosGrabacion.electronica.agencia, nullptr);
    // The hook that warns of pending authorisations must be in place as soon as the form exists,
    // without a save having run.
    ASSERT_TRUE(Vadoza::marco(f).serviciosCarga.AvisaAutorizacionesPendientes);
    Ventas::AgenciaElectronica &e = Ventas::agenciaDelPrograma();
    // The window is given a message before it is asked to show, so the visible state checked below
    // is that of a window with content.
    ModFacturacionElectronica::VentanaMensajes().AgregaMensaje(QStringLiteral("* ERROR: rechazado"));
    e.MuestraMensajes(true);
    EXPECT_TRUE(ModFacturacionElectronica::VentanaMensajes().Visible());
    e.MuestraMensajes(false);
    EXPECT_FALSE(ModFacturacionElectronica::VentanaMensajes().Visible());

    e.RegistraAutorizacionOtorgada(
        {QStringLiteral("FC"), QStringLiteral("000200000042A"), QStringLiteral("75123456789012"),
         QStringLiteral("20250430"), QStringLiteral("20123456786"), QStringLiteral("1"),
         QStringLiteral("0002"), QStringLiteral("00000042"), QStringLiteral("20250420"),
         QStringLiteral("121.00"), QStringLiteral("PES"), QStringLiteral("80 30712345671")});
    QFile archivo(ModFacturacionElectronica::ArchivoAutorizacionesOtorgadas());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The order in the file differs from the order of the arguments: the fifth argument comes
    // first, and the CAE and its expiry move to the end. The line is tab separated, and the
    // closing tab with startsWith leaves room for further columns that the test does not fix.
    EXPECT_TRUE(archivo.readAll().startsWith("20123456786\tFC\t000200000042A\t1\t0002\t00000042\t20250420\t"
                                             "121.00\tPES\t80 30712345671\t75123456789012\t20250430\t"));
}

} // namespace
